/*
 * Picks a colour from a block of pixels, either one pixel as it is or the linear-light mean of a
 * square clipped to the picture.
 */
#include "picture/Eyedropper.h"

#include <algorithm>

#include "data/Srgb.h"

namespace huefinder {

std::optional<SampleSize> SampleSizeOfSide(std::int32_t side) {
  switch (side) {
    case 1:
      return SampleSize::Point;
    case 3:
      return SampleSize::ThreeByThree;
    case 5:
      return SampleSize::FiveByFive;
    default:
      return std::nullopt;
  }
}

ColourValue SampledColour(ConstPixelBlock picture, std::int32_t x, std::int32_t y,
                          SampleSize size) {
  // Pixels on each side of the centre: side 5 gives 2, side 1 gives 0.
  const std::int32_t reach = (static_cast<std::int32_t>(size) - 1) / 2;
  // At x = 0 with side 3 the columns run from 0 to 1. The centre itself must lie inside the
  // picture.
  const std::int32_t left = std::max(x - reach, 0);
  const std::int32_t right = std::min(x + reach, picture.Width - 1);
  const std::int32_t top = std::max(y - reach, 0);
  const std::int32_t bottom = std::min(y + reach, picture.Height - 1);
  // A lone pixel is returned directly, with no trip through linear light and back.
  if (size == SampleSize::Point || (left == right && top == bottom))
    return PixelColour(picture.Bits[static_cast<std::ptrdiff_t>(y) * picture.Stride + x]);

  double red = 0, green = 0, blue = 0;
  for (std::int32_t row = top; row <= bottom; ++row) {
    const std::uint32_t *line = picture.Bits + static_cast<std::ptrdiff_t>(row) * picture.Stride;
    for (std::int32_t column = left; column <= right; ++column) {
      const std::uint32_t pixel = line[column];
      red += SrgbToLinear(static_cast<std::int32_t>((pixel >> 16) & 255));
      green += SrgbToLinear(static_cast<std::int32_t>((pixel >> 8) & 255));
      blue += SrgbToLinear(static_cast<std::int32_t>(pixel & 255));
    }
  }
  // Counts the clipped square: 3 by 3 at a corner of a larger picture divides by 4, not 9.
  const double count = static_cast<double>(right - left + 1) * (bottom - top + 1);
  return MakeColour(LinearToSrgb(red / count), LinearToSrgb(green / count),
                    LinearToSrgb(blue / count));
}

}  // namespace huefinder
