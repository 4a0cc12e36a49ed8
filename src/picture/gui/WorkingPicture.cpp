#include "picture/gui/WorkingPicture.h"

#include <QColorSpace>

namespace huefinder {
namespace {

// Premultiplied over white: each channel plus the white that shows through.
inline QRgb OverWhite(QRgb premultiplied) {
  const int through = 255 - qAlpha(premultiplied);
  return qRgb(qRed(premultiplied) + through, qGreen(premultiplied) + through,
              qBlue(premultiplied) + through);
}

void ToSrgb(QImage &picture) {
  const QColorSpace space = picture.colorSpace();
  if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb)) return;
  // The conversion works on 32- and 64-bit pixels, not on colour tables or grey.
  switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
      break;
    default:
      picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
      if (picture.isNull()) return;
  }
  picture.convertToColorSpace(QColorSpace::SRgb);
}

}  // namespace

QImage MakeWorkingPicture(QImage picture) {
  if (picture.isNull()) return {};
  ToSrgb(picture);
  if (picture.isNull()) return {};

  if (!picture.hasAlphaChannel()) {
    picture.convertTo(QImage::Format_RGB32);
    return picture;
  }
  if (picture.format() == QImage::Format_Indexed8) {
    // A colour table with transparent entries: composite the table, not the pixels.
    QList<QRgb> table = picture.colorTable();
    for (QRgb &entry : table) entry = OverWhite(qPremultiply(entry));
    picture.setColorTable(table);
    picture.convertTo(QImage::Format_RGB32);
    return picture;
  }
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return {};
  const int width = picture.width();
  for (int y = 0; y < picture.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = OverWhite(row[x]);
  }
  picture.reinterpretAsFormat(QImage::Format_RGB32);
  return picture;
}

}  // namespace huefinder
