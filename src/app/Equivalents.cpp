/*
 * Finds the thread nearest to one colour in every range and shows the results in a tool window.
 * Open makes and raises that window, while Follow only refills it when visible. Both go through
 * Lines, which gathers the threads of each range, runs one search over them all and turns the
 * answers into lines. Titles, ranges, marks and lines share the index of Lists->RangeFiles, so
 * their order must stay the same.
 */
#include "app/Equivalents.h"

#include <algorithm>
#include <set>

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "colours/EveryRange.h"
#include "data/Settings.h"
#include "owned/OwnedNumbers.h"
#include "qt/Convert.h"
#include "qt/ScreenFit.h"

namespace huefinder {
TEquivalents::TEquivalents(QWidget *window) : QObject(window), mainWindow_(window) {
  setObjectName(QStringLiteral("Equivalents"));
}

void TEquivalents::ReadTitles(const EquivalentsQuery &query) {
  titles_.clear();
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(query.ProgramDir));
  const std::size_t declared = DeclaredRangeCount(*query.Lists);
  for (std::size_t i = 0; i < declared; ++i) {
    // Index into the settings' extra ranges: were BuiltInRangeCount 10, i = 12 would give 2. For a
    // built-in range the min makes it 0 and keeps the unsigned subtraction from wrapping.
    const std::size_t extra = i - std::min<std::size_t>(i, BuiltInRangeCount);
    // Settings texts are UTF-8. A range the settings no longer name keeps its file name.
    if (i < BuiltInRangeCount)
      titles_.push_back(QString::fromLatin1(BuiltInRanges[i].Title));
    else if (extra < settings.Extra.size())
      titles_.push_back(QString::fromStdString(settings.Extra[extra].Title));
    else
      titles_.push_back(
          QFileInfo(QFile::decodeName(QByteArray::fromStdString(query.Lists->RangeFiles[i])))
              .fileName());
  }
  // The user's own ranges after them.
  for (const std::string &title : query.Lists->UserTitles)
    titles_.push_back(QString::fromStdString(title));
}

void TEquivalents::Open(const EquivalentsQuery &query) {
  ReadTitles(query);
  const bool first = window_ == nullptr;
  // Connecting and placing are done only for a new window. A second connection would emit
  // RangeChosen twice for one double-click, and placing again would undo a move by the user.
  if (first) {
    window_ = new TEquivalentsWindow(mainWindow_);
    connect(window_, &TEquivalentsWindow::RangeChosen, this, &TEquivalents::RangeChosen);
  }
  window_->ShowLines(query.Colour, query.Measure, Lines(query));
  // Beside the main window, clear of the navigator, where the screen has room.
  if (first) PlaceBesideOwner(window_, mainWindow_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void TEquivalents::Follow(const EquivalentsQuery &query) {
  // A hidden window is left as it is, since Open fills it again before showing it.
  if (!window_ || !window_->isVisible()) return;
  // Ranges of the user's added or removed since.
  if (titles_.size() != query.Lists->RangeFiles.size()) ReadTitles(query);
  window_->ShowLines(query.Colour, query.Measure, Lines(query));
}

const TEquivalents::OwnedEntry &TEquivalents::OwnedIn(const std::string &key,
                                                      const CachedRange &range) {
  // Taken before the file is loaded: if the file changes in between, the entry holds the older
  // signature and the next call loads it again.
  const QString signature = FileSignature(ownedStore_.PathFor(key));
  OwnedEntry &entry = owned_[key];
  // Both must match. The flags go by thread index, so they mean nothing for another generation of
  // threads, even with the numbers file unchanged.
  if (entry.Generation == range.Generation && entry.Signature == signature) return entry;
  entry.Generation = range.Generation;
  entry.Signature = signature;
  const NumbersFile file = ownedStore_.Load(key);
  // A list that cannot be read owns nothing, as in the main window.
  const std::set<std::string> numbers(file.Numbers.begin(), file.Numbers.end());
  entry.Flags = OwnedFlags(
      range.Threads, file.Status == NumbersFile::State::Read ? numbers : std::set<std::string>());
  entry.Any = std::find(entry.Flags.begin(), entry.Flags.end(), 1) != entry.Flags.end();
  // Lines holds pointers to the flags of several entries until its search is done. A std::map
  // leaves its entries in place when other keys are added.
  return entry;
}

std::vector<EquivalentLine> TEquivalents::Lines(const EquivalentsQuery &query) {
  const RangeState &lists = *query.Lists;
  const std::size_t count = lists.RangeFiles.size();
  std::vector<RangeToCompare> ranges(count);
  std::vector<EquivalentLine> lines(count);
  std::vector<const std::vector<std::uint8_t> *> marks(count, nullptr);
  const QString amongOwned = tr("among the threads you own");
  for (std::size_t i = 0; i < count; ++i) {
    EquivalentLine &line = lines[i];
    const std::string &stem = lists.RangeFiles[i];
    line.Title = i < titles_.size()
                     ? titles_[i]
                     : QFileInfo(QFile::decodeName(QByteArray::fromStdString(stem))).fileName();
    RangeToCompare &range = ranges[i];
    // A negative CurrentRange matches no index, and every range is then taken from the cache.
    if (static_cast<std::int32_t>(i) == lists.CurrentRange) {
      line.Current = true;
      range.Threads = &lists.Threads;
      range.Owned = query.CurrentOwned;
      range.LeftOut = query.ChosenThread;
      marks[i] = query.CurrentMarks;
      QStringList notes;
      if (query.CurrentOwned) notes << amongOwned;
      if (query.ChosenThread != NoThread) notes << tr("the nearest thread but the one chosen");
      line.Note = notes.join(QStringLiteral("; "));
      continue;
    }
    const std::string key = FileKeyOf(lists, i);
    const CachedRange &cached = threads_.Get(stem, key);
    line.Note = cached.Failure;
    // A range without threads keeps a null Threads pointer and shows only its failure text, if
    // there is one.
    if (cached.Threads.empty()) continue;
    range.Threads = &cached.Threads;
    marks[i] = &cached.Marks;
    if (!query.OnlyOwned) continue;
    const OwnedEntry &owned = OwnedIn(key, cached);
    // Owned stays null when no thread of the range is owned, so that the range is compared whole,
    // as its note says.
    if (owned.Any) {
      range.Owned = &owned.Flags;
      line.Note = line.Note.isEmpty() ? amongOwned : line.Note + QStringLiteral("; ") + amongOwned;
    } else {
      const QString none = tr("you own no thread of this range yet: all count");
      line.Note = line.Note.isEmpty() ? none : line.Note + QStringLiteral("; ") + none;
    }
  }
  const std::vector<RangeNearest> nearest = EveryRangeNearest(query.Colour, ranges, query.Measure);
  for (std::size_t i = 0; i < count; ++i) {
    const RangeNearest &found = nearest[i];
    if (found.Thread == NoThread || !ranges[i].Threads) continue;
    const auto thread = static_cast<std::size_t>(found.Thread);
    EquivalentLine &line = lines[i];
    line.Found = true;
    line.Thread = (*ranges[i].Threads)[thread];
    // Marks may be absent or shorter than the thread list. With 3 marks, thread 5 counts as not
    // having a colour of the user's.
    line.UserColour = marks[i] != nullptr && thread < marks[i]->size() && (*marks[i])[thread] != 0;
    line.Rms = found.Rms;
    line.DeltaE = found.DeltaE;
  }
  return lines;
}

}  // namespace huefinder
