// Where list file texts and colour values meet the window: list texts are
// Windows-1252, window texts Unicode; colour values hold red in the low byte.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QCoreApplication>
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

// A fixed text of the Qt-free layers in the user's language: those layers mark
// such texts for lupdate (data/Translatable.h) and the window translates them
// here by the same context. A text built with outside data has no translation
// and is shown as `asIs`, decoded as its source wants.
inline QString CoreText(const char *context, std::string_view text, const QString &asIs) {
  if (text.empty() || text.find('\0') != std::string_view::npos) return asIs;
  const std::string source(text);
  QString translated = QCoreApplication::translate(context, source.c_str());
  return translated == QString::fromStdString(source) ? asIs : translated;
}
// The same for a UTF-8 text.
inline QString CoreText(const char *context, std::string_view text) {
  return CoreText(context, text, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// A sentence with a count, in the plural form the user's language wants:
// `many`, with %n for the count, is the text translated. English has no
// translation to choose its forms, so there `englishOne` (with %n) stands for
// a count of 1.
inline QString CountText(const char *context, const char *many, const char *englishOne, int n) {
  QString translated = QCoreApplication::translate(context, many, nullptr, n);
  const QString count = QString::number(n);
  if (n == 1 && translated == QString::fromUtf8(many).replace(QStringLiteral("%n"), count))
    return QString::fromUtf8(englishOne).replace(QStringLiteral("%n"), count);
  return translated;
}

inline QColor ToQColor(ColourValue c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

}  // namespace huefinder
