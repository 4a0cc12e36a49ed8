#include "qt/UserDataFiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace huefinder {
namespace {

// A part of a key as one file name of the folder.
QString FilePart(const QString &part) {
  QString name = QFileInfo(part).fileName();
  if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
    return QStringLiteral("_");
  return name;
}

}  // namespace

QString UserDataFolder(const QString &kind) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         kind;
}

QString RangeFileIn(const QString &folder, const std::string &rangeKey, const QString &suffix) {
  const QString key = QFile::decodeName(QByteArray::fromStdString(rangeKey));
  const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
  // The part before the last "/" names the folder below; of a longer path
  // only its last folder counts.
  const QString below = slash > 0 ? FilePart(key.left(slash)) + QLatin1Char('/') : QString();
  return folder + QLatin1Char('/') + below + FilePart(key.mid(slash + 1)) + suffix;
}

}  // namespace huefinder
