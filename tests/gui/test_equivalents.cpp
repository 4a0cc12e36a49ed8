// Edit > Equivalents: the nearest thread of every range beside the main
// window, following each search, with the user's colours and owned threads of
// each range; a double click switches range, Copy puts the table on the
// clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "app/UserPreferences.h"
#include "colours/gui/ColourStore.h"
#include "colours/gui/EquivalentsWindow.h"
#include "owned/gui/OwnedStore.h"

using namespace guitest;
using huefinder::TEquivalentsWindow;
using huefinder::TThreadPickerForm;

namespace {

// Four ranges: DMC (310 Black, 321 Red, 3865 Winter White, 796 Royal Blue
// Dark), DMC Monochrome and Anchor without files, and No Blends (1 Pale Grey
// 200,200,200; 2 Dark Grey 60,60,60).
const char *const Range = "search";

class ClearedData {
 public:
  ClearedData() { Clear(); }
  ~ClearedData() { Clear(); }
  ClearedData(const ClearedData &) = delete;
  ClearedData &operator=(const ClearedData &) = delete;

  static bool Write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    return WriteBytes(path, bytes);
  }

 private:
  static void Clear() {
    QDir(huefinder::TUserColourStore().Folder()).removeRecursively();
    QDir(huefinder::TOwnedStore().Folder()).removeRecursively();
  }
};

QString ColoursOf(const char *stem) { return huefinder::TUserColourStore().PathFor(stem); }

TEquivalentsWindow *OpenEquivalents(TThreadPickerForm &w) {
  Find<QAction>(w, "Equivalents1")->trigger();
  auto *window = w.findChild<TEquivalentsWindow *>(QStringLiteral("EquivalentsWindow"));
  if (!window) qFatal("Equivalents showed no window");
  return window;
}

QTreeWidget *List(TEquivalentsWindow *window) {
  return Find<QTreeWidget>(*window, "EquivalentsList");
}

// Each line's range and number.
QStringList Shown(TEquivalentsWindow *window) {
  QStringList lines;
  QTreeWidget *list = List(window);
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    lines << list->topLevelItem(row)->text(0) + QLatin1Char(':') + list->topLevelItem(row)->text(1);
  return lines;
}

// As the window system gives a double click: a click, then the double click.
void DoubleClick(QTreeWidget *list, int row) {
  const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class EquivalentsTest : public QObject {
  Q_OBJECT

 private slots:
  void aLineARangeThatFollowsEverySearch() {
    ClearedSettings settings;
    ClearedData data;
    TThreadPickerForm w(FixtureDir(Range));
    w.show();
    EnterComponents(w, "200", "200", "200");
    TEquivalentsWindow *window = OpenEquivalents(w);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(Shown(window),
             (QStringList{QStringLiteral("DMC Cotton Floss:3865"),
                          QStringLiteral("DMC Monochrome Floss:-"),
                          QStringLiteral("Anchor Floss:-"), QStringLiteral("No Blends:1")}));
    QCOMPARE(List(window)->headerItem()->text(3), QStringLiteral("Error RMS"));
    // The main window stays usable: each search is followed.
    EnterComponents(w, "60", "60", "60");
    QCOMPARE(Shown(window).first(), QStringLiteral("DMC Cotton Floss:796"));
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:2"));
    QCOMPARE(List(window)->topLevelItem(3)->text(3), QStringLiteral("0"));
    Find<QAction>(w, "MatchByPerceived")->trigger();
    QCOMPARE(List(window)->headerItem()->text(3), QStringLiteral("\u0394E 2000"));
    QCOMPARE(List(window)->topLevelItem(3)->text(3), QStringLiteral("0.0"));
    // A range that cannot be read says why.
    QVERIFY(List(window)->topLevelItem(1)->toolTip(0).contains(
        QStringLiteral("DMCMonochromeFloss.csv")));
    // Closed, it is left alone until opened again.
    window->close();
    EnterComponents(w, "200", "200", "200");
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:2"));
    QCOMPARE(OpenEquivalents(w), window);
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:1"));
  }

  // The thread mode's chosen thread: its own range shows the nearest other one.
  void theChosenThreadIsLeftOutOfItsRange() {
    ClearedSettings settings;
    ClearedData data;
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(w.ActiveEntryMode(), huefinder::EntryMode::ThreadEntry);
    auto *combo = Find<QComboBox>(w, "ComboBox1");
    combo->setCurrentIndex(0);  // 310 Black
    emit combo->activated(0);
    TEquivalentsWindow *window = OpenEquivalents(w);
    QCOMPARE(Shown(window).first(), QStringLiteral("DMC Cotton Floss:796"));
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:2"));
  }

  // Each range's colours of the user's and, with Only Threads I Own, its owned
  // threads; a file changed since is read again.
  void eachRangeUsesItsColoursAndOwnedThreads() {
    ClearedSettings settings;
    ClearedData data;
    QVERIFY(ClearedData::Write(ColoursOf("NoBlends"), "number,R,G,B\n2,200,0,0\n"));
    TThreadPickerForm w(FixtureDir(Range));
    EnterComponents(w, "200", "0", "0");
    TEquivalentsWindow *window = OpenEquivalents(w);
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:2"));
    QVERIFY(List(window)->topLevelItem(3)->toolTip(1).endsWith(QStringLiteral("(your colour)")));
    QCOMPARE(Shown(window).first(), QStringLiteral("DMC Cotton Floss:321"));

    QVERIFY(ClearedData::Write(ColoursOf("NoBlends"), "number,R,G,B\n1,200,0,0\n2,0,0,0\n"));
    EnterComponents(w, "201", "0", "0");
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:1"));

    QVERIFY(ClearedData::Write(huefinder::TOwnedStore().PathFor("NoBlends"), "2\n"));
    QVERIFY(ClearedData::Write(huefinder::TOwnedStore().PathFor("DMCCottonFloss"), "310\n796\n"));
    huefinder::TUserPreferences().SetOnlyOwnedThreads(true);
    TThreadPickerForm owning(FixtureDir(Range));
    EnterComponents(owning, "200", "0", "0");
    QVERIFY(owning.Restricted());
    window = OpenEquivalents(owning);
    QCOMPARE(Shown(window).first(), QStringLiteral("DMC Cotton Floss:310"));
    QCOMPARE(Shown(window).last(), QStringLiteral("No Blends:2"));
    QVERIFY(List(window)->topLevelItem(3)->toolTip(0).contains(QStringLiteral("you own")));
  }

  void aDoubleClickSwitchesRangeAndCopyGivesTheTable() {
    ClearedSettings settings;
    ClearedData data;
    TThreadPickerForm w(FixtureDir(Range));
    w.show();
    EnterComponents(w, "60", "60", "60");
    TEquivalentsWindow *window = OpenEquivalents(w);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    Find<QPushButton>(*window, "EquivalentsCopy")->click();
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Range\tNumber\tName\tRed\tGreen\tBlue\tError RMS"));
    QCOMPARE(lines[1], QStringLiteral("DMC Cotton Floss\t796\tRoyal Blue Dark\t17\t65\t109\t66"));
    QCOMPARE(lines[2], QStringLiteral("DMC Monochrome Floss\t\t\t\t\t\t"));
    QCOMPARE(lines[4], QStringLiteral("No Blends\t2\tDark Grey\t60\t60\t60\t0"));

    QTreeWidget *list = List(window);
    DoubleClick(list, 3);
    QCOMPARE(w.CurrentRange(), 3);
    QCOMPARE(w.ListTitle(), std::string("Plain"));
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("2"));
    // The window follows: No Blends is now the range on show.
    QVERIFY(list->topLevelItem(3)->font(0).bold());
    QVERIFY(!list->topLevelItem(0)->font(0).bold());
    // A range that cannot be loaded leaves the window as it was.
    BoxRecorder boxes;
    DoubleClick(list, 1);
    QCOMPARE(w.CurrentRange(), 3);
    QVERIFY(!boxes.Boxes.empty());
  }
};

QTEST_MAIN(EquivalentsTest)
#include "test_equivalents.moc"
