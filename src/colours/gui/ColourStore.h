// The colours a stitcher gives each range's threads, on disk: one file per
// floss range, colours/<stem>.csv in the user's data folder, in the stored
// form of UserColoursText (number,R,G,B,L,a,b), UTF-8.
#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include "colours/UserColours.h"
#include "data/Stitchstructures.h"

namespace huefinder {

// Writes a file whole or not at all (QSaveFile): the bytes are written, then
// flushed and checked, and only then put in the old file's place, so a full
// disk or a crash leaves the old file as it was. False on failure, with the
// reason in *reason.
bool SaveTextFile(const QString &path, const QByteArray &bytes, QString *reason);

// The text of a range's colours as the files hold it.
QByteArray UserColoursFileBytes(const UserColours &colours);
// Writes it with SaveTextFile.
bool WriteUserColoursFile(const QString &path, const UserColours &colours, QString *reason);

struct LoadedColours {
  UserColours Colours;  // for the range's threads; none when the file is missing or not read
  // Why the file was not taken (unreadable, too large, a bad line); empty when
  // it was read or is missing.
  QString Failure;
  bool Ok() const { return Failure.isEmpty(); }
};

class TUserColourStore {
 public:
  // An empty folder means "colours" in the user's data directory
  // (QStandardPaths::AppDataLocation).
  explicit TUserColourStore(const QString &folder = QString());

  const QString &Folder() const { return folder_; }
  // The file of the range whose key (RangeFileKey) is given:
  // <folder>/<key>.csv, the key made safe as RangeFileIn does.
  QString PathFor(const std::string &rangeKey) const;

  // Only a regular file is read, and only so much of it (ReadColoursFile).
  LoadedColours Load(const std::string &rangeKey, const DynamicArray<DMCColourData> &threads) const;
  // Makes the folder when it is missing.
  bool Save(const std::string &rangeKey, const UserColours &colours, QString *reason) const;

 private:
  QString folder_;
};

}  // namespace huefinder
