// What the eyedropper takes from the picture: one pixel, or the average of a
// square of pixels around it, which steadies a pick on a noisy photo.
#pragma once

#include <cstdint>
#include <optional>

#include "data/Stitchstructures.h"
#include "picture/ViewState.h"

namespace huefinder {

// The side of the square of picture pixels the eyedropper averages.
enum class SampleSize : std::int32_t {
  Point = 1,  // the pixel under the pointer alone
  ThreeByThree = 3,
  FiveByFive = 5,
};

// The size of that side; nothing for any other number.
std::optional<SampleSize> SampleSizeOfSide(std::int32_t side);

// The colour picked at picture column x, row y (a pixel of the picture):
// the mean of the square of `size` pixels centred there, cut at the
// picture's edges, so that only the pixels that exist count. The mean is
// taken in linear light - each component decoded from sRGB, averaged,
// encoded and rounded - as the eye sees a fine pattern from afar: black and
// white pixels average to 188, not 128. Pixels are 0xAARRGGBB; the alpha is
// ignored.
ColourValue SampledColour(ConstPixelBlock picture, std::int32_t x, std::int32_t y, SampleSize size);

}  // namespace huefinder
