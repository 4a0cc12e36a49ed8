// Readings of thread colours as a stitcher brings them: a table of thread
// numbers and colours written by a colorimeter's software, a spreadsheet or
// an earlier export, as CSV or tab-separated text.
//
// The first line that is neither blank nor a "#" comment is the header. It
// names the columns, in any case and order, blanks around the names ignored:
// the thread ("number" or "thread") and one colour form - R, G, B (also red,
// green, blue), hex ("#RRGGBB", red first, "#" optional) or L, a, b (also
// L*, a*, b*). Other columns are ignored. When several forms are there, R, G,
// B is taken, then hex, then L*a*b*, so an export, which writes both R, G, B
// and L*a*b*, reads back exactly. L*a*b* is relative to D50 unless a comment
// "#illuminant=D65" comes before the header. A field may be quoted ("...").
// A reading in L*a*b* is kept as it was read beside the screen colour made
// of it, so that what a colorimeter measured is not lost to the screen's
// smaller range of colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colours/LabColours.h"
#include "data/Stitchstructures.h"
#include "match/Search.h"

namespace huefinder {

// A table of readings is small: a larger file, or a longer line, is no table.
inline constexpr std::size_t MaxMeasurementsBytes = std::size_t{4} * 1024 * 1024;
inline constexpr std::size_t MaxMeasurementLineBytes = 4096;
// The most text a file of MaxMeasurementsBytes decodes to (a Windows-1252
// byte becomes up to three bytes of UTF-8).
inline constexpr std::size_t MaxMeasurementsTextBytes = 3 * MaxMeasurementsBytes;

// The header of an export, which is also the form each range's colours are
// kept in.
inline constexpr std::string_view UserColoursHeader = "number,R,G,B,L,a,b";

enum class ColourColumns { Rgb, Hex, Lab };

struct Measurement {
  std::int32_t Line = 0;           // its line in the text, from 1
  std::string Number;              // as written (UTF-8), without the blanks and quotes around it
  std::int32_t Thread = NoThread;  // the thread it names (ThreadNumberLookup's rule)
  ColourValue Colour = 0;
  bool Clipped = false;  // L*a*b* beyond the screen's colours, taken to the nearest it has
  // The L*a*b* reading the colour was made from, relative to D50: an L*a*b*
  // table's, or the L, a, b columns beside R, G, B or hex when they give the
  // same colour (an export's). Nothing for a colour without one.
  std::optional<LabColour> Reading;
  std::string Text;  // the whole line as it was

  bool Known() const { return Thread != NoThread; }
};

struct MeasurementImport {
  // Empty when the text was read. Otherwise the first fault ("Line 7: ...")
  // and no readings: one bad line refuses the whole import, as a table with
  // a fault in it may hold more that no check can see (shifted columns, a
  // wrong illuminant), and a partial import would hide that.
  std::string Error;
  std::int32_t ErrorLine = 0;  // the fault's line; 0 when it is the whole text's

  ColourColumns Columns = ColourColumns::Rgb;  // the form read
  LabWhite White = LabWhite::D50;
  bool StorageLayout = false;        // the header is UserColoursHeader, comma-separated
  std::vector<Measurement> Entries;  // every reading, in text order
  std::int32_t Clipped = 0;          // readings beyond the screen's colours
  // Their numbers, once each: the range's spelling for a thread's (UTF-8),
  // the number as written for any other.
  std::vector<std::string> ClippedNumbers;
  // The numbers that name no thread of the range, once each, as first written.
  std::vector<std::string> Unknown;

  bool Ok() const { return Error.empty(); }
};

// Reads a table of readings of the range whose threads are given. The text is
// UTF-8, decoded already (a byte-order mark left at its start is skipped); a
// number names a thread only when Windows-1252, the code of the thread lists,
// can write it. Never throws.
MeasurementImport ParseMeasurements(std::string_view text,
                                    const DynamicArray<DMCColourData> &threads);

// ---- a floss range's table ----
//
// The same tables name a range of the user's own: a thread column, one colour
// form as above, and two more columns the readings ignore: "name" and "dark"
// (yes or no: 1, yes, y, true, x or dark; 0, no, n, false or light; empty
// for not said). Unlike a table of readings, a row that cannot be read is
// left out and noted, and the rest are read: a range is looked over before
// it is added, and the notes say which rows are missing.

struct RangeTableRow {
  std::int32_t Line = 0;  // from 1
  std::string Number;     // as written, without the blanks and quotes around it
  std::string Name;       // empty without a name column
  ColourValue Colour = 0;
  bool Clipped = false;      // L*a*b* beyond the screen's colours
  std::optional<bool> Dark;  // when the dark column says
};

struct RangeTableFault {
  std::int32_t Line = 0;
  std::string Reason;
};

struct RangeTable {
  // Empty when the text was read; otherwise what is wrong with its header
  // (or its size), and no rows.
  std::string Error;
  std::int32_t ErrorLine = 0;
  ColourColumns Columns = ColourColumns::Rgb;
  LabWhite White = LabWhite::D50;
  bool HasName = false;
  bool HasDark = false;
  std::vector<RangeTableRow> Rows;       // in text order
  std::vector<RangeTableFault> Skipped;  // rows not read, in text order
  bool Ok() const { return Error.empty(); }
};

// Whether the first line that is neither blank nor a comment names a thread
// column ("number" or "thread"): a table, not a thread list.
bool LooksLikeTable(std::string_view text);

// Reads a range's table (Windows-1252, decoded already). Never throws.
RangeTable ParseRangeTable(std::string_view text);

}  // namespace huefinder
