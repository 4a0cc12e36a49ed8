/*
 * Ties the list file of the range on show to the search among owned threads and to the dialog that
 * edits it. RangeLoaded comes first: it sets the key and the thread list, then Reread fills
 * matcher_ from the file. Edit reads the file again, lets the dialog save through a callback, and
 * hands matcher_ what was stored. A failed read leaves its message in failure_, which
 * NoneOwnedHint shows until a read or save succeeds or another range is loaded.
 */
#include "owned/gui/OwnedThreads.h"

#include <set>

#include <QCoreApplication>
#include <QDir>

#include "data/ListFiles.h"
#include "owned/gui/OwnedThreadsDialog.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"

namespace huefinder {

namespace {

// A function and not a constant, so the translation is looked up at each use and not before a
// translator is installed.
QString Caption() { return QCoreApplication::translate("OwnedThreads", "My Threads"); }
const DynamicArray<DMCColourData> NoThreads;

}  // namespace

TOwnedThreads::TOwnedThreads(const QString &folder) : store_(folder) {}

bool TOwnedThreads::RangeLoaded(const RangeState &lists) {
  // The sign is tested before the cast, so a negative range counts as none loaded and gives an
  // empty key.
  const bool known = lists.CurrentRange >= 0 &&
                     static_cast<std::size_t>(lists.CurrentRange) < lists.RangeFiles.size();
  key_ = known ? FileKeyOf(lists, static_cast<std::size_t>(lists.CurrentRange)) : std::string();
  // Only the address is kept, here and in matcher_, so the lists must stay in place until the next
  // RangeLoaded.
  threads_ = &lists.Threads;
  // Reset comes before Reread, because SetOwned matches the numbers against the threads matcher_
  // holds at that time.
  matcher_.Reset(lists.Threads, lists.Blends);
  failure_.clear();
  // No range loaded: nothing to own.
  return key_.empty() || Reread();
}

bool TOwnedThreads::Reread() {
  const NumbersFile file = store_.Load(key_);
  if (file.Status == NumbersFile::State::Failed) {
    failure_ =
        QCoreApplication::translate(
            "OwnedThreads", "The list of threads you own in this range (%1) could not be read: %2.")
            .arg(QDir::toNativeSeparators(ListPath()),
                 CoreText("RegularFile", file.Reason, QString::fromLocal8Bit(file.Reason.c_str())));
    // Nothing counts as owned after a failed read; otherwise the numbers of an earlier read would
    // stay in force beside the error message.
    matcher_.SetOwned({});
    return false;
  }
  failure_.clear();
  matcher_.SetOwned({file.Numbers.begin(), file.Numbers.end()});
  return true;
}

// A failed read also leaves nothing owned, so its message is tested before the general hint, which
// would wrongly tell the user to start checking threads.
QString TOwnedThreads::NoneOwnedHint() const {
  if (AnyOwned()) return QString();
  if (!failure_.isEmpty()) return failure_;
  return QCoreApplication::translate(
      "OwnedThreads", "You own no thread of this range yet: check yours in Edit > My Threads…");
}

bool TOwnedThreads::Edit(QWidget *parent, const QString &listTitle, TransferFolder folder) {
  QString notice;
  // The dialog starts from the file as it is now. The outcome is kept because it later decides
  // whether saving may replace an unreadable file.
  const bool readable = Reread();
  if (!readable) {
    notice = QCoreApplication::translate("OwnedThreads",
                                         "%1 The list below starts empty; OK replaces that file.")
                 .arg(failure_);
    ShowMessageBox(parent, MessageSeverity::Error, notice, Caption());
  }
  const DynamicArray<DMCColourData> &threads = threads_ ? *threads_ : NoThreads;
  // The threads owned as the dialog opens: what its checks and unchecks are
  // counted against. Entries of no thread are the file's, and stay in it.
  const std::set<std::string> &read = matcher_.OwnedNumbers();
  // A copy, since save replaces the set that `read` refers to.
  const std::vector<std::string> before =
      MatchThreadNumbers({read.begin(), read.end()}, threads).Known;
  // Passes on differences, not the whole list. If 310 and 321 were owned and 321 and 498 are now
  // checked, 498 is added and 310 taken out, while a number another window added meanwhile stays.
  // On failure it returns false and matcher_ keeps its state.
  const auto save = [&](QWidget *dialog, const std::vector<std::string> &checked) {
    std::vector<std::string> saved;
    QString reason;
    if (!store_.SaveChanges(key_, threads, ChangesBetween(before, checked), !readable, &saved,
                            &reason)) {
      ShowMessageBox(dialog, MessageSeverity::Error,
                     QCoreApplication::translate("OwnedThreads",
                                                 "The list of threads you own could not be saved "
                                                 "to %1: %2. The file was left as it was.")
                         .arg(QDir::toNativeSeparators(ListPath()), reason),
                     Caption());
      return false;
    }
    failure_.clear();
    // The stored numbers can be more than the checked ones, so they are what the search has to
    // use.
    matcher_.SetOwned({saved.begin(), saved.end()});
    return true;
  };
  TOwnedThreadsDialog dialog(listTitle, threads, matcher_.Flags(), notice, save, std::move(folder),
                             parent);
  // exec() returns only when the dialog closes, so the locals that save captured by reference are
  // alive whenever it is called.
  return dialog.exec() == QDialog::Accepted;
}

// Each form is a whole text for translation, not a common part with an ending, so a language can
// place the words in its own order.
QString NearestThreadHeading(std::string_view listTitle, bool restricted) {
  const QString title = QStringFromCp1252(listTitle);
  return restricted
             ? QCoreApplication::translate("OwnedThreads", "Nearest %1 Colour I Own").arg(title)
             : QCoreApplication::translate("OwnedThreads", "Nearest %1 Colour").arg(title);
}

// The space at the end of the second text is part of the key its translation is found by; without
// it, a translation made for this text would no longer match.
QString BlendsHeading(bool restricted) {
  return restricted ? QCoreApplication::translate(
                          "OwnedThreads", "Blends of Threads I Own. Nearer top = less error.")
                    : QCoreApplication::translate(
                          "OwnedThreads", "Closest Blended Colours. Nearer top = less error. ");
}

}  // namespace huefinder
