// Small 16 by 16 pictures for menus, tool buttons, the arrow buttons and the
// magnifier, painted at run time for the screen's pixel density.
#pragma once

#include <functional>

#include <QIcon>
#include <QLabel>
#include <QPixmap>

class QPainter;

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

// A transparent square pixmap of side logical pixels for a device pixel ratio
// (side x ratio pixels), painted in logical pixels: vectors come out sharp.
QPixmap PaintedPixmap(qreal side, qreal devicePixelRatio,
                      const std::function<void(QPainter &)> &paint);

// A glyph drawn for a device pixel ratio: 16 by 16 logical pixels, a pixmap
// of 16 x ratio pixels. Drawn as vectors, so sharp at any ratio.
QPixmap DrawGlyph(Glyph glyph, qreal devicePixelRatio = 1.0);

// A glyph as an icon, drawn afresh for the size and pixel ratio of wherever it
// is shown (menus, buttons, on any screen).
QIcon GlyphIcon(Glyph glyph);

// The menu image at an index of the menu image list (0 exit, 1 copy, 2 paste,
// 3 open, 4 help, 5 about); a null icon for any other index.
QIcon MenuImage(int index);

// A picture control showing one glyph, drawn at its screen's pixel ratio.
class TGlyphImage : public QLabel {
 public:
  explicit TGlyphImage(Glyph glyph, QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  Glyph glyph_;
};

}  // namespace huefinder
