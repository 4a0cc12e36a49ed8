// Edit > Equivalents for the main window: the tool window, made at its first
// opening, and what it compares. The range on show comes from the window's
// own lists; every other range from files read once and kept until they
// change: its threads, the user's colours of them and the threads owned there.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "colours/gui/EquivalentsWindow.h"
#include "colours/gui/RangeThreadsCache.h"
#include "data/ListFiles.h"
#include "match/Search.h"
#include "owned/gui/OwnedStore.h"

class QWidget;

namespace huefinder {

// What the main window searched for, and how.
struct EquivalentsQuery {
  ColourValue Colour = 0;
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  // The window's lists: Threads are the range on show's, with the user's colours.
  const RangeState *Lists = nullptr;
  // A flag a thread of Lists->Threads: it shows a colour of the user's. May be empty.
  const std::vector<std::uint8_t> *CurrentMarks = nullptr;
  // The owned threads of the range on show when its results keep to them; else null.
  const std::vector<std::uint8_t> *CurrentOwned = nullptr;
  // Only Threads I Own is on: every other range keeps to the threads owned
  // there, when it has any.
  bool OnlyOwned = false;
  // The thread mode's chosen thread, which its own range leaves out.
  std::int32_t ChosenThread = NoThread;
  std::string ProgramDir;  // for the ranges' titles
};

class TEquivalents : public QObject {
  Q_OBJECT
 public:
  // `window`: the main window, in front of which the tool window stays.
  explicit TEquivalents(QWidget *window);

  // Shows the window (made at the first call), filled for the query.
  void Open(const EquivalentsQuery &query);
  // Fills the window again after a search, when it is showing.
  void Follow(const EquivalentsQuery &query);
  // Null until first opened.
  TEquivalentsWindow *Window() const { return window_; }

 signals:
  // A line of the window was double-clicked.
  void RangeChosen(int range);

 private:
  struct OwnedEntry {
    std::uint64_t Generation = 0;  // of the threads the flags are for
    QString Signature;
    std::vector<std::uint8_t> Flags;
    bool Any = false;
  };
  std::vector<EquivalentLine> Lines(const EquivalentsQuery &query);
  const OwnedEntry &OwnedIn(const std::string &key, const CachedRange &range);
  void ReadTitles(const EquivalentsQuery &query);

  QWidget *mainWindow_;
  TEquivalentsWindow *window_ = nullptr;
  TRangeThreadsCache threads_;
  TOwnedStore ownedStore_;
  std::map<std::string, OwnedEntry> owned_;  // by the range's key
  std::vector<QString> titles_;              // a range index's title in the menu
};

}  // namespace huefinder
