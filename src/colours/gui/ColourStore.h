// The colours a stitcher gives each range's threads, on disk: one file per
// floss range, colours/<stem>.csv in the user's data folder, in the stored
// form of UserColoursText (number,R,G,B,L,a,b). A new file is UTF-8; a save
// changes only the lines of what changed, in the file's own encoding.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "colours/UserColours.h"
#include "data/Stitchstructures.h"

namespace huefinder {

// The text of a range's colours as a new file holds it.
QByteArray UserColoursFileBytes(const UserColours &colours);
// Writes a new file of them (SaveFileWhole); a file the reader would refuse
// is not written. False on failure, with the reason in *reason.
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

  // Makes a dialog's changes on the file as it is now, which another window
  // or an editor may have changed since the dialog read it: their changes
  // stay, and only the lines of this one's are changed (ApplyColourChanges).
  // A file that cannot be read now is replaced when `replaceUnreadable`, and
  // left alone otherwise; a file the reader would refuse is never written.
  // Makes the folder when it is missing. On success *saved holds the colours
  // the file now gives.
  bool SaveChanges(const std::string &rangeKey, const DynamicArray<DMCColourData> &threads,
                   const std::vector<ColourChange> &changes, bool replaceUnreadable,
                   UserColours *saved, QString *reason) const;

 private:
  QString folder_;
};

}  // namespace huefinder
