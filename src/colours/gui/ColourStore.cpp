/*
 * Loads and saves the user's own thread colours, one CSV file per range key, and turns failures
 * into translated messages. Load gives colours ready for use even when it fails, while SaveChanges
 * reads the file afresh and puts the changes into its present bytes rather than writing out what
 * was loaded earlier. Both ways of writing go through SaveColoursBytes, which refuses text the
 * reader would not take back.
 */
#include "colours/gui/ColourStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "qt/Convert.h"
#include "qt/SaveFile.h"
#include "qt/UserDataFiles.h"

namespace huefinder {
namespace {

// System messages are decoded from the local 8-bit encoding, unlike the parser's errors, which are
// converted as UTF-8.
QString Reason(const std::string &systemText) {
  return CoreText("RegularFile", systemText, QString::fromLocal8Bit(systemText.c_str()));
}

// Only what the reader takes back is written.
bool SaveColoursBytes(const QString &path, const std::string &bytes, QString *reason) {
  if (const std::optional<std::string> fault = StoredColoursFault(bytes)) {
    if (reason) *reason = QString::fromStdString(*fault);
    return false;
  }
  return SaveFileWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                       reason);
}

}  // namespace

QByteArray UserColoursFileBytes(const UserColours &colours) {
  return QByteArray::fromStdString(UserColoursText(colours));
}

bool WriteUserColoursFile(const QString &path, const UserColours &colours, QString *reason) {
  return SaveColoursBytes(path, UserColoursText(colours), reason);
}

TUserColourStore::TUserColourStore(const QString &folder)
    : folder_(folder.isEmpty() ? UserDataFolder(QStringLiteral("colours")) : folder) {}

QString TUserColourStore::PathFor(const std::string &rangeKey) const {
  return RangeFileIn(folder_, rangeKey, QStringLiteral(".csv"));
}

LoadedColours TUserColourStore::Load(const std::string &rangeKey,
                                     const DynamicArray<DMCColourData> &threads) const {
  LoadedColours loaded;
  // Set up for the range's threads first, so each early return below still hands back a usable
  // object.
  loaded.Colours = UserColours(threads);
  const QString path = PathFor(rangeKey);
  const ColoursFile file = ReadColoursFile(QFile::encodeName(path).toStdString());
  if (file.Status == ColoursFile::State::Missing) return loaded;
  const QString name = QDir::toNativeSeparators(path);
  if (file.Status == ColoursFile::State::Failed) {
    // The two-argument arg() fills both places at once, so a "%2" inside the file name is not
    // replaced by the reason.
    loaded.Failure =
        QCoreApplication::translate(
            "TUserColourStore", "Your colours of this range's threads (%1) could not be read: %2.")
            .arg(name, Reason(file.Reason));
    return loaded;
  }
  StoredColours stored = ParseUserColoursText(file.Text, threads);
  if (!stored.Ok()) {
    loaded.Failure =
        QCoreApplication::translate(
            "TUserColourStore", "Your colours of this range's threads (%1) could not be read: %2")
            .arg(name, QString::fromStdString(stored.Error));
    return loaded;
  }
  loaded.Colours = std::move(stored.Colours);
  return loaded;
}

bool TUserColourStore::SaveChanges(const std::string &rangeKey,
                                   const DynamicArray<DMCColourData> &threads,
                                   const std::vector<ColourChange> &changes, bool replaceUnreadable,
                                   UserColours *saved, QString *reason) const {
  const QString path = PathFor(rangeKey);
  const ColoursFile now = ReadColoursFile(QFile::encodeName(path).toStdString());
  // Holds the reason whether the file could not be read or its text could not be parsed; a missing
  // file leaves it empty and is no obstacle.
  QString unreadable;
  if (now.Status == ColoursFile::State::Failed) {
    unreadable = Reason(now.Reason);
  } else if (now.Status == ColoursFile::State::Read) {
    const StoredColours parsed = ParseUserColoursText(now.Text, threads);
    if (!parsed.Ok()) unreadable = QString::fromStdString(parsed.Error);
  }
  if (!unreadable.isEmpty() && !replaceUnreadable) {
    if (reason) {
      *reason = QCoreApplication::translate("TUserColourStore", "it could not be read again: %1")
                    .arg(unreadable);
    }
    return false;
  }
  // False for a missing file and for an unreadable one being replaced. The changes then start from
  // empty text, so nothing of the old content is kept.
  const bool read = now.Status == ColoursFile::State::Read && unreadable.isEmpty();
  // Works on the raw bytes, not the decoded Text, which is what lets the comparison below tell
  // whether the file would change at all.
  const std::string bytes = ApplyColourChanges(read ? now.Bytes : std::string(), threads, changes);
  // A file left as it was is not written again.
  if (!(read && bytes == now.Bytes)) {
    // The folder of the range's file: the store's own, or one below it.
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder exists.
    if (!QDir().mkpath(folder)) {
      if (reason)
        *reason = QCoreApplication::translate("TUserColourStore", "the folder %1 cannot be made")
                      .arg(folder);
      return false;
    }
    if (!SaveColoursBytes(path, bytes, reason)) return false;
  }
  // Parsed back from the bytes now in the file, so the caller also gets colours another window had
  // saved, not only its own changes.
  if (saved) *saved = ParseUserColoursText(DecodeColoursText(bytes), threads).Colours;
  return true;
}

}  // namespace huefinder
