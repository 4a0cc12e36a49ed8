// A list of colours, one a line, as a palette file gives them to the
// command-line matcher: "R G B" or "R,G,B", each a whole number 0 to 255;
// blank lines and lines starting with "#" are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

struct ListedColour {
  std::int32_t Line = 0;  // counted from 1
  rgbcolour Colour;
};

struct ColourListError {
  std::int32_t Line = 0;
  std::string Text;  // the line as written
};

struct ColourList {
  std::vector<ListedColour> Colours;     // in the order of their lines
  std::optional<ColourListError> Error;  // the first bad line; Colours is then empty
};

// Reads the whole text; a UTF-8 byte-order mark at its start is skipped, and
// lines end at CR LF, LF or CR. One bad line spoils the list.
ColourList ReadColourList(std::string_view text);

// "line 3: \"12 x 4\" is not a colour (R G B or R,G,B, each 0 to 255)"
std::string ColourListErrorText(const ColourListError &error);

}  // namespace huefinder
