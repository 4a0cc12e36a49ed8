#include "colours/gui/ColourStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "data/TextEncoding.h"
#include "qt/UserDataFiles.h"

namespace huefinder {
namespace {

QString Reason(const std::string &systemText) { return QString::fromLocal8Bit(systemText.c_str()); }

}  // namespace

bool SaveTextFile(const QString &path, const QByteArray &bytes, QString *reason) {
  const auto fail = [&](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  // A folder, FIFO or device in the file's place is not replaced.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile())
    return fail(QStringLiteral("it is not a plain file"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return fail(why);
  }
  // commit() of Qt 6.4 can report success after a flush that failed: the
  // flush is checked on its own first.
  if (!file.flush()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return fail(why);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

QByteArray UserColoursFileBytes(const UserColours &colours) {
  return QByteArray::fromStdString(Cp1252ToUtf8(UserColoursText(colours)));
}

bool WriteUserColoursFile(const QString &path, const UserColours &colours, QString *reason) {
  return SaveTextFile(path, UserColoursFileBytes(colours), reason);
}

TUserColourStore::TUserColourStore(const QString &folder)
    : folder_(folder.isEmpty() ? UserDataFolder(QStringLiteral("colours")) : folder) {}

QString TUserColourStore::PathFor(const std::string &rangeKey) const {
  return RangeFileIn(folder_, rangeKey, QStringLiteral(".csv"));
}

LoadedColours TUserColourStore::Load(const std::string &rangeKey,
                                     const DynamicArray<DMCColourData> &threads) const {
  LoadedColours loaded;
  loaded.Colours = UserColours(threads);
  const QString path = PathFor(rangeKey);
  const ColoursFile file = ReadColoursFile(QFile::encodeName(path).toStdString());
  if (file.Status == ColoursFile::State::Missing) return loaded;
  const QString name = QDir::toNativeSeparators(path);
  if (file.Status == ColoursFile::State::Failed) {
    loaded.Failure =
        QStringLiteral("Your colours of this range's threads (%1) could not be read: %2.")
            .arg(name, Reason(file.Reason));
    return loaded;
  }
  StoredColours stored = ParseUserColoursText(file.Text, threads);
  if (!stored.Ok()) {
    loaded.Failure =
        QStringLiteral("Your colours of this range's threads (%1) could not be read: %2")
            .arg(name, QString::fromStdString(Cp1252ToUtf8(stored.Error)));
    return loaded;
  }
  loaded.Colours = std::move(stored.Colours);
  return loaded;
}

bool TUserColourStore::Save(const std::string &rangeKey, const UserColours &colours,
                            QString *reason) const {
  // The folder of the range's file: the store's own, or one below it.
  const QString folder = QFileInfo(PathFor(rangeKey)).absolutePath();
  if (!QDir().mkpath(folder)) {
    if (reason) *reason = QStringLiteral("the folder %1 cannot be made").arg(folder);
    return false;
  }
  return WriteUserColoursFile(PathFor(rangeKey), colours, reason);
}

}  // namespace huefinder
