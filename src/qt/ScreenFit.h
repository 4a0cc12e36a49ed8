// Keeping the program's windows on the screen, whatever its size and scale:
// the main window at its own size and centred where the screen's free area
// holds it, else maximised; every other window no larger than that area and
// on it, beside the main window or over it, clear of the tool windows beside
// it where there is room. The arithmetic is in data/WindowPlace.h.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace huefinder {

// Places the main window before it is first shown: its contents (menu bar
// included) centred on the free area of its screen where they fit there with
// the frame, else maximised. Once shown, it looks again when the window
// manager has framed it, with the frame's true size.
void FitMainWindow(QWidget *window, const QSize &contents);

// Places a window of the owner's (shown or not) beside the owner, no larger
// than the free area, clear of the owner's other tool windows on show where
// there is room.
void PlaceBesideOwner(QWidget *window, const QWidget *owner);

// From now on every window the program shows (its own dialogs and tool
// windows, Qt's dialogs and boxes) is made no larger than the free area of
// its screen, where it can be, and moved onto it; a window that comes with no
// place of its own goes beside the window it belongs to. Once is enough.
void KeepWindowsOnScreen();

// The frame round a window: its own once the window manager has framed it,
// else that of the window it belongs to or the active one (the same window
// manager frames them alike), else none.
QMargins FrameOf(const QWidget *window);

// The free area of the screen a window is on, or will be on with its owner.
QRect AvailableArea(const QWidget *window);

}  // namespace huefinder
