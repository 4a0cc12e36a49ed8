// The user's colours of the range on show, for the window: read when a range
// loads and again when Thread Colours opens, changed through the dialog, and
// applied to the window's lists. While the range has colours of the user's,
// the window's Threads and Blends are the lists with them (EffectiveLists)
// and the lists as listed are kept here, with the tables that make a change
// of colour quick; without any, the window's lists are the listed ones and
// nothing is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "colours/UserColourLists.h"
#include "colours/UserColours.h"
#include "colours/gui/ColourStore.h"
#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "qt/FileTransfer.h"

class QWidget;

namespace huefinder {

class TRangeColours {
 public:
  // folder: where the colours are kept; empty for the user's data directory.
  explicit TRangeColours(const QString &folder = QString());
  ~TRangeColours();
  TRangeColours(const TRangeColours &) = delete;
  TRangeColours &operator=(const TRangeColours &) = delete;

  // A range was loaded into `lists` (the range CurrentRange names) as listed.
  // Reads its colours and, when it has any, puts the lists with them in
  // place of the listed ones. `lists` must outlive this. False when the file
  // could not be read (Failure says why): the range is then shown as listed.
  bool RangeLoaded(RangeState &lists);

  // The threads of the range on show with their listed colours.
  const DynamicArray<DMCColourData> &ListedThreads() const;
  const UserColours &Colours() const { return colours_; }
  // How many threads are shown with a colour of the user's.
  std::int32_t UserColoured() const;
  // A flag a thread of the window's list: shown with a colour of the user's.
  // Empty while none is.
  const std::vector<std::uint8_t> &ThreadMarks() const { return effective_.ThreadMarks; }
  bool ThreadMarked(std::int32_t thread) const;
  bool BlendMarked(std::int32_t blend) const;
  // Why the range's colours could not be read, for a box; empty when they were.
  const QString &Failure() const { return failure_; }
  QString FilePath() const { return store_.PathFor(key_); }

  // New colours for the range on show; the window's lists are made again
  // when they change what a thread looks like, and then `beforeChange` runs
  // first (what indexes the lists lets go of them). True when the lists were
  // made again.
  bool Replace(UserColours colours, const std::function<void()> &beforeChange = {});

  // Thread Colours: reads the file again (edits made elsewhere count) and
  // shows the dialog. OK makes the dialog's changes on the file as it is
  // then (TUserColourStore::SaveChanges), so that another window's save in
  // between stays; when that fails a box says why, the file stays as it was
  // and the dialog stays open. Returns the colours to show: those the file
  // holds after OK, or after Cancel those read. `entered` is the window's
  // colour, for Use Entered Colour; `programDir` holds RangeSources.ini;
  // Import and Export start in `folder`.
  UserColours Edit(QWidget *parent, const QString &listTitle, ColourValue entered,
                   const std::string &programDir, TransferFolder folder = {});

  // A swatch's hint for a thread of the window's list: its number, name and
  // components, and when it shows a colour of the user's, so it says with the
  // listed one: "310 Black R:12 G:10 B:9 (your colour; listed 0,0,0)".
  QString SwatchHint(std::int32_t thread) const;

 private:
  struct Listed;
  bool Reread();
  void Apply();

  TUserColourStore store_;
  std::string key_;  // of the range on show (FileKeyOf)
  RangeState *lists_ = nullptr;
  // The lists as listed and their tables, from the first colour of the
  // user's in this range until the next range loads.
  std::unique_ptr<Listed> listed_;
  // The marks of the lists shown; its lists lend their storage to the next change.
  EffectiveLists effective_;
  UserColours colours_;
  QString failure_;
};

// "1 thread uses your colours", "3 threads use your colours".
QString UserColouredText(std::int32_t count);

}  // namespace huefinder
