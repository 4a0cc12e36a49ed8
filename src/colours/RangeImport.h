// A floss range of the user's own, read from a file in any of the forms the
// program takes, and looked over before it is added:
// - Huefinder's own thread list (the shipped STEM.csv form);
// - CSV or tab-separated text with a header naming a thread column (the
//   tables Thread Colours imports, with "name" and "dark" columns too);
// - a GIMP palette (.gpl), the thread number found as FindPaletteThreads says;
// - a KXStitch floss scheme (XML).
//
// Every form: a thread number is unique within the range (a number met again,
// in any case, is left out and noted, the first kept); a row that cannot be
// read is left out and noted by its line; at most MaxRangeThreads threads. A
// file that is none of the forms, holds no thread at all, or more than
// MaxRangeThreads, is refused with the reason, and nothing is added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

// Two million pairs: the blend list of a range of this many threads is the
// most the program makes.
inline constexpr std::size_t MaxRangeThreads = 2000;
// The most a file of a range may hold, counted as read.
inline constexpr std::size_t MaxRangeFileBytes = std::size_t{4} * 1024 * 1024;
// A thread number's most bytes: a blend list names every pair of them.
inline constexpr std::size_t MaxRangeNumberBytes = 16;
// A thread name's most bytes; a longer one is cut.
inline constexpr std::size_t MaxRangeNameBytes = 100;

enum class RangeFormat { ThreadList, Table, GimpPalette, FlossScheme };

// "Huefinder thread list", "table", "GIMP palette", "KXStitch floss scheme".
const char *RangeFormatName(RangeFormat format);

struct RangeNote {
  std::int32_t Line = 0;  // its line in the file, from 1 (0: the whole file)
  std::string Reason;     // UTF-8
};

struct RangeImport {
  std::string Error;  // UTF-8: why nothing can be added; empty when read
  RangeFormat Format = RangeFormat::ThreadList;
  std::string Title;  // UTF-8: the title the file offers; may be empty
  // The threads as the range's list will hold them (Windows-1252, numbers
  // unique, components 0..255, Colour made from them).
  DynamicArray<DMCColourData> Threads;
  // The threads' Dark was said by the file or decided from their lightness
  // (DarkFromLightness), and is kept in the list (DarkColumnComment); false:
  // a thread list's own rule holds (all components at most 128).
  bool DarkColumn = false;
  std::vector<RangeNote> Skipped;   // rows left out, in file order
  std::vector<RangeNote> Repeated;  // numbers met again, left out
  std::int32_t Clipped = 0;         // L*a*b* readings beyond the screen's colours
  bool Ok() const { return Error.empty(); }
};

// White text reads better than black on a colour whose lightness L* is below
// 50 (its relative luminance below about 0.18): such a thread is dark.
bool DarkFromLightness(std::int32_t red, std::int32_t green, std::int32_t blue);

// Reads a range from a file's bytes. Never throws.
RangeImport ReadRangeBytes(std::string_view bytes);

// Reads a range from a file: only a regular file, and at most
// MaxRangeFileBytes of it, counted as read. Never throws.
RangeImport ReadRangeFile(const std::string &path);

// The notes of an import in a few lines for a message: "3 rows were left
// out: line 4: ..." with the first 20 of each kind, then "and N more".
std::string RangeNotesText(const RangeImport &import);

}  // namespace huefinder
