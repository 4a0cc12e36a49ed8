/*
 * Splits the text into lines, trims each and sorts it into good colours or errors. ParseColour
 * divides a line into fields, and ColourComponent decides whether each field is a number in range.
 */
#include "entry/ColourList.h"

#include "data/ListFiles.h"
#include "data/TextEncoding.h"

namespace huefinder {

std::optional<std::int32_t> ColourComponent(std::string_view text) {
  // At most three digits keeps the value to 999, so it cannot overflow: "256" gets as far as the
  // range test, while "0255" is refused here.
  if (text.empty() || text.size() > 3) return std::nullopt;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The three fields of "R,G,B" (blanks around the commas allowed) or "R G B".
std::optional<rgbcolour> ParseColour(std::string_view line) {
  std::vector<std::string_view> fields;
  // A single comma makes commas the only separators, so "1,2 3" has two fields and is refused.
  if (line.find(',') != std::string_view::npos) {
    fields = SplitAtCommas(line);
    for (std::string_view &field : fields) field = TrimText(field);
  } else {
    fields = SplitFields(line, Blank);
  }
  if (fields.size() != 3) return std::nullopt;
  const auto red = ColourComponent(fields[0]);
  const auto green = ColourComponent(fields[1]);
  const auto blue = ColourComponent(fields[2]);
  if (!red || !green || !blue) return std::nullopt;
  return rgbcolour{*red, *green, *blue};
}

}  // namespace

ColourList ReadColourList(std::string_view text) {
  // Left in place, the mark would become part of the first line and spoil its colour.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  ColourList list;
  std::int32_t number = 0;
  for (std::string_view line : SplitLines(text)) {
    // Counted before blank lines and comments are skipped, so the numbers match the file's own
    // lines.
    ++number;
    const std::string_view content = TrimText(line);
    if (content.empty() || content.front() == '#') continue;
    const std::optional<rgbcolour> colour = ParseColour(content);
    if (colour) {
      list.Colours.push_back({number, *colour});
    } else {
      // Copied untrimmed, so the error does not depend on the caller's text staying alive.
      list.Errors.push_back({number, std::string(line)});
    }
  }
  return list;
}

std::string ColourListErrorText(const ColourListError &error) {
  return "line " + std::to_string(error.Line) + ": \"" + MessageText(error.Text, MessageTextChars) +
         "\" is not a colour (R G B or R,G,B, each 0 to 255)";
}

}  // namespace huefinder
