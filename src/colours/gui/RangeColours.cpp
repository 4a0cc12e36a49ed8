/*
 * Lays the user's own colours over a range's thread and blend lists, keeping the listed colours so
 * that they can be brought back. RangeLoaded must come first for each range: it stores a pointer
 * to the window's lists, reads the saved colours and applies them. Edit runs the dialog and saves
 * to disk but leaves the lists alone; its result takes effect when passed to Replace. Apply does
 * the work for both, moving the lists' storage in and out so that the window keeps using the same
 * RangeState.
 */
#include "colours/gui/RangeColours.h"

#include <QCoreApplication>
#include <QDir>

#include "colours/RangeSources.h"
#include "colours/TypedColour.h"
#include "colours/gui/ThreadColoursDialog.h"
#include "match/Search.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"

namespace huefinder {
namespace {

QString Caption() { return QCoreApplication::translate("TRangeColours", "Thread Colours"); }
// ListedThreads returns a reference, so the empty list has to outlive the call.
const DynamicArray<DMCColourData> NoThreads;

}  // namespace

// The range as listed, kept aside once a colour of the user's is applied. The members must stay in
// this order: the tables are built from the two lists, which have to be initialised first.
struct TRangeColours::Listed {
  Listed(DynamicArray<DMCColourData> &&threads, DynamicArray<DMCColourData> &&blends)
      : Threads(std::move(threads)), Blends(std::move(blends)), Tables(Threads, Blends) {}
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
  UserColourTables Tables;  // of the two above, which never move
};

TRangeColours::TRangeColours(const QString &folder) : store_(folder) {}

// Defined here, where Listed is complete, as the unique pointer needs the full type to delete it.
TRangeColours::~TRangeColours() = default;

// The state passed in must outlive its use here, as its address is kept. Returns false when the
// saved colours could not be read; a range without a key has none to read and counts as a success.
bool TRangeColours::RangeLoaded(RangeState &lists) {
  lists_ = &lists;
  // Without a valid current range the key stays empty, and nothing is loaded or applied.
  const bool known = lists.CurrentRange >= 0 &&
                     static_cast<std::size_t>(lists.CurrentRange) < lists.RangeFiles.size();
  key_ = known ? FileKeyOf(lists, static_cast<std::size_t>(lists.CurrentRange)) : std::string();
  // The lists in `lists` are the new range's as listed.
  listed_.reset();
  effective_ = EffectiveLists();
  colours_ = UserColours(lists.Threads);
  failure_.clear();
  if (key_.empty()) return true;
  const bool read = Reread();
  Apply();
  return read;
}

// Replaces the colours in memory with those on disk, and the failure text with that of this
// attempt; the lists are not changed.
bool TRangeColours::Reread() {
  LoadedColours loaded = store_.Load(key_, ListedThreads());
  colours_ = std::move(loaded.Colours);
  failure_ = loaded.Failure;
  return loaded.Ok();
}

// Once Listed exists, the window's own list holds the user's colours, so the listed ones must come
// from the copy set aside.
const DynamicArray<DMCColourData> &TRangeColours::ListedThreads() const {
  if (listed_) return listed_->Threads;
  return lists_ ? lists_->Threads : NoThreads;
}

std::int32_t TRangeColours::UserColoured() const { return listed_ ? effective_.UserColoured : 0; }

// The marks are empty until colours have been applied, so an index is tested against their size
// and is unmarked when outside it.
bool TRangeColours::ThreadMarked(std::int32_t thread) const {
  return thread >= 0 && static_cast<std::size_t>(thread) < effective_.ThreadMarks.size() &&
         effective_.ThreadMarks[static_cast<std::size_t>(thread)] != 0;
}

bool TRangeColours::BlendMarked(std::int32_t blend) const {
  return blend >= 0 && static_cast<std::size_t>(blend) < effective_.BlendMarks.size() &&
         effective_.BlendMarks[static_cast<std::size_t>(blend)] != 0;
}

void TRangeColours::Apply() {
  if (!lists_) return;
  RangeState &lists = *lists_;
  // Once the tables exist this no longer returns early: with the last colour taken away, the run
  // below is what restores the listed colours.
  if (!listed_) {
    // Nothing to change until a thread has a colour of the user's; the tables
    // are made then, once for the range.
    if (colours_.Count() == 0) return;
    listed_ = std::make_unique<Listed>(std::move(lists.Threads), std::move(lists.Blends));
  }
  // The window's lists become the storage of the new ones.
  effective_.Threads = std::move(lists.Threads);
  effective_.Blends = std::move(lists.Blends);
  // Computed from the listed colours, not from those shown, so repeated changes do not build up on
  // each other.
  listed_->Tables.ApplyInto(colours_.PerThread(), effective_);
  lists.Threads = std::move(effective_.Threads);
  lists.Blends = std::move(effective_.Blends);
  // The lists now belong to the window; the marks and the count stay here for the queries above.
  effective_.Threads.clear();
  effective_.Blends.clear();
}

// Returns whether a thread's colour changed. The callback runs just before the lists are altered,
// while they still hold the old colours, and is skipped when nothing changes.
bool TRangeColours::Replace(UserColours colours, const std::function<void()> &beforeChange) {
  // Compared before the move below empties the argument.
  const bool changes = colours.PerThread() != colours_.PerThread();
  colours_ = std::move(colours);
  if (!changes) return false;
  if (beforeChange) beforeChange();
  Apply();
  return true;
}

// Returns the colours last saved, or those read from disk if the dialog is left without saving.
// The member is put back to the colours on show, so that a later Replace with the result can see
// what differs.
UserColours TRangeColours::Edit(QWidget *parent, const QString &listTitle, ColourValue entered,
                                const std::string &programDir, TransferFolder folder) {
  // The colours shown now, to compare the file's with.
  UserColours shown = colours_;
  QString notice;
  // Read again first, as the file may have changed since the range was loaded.
  const bool readable = key_.empty() || Reread();
  if (!readable) {
    notice = QCoreApplication::translate(
                 "TRangeColours",
                 "%1 The list below starts with no colours of yours; OK replaces that file.")
                 .arg(failure_);
    ShowMessageBox(parent, MessageSeverity::Error, notice, Caption());
  }
  // What the dialog's changes are counted against.
  const UserColours before = colours_;
  UserColours result = colours_;
  colours_ = std::move(shown);
  const auto save = [&](QWidget *dialog, const UserColours &edited) {
    QString reason;
    UserColours saved;
    // Sends the changes made in the dialog and not the whole set, so the store can merge them with
    // the file. After a failed read it is told to replace the file instead, as the notice
    // announced.
    if (!store_.SaveChanges(key_, ListedThreads(), ColourChangesBetween(before, edited), !readable,
                            &saved, &reason)) {
      ShowMessageBox(dialog, MessageSeverity::Error,
                     QCoreApplication::translate("TRangeColours",
                                                 "Your colours could not be saved to %1: %2. The "
                                                 "file was left as it was.")
                         .arg(QDir::toNativeSeparators(FilePath()), reason),
                     Caption());
      return false;
    }
    failure_.clear();
    // What the store reports as saved, which may differ from what was edited.
    result = std::move(saved);
    return true;
  };
  TThreadColoursDialog dialog(listTitle, ListedThreads(), result, entered,
                              ReadRangeSource(programDir, key_), notice, save, std::move(folder),
                              parent);
  dialog.exec();
  return result;
}

QString TRangeColours::SwatchHint(std::int32_t thread) const {
  if (!lists_ || thread < 0 || static_cast<std::size_t>(thread) >= lists_->Threads.size())
    return QString();
  QString hint = QStringFromCp1252(ThreadHint(lists_->Threads[static_cast<std::size_t>(thread)]));
  // The hint already gives the thread as shown, so a marked one also names the colour its range
  // lists.
  if (ThreadMarked(thread) && static_cast<std::size_t>(thread) < ListedThreads().size()) {
    hint = QCoreApplication::translate("TRangeColours", "%1 (your colour; listed %2)")
               .arg(hint, QString::fromStdString(
                              RgbText(ListedThreads()[static_cast<std::size_t>(thread)].Colour)));
  }
  return hint;
}

QString UserColouredText(std::int32_t count) {
  return CountText("TRangeColours", "%n threads use your colours", "%n thread uses your colours",
                   count);
}

}  // namespace huefinder
