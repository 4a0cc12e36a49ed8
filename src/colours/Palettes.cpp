/*
 * Turns palette text into threads and threads back into palette text. On the way in,
 * ReadGimpPalette splits the text into colours and skipped lines, and FindPaletteThreads then
 * looks at the colour names together to decide which word is the thread number, since one name
 * alone cannot tell. On the way out, RangePaletteText picks the threads of a range, converts them
 * to PaletteLine and hands them to GimpPaletteText or PaletteCsvText, which share their opening
 * comments. Nothing is kept between calls. Texts from the thread lists are Windows-1252 and become
 * UTF-8 as they are written.
 */
#include "colours/Palettes.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "data/ListFiles.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

// A palette line longer than this is no colour of a thread.
constexpr std::size_t MaxPaletteLineBytes = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at blanks and control characters. The words are views into the given text, so that text
// must outlive them; NameOf relies on this too.
std::vector<std::string_view> Words(std::string_view text) {
  return SplitFields(text, [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

bool HoldsDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `start` must be given in lower case, as only `text` is lowered. A text shorter than `start`
// compares unequal.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return AsciiLower(text.substr(0, start.size())) == start;
}

// Three whole numbers 0..255 at the start of the line, then the name.
bool ReadColourLine(std::string_view line, PaletteColour &colour) {
  std::int32_t *const parts[] = {&colour.Colour.Red, &colour.Colour.Green, &colour.Colour.Blue};
  std::size_t at = 0;
  for (std::int32_t *part : parts) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const char *begin = line.data() + at;
    const char *end = line.data() + line.size();
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars takes no leading blank or plus sign and reports a number too large for 32 bits as
    // an error. It does read a minus sign, hence the test below 0. On false, `colour` may be
    // partly filled and must be dropped.
    if (error != std::errc() || stop == begin || value < 0 || value > 255) return false;
    at = static_cast<std::size_t>(stop - line.data());
    if (at < line.size() && !IsBlank(line[at])) return false;  // "12x", "1.5"
    *part = value;
  }
  // After the third number `at` may be the end of the line, which gives an empty name: "255 0 0"
  // is a colour without one.
  colour.Text = std::string(TrimText(line.substr(at)));
  return true;
}

// A word as a thread number: without brackets around it, a "#" before it or
// a colon after it.
std::string NumberOf(std::string_view word) {
  // Brackets go first, then "#", then the trailing marks, so "(#310)" gives 310. A word made up of
  // such marks alone, like "##", would end up empty and is returned as it was.
  std::string_view number = word;
  if (number.size() >= 2) {
    const char open = number.front(), close = number.back();
    if ((open == '(' && close == ')') || (open == '[' && close == ']') ||
        (open == '{' && close == '}'))
      number = number.substr(1, number.size() - 2);
  }
  while (!number.empty() && number.front() == '#') number.remove_prefix(1);
  while (!number.empty() && (number.back() == ':' || number.back() == ';')) number.remove_suffix(1);
  return std::string(number.empty() ? word : number);
}

// The text from word `from` up to word `to` (not included) as written,
// without separators at either end ("- Black").
std::string NameOf(const std::vector<std::string_view> &words, std::size_t from, std::size_t to) {
  // Also keeps words[to - 1] from being reached when there are no words at all.
  if (from >= to) return {};
  // The words must be views into one text: the name is the stretch from the first word's start to
  // the last one's end, which keeps the spacing between them as written.
  const char *begin = words[from].data();
  const char *end = words[to - 1].data() + words[to - 1].size();
  std::string_view name(begin, static_cast<std::size_t>(end - begin));
  const auto separator = [](char c) {
    return c == '-' || c == ':' || c == '|' || c == ',' || static_cast<unsigned char>(c) <= 32;
  };
  while (!name.empty() && separator(name.front())) name.remove_prefix(1);
  while (!name.empty() && separator(name.back())) name.remove_suffix(1);
  return std::string(name);
}

// A text for one line of a palette: no control character may break it.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char &c : line)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return std::string(TrimText(line));
}

// For texts from the thread lists. Titles and notes are UTF-8 already and go through OneLine
// alone; decoding them here would encode their accented letters twice.
std::string Utf8Line(std::string_view cp1252) { return OneLine(Cp1252ToUtf8(cp1252)); }

std::string HexRedFirst(const rgbcolour &c) {
  // Exactly "#", six digits and the closing null. Masking with 255 holds each part to two digits.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<unsigned>(c.Red & 255),
                static_cast<unsigned>(c.Green & 255), static_cast<unsigned>(c.Blue & 255));
  return hex;
}

// The comments both forms begin with.
std::string PaletteComments(const std::vector<PaletteLine> &lines, std::string_view note) {
  std::string text;
  if (!OneLine(note).empty()) text.append("# ").append(OneLine(note)).append("\n");
  std::string yours;
  std::size_t count = 0;
  for (const PaletteLine &line : lines) {
    if (!line.UserColour) continue;
    yours.append(count++ == 0 ? "" : ", ").append(Utf8Line(line.Number));
  }
  if (count > 0) {
    text.append("# Colours of your own (Thread Colours), not the listed ones: ")
        .append(yours)
        .append("\n");
  }
  return text;
}

}  // namespace

bool LooksLikeGimpPalette(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Looks no further than the first MaxPaletteLineBytes bytes, so a large file of another kind is
  // not split whole just to be turned down.
  for (const std::string_view line : SplitLines(text.substr(0, MaxPaletteLineBytes))) {
    const std::string_view trimmed = TrimText(line);
    if (trimmed.empty()) continue;
    return AsciiLower(trimmed) == "gimp palette";
  }
  return false;
}

GimpPalette ReadGimpPalette(std::string_view text) {
  GimpPalette palette;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool header = false;
  std::int32_t number = 0;
  for (const std::string_view line : SplitLines(text)) {
    // Blank lines and comments count too, so that the numbers in Colours and Skipped match the
    // lines of the text.
    ++number;
    const std::string_view trimmed = TrimText(line);
    if (trimmed.empty()) continue;
    if (!header) {
      if (AsciiLower(trimmed) != "gimp palette") {
        palette.Error = "it does not begin with the line \"GIMP Palette\"";
        return palette;
      }
      header = true;
      continue;
    }
    // Comes before the tests for comments and names, so an overlong one of those is noted as
    // skipped as well.
    if (line.size() > MaxPaletteLineBytes) {
      palette.Skipped.push_back(
          {number, "the line is longer than " + std::to_string(MaxPaletteLineBytes) + " bytes"});
      continue;
    }
    if (trimmed.front() == '#') {
      const std::vector<std::string_view> words = Words(trimmed.substr(1));
      // At least two words are asked for: "# Name Number" sets the flag, a lone "# Number" does
      // not. Once a colour has been read, comments no longer count.
      if (palette.Colours.empty() && words.size() >= 2 && AsciiLower(words.back()) == "number")
        palette.NumberColumnLast = true;
      continue;
    }
    if (StartsWithNoCase(trimmed, "name:")) {
      palette.Name = OneLine(trimmed.substr(5));
      continue;
    }
    if (StartsWithNoCase(trimmed, "columns:")) continue;
    PaletteColour colour;
    colour.Line = number;
    if (ReadColourLine(line, colour)) {
      palette.Colours.push_back(std::move(colour));
    } else {
      palette.Skipped.push_back(
          {number, "\"" + MessageText(trimmed, 40) +
                       "\" is no colour: red, green and blue from 0 to 255, then a name"});
    }
  }
  if (!header) palette.Error = "it does not begin with the line \"GIMP Palette\"";
  return palette;
}

PaletteThreads FindPaletteThreads(const GimpPalette &palette) {
  PaletteThreads found;
  // Views into the Text of the palette's colours, at the same index as the colour they came from.
  std::vector<std::vector<std::string_view>> words;
  words.reserve(palette.Colours.size());
  for (const PaletteColour &colour : palette.Colours) words.push_back(Words(colour.Text));

  // The brand: a first word every name has, with more words after it, and no digit.
  std::size_t skip = 0;
  const bool anyNamed =
      std::any_of(words.begin(), words.end(), [](const auto &w) { return !w.empty(); });
  // The size test in the lambda must stay first: the first name is checked before
  // words.front().front() is read. Case matters, so "DMC" and "dmc" are not one brand. A single
  // colour proves no shared word, so it has none.
  if (palette.Colours.size() >= 2 && anyNamed &&
      std::all_of(words.begin(), words.end(), [&](const auto &w) {
        return w.size() >= 2 && w.front() == words.front().front() && !HoldsDigit(w.front());
      })) {
    skip = 1;
  }
  std::size_t firsts = 0, lasts = 0;
  for (const auto &w : words) {
    // A name of one word counts in both sums, being first and last at once, so it does not tip the
    // choice.
    if (w.size() <= skip) continue;
    if (HoldsDigit(w[skip])) ++firsts;
    if (HoldsDigit(w.back())) ++lasts;
  }
  if (palette.NumberColumnLast) {
    found.Place = NumberPlace::Last;
  } else if (firsts == 0 && lasts == 0) {
    found.Place = NumberPlace::None;
    // Without numbers the shared word stays part of each name, and no brand is reported.
    skip = 0;
  } else {
    // "310 Black" and "B5200 Snow White" give firsts 2, lasts 0: First. "Lavender 0208" and "White
    // White" give firsts 0, lasts 1: Last, and the second thread's number is White.
    found.Place = lasts >= firsts ? NumberPlace::Last : NumberPlace::First;
  }
  if (skip == 1) found.Brand = std::string(words.front().front());

  for (std::size_t i = 0; i < palette.Colours.size(); ++i) {
    const PaletteColour &colour = palette.Colours[i];
    const auto &w = words[i];
    PaletteThread thread;
    thread.Line = colour.Line;
    thread.Colour = colour.Colour;
    // Reached just for colours without a name: a brand is set aside only when each name has two
    // words or more.
    if (w.size() <= skip) {
      thread.Number = std::to_string(i + 1);  // its place in the palette
      thread.Name = NameOf(w, 0, w.size());
    } else if (found.Place == NumberPlace::None) {
      thread.Number = std::to_string(i + 1);
      thread.Name = colour.Text;
    } else if (found.Place == NumberPlace::Last) {
      thread.Number = NumberOf(w.back());
      thread.Name = NameOf(w, skip, w.size() - 1);
    } else {
      thread.Number = NumberOf(w[skip]);
      thread.Name = NameOf(w, skip + 1, w.size());
    }
    found.Threads.push_back(std::move(thread));
  }
  return found;
}

std::string GimpPaletteText(std::string_view title, const std::vector<PaletteLine> &lines,
                            std::string_view note) {
  std::string text = "GIMP Palette\nName: " + OneLine(title) + "\nColumns: 4\n";
  text += PaletteComments(lines, note);
  // Must come before the first colour line: ReadGimpPalette then sets NumberColumnLast, so numbers
  // without a digit are found again on reading back.
  text += "# R G B\tName Number\n";
  for (const PaletteLine &line : lines) {
    char rgb[16];
    // Three numbers of at most three digits, two blanks, a tab and the null take 13 bytes. The
    // mask keeps larger values from widening them.
    std::snprintf(rgb, sizeof rgb, "%3d %3d %3d\t", line.Colour.Red & 255, line.Colour.Green & 255,
                  line.Colour.Blue & 255);
    text += rgb;
    const std::string name = Utf8Line(line.Name);
    if (!name.empty()) text.append(name).append(" ");
    text.append(Utf8Line(line.Number)).append("\n");
  }
  return text;
}

std::string PaletteCsvText(std::string_view title, const std::vector<PaletteLine> &lines,
                           std::string_view note) {
  std::string text = "#Title=" + OneLine(title) + "\n";
  text += PaletteComments(lines, note);
  text += "number,name,R,G,B,hex\n";
  for (const PaletteLine &line : lines) {
    std::string name = Utf8Line(line.Name);
    // Quotes inside are doubled: Red, "dark" becomes "Red, ""dark""". Line breaks need no quoting
    // here, as Utf8Line has made them blanks.
    if (name.find_first_of(",\"") != std::string::npos) {
      std::string quoted = "\"";
      for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      name = quoted + "\"";
    }
    text.append(Utf8Line(line.Number)).append(",").append(name).append(",");
    text.append(std::to_string(line.Colour.Red & 255)).append(",");
    text.append(std::to_string(line.Colour.Green & 255)).append(",");
    text.append(std::to_string(line.Colour.Blue & 255)).append(",");
    text.append(HexRedFirst(line.Colour)).append("\n");
  }
  return text;
}

std::string RangePaletteText(PaletteFormat format, std::string_view title,
                             const DynamicArray<DMCColourData> &threads,
                             const std::vector<std::uint8_t> *marks,
                             const std::vector<std::uint8_t> *owned) {
  std::vector<PaletteLine> lines;
  for (std::size_t t = 0; t < threads.size(); ++t) {
    const DMCColourData &thread = threads[t];
    if (TrimText(thread.Number).empty()) continue;
    // Both flag lists run parallel to `threads`. A thread past the end of `owned` counts as not
    // owned, and one past the end of `marks` as not the user's colour.
    if (owned && (t >= owned->size() || (*owned)[t] == 0)) continue;
    const bool mine = marks != nullptr && t < marks->size() && (*marks)[t] != 0;
    // The components are clamped here because the writers merely mask with 255, which would turn
    // 256 into 0.
    lines.push_back(
        {thread.Number,
         thread.Name,
         {ClampComponent(thread.Red), ClampComponent(thread.Green), ClampComponent(thread.Blue)},
         mine});
  }
  // Counted after the filtering above, so the number matches the lines written: one owned thread
  // gives "1 thread you own".
  std::string note = OneLine(title) + ": " + std::to_string(lines.size()) +
                     (lines.size() == 1 ? " thread" : " threads");
  if (owned) note += " you own";
  note += ", from Huefinder";
  return format == PaletteFormat::Csv ? PaletteCsvText(title, lines, note)
                                      : GimpPaletteText(title, lines, note);
}

}  // namespace huefinder
