/*
 * Draws framed colour squares, wraps them as icons that keep their pixels when selected, and joins
 * thread numbers into a bounded list for messages.
 */
#include "qt/ThreadListParts.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "qt/Convert.h"

namespace huefinder {

QIcon FramedSwatch(const QColor &fill, qreal pixelRatio) {
  QPixmap pixmap(QSize(ListSwatchSize, ListSwatchSize) * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(fill);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // Half a unit in, the one-unit pen lies wholly inside the pixmap: at ratio 1 the lines run at
  // 0.5 and 13.5, filling pixels 0 and 13.
  painter.drawRect(QRectF(0.5, 0.5, ListSwatchSize - 1, ListSwatchSize - 1));
  painter.end();
  return SwatchIcon(pixmap);
}

QIcon SwatchIcon(const QPixmap &pixmap) {
  QIcon icon;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
    icon.addPixmap(pixmap, mode);
  return icon;
}

QString NumberList(const std::vector<std::string> &numbers, TextCode code) {
  constexpr std::size_t shownAtMost = ListedNumbersAtMost;
  QStringList shown;
  for (std::size_t i = 0; i < numbers.size() && i < shownAtMost; ++i) {
    const std::string text = MessageText(numbers[i], ListedNumberChars, code);
    shown << (code == TextCode::Cp1252 ? QStringFromCp1252(text) : QString::fromStdString(text));
  }
  QString text = shown.join(QStringLiteral(", "));
  // With 43 numbers, 40 are listed and %n becomes 3; translate fills %n before arg inserts the
  // list, so a "%n" within a number stays as it is.
  if (numbers.size() > shownAtMost)
    text = QCoreApplication::translate("ThreadList", "%1 and %n more", nullptr,
                                       int(numbers.size() - shownAtMost))
               .arg(text);
  return text;
}

}  // namespace huefinder
