/*
 * Converts between picture pixels, the part of them the view shows, and the overview drawn inside
 * the navigator's area. OverviewRect gives the fitted rectangle that both directions rest on:
 * ShownNavigatorRect scales the visible part onto it, and PanForNavigatorPoint turns a pointer
 * position back into offsets. The functions work from their arguments alone and keep no state, so
 * nothing moves until a caller applies the returned offsets. Newly computed offsets pass through
 * ClampedPan last, so the steps before it may overshoot the picture.
 */
#include "picture/Navigator.h"

#include <algorithm>
#include <cmath>

namespace huefinder {
namespace {

// The zoom is used as a divisor, so zero and negative values count as 1.
std::int64_t Factor(std::int32_t zoom) { return std::max<std::int64_t>(zoom, 1); }

bool NoPicture(PictureSize picture) { return picture.Width <= 0 || picture.Height <= 0; }

// Nearest whole number, halves up; far beyond any picture (or not a number)
// is held where the bounds will catch it.
std::int64_t RoundedPan(double value) {
  // Must come first: std::clamp lets NaN through, and converting NaN to an integer is undefined.
  if (std::isnan(value)) return 0;
  constexpr double Far = 1e12;
  return static_cast<std::int64_t>(std::floor(std::clamp(value, -Far, Far) + 0.5));
}

// Round(a * b / c) for non-negative a, b and positive c.
std::int64_t ScaledRounded(std::int64_t a, std::int64_t b, std::int64_t c) {
  // Adding half the divisor before the truncating division rounds halves up: 1 * 1 / 2 becomes (2
  // + 2) / 4 = 1.
  return (2 * a * b + c) / (2 * c);
}

}  // namespace

PixelRect OverviewRect(NavigatorArea area, PictureSize picture) {
  if (NoPicture(picture) || area.Width <= 0 || area.Height <= 0) return {};
  const std::int64_t w = picture.Width, h = picture.Height;
  std::int64_t width = area.Width, height = area.Height;
  // Whichever side fills the area first limits the scale.
  if (width * h <= height * w) {
    // A 1000 x 4 picture in a 100 x 100 area keeps width 100, and its height rounds to 0. The
    // lower bound makes that 1, so PanForNavigatorPoint can divide by it.
    height = std::clamp<std::int64_t>(ScaledRounded(h, width, w), 1, area.Height);
  } else {
    width = std::clamp<std::int64_t>(ScaledRounded(w, height, h), 1, area.Width);
  }
  return PixelRect{static_cast<std::int32_t>((area.Width - width) / 2),
                   static_cast<std::int32_t>((area.Height - height) / 2),
                   static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

RealRect ShownPictureRect(const ViewPlace &place, PictureSize picture) {
  if (NoPicture(picture)) return {};
  const double zoom = static_cast<double>(Factor(place.Zoom));
  const double left = std::max<double>(place.PanX, 0);
  const double top = std::max<double>(place.PanY, 0);
  const double right = std::min<double>(place.PanX + ViewWidth / zoom, picture.Width);
  const double bottom = std::min<double>(place.PanY + ViewHeight / zoom, picture.Height);
  // A view lying wholly beside the picture puts right at or before left, or bottom at or above
  // top.
  if (!(right > left && bottom > top)) return {};
  return RealRect{left, top, right - left, bottom - top};
}

RealRect ShownNavigatorRect(const ViewPlace &place, PictureSize picture, NavigatorArea area) {
  const PixelRect overview = OverviewRect(area, picture);
  const RealRect shown = ShownPictureRect(place, picture);
  if (overview.Empty() || shown.Empty()) return {};
  // Each axis has its own scale because fitting rounds one side; a shared scale could miss the
  // overview's far edge.
  const double scaleX = static_cast<double>(overview.Width) / picture.Width;
  const double scaleY = static_cast<double>(overview.Height) / picture.Height;
  return RealRect{overview.X + shown.X * scaleX, overview.Y + shown.Y * scaleY,
                  shown.Width * scaleX, shown.Height * scaleY};
}

PanOffsets PanForNavigatorPoint(const ViewPlace &place, PictureSize picture, NavigatorArea area,
                                double x, double y) {
  const PixelRect overview = OverviewRect(area, picture);
  if (overview.Empty()) return PanOffsets{place.PanX, place.PanY};
  const double zoom = static_cast<double>(Factor(place.Zoom));
  // The picture point under the pointer becomes the middle of the view.
  const double pictureX = (x - overview.X) * picture.Width / overview.Width;
  const double pictureY = (y - overview.Y) * picture.Height / overview.Height;
  return ClampedPan(RoundedPan(pictureX - ViewWidth / zoom / 2),
                    RoundedPan(pictureY - ViewHeight / zoom / 2), picture);
}

std::int32_t ArrowStep(std::int32_t viewExtent, std::int32_t zoom) {
  const std::int64_t tenth = 10 * Factor(zoom);
  // Half the divisor rounds to nearest: an extent of 549 gives 554 / 10 = 55 at zoom 1 and 569 /
  // 40 = 14 at zoom 4. At very high zoom the quotient is 0, and the minimum keeps the key working.
  return static_cast<std::int32_t>(
      std::max<std::int64_t>((std::max(viewExtent, 0) + tenth / 2) / tenth, 1));
}

PanOffsets PanByArrow(const ViewPlace &place, PictureSize picture, ArrowKey key) {
  // Held in 64 bits so that adding a step cannot overflow before the clamp.
  std::int64_t panX = place.PanX, panY = place.PanY;
  switch (key) {
    case ArrowKey::Left:
      panX -= ArrowStep(ViewWidth, place.Zoom);
      break;
    case ArrowKey::Right:
      panX += ArrowStep(ViewWidth, place.Zoom);
      break;
    case ArrowKey::Up:
      panY -= ArrowStep(ViewHeight, place.Zoom);
      break;
    case ArrowKey::Down:
      panY += ArrowStep(ViewHeight, place.Zoom);
      break;
  }
  return ClampedPan(panX, panY, picture);
}

}  // namespace huefinder
