// Where list file texts and colour values meet the window: list texts are
// Windows-1252, window texts Unicode; colour values hold red in the low byte.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QString>

#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"

namespace huefinder {

inline QString QStringFromCp1252(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}
inline std::string Cp1252FromQString(const QString &text) {
  return Utf8ToCp1252(text.toStdString());
}

inline QColor ToQColor(ColourValue c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

}  // namespace huefinder
