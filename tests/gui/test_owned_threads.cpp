// Threads I own in the window: Edit > My Threads and its dialog, Edit > Only
// Threads I Own and what it does to the results and headings, the lists kept
// per range in the user's data directory, and the choice kept between runs.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "OwnedNumberCases.h"
#include "app/UserPreferences.h"
#include "core/FullDisk.h"
#include "data/ListFiles.h"
#include "data/Settings.h"
#include "owned/gui/OwnedStore.h"
#include "owned/gui/OwnedThreadsDialog.h"
#include "qt/Convert.h"

using namespace guitest;
using huefinder::EntryMode;
using huefinder::TOwnedStore;
using huefinder::TOwnedThreadsDialog;
using huefinder::TThreadPickerForm;

namespace {

// The fixture's first range, four threads: 310 Black, 321 Red, 3865 Winter
// White, 796 Royal Blue Dark.
const char *const Range = "search";
const std::string Stem = "DMCCottonFloss";

QString OwnedPath(const std::string &stem = Stem) { return TOwnedStore().PathFor(stem); }

// Forgets every owned list when made and again when it goes.
class ClearedOwned {
 public:
  ClearedOwned() { Clear(); }
  ~ClearedOwned() { Clear(); }
  ClearedOwned(const ClearedOwned &) = delete;
  ClearedOwned &operator=(const ClearedOwned &) = delete;

 private:
  static void Clear() { QDir(TOwnedStore().Folder()).removeRecursively(); }
};

bool WriteOwned(const QByteArray &bytes, const std::string &stem = Stem) {
  QDir().mkpath(TOwnedStore().Folder());
  return WriteBytes(OwnedPath(stem), bytes);
}

QByteArray ReadOwned(const std::string &stem = Stem) {
  QFile file(OwnedPath(stem));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction *Item(const TThreadPickerForm &w, const char *name) { return Find<QAction>(w, name); }

QStringList Lines(const TThreadPickerForm &w) {
  QStringList lines;
  const auto *list = Find<QListWidget>(w, "TweedPallette");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

QTreeWidget *ThreadList(TOwnedThreadsDialog &dialog) {
  return Find<QTreeWidget>(dialog, "OwnedList");
}

// The line of a thread number in the dialog.
QTreeWidgetItem *LineOf(TOwnedThreadsDialog &dialog, const QString &number) {
  QTreeWidget *list = ThreadList(dialog);
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    if (list->topLevelItem(row)->text(1) == number) return list->topLevelItem(row);
  qFatal("no line for %s", qPrintable(number));
}

void Check(TOwnedThreadsDialog &dialog, const QStringList &numbers) {
  for (const QString &number : numbers) LineOf(dialog, number)->setCheckState(0, Qt::Checked);
}

QStringList Checked(const TOwnedThreadsDialog &dialog) {
  QStringList numbers;
  for (const std::string &n : dialog.CheckedNumbers()) numbers << QString::fromStdString(n);
  return numbers;
}

void Press(TOwnedThreadsDialog &dialog, QDialogButtonBox::StandardButton button) {
  Find<QDialogButtonBox>(dialog, "OwnedButtons")->button(button)->click();
}

// Opens My Threads and runs `act` on the dialog from within it; `act` ends it.
void WithMyThreads(TThreadPickerForm &w, const std::function<void(TOwnedThreadsDialog &)> &act) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<TOwnedThreadsDialog *>(QApplication::activeModalWidget());
    if (!dialog) qFatal("My Threads showed no dialog");
    ran = true;
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  Item(w, "MyThreads1")->trigger();
  QVERIFY(ran);
}

void Own(TThreadPickerForm &w, const QStringList &numbers) {
  WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
    Check(d, numbers);
    Press(d, QDialogButtonBox::Ok);
  });
}

const QString PlainBlendsHeading =
    QStringLiteral("Closest Blended Colours. Nearer top = less error. ");

void Uncheck(TOwnedThreadsDialog &dialog, const QStringList &numbers) {
  for (const QString &number : numbers) LineOf(dialog, number)->setCheckState(0, Qt::Unchecked);
}

QStringList Words(const char *numbers) {
  return QString::fromLatin1(numbers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Little address space beyond what the process holds now, while this lives:
// a reader that takes an endless file to its end fails soon instead of
// taking the machine's memory.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    ::getrlimit(RLIMIT_AS, &before_);
    struct rlimit small = before_;
    small.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                     (rlim_t{128} << 20);
    ::setrlimit(RLIMIT_AS, &small);
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &before_); }
  AddressSpaceLimit(const AddressSpaceLimit &) = delete;
  AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

 private:
  struct rlimit before_ {};
};

const huefinder::tests::OwnedNumberCase &OwnedCase(int index) {
  return huefinder::tests::OwnedNumberCases()[static_cast<std::size_t>(index)];
}

QString OwnedCaseDir() { return QString::fromStdString(huefinder::tests::OwnedCaseDir()); }

// The threads of a fixture range, as the window loads them.
huefinder::DynamicArray<huefinder::DMCColourData> RangeThreads(const QString &dir) {
  huefinder::RangeState lists;
  huefinder::DeclareRanges(dir.toStdString(), lists);
  huefinder::LoadRangeLists(lists);
  return lists.Threads;
}

// A Windows-1252 list larger than its UTF-8 form may be (4 MiB): 3.5 MB,
// most of it accented.
QByteArray LargeWindows1252List() {
  QByteArray list;
  for (int i = 0; list.size() < 3'500'000; ++i)
    list += QByteArray(12, '\xE9') + QByteArray::number(i) + '\n';
  return list;
}

}  // namespace

class OwnedThreadsTest : public QObject {
  Q_OBJECT

 private slots:
  void checkedThreadsRestrictTheNearestThreadAndTheBlends() {
    ClearedSettings settings;
    ClearedOwned owned;
    TThreadPickerForm w(FixtureDir(Range));
    EnterComponents(w, "60", "60", "60");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Lines(w).size(), 4);

    Own(w, {QStringLiteral("310"), QStringLiteral("321")});
    QCOMPARE(ReadOwned(), QByteArray("310\n321\n"));
    // Owning alone changes nothing until the results are restricted.
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QVERIFY(Item(w, "OnlyOwnedThreads")->isEnabled());

    Item(w, "OnlyOwnedThreads")->trigger();
    QVERIFY(w.Restricted());
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("310"));
    QCOMPARE(Lines(w), QStringList{QStringLiteral("310321")});
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("310 + 321"));
    // The colour searched for stays the one entered.
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:60 G:60 B:60"));
    // By perceived difference as well.
    Item(w, "MatchByPerceived")->trigger();
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("310"));
    QCOMPARE(Lines(w), QStringList{QStringLiteral("310321")});
    Item(w, "MatchByRGB")->trigger();

    Item(w, "OnlyOwnedThreads")->trigger();
    QVERIFY(!w.Restricted());
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Lines(w).size(), 4);
  }

  // 3213865 is "Blend of 321 + 3865 and 3865 + 321 and 321 + 796".
  void onlyTheOwnedCombinationsOfABlendAreShown() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("321\n3865\n"));
    TThreadPickerForm w(FixtureDir(Range));
    EnterComponents(w, "224", "145", "150");
    QCOMPARE(Lines(w).first(), QStringLiteral("3213865"));
    QCOMPARE(Text(w, "Label19"), QStringLiteral("3"));

    Item(w, "OnlyOwnedThreads")->trigger();
    QCOMPARE(Lines(w), QStringList{QStringLiteral("3213865")});
    QCOMPARE(Text(w, "Label19"), QStringLiteral("2"));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 3865"));
    Find<QPushButton>(w, "BitBtn2")->click();
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("3865 + 321"));
    Find<QPushButton>(w, "BitBtn2")->click();
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 3865"));
  }

  void theHeadingsSayWhenTheResultsAreRestricted() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("310\n"));
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Text(w, "Label7"), PlainBlendsHeading);
    Item(w, "OnlyOwnedThreads")->trigger();
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour I Own"));
    QCOMPARE(Text(w, "Label7"),
             QStringLiteral("Blends of Threads I Own. Nearer top = less error."));
    // One owned thread makes no blend.
    QVERIFY(Lines(w).isEmpty());
    QCOMPARE(Text(w, "TweedName"), QStringLiteral("-"));
    Item(w, "OnlyOwnedThreads")->trigger();
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Text(w, "Label7"), PlainBlendsHeading);
  }

  // Thread mode among owned threads: the chosen thread is no alternative to
  // itself, nor is a blend that needs it; with nothing left, nothing is shown.
  void threadModeLeavesTheChosenThreadAndItsBlendsOut_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("chosen");  // line of the chooser
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QStringList>("blends");
    QTest::newRow("only the chosen owned") << QByteArray("310\n") << 0 << "-" << QStringList{};
    QTest::newRow("its number in the blend's")
        << QByteArray("310\n321\n") << 0 << "321" << QStringList{};
    // 3213865 is owned as 321 + 3865 and 321 + 796: kept without 796...
    QTest::newRow("another pair makes the blend")
        << QByteArray("321\n3865\n796\n") << 3 << "321" << QStringList{"3213865"};
    // ...but not when its only owned pair holds 796.
    QTest::newRow("only its own pair makes the blend")
        << QByteArray("321\n796\n") << 3 << "321" << QStringList{};
  }

  void threadModeLeavesTheChosenThreadAndItsBlendsOut() {
    QFETCH(QByteArray, stored);
    QFETCH(int, chosen);
    QFETCH(QString, nearest);
    QFETCH(QStringList, blends);
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned(stored));
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ThreadEntry);
    Item(w, "OnlyOwnedThreads")->trigger();
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    for (int i = 0; i < chosen; ++i) QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentIndex(), chosen);
    for (const char *measure : {"MatchByRGB", "MatchByPerceived"}) {
      Item(w, measure)->trigger();
      QCOMPARE(Text(w, "DMCNumber"), nearest);
      QCOMPARE(Lines(w), blends);
      if (blends.isEmpty()) QCOMPARE(Text(w, "TweedName"), QStringLiteral("-"));
    }
    Item(w, "MatchByRGB")->trigger();
  }

  void withNoOwnedThreadTheItemIsDisabledAndSaysWhy_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("no list") << QByteArray();
    QTest::newRow("empty list") << QByteArray("");
    QTest::newRow("numbers of no thread here") << QByteArray("9999\nB5200\n");
  }
  void withNoOwnedThreadTheItemIsDisabledAndSaysWhy() {
    QFETCH(QByteArray, stored);
    ClearedSettings settings;
    ClearedOwned owned;
    if (!stored.isNull()) QVERIFY(WriteOwned(stored));
    // Chosen in an earlier run: kept, but nothing to restrict to.
    huefinder::TUserPreferences().SetOnlyOwnedThreads(true);
    TThreadPickerForm w(FixtureDir(Range));
    // A colour, not a thread: in thread mode the chosen 310's blends are left out.
    EnterComponents(w, "60", "60", "60");
    QAction *only = Item(w, "OnlyOwnedThreads");
    QVERIFY(!only->isEnabled());
    QVERIFY(!only->isChecked());
    QVERIFY2(only->toolTip().contains(QStringLiteral("My Threads")), qPrintable(only->toolTip()));
    QVERIFY(!w.Restricted());
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Lines(w).size(), 4);

    Own(w, {QStringLiteral("310"), QStringLiteral("321")});
    QVERIFY(only->isEnabled());
    QVERIFY(only->isChecked());
    QVERIFY(w.Restricted());
    QCOMPARE(Lines(w), QStringList{QStringLiteral("310321")});
    // Numbers of no thread of the range stay in the list.
    if (stored.contains("9999")) QCOMPARE(ReadOwned(), QByteArray("310\n321\n9999\nB5200\n"));
  }

  void theChoiceIsKeptForTheNextWindow() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("310\n321\n"));
    {
      TThreadPickerForm w(FixtureDir(Range));
      QVERIFY(!Item(w, "OnlyOwnedThreads")->isChecked());  // off at first
      Item(w, "OnlyOwnedThreads")->trigger();
    }
    {
      TThreadPickerForm w(FixtureDir(Range));
      QVERIFY(Item(w, "OnlyOwnedThreads")->isChecked());
      QVERIFY(w.Restricted());
      QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour I Own"));
      Item(w, "OnlyOwnedThreads")->trigger();
    }
    TThreadPickerForm w(FixtureDir(Range));
    QVERIFY(!Item(w, "OnlyOwnedThreads")->isChecked());
    QVERIFY(!w.Restricted());
  }

  void eachRangeKeepsItsOwnList() {
    ClearedSettings settings;
    ClearedOwned owned;
    TThreadPickerForm w(FixtureDir(Range));
    EnterComponents(w, "60", "60", "60");  // a colour: no thread is left out
    Own(w, {QStringLiteral("310"), QStringLiteral("321")});
    Item(w, "OnlyOwnedThreads")->trigger();

    auto *ranges = Find<QMenu>(w, "Range1");
    emit ranges->aboutToShow();
    ranges->actions().at(3)->trigger();  // No Blends: threads 1 and 2
    QCOMPARE(w.CurrentRange(), 3);
    QVERIFY(!Item(w, "OnlyOwnedThreads")->isEnabled());
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest Plain Colour"));
    Own(w, {QStringLiteral("2")});
    QVERIFY(w.Restricted());
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("2"));

    emit ranges->aboutToShow();
    ranges->actions().at(0)->trigger();
    QVERIFY(w.Restricted());
    QCOMPARE(Lines(w), QStringList{QStringLiteral("310321")});
    QCOMPARE(ReadOwned(), QByteArray("310\n321\n"));
    QCOMPARE(ReadOwned("NoBlends"), QByteArray("2\n"));
  }

  void editsMadeElsewhereCountWhenTheDialogOpens() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("310\n"));
    TThreadPickerForm w(FixtureDir(Range));
    QVERIFY(WriteOwned("321\n796\n"));
    WithMyThreads(w, [](TOwnedThreadsDialog &d) {
      QCOMPARE(Checked(d), (QStringList{QStringLiteral("321"), QStringLiteral("796")}));
      Press(d, QDialogButtonBox::Cancel);
    });
    // The window follows the list as read, Cancel or not; the file is as it was.
    Item(w, "OnlyOwnedThreads")->trigger();
    EnterComponents(w, "0", "0", "0");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(ReadOwned(), QByteArray("321\n796\n"));
  }

  void aListThatCannotBeReadIsReportedAndNotOverwritten() {
    ClearedSettings settings;
    ClearedOwned owned;
    const QByteArray tooLarge(huefinder::MaxNumbersFileBytes + 1, '1');
    QVERIFY(WriteOwned(tooLarge));
    huefinder::TUserPreferences().SetOnlyOwnedThreads(true);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(boxes.Boxes.size(), std::size_t(1));
    QVERIFY2(boxes.Boxes[0].Text.contains(QDir::toNativeSeparators(OwnedPath())),
             qPrintable(boxes.Boxes[0].Text));
    QVERIFY(boxes.Boxes[0].Text.contains(QStringLiteral("too large")));
    QVERIFY(!Item(w, "OnlyOwnedThreads")->isEnabled());
    QVERIFY(Item(w, "OnlyOwnedThreads")->toolTip().contains(QStringLiteral("could not be read")));

    WithMyThreads(w, [](TOwnedThreadsDialog &d) {
      QVERIFY(Checked(d).isEmpty());
      QVERIFY(Find<QLabel>(d, "OwnedNotice")->text().contains(QStringLiteral("OK replaces")));
      Press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(boxes.Boxes.size(), std::size_t(2));
    QCOMPARE(ReadOwned(), tooLarge);
  }

  void importChecksTheNumbersItKnowsAndListsTheOthers() {
    ClearedSettings settings;
    ClearedOwned owned;
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("box.txt"));
    QVERIFY(WriteBytes(list, "# my box\n310, 9999; 321\n5200 ecru\n"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      d.ImportFile(list);
      QCOMPARE(Checked(d), (QStringList{QStringLiteral("310"), QStringLiteral("321")}));
      QCOMPARE(boxes.Boxes.size(), std::size_t(1));
      const QString &text = boxes.Boxes[0].Text;
      QVERIFY2(text.contains(QStringLiteral("9999, 5200, ecru")), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("2 threads")));
      Press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(ReadOwned(), QByteArray("310\n321\n"));
  }

  // The counts of an import in words that agree with them.
  void importCountsInWords_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("one and one") << QByteArray("310\n9999\n") << "1 thread of %1 was checked"
                                 << "1 number names no thread of %1, and was not checked";
    QTest::newRow("two and two") << QByteArray("310 321 9998 9999")
                                 << "2 threads of %1 were checked"
                                 << "2 numbers name no thread of %1, and were not checked";
  }
  void importCountsInWords() {
    QFETCH(QByteArray, list);
    QFETCH(QString, checked);
    QFETCH(QString, unknown);
    ClearedSettings settings;
    ClearedOwned owned;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("box.txt"));
    QVERIFY(WriteBytes(path, list));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      const QString title = d.windowTitle().section(QStringLiteral(" - "), 1);
      d.ImportFile(path);
      QCOMPARE(boxes.Boxes.size(), std::size_t(1));
      const QString &text = boxes.Boxes[0].Text;
      QVERIFY2(text.startsWith(checked.arg(title) + QStringLiteral(" from ")), qPrintable(text));
      QVERIFY2(text.contains(unknown.arg(title)), qPrintable(text));
    });
  }

  void theFilterNarrowsTheLinesThatCheckAllChecks() {
    ClearedSettings settings;
    ClearedOwned owned;
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("out.txt"));
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      auto *filter = Find<QLineEdit>(d, "OwnedFilter");
      // By the beginning of a number, or by a part of a name, ignoring case.
      const struct {
        const char *Typed;
        QStringList Shown;
      } cases[] = {{"3", {"310", "321", "3865"}},
                   {"WHITE", {"3865"}},
                   {"red", {"321"}},
                   {"", {"310", "321", "3865", "796"}}};
      for (const auto &c : cases) {
        filter->setText(QString::fromLatin1(c.Typed));
        QStringList shown;
        QTreeWidget *list = ThreadList(d);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
          if (!list->topLevelItem(row)->isHidden()) shown << list->topLevelItem(row)->text(1);
        QCOMPARE(shown, c.Shown);
      }
      filter->setText(QStringLiteral("3"));
      Find<QPushButton>(d, "CheckAllButton")->click();
      QCOMPARE(Checked(d),
               (QStringList{QStringLiteral("310"), QStringLiteral("321"), QStringLiteral("3865")}));
      filter->setText(QStringLiteral("38"));
      Find<QPushButton>(d, "UncheckAllButton")->click();
      QCOMPARE(Checked(d), (QStringList{QStringLiteral("310"), QStringLiteral("321")}));
      QCOMPARE(Text(d, "OwnedCount"), QStringLiteral("2 of 4 threads checked"));
      QVERIFY(d.ExportFile(exported));
      Press(d, QDialogButtonBox::Cancel);
    });
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("310\n321\n"));
    QVERIFY(!QFile::exists(OwnedPath()));  // Cancel saved nothing
  }

  // A full disk while saving or exporting: a box with the reason, the old file
  // as it was, and the dialog still open with its checks.
  void aSaveThatFailsKeepsTheOldFileAndTheDialog() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("796\n"));
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("box.txt"));
    QVERIFY(WriteBytes(exported, "old export\n"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      Check(d, {QStringLiteral("310"), QStringLiteral("321")});
      {
        const huefinder::tests::FileSizeLimit full(6);
        Press(d, QDialogButtonBox::Ok);
      }
      QVERIFY(d.isVisible());
      QCOMPARE(Checked(d), Words("310 321 796"));
      QCOMPARE(boxes.Boxes.size(), std::size_t(1));
      QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("File too large")),
               qPrintable(boxes.Boxes[0].Text));
      QCOMPARE(ReadOwned(), QByteArray("796\n"));
      {
        const huefinder::tests::FileSizeLimit full(4);
        QVERIFY(!d.ExportFile(exported));
      }
      QCOMPARE(boxes.Boxes.size(), std::size_t(2));
      QVERIFY2(boxes.Boxes[1].Text.contains(QStringLiteral("File too large")),
               qPrintable(boxes.Boxes[1].Text));
      // With room again, OK saves.
      Press(d, QDialogButtonBox::Ok);
      QVERIFY(!d.isVisible());
    });
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old export\n"));
    QCOMPARE(ReadOwned(), QByteArray("796\n310\n321\n"));
  }

  // Two windows, each with My Threads open on the same list: the second saves
  // first, and the first then saves its own checks and unchecks on top.
  void twoWindowsKeepEachOthersChanges() {
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned("310\n321\n"));
    TThreadPickerForm first(FixtureDir(Range));
    TThreadPickerForm second(FixtureDir(Range));
    WithMyThreads(first, [&](TOwnedThreadsDialog &mine) {
      WithMyThreads(second, [&](TOwnedThreadsDialog &other) {
        Uncheck(other, {QStringLiteral("310")});
        Check(other, {QStringLiteral("796")});
        Press(other, QDialogButtonBox::Ok);
      });
      QCOMPARE(ReadOwned(), QByteArray("321\n796\n"));
      Uncheck(mine, {QStringLiteral("321")});
      Check(mine, {QStringLiteral("3865")});
      Press(mine, QDialogButtonBox::Ok);
      QVERIFY(!mine.isVisible());
    });
    // 310 and 321 went, 796 and 3865 came, whichever window made the change.
    QCOMPARE(ReadOwned(), QByteArray("796\n3865\n"));
    WithMyThreads(second, [](TOwnedThreadsDialog &d) { QCOMPARE(Checked(d), Words("3865 796")); });
    Item(first, "OnlyOwnedThreads")->trigger();
    EnterComponents(first, "0", "0", "0");
    QCOMPARE(Text(first, "DMCNumber"), QStringLiteral("796"));
  }

  // A save adds lines for the threads newly checked and takes out those of the
  // threads unchecked; every other byte stays, entries of no thread included.
  void aSaveChangesOnlyTheLinesItMust_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("uncheck");
    QTest::addColumn<QByteArray>("after");
    const QByteArray foreign =
        "\xE2\x9C\x93 310?\n\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0\n"  // "✓ 310?", "Ёлка"
        "\xD0\x82\xD0\xBB\xD0\xBA\xD0\xB0\n";                    // "Ђлка"
    QTest::newRow("entries outside Windows-1252") << foreign + "321\n"
                                                  << "796"
                                                  << "" << foreign + "321\n796\n";
    QTest::newRow("owned entries as written")
        << QByteArray("# my box\n 310 \n321, 796;3865\n") << ""
        << "796" << QByteArray("# my box\n 310 \n321, 3865\n");
    QTest::newRow("Windows-1252 and CR LF") << QByteArray("Caf\xE9\r\n310\r\n") << "321"
                                            << "" << QByteArray("Caf\xE9\r\n310\r\n321\r\n");
    QTest::newRow("UTF-16") << QByteArray(
                                   "\xFF\xFE"
                                   "3\0"
                                   "1\0"
                                   "0\0"
                                   "\n\0",
                                   10)
                            << "796"
                            << "310"
                            << QByteArray(
                                   "\xFF\xFE"
                                   "7\0"
                                   "9\0"
                                   "6\0"
                                   "\n\0",
                                   10);
  }
  void aSaveChangesOnlyTheLinesItMust() {
    QFETCH(QByteArray, before);
    QFETCH(QString, check);
    QFETCH(QString, uncheck);
    QFETCH(QByteArray, after);
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned(before));
    TThreadPickerForm w(FixtureDir(Range));
    Own(w, {});  // OK unchanged: the file stays as it is
    QCOMPARE(ReadOwned(), before);
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      Check(d, check.split(QLatin1Char(' '), Qt::SkipEmptyParts));
      Uncheck(d, uncheck.split(QLatin1Char(' '), Qt::SkipEmptyParts));
      Press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(ReadOwned(), after);
  }

  // A list of Windows-1252 near the size limit stays Windows-1252: saved as
  // UTF-8 it would be too large to read.
  void aLargeWindows1252ListStaysReadable() {
    ClearedSettings settings;
    ClearedOwned owned;
    const QByteArray large = LargeWindows1252List();
    QVERIFY(WriteOwned("310\n" + large));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    Own(w, {QStringLiteral("321")});
    QCOMPARE(ReadOwned(), "310\n321\n" + large);
    WithMyThreads(w, [](TOwnedThreadsDialog &d) { QCOMPARE(Checked(d), Words("310 321")); });
    QCOMPARE(boxes.Boxes.size(), std::size_t(0));
  }

  // A list the program could not read again is never written.
  void aListTooLargeToReadIsNotSaved() {
    ClearedSettings settings;
    ClearedOwned owned;
    const QByteArray nearLimit = QByteArray(huefinder::MaxNumbersFileBytes - 3, '\xE9') + '\n';
    QVERIFY(WriteOwned(nearLimit));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      Check(d, {QStringLiteral("310")});
      Press(d, QDialogButtonBox::Ok);
      QVERIFY(d.isVisible());
      QCOMPARE(Checked(d), Words("310"));
    });
    QCOMPARE(boxes.Boxes.size(), std::size_t(1));
    QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("too large")),
             qPrintable(boxes.Boxes[0].Text));
    QCOMPARE(ReadOwned(), nearLimit);
  }

  // The window owns the threads a list names by the rule of an import and of
  // huefinder-match --owned: its searches come from them, and My Threads
  // shows them checked.
  void theWindowOwnsWhatTheListNames_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < huefinder::tests::OwnedNumberCases().size(); ++i)
      QTest::newRow(huefinder::tests::OwnedNumberCases()[i].Name) << static_cast<int>(i);
  }
  void theWindowOwnsWhatTheListNames() {
    QFETCH(int, index);
    const huefinder::tests::OwnedNumberCase &c = OwnedCase(index);
    ClearedSettings settings;
    ClearedOwned owned;
    QVERIFY(WriteOwned(QByteArray::fromStdString(c.List)));
    TThreadPickerForm w(OwnedCaseDir());
    QCOMPARE(Item(w, "OnlyOwnedThreads")->isEnabled(), !c.Owned.empty());
    if (!c.Owned.empty()) {
      Item(w, "OnlyOwnedThreads")->trigger();
      QVERIFY(w.Restricted());
      // Every owned thread is its own nearest; any other colour finds an owned one.
      QSet<QString> nearest;
      for (const huefinder::DMCColourData &thread : RangeThreads(OwnedCaseDir())) {
        EnterComponents(w, QByteArray::number(thread.Red).constData(),
                        QByteArray::number(thread.Green).constData(),
                        QByteArray::number(thread.Blue).constData());
        nearest << Text(w, "DMCNumber");
      }
      QSet<QString> expected;
      for (const std::string &number : c.Owned) expected << huefinder::QStringFromCp1252(number);
      QCOMPARE(nearest, expected);
    }
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) { QCOMPARE(d.CheckedNumbers(), c.Owned); });
  }

  // Import checks the same threads, and lists the numbers of none.
  void importChecksWhatTheListNames_data() { theWindowOwnsWhatTheListNames_data(); }
  void importChecksWhatTheListNames() {
    QFETCH(int, index);
    const huefinder::tests::OwnedNumberCase &c = OwnedCase(index);
    ClearedSettings settings;
    ClearedOwned owned;
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("box.txt"));
    QVERIFY(WriteBytes(list, QByteArray::fromStdString(c.List)));
    BoxRecorder boxes;
    TThreadPickerForm w(OwnedCaseDir());
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      d.ImportFile(list);
      QCOMPARE(d.CheckedNumbers(), c.Owned);
    });
    QCOMPARE(boxes.Boxes.size(), std::size_t(c.Unknown.empty() ? 0 : 1));
    for (const std::string &number : c.Unknown)
      QVERIFY2(boxes.Boxes[0].Text.contains(huefinder::QStringFromCp1252(number)),
               qPrintable(boxes.Boxes[0].Text));
  }

  // A chosen line's swatch shows its thread's colour, not tinted by the
  // selection.
  void theChosenLinesSwatchKeepsItsColour() {
    ClearedSettings settings;
    ClearedOwned owned;
    TThreadPickerForm w(FixtureDir(Range));
    WithMyThreads(w, [](TOwnedThreadsDialog &d) {
      QTreeWidget *list = ThreadList(d);
      QTreeWidgetItem *red = nullptr;
      for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(1) == QStringLiteral("321"))
          red = list->topLevelItem(row);
      QVERIFY(red);
      list->setCurrentItem(red);
      QVERIFY(red->isSelected());
      const QImage selected =
          red->icon(1).pixmap(list->iconSize(), d.devicePixelRatioF(), QIcon::Selected).toImage();
      const qreal ratio = selected.devicePixelRatio();
      QCOMPARE(selected.pixelColor(QPoint(qRound(7 * ratio), qRound(7 * ratio))),
               QColor(199, 43, 59));
    });
  }

  // A file that never ends, or claims no size and holds more than memory:
  // a box that says why in words, never an exception's text.
  // (Address space is bounded while it runs, so that a reading without a
  // limit fails here, not the machine.)
  void importOfAnEndlessFileSaysWhy() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's shadow takes more address space than the bound");
#endif
    ClearedSettings settings;
    ClearedOwned owned;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    const QStringList files = {QStringLiteral("/proc/self/pagemap"), QStringLiteral("/dev/zero")};
    WithMyThreads(w, [&](TOwnedThreadsDialog &d) {
      for (const QString &file : files) {
        const AddressSpaceLimit bounded;
        d.ImportFile(file);
      }
      QVERIFY(Checked(d).isEmpty());
    });
    QCOMPARE(boxes.Boxes.size(), std::size_t(files.size()));
    for (std::size_t i = 0; i < boxes.Boxes.size(); ++i) {
      const QString &text = boxes.Boxes[i].Text;
      QVERIFY2(text.startsWith(files[static_cast<int>(i)] + QStringLiteral(" could not be read: ")),
               qPrintable(text));
      QVERIFY2(!text.contains(QStringLiteral("std::")) && !text.contains(QStringLiteral("alloc")),
               qPrintable(text));
    }
    // Counted as read: /proc's file claims to be empty.
    QVERIFY2(boxes.Boxes[0].Text.contains(
                 QStringLiteral("it is too large for a list of thread numbers")),
             qPrintable(boxes.Boxes[0].Text));
  }
};

QTEST_MAIN(OwnedThreadsTest)
#include "test_owned_threads.moc"
