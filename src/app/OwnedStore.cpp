/*
 * Keeps the thread numbers a user owns in one text file per range, all in one folder. Loading
 * decodes the bytes to UTF-8, converts them to code page 1252 and parses the numbers; saving
 * converts them back to UTF-8. Both take their path from PathFor, so a stem leads to the same file
 * either way.
 */
#include "app/OwnedStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "data/ListFiles.h"
#include "data/TextEncoding.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

NumbersFile ReadNumbersFile(const QString &path) {
  NumbersFile file;
  const std::string name = QFile::encodeName(path).toStdString();
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    // A file that does not exist is no failure: the result keeps its initial status and has no
    // reason.
    if (errno == ENOENT) return file;
    file.Status = NumbersFile::State::Failed;
    file.Reason = QString::fromLocal8Bit(std::strerror(errno));
    return file;
  }
  // Set ahead of the checks, so each early return below only has to add its reason.
  file.Status = NumbersFile::State::Failed;
  // A FIFO would keep the reader waiting, a device might never end.
  if (!S_ISREG(st.st_mode)) {
    file.Reason = QStringLiteral("it is not a plain file");
    return file;
  }
  // Checked before reading, so an oversized file is never loaded into memory. A file of exactly
  // the limit still passes.
  if (st.st_size > MaxNumbersFileBytes) {
    file.Reason = QStringLiteral("it is too large for a list of thread numbers (%1 bytes)")
                      .arg(static_cast<qint64>(st.st_size));
    return file;
  }
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(name, &reason);
  if (!bytes) {
    file.Reason = QString::fromLocal8Bit(reason.c_str());
    return file;
  }
  file.Status = NumbersFile::State::Read;
  file.Numbers = ReadThreadNumbers(Utf8ToCp1252(DecodeToUtf8(*bytes)));
  return file;
}

bool WriteNumbersFile(const QString &path, const std::vector<std::string> &numbers,
                      QString *reason) {
  std::vector<std::string> utf8;
  utf8.reserve(numbers.size());
  for (const std::string &number : numbers) utf8.push_back(Cp1252ToUtf8(number));
  const std::string text = ThreadNumbersText(utf8);

  // QSaveFile writes to a temporary file and replaces the real one at commit, so a failed save
  // leaves the earlier list as it was.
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
  // A stem ending in a slash has an empty last part: "lists/" gives "_.txt".
  if (name.isEmpty()) name = QStringLiteral("_");
  return folder_ + QLatin1Char('/') + name + QStringLiteral(".txt");
}

NumbersFile TOwnedStore::Load(const std::string &rangeStem) const {
  return ReadNumbersFile(PathFor(rangeStem));
}

bool TOwnedStore::Save(const std::string &rangeStem, const std::vector<std::string> &numbers,
                       QString *reason) const {
  // Opening a file for writing does not make its folder. mkpath also succeeds when the folder is
  // already there.
  if (!QDir().mkpath(folder_)) {
    if (reason) *reason = QStringLiteral("the folder %1 cannot be made").arg(folder_);
    return false;
  }
  return WriteNumbersFile(PathFor(rangeStem), numbers, reason);
}

}  // namespace huefinder
