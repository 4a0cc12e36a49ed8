#include "qt/UserDataFiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace huefinder {

QString UserDataFolder(const QString &kind) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         kind;
}

QString RangeFileIn(const QString &folder, const std::string &rangeStem, const QString &suffix) {
  QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(rangeStem))).fileName();
  if (name.isEmpty()) name = QStringLiteral("_");
  return folder + QLatin1Char('/') + name + suffix;
}

}  // namespace huefinder
