// GIMP palettes (.gpl), which GIMP, Inkscape, Krita and the pattern programs
// all read, in and out, and the CSV form of a palette.
//
// A GIMP palette is UTF-8 text: the line "GIMP Palette", then "Name:" and
// "Columns:" lines, "#" comments, and a line a colour: red, green and blue
// (whole numbers 0..255, separated by blanks), then the colour's name.
// Palettes of threads carry the thread's number in that name; where, the
// palette as a whole tells (PaletteThreads).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

struct PaletteColour {
  std::int32_t Line = 0;  // from 1
  rgbcolour Colour;
  std::string Text;  // the name as written, without blanks around it (UTF-8)
};

struct PaletteFault {
  std::int32_t Line = 0;
  std::string Reason;  // UTF-8
};

struct GimpPalette {
  std::string Error;  // why the text is no palette; then nothing else is set
  std::string Name;   // of the "Name:" line
  // A comment before the first colour names the number as the last column
  // ("# RGB Value  Color Name Number", as Ink/Stitch's palettes have it).
  bool NumberColumnLast = false;
  std::vector<PaletteColour> Colours;
  std::vector<PaletteFault> Skipped;  // lines that are no colour
  bool Ok() const { return Error.empty(); }
};

// Whether the first line that is not blank is "GIMP Palette".
bool LooksLikeGimpPalette(std::string_view text);

// Reads a palette (UTF-8, a byte-order mark skipped). Never throws.
GimpPalette ReadGimpPalette(std::string_view text);

// Where a palette's colours carry their thread numbers, found from all of
// them at once, as published thread palettes write them:
// - Last: the last word of the name ("Lavender Very Dark   0208",
//   "Black  61005", "White  White", as Ink/Stitch's palettes have them);
// - First: the first word ("310 Black", "B5200 Snow White");
// - None: no number; the colours are numbered 1, 2, 3, ... in order.
// A word that every name begins with and that holds no digit ("DMC 310
// Black", "DMC 321 Red") is the brand, and is set aside first.
enum class NumberPlace { Last, First, None };

struct PaletteThread {
  std::int32_t Line = 0;
  std::string Number;  // UTF-8, as found: a bracketed "(310)" or "#310" gives 310
  std::string Name;    // the rest of the name, UTF-8
  rgbcolour Colour;
};

struct PaletteThreads {
  NumberPlace Place = NumberPlace::None;
  std::string Brand;  // the word set aside, if any
  std::vector<PaletteThread> Threads;
};

// The rule: with a comment naming the number last, Last. Otherwise, among
// the colours with a name (after the brand): when no first or last word
// holds a digit, None; else Last when at least as many last words as first
// words hold one, First when more first words do. Then every colour takes
// the word at that place as its number, also one without a digit ("White
// White" gives the number White); a name of one word is the number alone,
// and a colour without a name takes its place in the palette, from 1.
PaletteThreads FindPaletteThreads(const GimpPalette &palette);

// ---- palettes out ----

struct PaletteLine {
  std::string Number;  // Windows-1252, as the thread lists hold them
  std::string Name;    // Windows-1252
  rgbcolour Colour;
  bool UserColour = false;  // its colour is one of the user's (Thread Colours)
};

// A GIMP palette of the threads: "Name:" the title, the column comment that
// says the number comes last, a comment naming the threads shown with the
// user's colours, then "R G B<tab>Name Number" lines (LF). UTF-8. `note` is a
// comment line of the caller's (what the palette holds), may be empty.
std::string GimpPaletteText(std::string_view title, const std::vector<PaletteLine> &lines,
                            std::string_view note);

// The same as CSV: the comments first, then the header
// "number,name,R,G,B,hex" and a line a thread, hex "#RRGGBB" with red first;
// a name with a comma or a quotation mark is quoted. UTF-8, LF.
std::string PaletteCsvText(std::string_view title, const std::vector<PaletteLine> &lines,
                           std::string_view note);

enum class PaletteFormat { Gimp, Csv };

// A range's threads as a palette (`title` UTF-8): those with a number, in
// list order, only those `owned` flags when given; `marks` flags the threads
// shown with a colour of the user's (may be null). The note says what it
// holds: "DMC Cotton Floss: 12 threads you own, from Huefinder".
std::string RangePaletteText(PaletteFormat format, std::string_view title,
                             const DynamicArray<DMCColourData> &threads,
                             const std::vector<std::uint8_t> *marks,
                             const std::vector<std::uint8_t> *owned);

}  // namespace huefinder
