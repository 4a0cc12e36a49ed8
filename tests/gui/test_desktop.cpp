// What a Linux desktop user expects of the window: its icon, the usual keys
// (without taking copy and paste from the edits), a radio mark on the current
// range, and pictures drawn for the screen's pixel density.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include "GuiTestSupport.h"
#include "app/DesktopEntry.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

// A shown, active window, as keys need.
void Activate(TThreadPickerForm &w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

bool HasOpaquePixel(const QImage &image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 255) return true;
    }
  }
  return false;
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void windowCarriesTheProgramIcon() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QVERIFY(!w.windowIcon().isNull());
    for (const int size : {16, 48, 256}) {
      const QImage image = huefinder::ProgramIcon().pixmap(size, size).toImage();
      QCOMPARE(image.size(), QSize(size, size));
      QVERIFY2(HasOpaquePixel(image), "the icon drew nothing");
    }
  }

  void menuItemsCarryTheUsualKeys_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Open1") << "Open1" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Exit1") << "Exit1" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Copy1") << "Copy1" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("PasteImage1") << "PasteImage1" << QKeySequence(Qt::CTRL | Qt::Key_V);
  }

  void menuItemsCarryTheUsualKeys() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(Find<QAction>(w, item.toLatin1().constData())->shortcut(), key);
  }

  void copyAndPasteKeysRunThePictureCommandsOutsideTheEdits() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Activate(w);
    QSignalSpy copies(Find<QAction>(w, "Copy1"), &QAction::triggered);
    QSignalSpy pastes(Find<QAction>(w, "PasteImage1"), &QAction::triggered);
    auto *blends = Find<QListWidget>(w, "TweedPallette");
    blends->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    QTest::keyClick(blends, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.count(), 1);
    QTest::keyClick(blends, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pastes.count(), 1);
  }

  void editsKeepTheirOwnCopyAndPaste() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Find<QPushButton>(w, "Button2")->click();  // the component edits
    Activate(w);
    QSignalSpy copies(Find<QAction>(w, "Copy1"), &QAction::triggered);
    QSignalSpy pastes(Find<QAction>(w, "PasteImage1"), &QAction::triggered);

    auto *red = Find<QLineEdit>(w, "RedEdit");
    red->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(red->text(), QStringLiteral("123"));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:123 G:0 B:0"));

    QTest::keyClick(red, Qt::Key_Backspace);
    red->selectAll();
    QTest::keyClick(red, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

    // The lookup edit of the thread mode as well.
    Find<QPushButton>(w, "Button2")->click();
    auto *lookup = Find<QLineEdit>(w, "Edit2");
    lookup->setFocus();
    QTest::keyClick(lookup, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(lookup->text(), QStringLiteral("12"));

    QCOMPARE(copies.count(), 0);
    QCOMPARE(pastes.count(), 0);
  }

  void ctrlQEndsTheProgramsWindow() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Activate(w);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
  }

  void rangeItemsShowTheCurrentRangeAsOneRadioMark() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *rangeMenu = Find<QMenu>(w, "Range1");
    const auto check = [&](int current) {
      const QList<QAction *> items = rangeMenu->actions();
      QCOMPARE(items.size(), 4);  // three built in, one declared: each once
      QActionGroup *group = items.at(0)->actionGroup();
      QVERIFY(group);
      QVERIFY(group->isExclusive());
      // The group holds exactly the items shown, none left over from an earlier opening.
      QCOMPARE(group->actions(), items);
      QVERIFY(group->checkedAction());
      QCOMPARE(group->checkedAction()->data().toInt(), current);
      int checked = 0;
      for (const QAction *item : items) checked += item->isChecked() ? 1 : 0;
      QCOMPARE(checked, 1);
    };
    emit rangeMenu->aboutToShow();
    emit rangeMenu->aboutToShow();
    check(0);
    rangeMenu->actions().at(3)->trigger();
    QCOMPARE(w.CurrentRange(), 3);
    emit rangeMenu->aboutToShow();
    check(3);
    Find<QAction>(w, "DMCMonochromeFloss1")->trigger();
    emit rangeMenu->aboutToShow();
    emit rangeMenu->aboutToShow();
    check(1);
  }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
