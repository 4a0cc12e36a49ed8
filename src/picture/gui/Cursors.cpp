#include "picture/gui/Cursors.h"

#include <map>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "qt/Glyphs.h"

namespace huefinder {
namespace {

constexpr int CursorSize = 32;  // logical pixels
const QColor CursorInk(Qt::black);
const QColor CursorHalo(Qt::white);

// Shapes are outlined in black over a white halo, so the cursor shows on any
// picture. Drawn as vectors in logical pixels: sharp at any pixel ratio.
struct Outlined {
  QPainterPath Path;
  QColor Fill;
};

void DrawOutlined(QPainter &p, const std::vector<Outlined> &shapes) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(CursorHalo, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const Outlined &shape : shapes) p.drawPath(shape.Path);
  p.setPen(QPen(CursorInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const Outlined &shape : shapes) {
    p.setBrush(shape.Fill);
    p.drawPath(shape.Path);
  }
}

// A cross-hair whose centre dot is the pixel (x, y), arms of `arm` pixels
// after a gap of `gap`.
void CrossHair(QPainter &p, int x, int y, int gap, int arm) {
  const QPointF c(x + 0.5, y + 0.5);
  const qreal near = gap + 1, far = gap + arm;
  const QLineF arms[] = {
      {c + QPointF(-far, 0), c + QPointF(-near, 0)},
      {c + QPointF(near, 0), c + QPointF(far, 0)},
      {c + QPointF(0, -far), c + QPointF(0, -near)},
      {c + QPointF(0, near), c + QPointF(0, far)},
  };
  p.setPen(QPen(CursorHalo, 3, Qt::SolidLine, Qt::SquareCap));
  for (const QLineF &line : arms) p.drawLine(line);
  p.drawPoint(c);
  p.setPen(QPen(CursorInk, 1, Qt::SolidLine, Qt::SquareCap));
  for (const QLineF &line : arms) p.drawLine(line);
  p.fillRect(QRectF(x, y, 1, 1), CursorInk);
}

QPainterPath RoundedBox(qreal left, qreal top, qreal right, qreal bottom, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
  return path;
}

void PaintDropper(QPainter &p) {
  // The pipette lies along the diagonal from its tip beside the cross-hair's
  // centre up to the bulb at the top right; drawn along the x axis.
  p.save();
  p.translate(11, 21);
  p.rotate(-45);
  QPainterPath tube;
  tube.moveTo(0, -0.6);
  tube.lineTo(4, -2);
  tube.lineTo(13, -2);
  tube.lineTo(13, 2);
  tube.lineTo(4, 2);
  tube.lineTo(0, 0.6);
  tube.closeSubpath();
  QPainterPath collar;
  collar.addRect(QRectF(13, -3.2, 2, 6.4));
  DrawOutlined(
      p, {{tube, Qt::white}, {collar, CursorInk}, {RoundedBox(15, -2.8, 22, 2.8, 2.8), CursorInk}});
  p.restore();
  // Over the tip's halo: the point that picks stays plain to see.
  CrossHair(p, 9, 22, 1, 5);
}

void PaintGrab(QPainter &p) {
  CrossHair(p, 5, 11, 1, 3);
  // A closed hand: curled fingers above the knuckles, the palm, the thumb
  // across it and the cuff.
  std::vector<Outlined> hand;
  for (qreal left : {13.5, 17.5, 21.5, 25.5}) {
    hand.push_back({RoundedBox(left, 10.5, left + 4, 18.5, 2), Qt::white});
  }
  hand.push_back({RoundedBox(13.5, 15.5, 29.5, 26.5, 3), Qt::white});
  hand.push_back({RoundedBox(10.5, 18.5, 20.5, 22.5, 2), Qt::white});
  QPainterPath cuff;
  cuff.addRect(QRectF(QPointF(16.5, 26.5), QPointF(27.5, 29.5)));
  hand.push_back({cuff, Qt::white});
  DrawOutlined(p, hand);
}

QPixmap PaintCursor(void (*paint)(QPainter &), qreal devicePixelRatio) {
  return PaintedPixmap(CursorSize, devicePixelRatio, [paint](QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
  });
}

std::map<int, QCursor> &Registry() {
  static std::map<int, QCursor> registry;
  return registry;
}

bool cleanupAdded = false;

// Cursors hold pixmaps, which must go before the application object does.
void ClearRegistry() {
  Registry().clear();
  cleanupAdded = false;
}

}  // namespace

void RegisterCursor(int id, const QCursor &cursor) {
  if (!cleanupAdded && QCoreApplication::instance()) {
    qAddPostRoutine(ClearRegistry);
    cleanupAdded = true;
  }
  Registry()[id] = cursor;
}

QCursor CursorById(int id) {
  const auto found = Registry().find(id);
  return found != Registry().end() ? found->second : QCursor(Qt::ArrowCursor);
}

HotSpotUnits PlatformHotSpotUnits() {
  // Qt's X11 backend hands the hotspot to the X server as it is, beside the
  // image in device pixels; Wayland scales it with the pixmap's pixel ratio.
  return QGuiApplication::platformName() == QLatin1String("xcb") ? HotSpotUnits::ImagePixels
                                                                 : HotSpotUnits::Logical;
}

namespace {

QCursor MakeCursor(void (*paint)(QPainter &), QPoint hotSpot, qreal devicePixelRatio,
                   HotSpotUnits units) {
  const QPixmap pixmap = PaintCursor(paint, devicePixelRatio);
  if (units == HotSpotUnits::ImagePixels) {
    hotSpot = QPoint(qRound(hotSpot.x() * pixmap.devicePixelRatio()),
                     qRound(hotSpot.y() * pixmap.devicePixelRatio()));
  }
  return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

}  // namespace

QCursor MakeDropperCursor(qreal devicePixelRatio, HotSpotUnits units) {
  return MakeCursor(PaintDropper, QPoint(9, 22), devicePixelRatio, units);
}

QCursor MakeGrabCursor(qreal devicePixelRatio, HotSpotUnits units) {
  return MakeCursor(PaintGrab, QPoint(5, 11), devicePixelRatio, units);
}

}  // namespace huefinder
