/*
 * Converts a colour between text and its packed value, both ways. In ParseTypedColour a leading
 * "#" alone decides between FromHex and three decimal fields, and a failure at any step yields an
 * empty optional. RgbText and RgbHexText write forms that it reads back.
 */
#include "colours/TypedColour.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace huefinder {
namespace {

// Without the cast, a signed char from 128 up would be negative and count as a blank.
bool IsSeparator(char c) { return c == ',' || c == ';' || static_cast<unsigned char>(c) <= 32; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<ColourValue> FromHex(std::string_view digits) {
  if (digits.size() != 6) return std::nullopt;
  std::int32_t components[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const int high = HexDigit(digits[2 * i]), low = HexDigit(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    components[i] = high * 16 + low;
  }
  return MakeColour(components[0], components[1], components[2]);
}

std::optional<std::int32_t> Component(std::string_view field) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character that is no digit, so "20x" is caught by the end check;
  // too large a number sets the error.
  if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > 255)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<ColourValue> ParseTypedColour(std::string_view text) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '#') return FromHex(text.substr(1));
  // Commas side by side would be an empty component, which no split of
  // SplitFields shows: count the commas and semicolons apart.
  std::size_t marks = 0;
  for (const char c : text) marks += c == ',' || c == ';' ? 1 : 0;
  const std::vector<std::string_view> fields = SplitFields(text, IsSeparator);
  // Three numbers need at most two marks: "200,60,,80" splits into three fields but has three
  // marks and is refused.
  if (fields.size() != 3 || marks > 2) return std::nullopt;
  std::int32_t components[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<std::int32_t> value = Component(fields[i]);
    if (!value) return std::nullopt;
    components[i] = *value;
  }
  return MakeColour(components[0], components[1], components[2]);
}

std::string RgbText(ColourValue colour) {
  const rgbcolour rgb = SplitColour(colour);
  return std::to_string(rgb.Red) + "," + std::to_string(rgb.Green) + "," + std::to_string(rgb.Blue);
}

std::string RgbHexText(ColourValue colour) {
  static const char digits[] = "0123456789ABCDEF";
  const rgbcolour rgb = SplitColour(colour);
  std::string text = "#";
  for (const std::int32_t component : {rgb.Red, rgb.Green, rgb.Blue}) {
    // High digit first: 200 gives 12 and 8, hence "C8".
    text.push_back(digits[(component >> 4) & 15]);
    text.push_back(digits[component & 15]);
  }
  return text;
}

}  // namespace huefinder
