// Cursors registered under numeric ids, so handlers name a cursor by its id.
#pragma once

#include <QCursor>

namespace huefinder {

inline constexpr int DropperCursorId = 12;
inline constexpr int GrabCursorId = 11;

void RegisterCursor(int id, const QCursor &cursor);
// The arrow cursor for an id that was never registered.
QCursor CursorById(int id);

// How the window system reads a cursor's hotspot: in logical pixels, or in
// the pixels of the cursor's image.
enum class HotSpotUnits { Logical, ImagePixels };
HotSpotUnits PlatformHotSpotUnits();

// 32 by 32 logical pixels, black and white on transparent, drawn for a
// screen's device pixel ratio (a pixmap of 32 x ratio pixels). The hotspot
// lies on the same point of the drawing at every ratio.
// Eyedropper, tip beside a cross-hair; hotspot (9, 22) in logical pixels.
QCursor MakeDropperCursor(qreal devicePixelRatio = 1.0,
                          HotSpotUnits units = PlatformHotSpotUnits());
// Closed hand beside a cross-hair; hotspot (5, 11) in logical pixels.
QCursor MakeGrabCursor(qreal devicePixelRatio = 1.0, HotSpotUnits units = PlatformHotSpotUnits());

}  // namespace huefinder
