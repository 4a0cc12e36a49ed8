/*
 * Runs a dialog's imports and exports from the file dialog to the box that reports the outcome.
 * The Click methods ask for a path and pass it to Import or Export, which can also be called
 * directly with a path. These first note the folder, then do the work inside RunGuarded, so that
 * an exception from reading, taking in or writing ends in a box and not in the event loop.
 */
#include "qt/FileTransfer.h"

#include <new>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "data/RegularFile.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"

namespace huefinder {
// True means only that `act` did not throw; `act` may have met a failure and told it itself.
// `failed` is called after the handlers, outside the try, so what it throws goes on to the caller.
bool RunGuarded(QWidget *parent, const QString &caption,
                const std::function<QString(const QString &reason)> &failed,
                const std::function<void()> &act) {
  QString reason;
  try {
    act();
    return true;
  } catch (const std::bad_alloc &) {
    reason = QCoreApplication::translate("FileTransfer", "there is not enough memory for it");
  } catch (const std::length_error &) {
    // A string or vector asked for more than it can ever hold throws length_error, not bad_alloc;
    // to the user it is the same shortage.
    reason = QCoreApplication::translate("FileTransfer", "there is not enough memory for it");
  } catch (...) {
    reason = QCoreApplication::translate("FileTransfer",
                                         "something went wrong that Huefinder did not expect");
  }
  ShowMessageBox(parent, MessageSeverity::Error, failed(reason), caption);
  return false;
}

TFileTransfer::TFileTransfer(QWidget *dialog, TransferKind kind, TransferFolder folder)
    : dialog_(dialog), kind_(std::move(kind)), folder_(std::move(folder)) {}

QString TFileTransfer::StartFolder() const {
  // Checked at each call, since the remembered folder may have been deleted or unplugged since.
  if (!folder_.Folder.isEmpty() && QFileInfo(folder_.Folder).isDir()) return folder_.Folder;
  return QDir::homePath();
}

void TFileTransfer::Used(const QString &path) {
  // For "/lists/mine.txt" this keeps "/lists". Remember may be an empty function, and calling that
  // would throw.
  folder_.Folder = QFileInfo(path).absolutePath();
  if (folder_.Remember) folder_.Remember(folder_.Folder);
}

void TFileTransfer::ImportClick(const ImportFunction &take) {
  const QString path =
      QFileDialog::getOpenFileName(dialog_, kind_.ImportTitle, StartFolder(), kind_.ImportFilter);
  // An empty path means that the user cancelled: nothing is read and the remembered folder stays.
  if (!path.isEmpty()) Import(path, take);
}

void TFileTransfer::Import(const QString &path, const ImportFunction &take) {
  const QString caption = QCoreApplication::translate("FileTransfer", "Import");
  const QString name = QDir::toNativeSeparators(path);
  // Noted before the file is read, so the next file dialog opens in this folder even when the
  // import fails.
  Used(path);
  const auto failed = [&](const QString &reason) {
    return QCoreApplication::translate("FileTransfer", "%1 could not be read: %2.")
        .arg(name, reason);
  };
  RunGuarded(dialog_, caption, failed, [&] {
    const StoredFile file = ReadStoredFile(QFile::encodeName(path).toStdString(),
                                           kind_.MaxImportBytes, kind_.ImportWhat);
    if (file.Status == StoredFile::State::Missing) {
      ShowMessageBox(dialog_, MessageSeverity::Error,
                     QCoreApplication::translate("FileTransfer", "%1 was not found.").arg(name),
                     caption);
      // Leaves only the lambda; RunGuarded then returns true and shows no second box.
      return;
    }
    if (file.Status == StoredFile::State::Failed) {
      ShowMessageBox(dialog_, MessageSeverity::Error,
                     QCoreApplication::translate("FileTransfer", "%1 could not be read: %2.")
                         .arg(name, CoreText("RegularFile", file.Reason,
                                             QString::fromLocal8Bit(file.Reason.c_str()))),
                     caption);
      return;
    }
    // `take` runs under the same guard, so an exception from it is told with the "could not be
    // read" sentence. It gets the whole path with native separators as the name.
    const ImportOutcome outcome = take(file.Bytes, name);
    switch (outcome.Result) {
      case ImportOutcome::Kind::Refused:
        ShowMessageBox(
            dialog_, MessageSeverity::Error,
            QCoreApplication::translate("FileTransfer",
                                        "%1 could not be imported, and nothing was changed: "
                                        "%2.")
                .arg(name, outcome.Text),
            caption);
        return;
      case ImportOutcome::Kind::Empty:
      case ImportOutcome::Kind::Taken:
        // Empty and Taken are told alike; a Taken without text ends silently.
        if (!outcome.Text.isEmpty())
          ShowMessageBox(dialog_, MessageSeverity::Information, outcome.Text, caption);
        return;
    }
  });
}

void TFileTransfer::ExportClick(
    const QString &fileName,
    const std::function<bool(const QString &path, QString *reason)> &write) {
  const QString path = QFileDialog::getSaveFileName(
      dialog_, kind_.ExportTitle, QDir(StartFolder()).filePath(fileName), kind_.ExportFilter);
  if (!path.isEmpty()) Export(path, write);
}

bool TFileTransfer::Export(const QString &path,
                           const std::function<bool(const QString &path, QString *reason)> &write) {
  const QString caption = QCoreApplication::translate("FileTransfer", "Export");
  const auto failed = [&](const QString &reason) {
    return QCoreApplication::translate("FileTransfer", "%1 could not be written: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
  };
  Used(path);
  // Kept apart from RunGuarded's result, which is true also when `write` returned false. It stays
  // false when `write` throws.
  bool written = false;
  RunGuarded(dialog_, caption, failed, [&] {
    QString reason;
    written = write(path, &reason);
    // A `write` that returns false must be reported here, as RunGuarded tells only of exceptions;
    // both use the same sentence.
    if (!written) ShowMessageBox(dialog_, MessageSeverity::Error, failed(reason), caption);
  });
  return written;
}

}  // namespace huefinder
