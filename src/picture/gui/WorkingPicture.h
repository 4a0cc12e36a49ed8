// Turning a decoded picture into a working picture: the colours a person sees
// on an sRGB screen, drawn over white, an opaque 32-bit bitmap.
#pragma once

#include <QImage>

namespace huefinder {

// Converts an embedded colour profile to sRGB and composites transparent and
// partly transparent pixels over white, in place where the format allows, so
// no second full-size copy is made. The result is Format_RGB32, or null when
// there was not the memory for it.
QImage MakeWorkingPicture(QImage picture);

}  // namespace huefinder
