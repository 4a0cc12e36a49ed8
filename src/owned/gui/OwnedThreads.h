// The threads owned in the range on show, for the window: read from the store
// when a range loads and again when My Threads opens, changed through the
// dialog, and searched among when Only Threads I Own is on.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "owned/OwnedSearch.h"
#include "owned/gui/OwnedStore.h"
#include "qt/FileTransfer.h"

class QWidget;

namespace huefinder {

class TOwnedThreads {
 public:
  // folder: where the lists are kept; empty for the user's data directory.
  explicit TOwnedThreads(const QString &folder = QString());

  // A range was loaded: the range CurrentRange names, whose lists must stay as
  // they are until the next load. Reads the range's owned threads; false when
  // the list could not be read (Failure says why), and nothing is owned then.
  bool RangeLoaded(const RangeState &lists);

  bool AnyOwned() const { return matcher_.AnyOwned(); }
  OwnedSelection &Matcher() { return matcher_; }
  // Why the range's list could not be read, for a box; empty when it was.
  const QString &Failure() const { return failure_; }
  // Why nothing can be restricted to owned threads (the hint of the disabled
  // menu item); empty when some thread is owned.
  QString NoneOwnedHint() const;
  QString ListPath() const { return store_.PathFor(key_); }

  // My Threads: reads the list again (edits made elsewhere count), then shows
  // the dialog. OK makes the dialog's checks and unchecks on the list as it is
  // then (TOwnedStore::SaveChanges), so another window's save in between
  // stays; when that fails a box says why, the file stays as it was and the
  // dialog stays open. Import and Export start in `folder`. True when OK
  // saved a list.
  bool Edit(QWidget *parent, const QString &listTitle, TransferFolder folder = {});

 private:
  bool Reread();

  TOwnedStore store_;
  std::string key_;  // of the range on show (FileKeyOf)
  const DynamicArray<DMCColourData> *threads_ = nullptr;
  OwnedSelection matcher_;
  QString failure_;
};

// The headings over the nearest thread and the blends: as designed, or saying
// that the results come from owned threads alone.
QString NearestThreadHeading(std::string_view listTitle, bool restricted);
QString BlendsHeading(bool restricted);

}  // namespace huefinder
