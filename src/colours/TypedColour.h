// A thread's colour as a stitcher types it: red, green and blue read off a
// colorimeter or a paint program, or the "#RRGGBB" form web pages use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"

namespace huefinder {

// "200, 60, 80" (commas, semicolons or blanks between three whole numbers,
// each 0 to 255) or "#C83C50" (two hexadecimal digits each, red first, the
// "#" required so that it is never taken for decimal digits). Blanks around
// the whole are ignored. Nothing for any other text.
std::optional<ColourValue> ParseTypedColour(std::string_view text);

// The two forms ParseTypedColour reads: "200,60,80" and "#C83C50".
std::string RgbText(ColourValue colour);
std::string RgbHexText(ColourValue colour);

}  // namespace huefinder
