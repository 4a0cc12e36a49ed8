// A list of colours, one a line, as a palette file gives them to the
// command-line matcher: "R G B" or "R,G,B", each a whole number 0 to 255;
// blank lines and lines starting with "#" are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

// A palette is small: longer text, or a longer line, is no list of colours.
inline constexpr std::size_t MaxColourListBytes = std::size_t{16} << 20;
inline constexpr std::size_t MaxColourLineBytes = 4096;

// One component as a list writes it: a whole number 0 to 255 in plain decimal
// digits ("007" too); nothing for anything else.
std::optional<std::int32_t> ColourComponent(std::string_view text);

struct ListedColour {
  std::int32_t Line = 0;  // counted from 1
  rgbcolour Colour;
};

struct ColourListError {
  std::int32_t Line = 0;
  std::string Text;  // the line as written
};

struct ColourList {
  std::vector<ListedColour> Colours;    // the good lines, in their order
  std::vector<ColourListError> Errors;  // every bad line, in its order
};

// Reads the whole text; a UTF-8 byte-order mark at its start is skipped, and
// lines end at CR LF, LF or CR. A bad line spoils none of the others.
ColourList ReadColourList(std::string_view text);

// "line 3: \"12 x 4\" is not a colour (R G B or R,G,B, each 0 to 255)", the
// line's text as MessageText shows it.
std::string ColourListErrorText(const ColourListError &error);

}  // namespace huefinder
