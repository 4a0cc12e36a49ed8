// Cursors registered under numeric ids, so handlers name a cursor by its id.
#pragma once

#include <QCursor>

namespace huefinder {

inline constexpr int DropperCursorId = 12;
inline constexpr int GrabCursorId = 11;

void RegisterCursor(int id, const QCursor &cursor);
// The arrow cursor for an id that was never registered.
QCursor CursorById(int id);

// 32 by 32, black and white on a transparent mask.
QCursor MakeDropperCursor();  // eyedropper, tip on a cross-hair; hotspot (9, 22)
QCursor MakeGrabCursor();     // closed hand beside a cross-hair; hotspot (5, 11)

}  // namespace huefinder
