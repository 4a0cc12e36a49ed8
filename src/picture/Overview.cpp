#include "picture/Overview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace huefinder {
namespace {

using Channels = std::array<std::uint64_t, 4>;  // blue, green, red, alpha

void AddPixel(Channels &sums, std::uint32_t pixel, std::uint64_t weight) {
  sums[0] += weight * (pixel & 255);
  sums[1] += weight * ((pixel >> 8) & 255);
  sums[2] += weight * ((pixel >> 16) & 255);
  sums[3] += weight * (pixel >> 24);
}

// Which source pixels make one target pixel along a row. Lengths along a row
// are counted in 1/targetWidth of a source pixel, so that every edge falls on
// a whole number: target pixel t covers [t * sourceWidth, (t + 1) * sourceWidth).
// Pixels First .. End - 1 lie wholly inside; the ones just before and at End
// are cut, counting by HeadWeight and TailWeight (0: not cut). When enlarging,
// the target pixel lies within pixel First - 1 (End < First).
struct Columns {
  std::int32_t First = 0;
  std::int32_t End = 0;
  std::uint32_t HeadWeight = 0;
  std::uint32_t TailWeight = 0;
};

std::vector<Columns> ColumnLayout(std::int64_t sourceWidth, std::int64_t targetWidth) {
  std::vector<Columns> layout(static_cast<std::size_t>(targetWidth));
  for (std::int64_t t = 0; t < targetWidth; ++t) {
    const std::int64_t left = t * sourceWidth;
    const std::int64_t right = left + sourceWidth;
    Columns &c = layout[static_cast<std::size_t>(t)];
    const std::int64_t first = (left + targetWidth - 1) / targetWidth;
    const std::int64_t end = right / targetWidth;
    c.First = static_cast<std::int32_t>(first);
    c.End = static_cast<std::int32_t>(end);
    if (first > end) {
      c.First = static_cast<std::int32_t>(left / targetWidth + 1);
      c.End = c.First - 1;
      c.HeadWeight = static_cast<std::uint32_t>(sourceWidth);
      continue;
    }
    c.HeadWeight = static_cast<std::uint32_t>(first * targetWidth - left);
    c.TailWeight = static_cast<std::uint32_t>(right - end * targetWidth);
  }
  return layout;
}

// Adds one source row, weighted by the part of it inside the target row, to
// the sums of each target pixel.
void AddRow(const std::uint32_t *row, const std::vector<Columns> &layout, std::uint64_t wholeWeight,
            std::uint64_t rowWeight, std::vector<Channels> &sums) {
  for (std::size_t t = 0; t < layout.size(); ++t) {
    const Columns &c = layout[t];
    // The whole pixels summed plainly, then weighted once.
    std::uint64_t blue = 0, green = 0, red = 0, alpha = 0;
    for (std::int32_t s = c.First; s < c.End; ++s) {
      const std::uint32_t pixel = row[s];
      blue += pixel & 255;
      green += (pixel >> 8) & 255;
      red += (pixel >> 16) & 255;
      alpha += pixel >> 24;
    }
    Channels part{blue * wholeWeight, green * wholeWeight, red * wholeWeight, alpha * wholeWeight};
    if (c.HeadWeight) AddPixel(part, row[c.First - 1], c.HeadWeight);
    if (c.TailWeight) AddPixel(part, row[c.End], c.TailWeight);
    Channels &sum = sums[t];
    for (std::size_t k = 0; k < 4; ++k) sum[k] += rowWeight * part[k];
  }
}

}  // namespace

PictureSize OverviewSize(NavigatorArea area, double devicePixelRatio, PictureSize picture) {
  if (!(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio)) devicePixelRatio = 1;
  const auto device = [devicePixelRatio](std::int32_t logical) {
    const double scaled = std::floor(logical * devicePixelRatio + 0.5);
    return static_cast<std::int32_t>(std::clamp(scaled, 0.0, 2147483647.0));
  };
  const PixelRect fitted = OverviewRect({device(area.Width), device(area.Height)}, picture);
  if (fitted.Empty()) return {};
  // Fitting keeps the aspect, so wider than the picture is taller too.
  if (fitted.Width >= picture.Width || fitted.Height >= picture.Height) return picture;
  return {fitted.Width, fitted.Height};
}

void DownscaleBox(ConstPixelBlock source, PixelBlock target) {
  if (!source.Bits || source.Width <= 0 || source.Height <= 0) return;
  if (!target.Bits || target.Width <= 0 || target.Height <= 0) return;
  const std::int64_t sourceWidth = source.Width, sourceHeight = source.Height;
  const std::int64_t targetWidth = target.Width, targetHeight = target.Height;
  // Each target pixel's area, in (1/targetWidth) by (1/targetHeight) units.
  const auto area = static_cast<std::uint64_t>(sourceWidth * sourceHeight);
  const std::vector<Columns> layout = ColumnLayout(sourceWidth, targetWidth);
  std::vector<Channels> sums(static_cast<std::size_t>(targetWidth));
  for (std::int64_t t = 0; t < targetHeight; ++t) {
    std::fill(sums.begin(), sums.end(), Channels{});
    // Down the picture, lengths in 1/targetHeight of a source row.
    const std::int64_t top = t * sourceHeight;
    const std::int64_t bottom = top + sourceHeight;
    for (std::int64_t s = top / targetHeight; s * targetHeight < bottom; ++s) {
      const std::int64_t inside =
          std::min(bottom, (s + 1) * targetHeight) - std::max(top, s * targetHeight);
      AddRow(source.Bits + s * source.Stride, layout, static_cast<std::uint64_t>(targetWidth),
             static_cast<std::uint64_t>(inside), sums);
    }
    std::uint32_t *out = target.Bits + t * target.Stride;
    for (std::int64_t x = 0; x < targetWidth; ++x) {
      const Channels &sum = sums[static_cast<std::size_t>(x)];
      std::uint32_t pixel = 0;
      for (std::size_t c = 0; c < 4; ++c) {
        pixel |= static_cast<std::uint32_t>((sum[c] + area / 2) / area) << (8 * c);
      }
      out[x] = pixel;
    }
  }
}

}  // namespace huefinder
