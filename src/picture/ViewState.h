// The picture view's arithmetic: which picture pixel each view pixel shows,
// the pan drag, the zoom steps and their caption, the wheel notches. No Qt here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Stitchstructures.h"

namespace huefinder {

// Tool modes of the picture view.
inline constexpr int PickTool = 6;
inline constexpr int PanTool = 12;

inline constexpr int MinZoomFactor = 1;
inline constexpr int MaxZoomFactor = 30;

// The fixed size of the view control.
inline constexpr int ViewWidth = 549;
inline constexpr int ViewHeight = 617;

// "Zoom = " then the factor times 100 then "%": "Zoom = 100%" at factor 1.
std::string ZoomLabelText(std::int32_t factor);

// One step of the zoom buttons; at a limit the factor stays.
std::int32_t ZoomedIn(std::int32_t factor);
std::int32_t ZoomedOut(std::int32_t factor);

// How the view lies over the picture: each picture pixel is a Zoom by Zoom
// square, and picture column PanX, row PanY sit at the view's top-left corner.
struct ViewPlace {
  std::int32_t Zoom = 1;
  std::int32_t PanX = 0;
  std::int32_t PanY = 0;
};

struct PictureSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// A picture column and row; Outside when that is not a pixel of the picture.
struct PicturePoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool Outside = true;
  friend bool operator==(const PicturePoint &, const PicturePoint &) = default;
};

// The picture pixel shown at view position (x, y). A position may fall between
// view pixels (on a screen of more device pixels than view pixels): it lies in
// the view pixel it is part of, so the mapping floors, as the drawing does.
PicturePoint ViewToPicture(const ViewPlace &place, PictureSize picture, double x, double y);

// A pan drag: the press that began it and the offsets at that press.
struct PanDrag {
  bool Dragging = false;
  std::int32_t StartX = 0;
  std::int32_t StartY = 0;
  std::int32_t StartPanX = 0;
  std::int32_t StartPanY = 0;
};

PanDrag BeginPanDrag(std::int32_t x, std::int32_t y, std::int32_t panX, std::int32_t panY);

struct PanOffsets {
  std::int32_t PanX = 0;
  std::int32_t PanY = 0;
  friend bool operator==(const PanOffsets &, const PanOffsets &) = default;
};

// The offsets with the pointer at (x, y), always measured from the drag's
// press so that rounding does not add up. The picture follows the pointer; at
// least two columns and rows stay at the top-left corner (a picture one pixel
// wide gives -1: the lower bound 0 is applied first, then the upper W - 2).
PanOffsets DragPan(const PanDrag &drag, std::int32_t zoom, PictureSize picture, std::int32_t x,
                   std::int32_t y);

// Offsets bounded as a drag bounds them: the lower bound 0 first, then the
// upper W - 2, H - 2. Whatever moves the view (a drag, the navigator, the
// arrow keys) goes through here, so all stop at the same edges.
PanOffsets ClampedPan(std::int64_t panX, std::int64_t panY, PictureSize picture);

// A block of 32-bit pixels; Stride is the distance between rows in pixels.
struct PixelBlock {
  std::uint32_t *Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::ptrdiff_t Stride = 0;
};

struct ConstPixelBlock {
  const std::uint32_t *Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::ptrdiff_t Stride = 0;
};

// Paints every pixel of the view: view pixel (x, y) shows picture pixel
// (PanX + x / Zoom, PanY + y / Zoom) where that is a pixel of the picture, and
// the background elsewhere. Pixels are copied as they are, whatever their
// format. Only the view's own pixels are computed.
void RenderView(ConstPixelBlock picture, PixelBlock view, const ViewPlace &place,
                std::uint32_t background);

// The colour value of a 0xAARRGGBB pixel (the alpha is ignored).
constexpr ColourValue PixelColour(std::uint32_t pixel) {
  return MakeColour(static_cast<std::int32_t>((pixel >> 16) & 255),
                    static_cast<std::int32_t>((pixel >> 8) & 255),
                    static_cast<std::int32_t>(pixel & 255));
}

// Wheel notches for the whole program. Angle deltas come in eighths of a
// degree, 120 to a notch of an ordinary wheel; fine-grained wheels and touch
// pads send smaller steps that add up to whole notches. Every third notch in
// each direction zooms, starting with the first.
class WheelCounter {
 public:
  // Adds a vertical angle delta (positive: turned away from the user) and
  // returns the whole notches it completes: positive away from the user,
  // negative towards. A turn the other way drops a part-notch left over.
  int AddAngleDelta(int delta);

  // Count one notch; true when it is one of those that zoom.
  bool NotchDown();  // towards the user: zooms in
  bool NotchUp();    // away from the user: zooms out

  std::int32_t WheelDownCount = 0;
  std::int32_t WheelUpCount = 0;

 private:
  std::int64_t pending_ = 0;
};

// The one counter of the running program.
WheelCounter &ProgramWheel();

}  // namespace huefinder
