// Colour values, the record of one thread or blend, and the small text helpers
// with which list files and blend names are taken apart.
//
// All text here is 8-bit Windows-1252, one byte a character: the code page the
// list files are written in. Conversion to window text happens in the GUI layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace huefinder {

// A growable array addressed by index that owns its elements.
template <typename T>
using DynamicArray = std::vector<T>;

// Red in bits 0-7, green in 8-15, blue in 16-23: the layout of the colour values
// the toolkit's brushes and pixels use on the original platform.
using ColourValue = std::int32_t;

struct rgbcolour {
  std::int32_t Red = 0;
  std::int32_t Green = 0;
  std::int32_t Blue = 0;
};

// One thread, or one blend, as read from a list file.
struct DMCColourData {
  std::string Number;
  std::string Name;
  std::string Extra;
  ColourValue Colour = 0;
  bool Dark = false;  // all three components at most 128: list text is drawn white
  std::int32_t Red = 0;
  std::int32_t Green = 0;
  std::int32_t Blue = 0;
};

rgbcolour SplitColour(ColourValue colour);

// A component as colours take it: to 0..255.
constexpr std::int32_t ClampComponent(std::int32_t value) {
  return value > 255 ? 255 : (value < 0 ? 0 : value);
}

// red + 256 * green + 65536 * blue; components are expected in 0..255.
constexpr ColourValue MakeColour(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return red + 256 * green + 65536 * blue;
}

// Skips leading copies of a one-character delimiter, then returns the text
// before the next delimiter; empty when no delimiter follows.
std::string_view FirstField(std::string_view text, std::string_view delimiter);
// Everything after the first occurrence of the delimiter; the text unchanged
// when the delimiter is empty or absent.
std::string_view AfterDelimiter(std::string_view text, std::string_view delimiter);
std::string_view LeftChars(std::string_view text, std::int32_t count);
// Drops leading and trailing bytes of code 32 or below.
std::string_view TrimText(std::string_view text);
// The text between each two commas, as written: "a, ,b" gives "a", " " and
// "b"; a text without a comma is one field.
std::vector<std::string_view> SplitAtCommas(std::string_view text);
// The runs of bytes that are no separator, in order: separators side by side
// or at either end give no empty field.
std::vector<std::string_view> SplitFields(std::string_view text, bool (*isSeparator)(char));
// ASCII letters in lower case, every other byte as it is: the same whatever
// the locale, for names that are ASCII in practice (file extensions, INI keys).
std::string AsciiLower(std::string_view text);

// "#" followed by the value's hex digits, most significant first, padded to an
// even count. Zero gives "#00" so black never shows an empty text; negative
// values give "#".
std::string HexText(std::int32_t value);
std::string NumberText(std::int32_t value);

// Reads a signed 32-bit integer: leading spaces, an optional sign, then decimal
// digits, or hex digits after "$", "x" or "0x". Anything else - an empty text,
// a trailing blank, a value out of range - gives the default.
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// Takes one line of a thread or blend list apart into a record. Never fails:
// missing or unconvertible columns read as empty text or 0.
DMCColourData ReadRecord(std::string_view line);
// The same into a record that may already hold texts, whose storage is then
// used again.
void ReadRecordInto(std::string_view line, DMCColourData &record);

}  // namespace huefinder
