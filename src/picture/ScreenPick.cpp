/*
 * Chooses how a screen colour can be read, and converts between pointer positions and pixels of
 * one picture of the whole desktop. DesktopRect joins the DeviceRect of each screen, and its
 * corner is the origin that CapturePixel, StepCapturePixel and PointerAtCapturePixel work from, so
 * one capture needs the same rectangle in all three. CapturePixel and StepCapturePixel give
 * desktop pixels, and PointerAtCapturePixel turns such a pixel back into a position on its screen.
 * Offsets between screen and desktop are worked out in 64 bits, as the difference of two 32-bit
 * corners may not fit in 32.
 */
#include "picture/ScreenPick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/Translatable.h"

namespace huefinder {

ScreenPickSupport ChooseScreenPickWay(std::string_view platform, bool waylandSession,
                                      bool portalHasPicker) {
  // Tested before xcb, so that an X client in a Wayland session takes the portal. Without a portal
  // such a client still falls through to Capture.
  if ((platform == "wayland" || waylandSession) && portalHasPicker) {
    return {ScreenPickWay::Portal, {}};
  }
  if (platform == "xcb") return {ScreenPickWay::Capture, {}};
  if (platform == "wayland") {
    return {ScreenPickWay::None,
            QT_TRANSLATE_NOOP("ScreenPick",
                              "Picking from the screen on Wayland needs the desktop portal's "
                              "colour picker (xdg-desktop-portal), which did not answer.")};
  }
  return {ScreenPickWay::None,
          "Picking from the screen needs an X11 or Wayland desktop; this "
          "window runs on the \"" +
              std::string(platform) + "\" platform."};
}

PixelRect DeviceRect(const ScreenArea &screen) {
  return {screen.X, screen.Y, std::max(screen.DeviceWidth, 0), std::max(screen.DeviceHeight, 0)};
}

PixelRect DesktopRect(const std::vector<ScreenArea> &screens) {
  bool any = false;
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  for (const ScreenArea &screen : screens) {
    const PixelRect r = DeviceRect(screen);
    if (r.Empty()) continue;
    const std::int64_t x2 = static_cast<std::int64_t>(r.X) + r.Width;
    const std::int64_t y2 = static_cast<std::int64_t>(r.Y) + r.Height;
    // The first screen sets the bounds instead of being merged with the zeros: a lone screen at X
    // 1920 must give a left edge of 1920, not 0.
    if (!any) {
      left = r.X, top = r.Y, right = x2, bottom = y2;
      any = true;
      continue;
    }
    left = std::min<std::int64_t>(left, r.X);
    top = std::min<std::int64_t>(top, r.Y);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
  }
  if (!any) return {};
  constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
          static_cast<std::int32_t>(std::min(right - left, Max)),
          static_cast<std::int32_t>(std::min(bottom - top, Max))};
}

// Scales the position to device pixels, then shifts it by the screen's place on the desktop. With
// a screen at X 1920, Width 1280, DeviceWidth 1920 and the desktop at 0, x = 10.5 scales to 15.75,
// floors to 15 and gives column 1935.
PicturePoint CapturePixel(const ScreenArea &screen, const PixelRect &desktop, double x, double y) {
  PicturePoint point;
  if (screen.Width <= 0 || screen.Height <= 0 || screen.DeviceWidth <= 0 ||
      screen.DeviceHeight <= 0)
    return point;
  // Written as a negation so that a position that is not a number is refused too, before it can
  // reach the conversion to an integer.
  if (!(x >= 0 && x < screen.Width && y >= 0 && y < screen.Height)) return point;
  // The device pixel a logical position falls in; the last one at most, for
  // a ratio whose rounding leaves the logical size a little large.
  const auto device = [](double position, std::int32_t logical, std::int32_t pixels) {
    const double scaled = std::floor(position * pixels / logical);
    return static_cast<std::int64_t>(std::clamp(scaled, 0.0, static_cast<double>(pixels - 1)));
  };
  const std::int64_t column =
      static_cast<std::int64_t>(screen.X) - desktop.X + device(x, screen.Width, screen.DeviceWidth);
  const std::int64_t row = static_cast<std::int64_t>(screen.Y) - desktop.Y +
                           device(y, screen.Height, screen.DeviceHeight);
  point.Outside = !(column >= 0 && column < desktop.Width && row >= 0 && row < desktop.Height);
  point.X = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      column, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  point.Y = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      row, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  return point;
}

PicturePoint StepCapturePixel(const ScreenArea &screen, const PixelRect &desktop, PicturePoint from,
                              std::int32_t dx, std::int32_t dy) {
  // This screen's part of the desktop's picture.
  const std::int64_t left = static_cast<std::int64_t>(screen.X) - desktop.X;
  const std::int64_t top = static_cast<std::int64_t>(screen.Y) - desktop.Y;
  // A size of at least 1 keeps right from falling below left, which std::clamp requires.
  const std::int64_t right = left + std::max(screen.DeviceWidth, 1) - 1;
  const std::int64_t bottom = top + std::max(screen.DeviceHeight, 1) - 1;
  std::int64_t x = from.X, y = from.Y;
  // The middle is only the starting point; dx and dy are still added to it below.
  if (from.Outside) {
    x = (left + right) / 2;
    y = (top + bottom) / 2;
  }
  x = std::clamp<std::int64_t>(x + dx, left, right);
  y = std::clamp<std::int64_t>(y + dy, top, bottom);
  PicturePoint to;
  to.X = static_cast<std::int32_t>(x);
  to.Y = static_cast<std::int32_t>(y);
  to.Outside = !(x >= 0 && x < desktop.Width && y >= 0 && y < desktop.Height);
  return to;
}

// Undoes CapturePixel's shift and scaling. On the screen of that example, columns 1935 and 1936
// are device pixels 15 and 16, and both give logical pixel 10. CapturePixel at 10 gives 1935
// again, so 1936 does not survive the round trip.
LogicalPoint PointerAtCapturePixel(const ScreenArea &screen, const PixelRect &desktop,
                                   PicturePoint pixel) {
  if (screen.DeviceWidth <= 0 || screen.DeviceHeight <= 0) return {};
  // The device pixel within the screen, back to the logical pixel it lies in.
  const auto logical = [](std::int64_t device, std::int32_t logicalSize, std::int32_t pixels) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(device * logicalSize / pixels, 0, std::max(logicalSize - 1, 0)));
  };
  return {logical(static_cast<std::int64_t>(pixel.X) + desktop.X - screen.X, screen.Width,
                  screen.DeviceWidth),
          logical(static_cast<std::int64_t>(pixel.Y) + desktop.Y - screen.Y, screen.Height,
                  screen.DeviceHeight)};
}

// With side 11 the square starts 5 before the centre and ends 5 after it.
PixelRect LoupeSquare(PicturePoint centre, std::int32_t side) {
  side = std::max(side, 1);
  return {centre.X - side / 2, centre.Y - side / 2, side, side};
}

// Each axis is decided on its own, so the loupe may sit left of the pointer and still below it.
// With pointer 1900, gap 20, loupe 200 and screen 1920, the right side would end at 2120, so it
// goes to 1680.
LoupePosition PlaceLoupe(std::int32_t pointerX, std::int32_t pointerY, std::int32_t loupeWidth,
                         std::int32_t loupeHeight, std::int32_t screenWidth,
                         std::int32_t screenHeight, std::int32_t gap) {
  // Right of (below) the pointer when it fits, else left of (above) it; a
  // screen too small for either keeps the loupe's corner on the screen.
  const auto along = [gap](std::int32_t pointer, std::int32_t extent, std::int32_t screen) {
    const std::int64_t after = static_cast<std::int64_t>(pointer) + gap;
    if (after + extent <= screen) return static_cast<std::int32_t>(after);
    const std::int64_t before = static_cast<std::int64_t>(pointer) - gap - extent;
    if (before >= 0) return static_cast<std::int32_t>(before);
    // Neither side fits, so the loupe is set against the far edge and may cover the pointer. One
    // larger than the screen starts at 0.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(screen - static_cast<std::int64_t>(extent), 0, screen));
  };
  return {along(pointerX, loupeWidth, screenWidth), along(pointerY, loupeHeight, screenHeight)};
}

std::int32_t ComponentFromUnit(double value) {
  // std::clamp would hand a NaN through, and converting that to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::floor(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5));
}

ColourValue ColourFromUnits(double red, double green, double blue) {
  return MakeColour(ComponentFromUnit(red), ComponentFromUnit(green), ComponentFromUnit(blue));
}

}  // namespace huefinder
