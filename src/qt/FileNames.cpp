/*
 * Turns file name bytes into a QString and back. Names that are valid UTF-8, and strings without
 * kept bytes, go through QFile's own conversion; the others are taken apart piece by piece, and
 * both directions must agree on how a stray byte is kept.
 */
#include "qt/FileNames.h"

#include <string_view>

#include <QFile>

#include "data/TextEncoding.h"

namespace huefinder {
namespace {

constexpr char16_t KeptByte = 0xDC00;  // + a byte of 0x80..0xFF

bool IsKeptByte(char16_t unit) { return unit >= KeptByte + 0x80 && unit <= KeptByte + 0xFF; }

// The length of the UTF-8 sequence at text[i], or 0 when none is there.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
  // The shortest valid length wins: for C3 A9, one byte fails and two succeed. E9 before a "t"
  // fits no length and gives 0.
  for (std::size_t length = 1; length <= 4 && i + length <= text.size(); ++length)
    if (IsValidUtf8(text.substr(i, length))) return length;
  return 0;
}

}  // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
  const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  if (IsValidUtf8(text)) return QFile::decodeName(bytes.toByteArray());
  QString name;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i);
    if (length == 0) {
      // Byte E9 becomes U+DCE9. The cast to unsigned char matters where char is signed: the byte
      // would be negative there.
      name += QChar(static_cast<char16_t>(KeptByte + static_cast<unsigned char>(text[i])));
      ++i;
      continue;
    }
    name += QString::fromUtf8(text.data() + i, static_cast<qsizetype>(length));
    i += length;
  }
  return name;
}

QByteArray FileNameBytes(const QString &name) {
  bool kept = false;
  for (const QChar c : name) kept = kept || IsKeptByte(c.unicode());
  if (!kept) return QFile::encodeName(name);
  QByteArray bytes;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // A lone low surrogate: a high one before it would make a pair.
    const bool paired = i > 0 && name[i - 1].isHighSurrogate();
    if (IsKeptByte(unit) && !paired) {
      bytes.append(static_cast<char>(unit - KeptByte));
      continue;
    }
    // Both halves of a surrogate pair must be converted together, as a half has no UTF-8 of its
    // own.
    const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
    bytes.append(name.mid(i, length).toUtf8());
    i += length - 1;
  }
  return bytes;
}

}  // namespace huefinder
