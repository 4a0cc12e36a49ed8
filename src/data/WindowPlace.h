// Where the program's windows go on a screen, without Qt: the main window
// centred at its own size where the screen's free area holds it, else taking
// that area; a dialog or tool window no larger than the area, beside the main
// window or over it, clear of windows it should not cover where it can be.
// Rectangles are the windows' outer edges (frames included), in the
// screen's logical pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace huefinder {

struct ScreenRect {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int64_t Right() const { return static_cast<std::int64_t>(X) + Width; }  // one past
  std::int64_t Bottom() const { return static_cast<std::int64_t>(Y) + Height; }
  bool Empty() const { return Width <= 0 || Height <= 0; }
  bool Contains(const ScreenRect &other) const;
  // The area the two share, in pixels; 0 when they do not meet.
  std::int64_t Overlap(const ScreenRect &other) const;
  friend bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// How far a window's frame reaches beyond its contents: the title bar on top,
// the borders on the other sides.
struct FrameMargins {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const FrameMargins &, const FrameMargins &) = default;
};

// The frame round contents at `contents`, and the contents within a frame.
ScreenRect WithFrame(const ScreenRect &contents, const FrameMargins &frame);
ScreenRect WithinFrame(const ScreenRect &outer, const FrameMargins &frame);

// The main window. Where its contents (`width` by `height`, the menu bar
// included) and frame fit in the available area, the frame is centred there
// and Maximised is false. Where they do not, it is maximised: it takes the
// whole area, its title bar and menus on screen; Contents is then that area
// within the frame, the size it has when it is no longer maximised too.
struct MainWindowPlace {
  bool Maximised = false;
  ScreenRect Contents;  // where the window's contents go
  friend bool operator==(const MainWindowPlace &, const MainWindowPlace &) = default;
};
MainWindowPlace PlaceMainWindow(const ScreenRect &available, std::int32_t width,
                                std::int32_t height, const FrameMargins &frame);

// A window's outer size made to fit the area: each side no longer than the
// area's, and no shorter than its smallest (which may not fit).
struct OuterSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};
OuterSize FitSize(const ScreenRect &available, OuterSize wanted, OuterSize smallest = {});

// A rectangle moved, not resized, so that it lies within the area; where it
// is larger than the area its left and top edges lie on the area's.
ScreenRect MoveInto(const ScreenRect &available, const ScreenRect &window);

// A window `size` (outer, fitted already) centred over the owner's frame,
// then moved into the area.
ScreenRect PlaceOver(const ScreenRect &available, const ScreenRect &owner, OuterSize size);

// A window `size` (outer, fitted already) beside the owner: right of it,
// else left, below or above it, or beside one of the windows to keep clear
// of, else in a corner of the area, else over the owner; always within the
// area. The first place that covers none of `keepClear` and the least of the
// owner is taken.
ScreenRect PlaceBeside(const ScreenRect &available, const ScreenRect &owner, OuterSize size,
                       const std::vector<ScreenRect> &keepClear = {});

// The gap between a window and the one it goes beside.
inline constexpr std::int32_t GapBetweenWindows = 8;

}  // namespace huefinder
