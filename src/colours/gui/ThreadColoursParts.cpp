/*
 * Draws the small bordered colour squares that serve as icons. Both icon functions fill a
 * transparent pixmap sized in device pixels, set its pixel ratio so that painting stays in logical
 * units, and hand the result to SwatchIcon.
 */
#include "colours/gui/ThreadColoursParts.h"

#include <QPainter>
#include <QPixmap>

#include "qt/Convert.h"
#include "qt/ThreadListParts.h"

namespace huefinder::threadcolours {
namespace {

void DrawSwatch(QPainter &painter, int x, const QColor &fill) {
  // The half-unit offset puts the one-unit outline on whole pixels at ratio 1: from x 0 it runs
  // from 0.5 to 13.5, inside the 14 units.
  const QRectF box(x + 0.5, 0.5, SwatchSize - 1, SwatchSize - 1);
  painter.fillRect(box, fill);
  painter.setPen(Qt::black);
  painter.drawRect(box);
}

}  // namespace

QIcon PairSwatch(ColourValue listed, std::optional<ColourValue> yours, qreal pixelRatio) {
  const QSize size(2 * SwatchSize + SwatchGap, SwatchSize);
  QPixmap pixmap(size * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawSwatch(painter, 0, ToQColor(listed));
  if (yours) {
    DrawSwatch(painter, SwatchSize + SwatchGap, ToQColor(*yours));
  } else {
    painter.setPen(Qt::lightGray);
    painter.drawRect(QRectF(SwatchSize + SwatchGap + 0.5, 0.5, SwatchSize - 1, SwatchSize - 1));
  }
  // Painting has to end before the pixmap is handed on.
  painter.end();
  return SwatchIcon(pixmap);
}

QIcon PlainSwatch(ColourValue colour, qreal pixelRatio) {
  QPixmap pixmap(QSize(SwatchSize, SwatchSize) * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawSwatch(painter, 0, ToQColor(colour));
  painter.end();
  return SwatchIcon(pixmap);
}

}  // namespace huefinder::threadcolours
