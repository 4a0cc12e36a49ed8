// File names as the file system has them: bytes, which need not be UTF-8
// (a name written on another system, or in another locale). Qt's own
// conversion turns bytes that are no UTF-8 into U+FFFD, after which the file
// cannot be found again. Here each such byte is kept in the QString as a lone
// U+DC80..U+DCFF, one a byte (as Python's "surrogateescape" keeps them), so
// the name comes back byte for byte; any other name is as QFile has it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace huefinder {

QString FileNameFromBytes(QByteArrayView bytes);
QByteArray FileNameBytes(const QString &name);

}  // namespace huefinder
