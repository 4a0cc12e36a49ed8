#include "owned/gui/OwnedStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "data/TextEncoding.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

NumbersFile ReadNumbersFile(const QString &path) {
  return ReadNumbersFile(QFile::encodeName(path).toStdString());
}

bool WriteNumbersFile(const QString &path, const std::vector<std::string> &numbers,
                      QString *reason) {
  std::vector<std::string> utf8;
  utf8.reserve(numbers.size());
  for (const std::string &number : numbers) utf8.push_back(Cp1252ToUtf8(number));
  const std::string text = ThreadNumbersText(utf8);

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (reason) *reason = file.errorString();
    return false;
  }
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    if (reason) *reason = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (reason) *reason = file.errorString();
    return false;
  }
  return true;
}

TOwnedStore::TOwnedStore(const QString &folder) : folder_(folder) {
  if (folder_.isEmpty()) {
    folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
              QStringLiteral("/owned");
  }
}

QString TOwnedStore::PathFor(const std::string &rangeStem) const {
  // The last part of the stem only: a stem is a path, and the lists stay in
  // the folder whatever it holds.
  QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(rangeStem))).fileName();
  if (name.isEmpty()) name = QStringLiteral("_");
  return folder_ + QLatin1Char('/') + name + QStringLiteral(".txt");
}

NumbersFile TOwnedStore::Load(const std::string &rangeStem) const {
  return ReadNumbersFile(PathFor(rangeStem));
}

bool TOwnedStore::Save(const std::string &rangeStem, const std::vector<std::string> &numbers,
                       QString *reason) const {
  if (!QDir().mkpath(folder_)) {
    if (reason) *reason = QStringLiteral("the folder %1 cannot be made").arg(folder_);
    return false;
  }
  return WriteNumbersFile(PathFor(rangeStem), numbers, reason);
}

}  // namespace huefinder
