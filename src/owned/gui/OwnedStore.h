// Lists of thread numbers on disk: the threads a stitcher owns, one plain text
// file per floss range in the user's data directory, and the files the
// My Threads dialog imports and exports.
#pragma once

#include <string>
#include <vector>

#include <QString>

#include "data/Stitchstructures.h"
#include "owned/OwnedListEdit.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

// ReadNumbersFile of a path as Qt names it.
NumbersFile ReadNumbersFile(const QString &path);

// Writes numbers in the plain form, one a line, in UTF-8, whole or not at all
// (SaveFileWhole): a failure, a full disk or a crash leaves what was there. A
// list larger than ReadNumbersFile reads is refused. False on failure, with
// the reason in *reason.
bool WriteNumbersFile(const QString &path, const std::vector<std::string> &numbers,
                      QString *reason);

// Where each range's owned threads are kept: a file named after the range's
// key (RangeFileKey), so two different ranges never share one.
class TOwnedStore {
 public:
  // An empty folder means "owned" in the user's data directory
  // (QStandardPaths::AppDataLocation).
  explicit TOwnedStore(const QString &folder = QString());

  const QString &Folder() const { return folder_; }
  // The file of the range whose key (RangeFileKey) is given:
  // <folder>/<key>.txt, the key made safe as RangeFileIn does.
  QString PathFor(const std::string &rangeKey) const;

  NumbersFile Load(const std::string &rangeKey) const;

  // Replaces the list by these numbers, one a line. Makes the folder when it
  // is missing; a list larger than Load reads is refused.
  bool Save(const std::string &rangeKey, const std::vector<std::string> &numbers,
            QString *reason) const;

  // Makes a dialog's checks and unchecks on the list as it is now, which
  // another window may have saved since the dialog read it: that window's
  // changes stay, and only the lines of this one's are added or taken out
  // (ApplyOwnedChanges). A list that cannot be read now is replaced by the
  // added numbers when `replaceUnreadable`, and left alone otherwise. On
  // success *saved holds the numbers the list names.
  bool SaveChanges(const std::string &rangeKey, const DynamicArray<DMCColourData> &threads,
                   const OwnedChanges &changes, bool replaceUnreadable,
                   std::vector<std::string> *saved, QString *reason) const;

 private:
  bool Write(const std::string &rangeKey, const std::string &bytes, QString *reason) const;

  QString folder_;
};

}  // namespace huefinder
