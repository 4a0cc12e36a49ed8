// Small 16 by 16 pictures for menus, tool buttons and the arrow buttons,
// painted at run time.
#pragma once

#include <QPixmap>

namespace huefinder {

enum class Glyph {
  // The menu image list, in image-index order.
  Exit,
  Copy,
  Paste,
  Open,
  Help,
  About,
  // Tool strip and window.
  Pan,
  Dropper,
  ZoomIn,
  ZoomOut,
  PreviousArrows,
  NextArrows,
  Magnifier,
};

QPixmap DrawGlyph(Glyph glyph);

// The menu image at an index of the menu image list (0 exit, 1 copy, 2 paste,
// 3 open, 4 help, 5 about); a null pixmap for any other index.
QPixmap MenuImage(int index);

}  // namespace huefinder
