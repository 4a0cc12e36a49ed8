/*
 * Maps view positions to picture pixels, draws the view by the same mapping, and bounds the pan
 * offsets that the mapping uses. ViewToPicture and RenderView both take a ViewPlace and must
 * agree, or a pick would read a different pixel from the one drawn. A drag keeps its starting
 * offsets in a PanDrag; DragPan works from them and ends in ClampedPan. The wheel count is the one
 * state held here, in the counter that ProgramWheel returns.
 */
#include "picture/ViewState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace huefinder {
namespace {

// A factor below 1 never reaches here from the window; treat it as 1 rather
// than divide by it.
std::int64_t Factor(std::int32_t zoom) { return std::max<std::int64_t>(zoom, 1); }

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The view positions [first, last) along one axis that show picture pixels:
// pan + position / zoom must lie in 0 .. size - 1. Both ends are multiples of
// the zoom or the view's edges, so runs of equal pixels start at first.
struct Span {
  std::int64_t First = 0;
  std::int64_t Last = 0;
};

// With pan 10, a picture 100 wide, zoom 4 and a view 549 wide, First clamps from -40 to 0 and Last
// is 360. The pan of -1 that a picture one pixel wide gets gives 4 and 8, so a background strip
// comes first.
Span ShownSpan(std::int32_t pan, std::int32_t pictureSize, std::int64_t zoom,
               std::int32_t viewSize) {
  Span span;
  span.First = std::clamp<std::int64_t>(-static_cast<std::int64_t>(pan) * zoom, 0, viewSize);
  span.Last =
      std::clamp<std::int64_t>((static_cast<std::int64_t>(pictureSize) - pan) * zoom, 0, viewSize);
  if (span.Last < span.First) span.Last = span.First;
  return span;
}

}  // namespace

std::string ZoomLabelText(std::int32_t factor) {
  return "Zoom = " + std::to_string(static_cast<std::int64_t>(factor) * 100) + "%";
}

std::int32_t ZoomedIn(std::int32_t factor) { return factor < MaxZoomFactor ? factor + 1 : factor; }

std::int32_t ZoomedOut(std::int32_t factor) { return factor > MinZoomFactor ? factor - 1 : factor; }

PicturePoint ViewToPicture(const ViewPlace &place, PictureSize picture, double x, double y) {
  const auto zoom = static_cast<double>(Factor(place.Zoom));
  // Far outside the int32 range (or not a number) is outside any picture.
  const auto cell = [zoom](double position, std::int32_t pan) -> std::int64_t {
    // Floors rather than truncates: at zoom 4 and pan 0, position -0.5 is column -1 and Outside,
    // where truncation would give column 0.
    const double shown = std::floor(position / zoom) + pan;
    // Negated so that a NaN also takes this branch. The returned minimum is negative, which makes
    // the point Outside.
    if (!(shown >= std::numeric_limits<std::int32_t>::min() &&
          shown <= std::numeric_limits<std::int32_t>::max()))
      return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(shown);
  };
  const std::int64_t column = cell(x, place.PanX);
  const std::int64_t row = cell(y, place.PanY);
  PicturePoint point;
  point.X = Saturated(column);
  point.Y = Saturated(row);
  point.Outside = !(column >= 0 && column < picture.Width && row >= 0 && row < picture.Height);
  return point;
}

PanDrag BeginPanDrag(std::int32_t x, std::int32_t y, std::int32_t panX, std::int32_t panY) {
  return PanDrag{true, x, y, panX, panY};
}

// The offset falls as the pointer moves right or down, so the picture goes along with it. At zoom
// 4, a drag of 10 to the right from pan 20 gives 20 - 2 = 18; a drag of less than 4 moves nothing.
PanOffsets DragPan(const PanDrag &drag, std::int32_t zoom, PictureSize picture, std::int32_t x,
                   std::int32_t y) {
  const std::int64_t factor = Factor(zoom);
  const std::int64_t panX = drag.StartPanX - (static_cast<std::int64_t>(x) - drag.StartX) / factor;
  const std::int64_t panY = drag.StartPanY - (static_cast<std::int64_t>(y) - drag.StartY) / factor;
  return ClampedPan(panX, panY, picture);
}

PanOffsets ClampedPan(std::int64_t panX, std::int64_t panY, PictureSize picture) {
  // Lower bounds first, then upper: so a picture one pixel wide ends at -1.
  if (panX < 0) panX = 0;
  if (panY < 0) panY = 0;
  if (picture.Width - panX < 2) panX = static_cast<std::int64_t>(picture.Width) - 2;
  if (picture.Height - panY < 2) panY = static_cast<std::int64_t>(picture.Height) - 2;
  return PanOffsets{Saturated(panX), Saturated(panY)};
}

void RenderView(ConstPixelBlock picture, PixelBlock view, const ViewPlace &place,
                std::uint32_t background) {
  if (!view.Bits || view.Width <= 0 || view.Height <= 0) return;
  const std::int64_t zoom = Factor(place.Zoom);
  const bool empty = picture.Bits == nullptr || picture.Width < 1 || picture.Height < 1;
  const Span columns = empty ? Span{} : ShownSpan(place.PanX, picture.Width, zoom, view.Width);
  const Span rows = empty ? Span{} : ShownSpan(place.PanY, picture.Height, zoom, view.Height);
  const bool anyColumn = columns.Last > columns.First;

  auto viewRow = [&](std::int64_t y) { return view.Bits + y * view.Stride; };
  auto fillRow = [&](std::int64_t y) { std::fill_n(viewRow(y), view.Width, background); };

  std::int64_t y = 0;
  if (!anyColumn) {
    for (; y < view.Height; ++y) fillRow(y);
    return;
  }
  for (; y < rows.First; ++y) fillRow(y);

  const std::size_t rowBytes = static_cast<std::size_t>(view.Width) * sizeof(std::uint32_t);
  // Each picture row fills up to zoom view rows: draw the first, copy the rest.
  for (y = rows.First; y < rows.Last; y += zoom) {
    std::uint32_t *out = viewRow(y);
    const std::int64_t pictureRow = place.PanY + y / zoom;
    const std::uint32_t *in =
        picture.Bits + pictureRow * picture.Stride + (place.PanX + columns.First / zoom);

    std::fill(out, out + columns.First, background);
    if (zoom == 1) {
      std::memcpy(out + columns.First, in,
                  static_cast<std::size_t>(columns.Last - columns.First) * sizeof(std::uint32_t));
    } else {
      for (std::int64_t x = columns.First; x < columns.Last; x += zoom) {
        // The last square may be cut by the view's edge: at zoom 4 in a view 549 wide it is one
        // pixel wide, after 137 whole ones.
        std::fill_n(out + x, std::min(zoom, columns.Last - x), *in++);
      }
    }
    std::fill(out + columns.Last, out + view.Width, background);

    const std::int64_t groupEnd = std::min(y + zoom, rows.Last);
    // Copies the full view width, so the background on both sides must already be drawn in the
    // first row.
    for (std::int64_t copy = y + 1; copy < groupEnd; ++copy) {
      std::memcpy(viewRow(copy), out, rowBytes);
    }
  }
  for (y = rows.Last; y < view.Height; ++y) fillRow(y);
}

// Deltas of 80 and 80 return 0, then 1 with 40 left over; a following -120 drops the 40 and
// returns -1. Division truncates towards zero, so the remainder keeps the direction of the turn.
int WheelCounter::AddAngleDelta(int delta) {
  if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0)) pending_ = 0;
  pending_ += delta;
  const std::int64_t notches = pending_ / 120;
  pending_ -= notches * 120;
  return static_cast<int>(notches);
}

bool WheelCounter::NotchDown() {
  // Tested before counting, so counts 0, 3 and 6 zoom. Up and down count separately, and a change
  // of direction resets neither.
  const bool zooms = WheelDownCount % 3 == 0;
  ++WheelDownCount;
  return zooms;
}

bool WheelCounter::NotchUp() {
  const bool zooms = WheelUpCount % 3 == 0;
  ++WheelUpCount;
  return zooms;
}

// Created at the first call. Callers should hold the reference, as a copy would count on its own.
WheelCounter &ProgramWheel() {
  static WheelCounter counter;
  return counter;
}

}  // namespace huefinder
