// Edit > Pick from Screen, without Qt: which way the desktop lets us read a
// colour, where a pointer lies in the capture of every screen, the loupe's
// square and its place, and the desktop portal's colour as 8-bit components.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"
#include "picture/Navigator.h"
#include "picture/ViewState.h"

namespace huefinder {

// ---- which way ----

enum class ScreenPickWay {
  Capture,  // the screens' own pixels, read from the X server
  Portal,   // the desktop portal's colour picker (Wayland)
  None,     // neither can work here
};

struct ScreenPickSupport {
  ScreenPickWay Way = ScreenPickWay::None;
  // Why the item is disabled; empty when it is not.
  std::string Reason;
};

// The Qt platform ("xcb", "wayland", "offscreen", ...), whether the session is
// a Wayland one (an X client there sees only the other X clients' pixels),
// and whether the portal answered with a colour picker. On a Wayland session
// the portal is taken when it is there, even by an X client.
ScreenPickSupport ChooseScreenPickWay(std::string_view platform, bool waylandSession,
                                      bool portalHasPicker);

// ---- the capture and the pointer ----

// One screen as the window system places it: its geometry in logical pixels
// and the size of its capture in device pixels. The top-left corner is the
// same in both (Qt scales a screen about its own corner).
struct ScreenArea {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t DeviceWidth = 0;
  std::int32_t DeviceHeight = 0;
};

// Where a screen's capture lies on the virtual desktop, in device pixels.
PixelRect DeviceRect(const ScreenArea &screen);

// The rectangle holding every screen's capture: the size of the one picture
// of the virtual desktop. Empty without screens.
PixelRect DesktopRect(const std::vector<ScreenArea> &screens);

// The capture pixel under a pointer at logical (x, y) inside `screen` (its
// own coordinates, as a window covering the screen gets them), in the
// coordinates of the desktop's picture. Between device pixels the pointer
// lies in the one it is part of. Outside when (x, y) is off the screen.
PicturePoint CapturePixel(const ScreenArea &screen, const PixelRect &desktop, double x, double y);

// ---- the keys ----

// The arrow keys move the pick by a capture pixel, with Shift by this many.
inline constexpr std::int32_t PickKeyLongStep = 10;

// The capture pixel (dx, dy) pixels from `from` on one screen, stopping at
// that screen's edges; `from` is a pixel of that screen, as CapturePixel
// gives it, or Outside, when the step starts from the screen's middle.
PicturePoint StepCapturePixel(const ScreenArea &screen, const PixelRect &desktop, PicturePoint from,
                              std::int32_t dx, std::int32_t dy);

// Where on the screen (its own logical coordinates) the pointer goes to stand
// on a capture pixel: the logical pixel holding it. At a ratio above 1 one
// logical pixel holds several capture pixels, so the pixel a key chose is
// kept apart from the pointer.
struct LogicalPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const LogicalPoint &, const LogicalPoint &) = default;
};
LogicalPoint PointerAtCapturePixel(const ScreenArea &screen, const PixelRect &desktop,
                                   PicturePoint pixel);

// ---- the loupe ----

// The pixels the loupe shows: `side` by `side` around the pixel under the
// pointer, which lies in the middle (side is odd). The square may run off
// the capture; those cells show no pixel.
PixelRect LoupeSquare(PicturePoint centre, std::int32_t side);

// Where the loupe goes on a screen of `screenWidth` by `screenHeight`:
// `gap` right of and below the pointer, or left of or above it where it
// would not fit, and within the screen wherever it can be.
struct LoupePosition {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const LoupePosition &, const LoupePosition &) = default;
};
LoupePosition PlaceLoupe(std::int32_t pointerX, std::int32_t pointerY, std::int32_t loupeWidth,
                         std::int32_t loupeHeight, std::int32_t screenWidth,
                         std::int32_t screenHeight, std::int32_t gap);

// ---- the portal's answer ----

// A component from 0 .. 1 as 0 .. 255: rounded, halves up; outside clamped,
// not a number 0.
std::int32_t ComponentFromUnit(double value);
ColourValue ColourFromUnits(double red, double green, double blue);

}  // namespace huefinder
