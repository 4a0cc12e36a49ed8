/*
 * Turns the bytes of a file into a checked list of threads, or into a refusal that says why.
 * ReadRangeBytes picks the form by one test after another, and their order matters, as the text
 * changes its encoding between them. The form's reader sets the format and title, notes the rows
 * it cannot read and gathers the others as Candidate rows. Finish then puts these through the
 * shared checks and moves those that pass into Threads. A failure travels back as an import whose
 * Error is set, and RangeNotesText words the notes of an import for a message.
 */
#include "colours/RangeImport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "colours/Measurements.h"
#include "colours/Palettes.h"
#include "data/FlossScheme.h"
#include "data/ListFiles.h"
#include "data/RegularFile.h"
#include "data/Srgb.h"
#include "data/TextEncoding.h"
#include "data/Translatable.h"

namespace huefinder {
namespace {

// The most notes of each kind a message lists one by one.
constexpr std::size_t MaxListedNotes = 20;

// A row as a form reads it, before the checks every form shares. Texts are
// Windows-1252.
struct Candidate {
  std::int32_t Line = 0;
  std::string Number;
  std::string Name;
  // Wider than a byte, so that a value such as 300 reaches the range check in Finish instead of
  // wrapping to 44.
  std::int32_t Red = 0, Green = 0, Blue = 0;
  // Empty when the form does not say; Finish then decides from the colour.
  std::optional<bool> Dark;
  std::string Extra;  // column 7 of a thread list
};

// Everything but Error keeps its default: a refused import has no threads and no notes, and its
// Format reads ThreadList unless the caller sets it again.
RangeImport Refused(std::string reason) {
  RangeImport refused;
  refused.Error = std::move(reason);
  return refused;
}

// Numbers and names stay in Windows-1252, while titles, notes and errors are UTF-8, so text quoted
// in a message passes through here.
std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// What makes a number unfit for the lists, or nothing.
std::optional<std::string> NumberFault(std::string_view number) {
  // Expects a number already cleaned by CleanNumber, so a blank found below lies inside it.
  if (number.empty()) return "it has no thread number";
  if (number.size() > MaxRangeNumberBytes)
    return "the number \"" + MessageText(Utf8(number), 24) + "\" is longer than " +
           std::to_string(MaxRangeNumberBytes) + " characters";
  for (const char c : number) {
    // Where char is signed, a byte from 128 up is negative and would pass for a blank; the cast
    // keeps accented letters allowed.
    const auto byte = static_cast<unsigned char>(c);
    // Blanks and "+" would break the names of the blends, a comma the list.
    if (byte <= 32 || byte == 127 || c == ',' || c == '+')
      return "the number \"" + MessageText(Utf8(number), 24) +
             "\" holds a blank, a comma or a \"+\", which a thread number cannot";
  }
  return std::nullopt;
}

// Trims on both sides of the "#" removal: " # 310 " becomes "# 310", then " 310", then "310".
std::string CleanNumber(std::string_view number) {
  number = TrimText(number);
  while (!number.empty() && number.front() == '#') number.remove_prefix(1);
  return std::string(TrimText(number));
}

// A name as one list column: no comma, no control character, not too long.
std::string CleanName(std::string_view name) {
  std::string clean(TrimText(name));
  for (char &c : clean) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == ',') c = ' ';
  }
  // Windows-1252 has one byte a character, so the cut cannot split one. The last trim removes
  // blanks that the cut, or a replaced comma at either end, has left there.
  if (clean.size() > MaxRangeNameBytes) clean.resize(MaxRangeNameBytes);
  return std::string(TrimText(clean));
}

// The checks every form shares, and the threads they leave.
void Finish(std::vector<Candidate> candidates, RangeImport &import) {
  std::unordered_map<std::string, std::int32_t> seen;  // lower-case number: its line
  for (Candidate &c : candidates) {
    c.Number = CleanNumber(c.Number);
    if (const std::optional<std::string> fault = NumberFault(c.Number)) {
      import.Skipped.push_back({c.Line, *fault});
      continue;
    }
    if (c.Red < 0 || c.Red > 255 || c.Green < 0 || c.Green > 255 || c.Blue < 0 || c.Blue > 255) {
      import.Skipped.push_back({c.Line, "a colour component lies outside 0 to 255"});
      continue;
    }
    const auto [first, added] = seen.try_emplace(LowerCp1252(c.Number), c.Line);
    if (!added) {
      import.Repeated.push_back({c.Line, "the number " + MessageText(Utf8(c.Number), 24) +
                                             " again (first on line " +
                                             std::to_string(first->second) + ")"});
      continue;
    }
    DMCColourData thread;
    thread.Number = std::move(c.Number);
    thread.Name = CleanName(c.Name);
    thread.Red = c.Red;
    thread.Green = c.Green;
    thread.Blue = c.Blue;
    thread.Colour = MakeColour(c.Red, c.Green, c.Blue);
    // The two rules differ: grey 128,128,128 has an L* of about 53.6 and is light by the first,
    // yet dark by the second. Extra is kept only under the second.
    if (import.DarkColumn) {
      thread.Dark = c.Dark.value_or(DarkFromLightness(c.Red, c.Green, c.Blue));
    } else {
      thread.Dark = c.Red <= 128 && c.Green <= 128 && c.Blue <= 128;
      thread.Extra = CleanName(c.Extra);
    }
    import.Threads.push_back(std::move(thread));
  }
  // The form's reader noted its rows first; the notes go in file order.
  std::stable_sort(import.Skipped.begin(), import.Skipped.end(),
                   [](const RangeNote &a, const RangeNote &b) { return a.Line < b.Line; });
  // Counted after faulty and repeated rows are gone, so a file with more rows than the limit can
  // still be taken.
  if (import.Threads.size() > MaxRangeThreads) {
    const std::size_t count = import.Threads.size();
    import = Refused("it holds " + std::to_string(count) + " threads; a range may hold at most " +
                     std::to_string(MaxRangeThreads) + " (two million pairs)");
  } else if (import.Threads.empty()) {
    std::string reason = "it holds no thread that could be read";
    // The refusal replaces the import and its notes, so the earliest skipped row, in front after
    // the sort, is worked into the reason first.
    if (!import.Skipped.empty())
      reason += " (line " + std::to_string(import.Skipped.front().Line) + ": " +
                import.Skipped.front().Reason + ")";
    // Saved because Refused would set the format back to ThreadList.
    const RangeFormat format = import.Format;
    import = Refused(reason);
    import.Format = format;
  }
}

// Takes the bytes undecoded. The candidates get no Dark, so Finish works it out from the
// lightness.
RangeImport FromScheme(std::string_view bytes) {
  const FlossScheme scheme = ReadFlossScheme(bytes);
  if (!scheme.Ok()) return Refused(scheme.Error);
  RangeImport import;
  import.Format = RangeFormat::FlossScheme;
  import.Title = scheme.Title;
  import.DarkColumn = true;
  for (const SchemeFault &fault : scheme.Skipped)
    import.Skipped.push_back({fault.Line, fault.Reason});
  std::vector<Candidate> candidates;
  for (const SchemeFloss &floss : scheme.Flosses) {
    candidates.push_back({floss.Line,
                          Utf8ToCp1252(SchemeText(floss.Number)),
                          Utf8ToCp1252(SchemeText(floss.Name)),
                          floss.Red,
                          floss.Green,
                          floss.Blue,
                          std::nullopt,
                          {}});
  }
  Finish(std::move(candidates), import);
  return import;
}

// Works on UTF-8, unlike the table and thread list readers, and turns each number and name into
// Windows-1252 for its candidate.
RangeImport FromPalette(std::string_view utf8) {
  const GimpPalette palette = ReadGimpPalette(utf8);
  if (!palette.Ok()) return Refused(palette.Error);
  RangeImport import;
  import.Format = RangeFormat::GimpPalette;
  import.Title = palette.Name;
  import.DarkColumn = true;
  for (const PaletteFault &fault : palette.Skipped)
    import.Skipped.push_back({fault.Line, fault.Reason});
  std::vector<Candidate> candidates;
  for (const PaletteThread &thread : FindPaletteThreads(palette).Threads) {
    candidates.push_back({thread.Line,
                          Utf8ToCp1252(thread.Number),
                          Utf8ToCp1252(thread.Name),
                          thread.Colour.Red,
                          thread.Colour.Green,
                          thread.Colour.Blue,
                          std::nullopt,
                          {}});
  }
  Finish(std::move(candidates), import);
  return import;
}

// A "Title=" comment before the header of a table, as the program's CSV
// palettes have.
std::string TableTitle(std::string_view cp1252) {
  std::string title;
  // Only the first 64 KiB are searched; substr stops at the end of a shorter text.
  for (const std::string_view line : SplitLines(cp1252.substr(0, std::size_t{64} * 1024))) {
    const std::string_view trimmed = TrimText(line);
    if (trimmed.empty()) continue;
    // The first line that is neither blank nor a comment ends the search. Of several titles before
    // it, the last one stands.
    if (trimmed.front() != '#') break;
    if (trimmed.find("Title=") != std::string_view::npos)
      title = Utf8(TrimText(AfterDelimiter(trimmed, "=")));
  }
  return title;
}

RangeImport FromTable(std::string_view cp1252) {
  const RangeTable table = ParseRangeTable(cp1252);
  if (!table.Ok()) return Refused(Utf8(table.Error));
  RangeImport import;
  import.Format = RangeFormat::Table;
  import.Title = TableTitle(cp1252);
  import.DarkColumn = true;
  for (const RangeTableFault &fault : table.Skipped)
    import.Skipped.push_back({fault.Line, Utf8(fault.Reason)});
  std::vector<Candidate> candidates;
  for (const RangeTableRow &row : table.Rows) {
    // Counted here, before Finish, so the row counts even when its number or a repeat then rules
    // it out.
    if (row.Clipped) ++import.Clipped;
    const rgbcolour c = SplitColour(row.Colour);
    candidates.push_back({row.Line, row.Number, row.Name, c.Red, c.Green, c.Blue, row.Dark, {}});
  }
  Finish(std::move(candidates), import);
  return import;
}

RangeImport FromThreadList(std::string_view cp1252) {
  RangeImport import;
  import.Format = RangeFormat::ThreadList;
  std::vector<Candidate> candidates;
  std::int32_t number = 0;
  for (const std::string_view line : SplitLines(cp1252)) {
    // Comments and blank lines count too, so that a note names the line an editor shows.
    ++number;
    // The "#" must be the very first character; a line with a blank before it goes on to the
    // thread line test.
    if (!line.empty() && line.front() == '#') {
      if (line.find("Title=") != std::string_view::npos)
        import.Title = Utf8(AfterDelimiter(line, "="));
      if (TrimText(line) == DarkColumnComment) import.DarkColumn = true;
      continue;
    }
    if (TrimText(line).empty()) continue;
    if (!IsThreadLine(line)) {
      import.Skipped.push_back(
          {number, "\"" + MessageText(Utf8(line), 40) +
                       "\" is no thread line: number, name, red, green, blue, colour value"});
      continue;
    }
    const DMCColourData record = ReadRecord(line);
    candidates.push_back({number, record.Number, record.Name, record.Red, record.Green, record.Blue,
                          std::nullopt, record.Extra});
  }
  // A list of the program's own with its dark column says each thread's Dark.
  if (import.DarkColumn) {
    // Done after the loop, so the comment that announces the dark column may stand anywhere in the
    // file. An Extra that is neither of the two texts leaves Dark empty, and Finish falls back on
    // the lightness.
    for (Candidate &c : candidates) {
      if (c.Extra == DarkText) c.Dark = true;
      if (c.Extra == LightText) c.Dark = false;
    }
  }
  Finish(std::move(candidates), import);
  return import;
}

}  // namespace

// QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged, so a caller that
// shows the name has to translate it.
const char *RangeFormatName(RangeFormat format) {
  switch (format) {
    case RangeFormat::ThreadList:
      return QT_TRANSLATE_NOOP("RangeImport", "Huefinder thread list");
    case RangeFormat::Table:
      return QT_TRANSLATE_NOOP("RangeImport", "table");
    case RangeFormat::GimpPalette:
      return QT_TRANSLATE_NOOP("RangeImport", "GIMP palette");
    case RangeFormat::FlossScheme:
      return QT_TRANSLATE_NOOP("RangeImport", "KXStitch floss scheme");
  }
  // Reached only by a value outside the enumeration.
  return "";
}

// Weighs the linear components into the luminance y and turns that into L*. Grey 118 gives y of
// about 0.181 and L* 49.6, so it is dark; grey 119 gives about 0.184 and 50.03, so it is light.
bool DarkFromLightness(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const double y =
      0.2126 * SrgbToLinear(red) + 0.7152 * SrgbToLinear(green) + 0.0722 * SrgbToLinear(blue);
  // The cube root holds above about 0.00886 and a straight line below it; the two meet there, and
  // the line brings black to an L* of exactly 0.
  const double f = y > 216.0 / 24389.0 ? std::cbrt(y) : (24389.0 / 27.0 * y + 16.0) / 116.0;
  return 116.0 * f - 16.0 < 50.0;
}

RangeImport ReadRangeBytes(std::string_view bytes) {
  try {
    if (bytes.size() > MaxRangeFileBytes)
      return Refused("it is larger than " + std::to_string(MaxRangeFileBytes) +
                     " bytes, far more than a range of " + std::to_string(MaxRangeThreads) +
                     " threads takes");
    // Comes before the decoding because FromScheme needs the bytes as they were read.
    if (LooksLikeXml(bytes)) return FromScheme(bytes);
    const std::string utf8 = DecodeToUtf8(bytes);
    if (utf8.find('\0') != std::string::npos)
      return Refused(QT_TRANSLATE_NOOP(
          "RangeImport",
          "it holds NUL bytes, as a picture or a program does: it is no list of threads"));
    if (TrimText(utf8).empty()) return Refused(QT_TRANSLATE_NOOP("RangeImport", "it is empty"));
    if (LooksLikeGimpPalette(utf8)) return FromPalette(utf8);
    // Follows the palette test, which needs UTF-8; the two tests below and their readers take
    // Windows-1252.
    const std::string cp1252 = Utf8ToCp1252(utf8);
    if (LooksLikeTable(cp1252)) return FromTable(cp1252);
    if (!NotAThreadList(cp1252)) return FromThreadList(cp1252);
    return Refused(QT_TRANSLATE_NOOP(
        "RangeImport",
        "it is none of the forms a range is read from: a Huefinder thread list, a table with a "
        "header naming a \"number\" column, a GIMP palette or a KXStitch floss scheme"));
  } catch (const std::bad_alloc &) {
    // The buffers of the try block are already released here, which leaves room for this short
    // message.
    return Refused(QT_TRANSLATE_NOOP("RangeImport", "there is not enough memory to read it"));
  }
}

RangeImport ReadRangeFile(const std::string &path) {
  // Passes on the same limit that ReadRangeBytes checks again for callers who bring their own
  // bytes.
  const StoredFile file = ReadStoredFile(path, MaxRangeFileBytes, "a floss range");
  switch (file.Status) {
    case StoredFile::State::Missing:
      return Refused(QT_TRANSLATE_NOOP("RangeImport", "there is no such file"));
    case StoredFile::State::Failed:
      return Refused(file.Reason);
    case StoredFile::State::Read:
      break;
  }
  return ReadRangeBytes(file.Bytes);
}

std::string RangeNotesText(const RangeImport &import) {
  std::string text;
  // Adds one block of notes, or nothing for an empty list. Each block ends in a line break, so the
  // extra one put before a later block shows as a blank line.
  const auto list = [&text](const std::vector<RangeNote> &notes, const char *one,
                            const char *many) {
    if (notes.empty()) return;
    if (!text.empty()) text += "\n";
    text += std::to_string(notes.size()) + (notes.size() == 1 ? one : many) + "\n";
    // With 23 notes, 20 are listed and "and 3 more" follows.
    for (std::size_t k = 0; k < std::min(notes.size(), MaxListedNotes); ++k)
      text += "line " + std::to_string(notes[k].Line) + ": " + notes[k].Reason + "\n";
    if (notes.size() > MaxListedNotes)
      text += "and " + std::to_string(notes.size() - MaxListedNotes) + " more\n";
  };
  list(import.Skipped, " row was left out:", " rows were left out:");
  list(import.Repeated, " number came again and was left out (the first row of it was kept):",
       " numbers came again and were left out (the first row of each was kept):");
  if (import.Clipped > 0) {
    if (!text.empty()) text += "\n";
    text += std::to_string(import.Clipped) +
            (import.Clipped == 1 ? " reading lies" : " readings lie") +
            " beyond the screen's colours and was taken to the nearest.\n";
  }
  return text;
}

}  // namespace huefinder
