// The navigator's arithmetic: where the whole picture lies in the navigator,
// where the view's part of it lies, and how a press, a drag or an arrow key
// there moves the view. No Qt here.
#pragma once

#include <cstdint>

#include "picture/ViewState.h"

namespace huefinder {

// The navigator's drawing area, in its own (logical) pixels.
struct NavigatorArea {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// A rectangle of whole pixels: where the overview image is drawn.
struct PixelRect {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool Empty() const { return Width <= 0 || Height <= 0; }
  friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// A rectangle that may start and end between pixels: the view at a zoom
// factor shows 549 / Zoom picture columns, seldom a whole number.
struct RealRect {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  bool Empty() const { return !(Width > 0 && Height > 0); }
};

// The picture scaled to fit the area with its aspect kept, centred; at least
// one pixel each way. Empty when the picture or the area is.
PixelRect OverviewRect(NavigatorArea area, PictureSize picture);

// The part of the picture the view shows, in picture pixels: ViewWidth / Zoom
// by ViewHeight / Zoom from (PanX, PanY), cut to the picture. Empty when the
// view shows none of it.
RealRect ShownPictureRect(const ViewPlace &place, PictureSize picture);

// The same part in navigator coordinates, on the overview.
RealRect ShownNavigatorRect(const ViewPlace &place, PictureSize picture, NavigatorArea area);

// The offsets that centre the view's part on navigator point (x, y), rounded
// to whole picture pixels and bounded as a pan drag is bounded. A point
// outside the overview (a drag that leaves the navigator) still counts. With
// no picture or no area the offsets stay as they are.
PanOffsets PanForNavigatorPoint(const ViewPlace &place, PictureSize picture, NavigatorArea area,
                                double x, double y);

enum class ArrowKey { Left, Right, Up, Down };

// How far one arrow key moves the view along an axis: a tenth of the view's
// extent there in picture pixels (ViewWidth or ViewHeight over the zoom),
// rounded, at least 1.
std::int32_t ArrowStep(std::int32_t viewExtent, std::int32_t zoom);

// The offsets after an arrow key: the view's part moves that way by one
// step, bounded as a pan drag is bounded.
PanOffsets PanByArrow(const ViewPlace &place, PictureSize picture, ArrowKey key);

}  // namespace huefinder
