#include "data/Stitchstructures.h"

#include <optional>

namespace huefinder {

rgbcolour SplitColour(ColourValue colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  return rgbcolour{static_cast<std::int32_t>(bits & 255u),
                   static_cast<std::int32_t>((bits >> 8) & 255u),
                   static_cast<std::int32_t>((bits >> 16) & 255u)};
}

std::string_view FirstField(std::string_view text, std::string_view delimiter) {
  if (text.empty()) return {};
  // Only a one-character delimiter can equal a one-character prefix.
  while (!text.empty() && delimiter.size() == 1 && text.front() == delimiter.front())
    text.remove_prefix(1);
  if (delimiter.empty()) return {};
  const auto at = text.find(delimiter);
  if (at == std::string_view::npos) return {};
  return text.substr(0, at);
}

std::string_view AfterDelimiter(std::string_view text, std::string_view delimiter) {
  if (text.empty() || delimiter.empty()) return text;
  const auto at = text.find(delimiter);
  if (at == std::string_view::npos) return text;
  return text.substr(at + delimiter.size());
}

std::string_view LeftChars(std::string_view text, std::int32_t count) {
  if (count <= 0) return {};
  if (static_cast<std::size_t>(count) < text.size()) return text.substr(0, count);
  return text;
}

std::string_view TrimText(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = text.find(',');
    fields.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

std::vector<std::string_view> SplitFields(std::string_view text, bool (*isSeparator)(char)) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isSeparator(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !isSeparator(text[at])) ++at;
    if (at > start) fields.push_back(text.substr(start, at - start));
  }
  return fields;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char &c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string HexText(std::int32_t value) {
  if (value < 0) return "#";
  if (value == 0) return "#00";
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string reversed;
  while (value > 0) {
    reversed.push_back(digits[value % 16]);
    value /= 16;
  }
  if (reversed.size() % 2 != 0) reversed.push_back('0');
  return "#" + std::string(reversed.rbegin(), reversed.rend());
}

std::string NumberText(std::int32_t value) { return std::to_string(value); }

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A text of at most 9 plain digits, the usual case, read without the checks
// a longer or signed text needs.
std::optional<std::int32_t> PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Steps over a hexadecimal mark ($, x or 0x, either case) at text[i]; says
// whether there was one.
bool SkipHexMark(std::string_view text, std::size_t &i) {
  const std::string_view rest = text.substr(i);
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    ++i;
    return true;
  }
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    i += 2;
    return true;
  }
  return false;
}

int DigitValue(char c, bool hex) {
  if (hex) return HexDigit(c);
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
  if (const std::optional<std::int32_t> plain = PlainDigits(text)) return *plain;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const bool hex = SkipHexMark(text, i);
  if (i == text.size()) return defaultValue;  // no digits at all

  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i], hex);
    if (d < 0) return defaultValue;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    if (magnitude > 0xFFFFFFFFull) return defaultValue;
  }
  if (hex) {
    // Hexadecimal texts name the 32 bits directly: $FFFFFFFF is -1.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  if (magnitude > limit) return defaultValue;
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

namespace {

// FirstField(t, ",") and then AfterDelimiter(t, ","), on t = line + ",", in
// one pass over each column and without making t: the "," that the reading
// appends is kept as a flag. While it is there, t is rest_ + ","; once
// AfterDelimiter has taken it, t is empty.
class Columns {
 public:
  explicit Columns(std::string_view line) : rest_(line) {}

  std::string_view Take() {
    if (!appended_) return {};
    // FirstField: leading commas skipped, then the text before the next one.
    std::size_t start = 0;
    while (start < rest_.size() && rest_[start] == ',') ++start;
    std::size_t end = start;
    while (end < rest_.size() && rest_[end] != ',') ++end;
    const std::string_view field = rest_.substr(start, end - start);
    // AfterDelimiter: everything after the first comma, which is the one
    // ending the field unless commas were skipped.
    const std::size_t comma = start == 0 ? end : 0;
    if (comma == rest_.size()) {
      rest_ = {};
      appended_ = false;
    } else {
      rest_.remove_prefix(comma + 1);
    }
    return field;
  }

 private:
  std::string_view rest_;
  bool appended_ = true;
};

}  // namespace

void ReadRecordInto(std::string_view line, DMCColourData &record) {
  // Columns are taken off one at a time; the appended "," lets FirstField find
  // the last column too. An empty column takes the text of the next non-empty
  // one, while later columns are still read from their own places.
  Columns t(line);
  record.Number.assign(t.Take());
  record.Name.assign(t.Take());
  record.Red = StrToIntDef(t.Take(), 0);
  record.Green = StrToIntDef(t.Take(), 0);
  record.Blue = StrToIntDef(t.Take(), 0);
  // Components that do not convert read as 0 and never clear the flag.
  record.Dark = record.Red <= 128 && record.Green <= 128 && record.Blue <= 128;
  record.Colour = StrToIntDef(t.Take(), 0);
  record.Extra.assign(t.Take());
}

DMCColourData ReadRecord(std::string_view line) {
  DMCColourData record;
  ReadRecordInto(line, record);
  return record;
}

}  // namespace huefinder
