/*
 * Reads and writes lists of thread numbers as text files, at a path the caller gives or at the one
 * TOwnedStore derives from a range's key. Writes pass through SaveNumbersBytes, which checks the
 * size before SaveFileWhole touches the disk. The store holds only its folder and no list, so each
 * Load reads the file again, and SaveChanges edits what is on disk at that moment.
 */
#include "owned/gui/OwnedStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "data/TextEncoding.h"
#include "qt/SaveFile.h"
#include "qt/UserDataFiles.h"

namespace huefinder {

namespace {

// The program never writes a list it would refuse to read.
bool FitsTheReader(std::size_t size, QString *reason) {
  // A size equal to the limit still passes. The reason is filled only on refusal, and only when
  // the caller wants it.
  if (size <= static_cast<std::size_t>(MaxNumbersFileBytes)) return true;
  if (reason) {
    *reason = QCoreApplication::translate(
                  "OwnedStore",
                  "it would be %1 bytes, too large for a list of thread numbers (at "
                  "most %2 bytes are read)")
                  .arg(size)
                  .arg(MaxNumbersFileBytes);
  }
  return false;
}

bool SaveNumbersBytes(const QString &path, const std::string &bytes, QString *reason) {
  if (!FitsTheReader(bytes.size(), reason)) return false;
  return SaveFileWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                       reason);
}

// One number a line, in UTF-8.
std::string PlainText(const std::vector<std::string> &numbers) {
  // Numbers are held in Windows-1252, so each is converted before the lines are joined; otherwise
  // an accented letter would not be valid UTF-8 in the file.
  std::vector<std::string> utf8;
  utf8.reserve(numbers.size());
  for (const std::string &number : numbers) utf8.push_back(Cp1252ToUtf8(number));
  return ThreadNumbersText(utf8);
}

}  // namespace

NumbersFile ReadNumbersFile(const QString &path) {
  // The std::string argument selects the other ReadNumbersFile, so this does not call itself.
  // encodeName gives the path in the bytes the file system expects.
  return ReadNumbersFile(QFile::encodeName(path).toStdString());
}

bool WriteNumbersFile(const QString &path, const std::vector<std::string> &numbers,
                      QString *reason) {
  return SaveNumbersBytes(path, PlainText(numbers), reason);
}

TOwnedStore::TOwnedStore(const QString &folder)
    : folder_(folder.isEmpty() ? UserDataFolder(QStringLiteral("owned")) : folder) {}

QString TOwnedStore::PathFor(const std::string &rangeKey) const {
  return RangeFileIn(folder_, rangeKey, QStringLiteral(".txt"));
}

NumbersFile TOwnedStore::Load(const std::string &rangeKey) const {
  return ReadNumbersFile(PathFor(rangeKey));
}

bool TOwnedStore::Write(const std::string &rangeKey, const std::string &bytes,
                        QString *reason) const {
  // The folder of the range's file: the store's own, or one below it.
  const QString folder = QFileInfo(PathFor(rangeKey)).absolutePath();
  // mkpath makes missing parents too and succeeds when the folder is already there. It runs before
  // the size check, so a refused list can still leave a new, empty folder.
  if (!QDir().mkpath(folder)) {
    if (reason)
      *reason =
          QCoreApplication::translate("OwnedStore", "the folder %1 cannot be made").arg(folder);
    return false;
  }
  return SaveNumbersBytes(PathFor(rangeKey), bytes, reason);
}

bool TOwnedStore::Save(const std::string &rangeKey, const std::vector<std::string> &numbers,
                       QString *reason) const {
  return Write(rangeKey, PlainText(numbers), reason);
}

bool TOwnedStore::SaveChanges(const std::string &rangeKey,
                              const DynamicArray<DMCColourData> &threads,
                              const OwnedChanges &changes, bool replaceUnreadable,
                              std::vector<std::string> *saved, QString *reason) const {
  const NumbersFile now = Load(rangeKey);
  // Stops before anything is written, so a file that cannot be read stays as it is unless the
  // caller agreed to replace it.
  if (now.Status == NumbersFile::State::Failed && !replaceUnreadable) {
    if (reason)
      *reason = QCoreApplication::translate("OwnedStore", "it could not be read again: %1")
                    .arg(QString::fromLocal8Bit(now.Reason.c_str()));
    return false;
  }
  // Without a readable list the changes start from an empty text, where only the added numbers
  // have an effect. The flag also makes sure that a result is written in that case even when it is
  // empty, as there are no read bytes it could be equal to.
  const bool read = now.Status == NumbersFile::State::Read;
  const std::string bytes = ApplyOwnedChanges(read ? now.Bytes : std::string(), threads, changes);
  // A list left as it was is not written again.
  if (!(read && bytes == now.Bytes) && !Write(rangeKey, bytes, reason)) return false;
  // Taken from the text now in the file and not from the dialog's checks, so entries that another
  // window saved are included. On failure *saved is not touched.
  if (saved) *saved = StoredNumbers(bytes);
  return true;
}

}  // namespace huefinder
