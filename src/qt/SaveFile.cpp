#include "qt/SaveFile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace huefinder {

namespace {

bool Fail(QString *reason, const QString &why) {
  if (reason) *reason = why;
  return false;
}

}  // namespace

bool SaveFileWhole(const QString &path, QByteArrayView bytes, QString *reason) {
  // QSaveFile would rename its file over a FIFO or a device node.
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
    return Fail(reason, QCoreApplication::translate("SaveFile", "it is not a regular file"));

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(reason, file.errorString());
  if (!bytes.empty() && file.write(bytes.data(), bytes.size()) != bytes.size()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return Fail(reason, why);
  }
  // What write() buffered reaches the disk here; commit() would not say if it
  // failed.
  bool flushed = file.flush();
  if (!flushed) {
    // A write cut short by a full disk leaves Qt no reason ("Unknown error");
    // the next one meets the full disk and has the system's words for it.
    file.unsetError();
    flushed = file.flush();
  }
  if (!flushed || file.error() != QFileDevice::NoError) {
    const QString why = file.errorString();
    file.cancelWriting();
    return Fail(reason, why);
  }
  if (!file.commit()) return Fail(reason, file.errorString());
  return true;
}

}  // namespace huefinder
