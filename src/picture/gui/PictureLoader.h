// Opening a picture file without stopping the window: the file is decoded on
// a worker thread while the window shows a busy cursor and goes on
// repainting. A decode that takes longer than a moment shows a progress box
// with Cancel; Cancel stops the decoding and leaves everything as it was, and
// closing the window stops it too.
#pragma once

#include <atomic>
#include <functional>

#include <QString>

#include "picture/gui/PictureFile.h"

class QWidget;

namespace huefinder {

// Decodes as OpenPictureFile does. While it runs, the user's input to the
// program waits; once the box comes, it alone takes input. A request to close
// the owner meanwhile (its close box, its close(), the quit key) stops the
// decoding and then closes the owner; the result is Cancelled. A second open
// while one runs opens nothing (its result is Cancelled).
OpenedPicture LoadPicture(QWidget *owner, const QString &path, double dotsPerInch);

// How long a decode runs before the progress box shows.
inline constexpr int PictureProgressDelayMs = 1000;

// For tests: the delay, and the decoding in place of OpenPictureFile. A
// negative delay and an empty decoder restore the program's own.
using PictureDecoder = std::function<OpenedPicture(const QString &path, double dotsPerInch,
                                                   const std::atomic<bool> &cancelled)>;
void SetPictureProgressDelay(int ms);
void SetPictureDecoder(PictureDecoder decoder);

}  // namespace huefinder
