/*
 * Draws the program's small pictures from lines and shapes, so that they can be made sharp at any
 * size. PaintGlyph holds the drawings, all in a box of 16 by 16 units, and two paths lead to it.
 * GlyphIcon and MenuImage wrap a glyph in an icon engine that scales the box to the size asked
 * for; DrawGlyph makes a pixmap of 16 logical pixels, which TGlyphImage paints as a widget.
 */
#include "qt/Glyphs.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

namespace huefinder {
namespace {

constexpr qreal GlyphSize = 16;  // logical pixels
const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Folder(230, 190, 80);
const QColor Board(170, 120, 60);
const QColor Blue(40, 90, 200);
const QColor Exit(200, 40, 40);

// A sheet with lines of text. A page from 4.5 to 14.5 gets its lines at 7.5, 9.5 and 11.5. Edges
// lie on half units so that a pen one unit wide covers whole pixels at normal size instead of
// blurring over two.
void Page(QPainter &p, const QRectF &r) {
  p.setPen(QPen(Ink, 1));
  p.setBrush(Paper);
  p.drawRect(r);
  for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void Lens(QPainter &p, QPointF centre, qreal radius) {
  // The handle goes first, so that the filled glass covers its inner end. 0.7 of the radius both
  // across and down is about the rim at 45 degrees: with centre 6.5 and radius 4.5 the handle runs
  // from 9.65 to 14.65.
  p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
             centre + QPointF(radius * 0.7 + 5, radius * 0.7 + 5));
  p.setPen(QPen(Ink, 1.5));
  p.setBrush(QColor(210, 235, 255));
  p.drawEllipse(centre, radius, radius);
}

void DoubleArrow(QPainter &p, bool right) {
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  // The right-hand heads span 2 to 8 and 8 to 14, so the tip of one touches the base of the next.
  // The left-hand ones take 14 minus each of these x values.
  for (qreal offset : {2.0, 8.0}) {
    QPolygonF head;
    if (right) {
      head << QPointF(offset, 3) << QPointF(offset + 6, 8) << QPointF(offset, 13);
    } else {
      head << QPointF(14 - offset, 3) << QPointF(8 - offset, 8) << QPointF(14 - offset, 13);
    }
    p.drawPolygon(head);
  }
}

// Paints a glyph in its 16 by 16 box of logical pixels.
void PaintGlyph(QPainter &p, Glyph glyph) {
  // Pen, brush and font are changed and not put back, so the painter should be one made for the
  // glyph. Within a glyph later shapes cover earlier ones, and their order matters.
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyph) {
    case Glyph::Exit: {
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(2.5, 1.5, 7, 13));
      p.setPen(QPen(Exit, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(7, 8), QPointF(14, 8));
      p.drawPolyline(QPolygonF() << QPointF(11, 5) << QPointF(14, 8) << QPointF(11, 11));
      break;
    }
    case Glyph::Copy:
      Page(p, QRectF(1.5, 1.5, 8, 10));
      // Drawn second, so this page lies in front and hides a corner of the first.
      Page(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case Glyph::Paste:
      p.setPen(QPen(Ink, 1));
      p.setBrush(Board);
      p.drawRect(QRectF(1.5, 2.5, 10, 12));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4.5, 1.5, 4, 3));
      Page(p, QRectF(6.5, 6.5, 8, 8));
      break;
    case Glyph::Open: {
      p.setPen(QPen(Ink, 1));
      // The back of the folder is a darker shade, so that the front flap drawn over it stands out.
      p.setBrush(Folder.darker(115));
      p.drawPolygon(QPolygonF() << QPointF(1.5, 3.5) << QPointF(6, 3.5) << QPointF(7.5, 5)
                                << QPointF(13.5, 5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5));
      p.setBrush(Folder);
      p.drawPolygon(QPolygonF() << QPointF(1.5, 13.5) << QPointF(4, 7.5) << QPointF(15.5, 7.5)
                                << QPointF(13.5, 13.5));
      break;
    }
    case Glyph::Help: {
      p.setPen(Qt::NoPen);
      p.setBrush(Blue);
      p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
      QFont font = p.font();
      // A size in pixels, not points, follows the painter's scale: the question mark grows with
      // its disc and does not depend on the screen's DPI.
      font.setPixelSize(12);
      font.setBold(true);
      p.setFont(font);
      p.setPen(Paper);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Glyph::About: {
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(255, 240, 170));
      p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
      p.setPen(Qt::NoPen);
      p.setBrush(Blue);
      p.drawEllipse(QRectF(6.5, 3, 3, 3));
      p.drawRect(QRectF(6.5, 7, 3, 6));
      break;
    }
    case Glyph::Pan: {
      // Four arrows pointing outwards.
      p.setPen(QPen(Ink, 1.5));
      // The shafts end at 2 and 14, inside the heads, whose tips reach 0.5 and 15.5.
      p.drawLine(QPointF(8, 2), QPointF(8, 14));
      p.drawLine(QPointF(2, 8), QPointF(14, 8));
      p.setPen(Qt::NoPen);
      p.setBrush(Ink);
      p.drawPolygon(QPolygonF() << QPointF(8, 0.5) << QPointF(11, 4) << QPointF(5, 4));
      p.drawPolygon(QPolygonF() << QPointF(8, 15.5) << QPointF(11, 12) << QPointF(5, 12));
      p.drawPolygon(QPolygonF() << QPointF(0.5, 8) << QPointF(4, 5) << QPointF(4, 11));
      p.drawPolygon(QPolygonF() << QPointF(15.5, 8) << QPointF(12, 5) << QPointF(12, 11));
      break;
    }
    case Glyph::Dropper: {
      p.setPen(QPen(Ink, 1.2));
      p.drawLine(QPointF(1.5, 14.5), QPointF(4, 12));
      p.setBrush(Paper);
      QPainterPath tube;
      tube.moveTo(3.5, 10.5);
      tube.lineTo(9.5, 4.5);
      tube.lineTo(11.5, 6.5);
      tube.lineTo(5.5, 12.5);
      tube.closeSubpath();
      p.drawPath(tube);
      p.setBrush(Ink);
      p.drawEllipse(QPointF(12.5, 3.5), 2.5, 2.5);
      break;
    }
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
    case Glyph::Magnifier: {
      Lens(p, QPointF(6.5, 6.5), 4.5);
      // The minus runs from 4 to 9, 2.5 units to each side of the lens centre at 6.5. ZoomIn adds
      // the upright stroke that makes it a plus; the plain magnifier gets neither.
      if (glyph != Glyph::Magnifier) {
        p.setPen(QPen(Ink, 1.5));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        if (glyph == Glyph::ZoomIn) p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
      }
      break;
    }
    case Glyph::PreviousArrows:
      DoubleArrow(p, false);
      break;
    case Glyph::NextArrows:
      DoubleArrow(p, true);
      break;
  }
}

// A glyph drawn afresh for every size and pixel ratio asked of its icon.
class GlyphIconEngine : public QIconEngine {
 public:
  explicit GlyphIconEngine(Glyph glyph) : glyph_(glyph) {}

  // `rect` is in logical pixels. At a ratio of 1.5 a 16 by 16 rect is drawn as 24 by 24 device
  // pixels, and the ratio set on the pixmap brings it back to 16 by 16 on screen.
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * dpr, mode, state);
    drawn.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, drawn);
  }

  // size is in device pixels: QIcon asks for the logical size times the ratio.
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
    QPixmap drawn(size);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    drawn.fill(Qt::transparent);
    // An empty size gives a null pixmap, on which a painter cannot begin.
    if (size.isEmpty()) return drawn;
    {
      // The painter has its own block so that it has finished before the style reads the pixmap
      // below.
      QPainter p(&drawn);
      // Square and centred in a box of any shape.
      const qreal side = std::min(size.width(), size.height());
      // A box of 40 by 24 has side 24: the glyph moves 8 to the right and is scaled by 1.5. The
      // move comes before the scale, so it is measured in device pixels.
      p.translate((size.width() - side) / 2, (size.height() - side) / 2);
      p.scale(side / GlyphSize, side / GlyphSize);
      PaintGlyph(p, glyph_);
    }
    // The greyed look is left to the application's style, to match its other disabled icons. Other
    // modes get the glyph as drawn.
    if (mode == QIcon::Disabled) {
      if (const QStyle *style = QApplication::style()) {
        QStyleOption option;
        option.palette = QApplication::palette();
        return style->generatedIconPixmap(mode, drawn, &option);
      }
    }
    return drawn;
  }

  QIconEngine *clone() const override { return new GlyphIconEngine(glyph_); }
  QString key() const override { return QStringLiteral("huefinder-glyph"); }

 private:
  Glyph glyph_;
};

}  // namespace

QPixmap PaintedPixmap(qreal side, qreal devicePixelRatio,
                      const std::function<void(QPainter &)> &paint) {
  // A ratio of zero or less counts as 1, which keeps the size and the ratio set on the pixmap
  // usable.
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const int pixels = qRound(side * dpr);
  QPixmap pixmap(pixels, pixels);
  // Set before the painter begins, so that `paint` works in logical units: side 16 at a ratio of
  // 1.25 has 20 pixels, yet is still drawn from 0 to 16.
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  paint(p);
  return pixmap;
}

QPixmap DrawGlyph(Glyph glyph, qreal devicePixelRatio) {
  return PaintedPixmap(GlyphSize, devicePixelRatio, [glyph](QPainter &p) { PaintGlyph(p, glyph); });
}

// The QIcon owns the engine and deletes it.
QIcon GlyphIcon(Glyph glyph) { return QIcon(new GlyphIconEngine(glyph)); }

QIcon MenuImage(int index) {
  // The position in this table is the index callers pass, so reordering it changes their pictures.
  // An index outside it gives an empty icon.
  static constexpr Glyph Images[] = {Glyph::Exit, Glyph::Copy, Glyph::Paste,
                                     Glyph::Open, Glyph::Help, Glyph::About};
  if (index < 0 || index >= static_cast<int>(std::size(Images))) return QIcon();
  return GlyphIcon(Images[index]);
}

TGlyphImage::TGlyphImage(Glyph glyph, QWidget *parent) : QLabel(parent), glyph_(glyph) {}

// Draws anew at each paint with the widget's current ratio, so the picture stays sharp after a
// move to another screen. QLabel's own painting is not called, so a text or pixmap set on the
// label does not show.
void TGlyphImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawPixmap(0, 0, DrawGlyph(glyph_, devicePixelRatioF()));
}

}  // namespace huefinder
