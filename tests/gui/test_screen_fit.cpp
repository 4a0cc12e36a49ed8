// The windows on the screen the test runs on (ctest runs it on a few, at
// scale 1 and 2): the main window keeps its client area of 928 by 717 below
// the menu bar, centred, where the screen holds it, and is maximised where it
// does not; the navigator, Equivalents, the help, Thread Colours and About
// lie on the screen, Equivalents clear of the navigator where there is room,
// the help beside the main window and not in the screen's corner.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "GuiTestSupport.h"
#include "app/About.h"
#include "colours/gui/EquivalentsWindow.h"
#include "help/gui/ChmFile.h"
#include "help/gui/HelpWindow.h"
#include "picture/gui/NavigatorWindow.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's outer edges once shown: its contents and the frame round them.
QRect Outer(const QWidget *window) {
  return window->geometry().marginsAdded(window->windowHandle()->frameMargins());
}

// Whether a window of this outer size could lie on the screen clear of `other`.
bool RoomBeside(const QRect &other, const QSize &size) {
  const QRect screen = Available();
  for (int y = screen.top(); y + size.height() <= screen.bottom() + 1; y += 4) {
    for (int x = screen.left(); x + size.width() <= screen.right() + 1; x += 4) {
      if (!QRect(QPoint(x, y), size).intersects(other)) return true;
    }
  }
  return false;
}

void ShowMain(TThreadPickerForm &w) {
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QApplication::setActiveWindow(&w);
  QTest::qWait(200);  // placed again with its frame
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Huefinder"));
    huefinder::ChmFile::SetReaderProgram(QStringLiteral(HUEFINDER_CHM_READER));
  }

  void mainWindowAtItsSizeOrMaximised() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    const QRect screen = Available();
    const QMargins frame = w.windowHandle()->frameMargins();
    const QSize outer(928 + frame.left() + frame.right(),
                      717 + w.menuBar()->height() + frame.top() + frame.bottom());
    QVERIFY2(screen.contains(Outer(&w)), "the main window leaves the screen");
    if (outer.width() <= screen.width() && outer.height() <= screen.height()) {
      QVERIFY(!w.isMaximized());
      QCOMPARE(w.centralWidget()->size(), QSize(928, 717));
      const QRect placed = Outer(&w);
      QVERIFY(qAbs(placed.left() - screen.left() - (screen.right() - placed.right())) <= 1);
      QVERIFY(qAbs(placed.top() - screen.top() - (screen.bottom() - placed.bottom())) <= 1);
    } else {
      QVERIFY(w.isMaximized());
      // The title bar and the menus are on the screen; the column scrolls.
      QVERIFY(w.menuBar()->mapToGlobal(QPoint(0, 0)).y() >= screen.top());
    }
  }

  void toolWindowsBesideItClearOfEachOther() {
    ClearedSettings cleared;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    Find<QAction>(w, "Navigator1")->trigger();
    auto *navigator = w.findChild<huefinder::TNavigatorWindow *>();
    QVERIFY(QTest::qWaitForWindowExposed(navigator));
    Find<QAction>(w, "Equivalents1")->trigger();
    auto *equivalents = w.findChild<huefinder::TEquivalentsWindow *>();
    QVERIFY(QTest::qWaitForWindowExposed(equivalents));
    QTest::qWait(100);

    const QRect screen = Available();
    QVERIFY2(screen.contains(Outer(navigator)), "the navigator leaves the screen");
    QVERIFY2(screen.contains(Outer(equivalents)), "Equivalents leaves the screen");
    if (RoomBeside(Outer(navigator), Outer(equivalents).size())) {
      QVERIFY2(!Outer(equivalents).intersects(Outer(navigator)),
               "Equivalents covers the navigator though the screen has room elsewhere");
    }
    // Esc closes it.
    equivalents->activateWindow();
    QTest::keyClick(equivalents, Qt::Key_Escape);
    QVERIFY(!equivalents->isVisible());
  }

  void helpBesideTheMainWindowNotInTheCorner() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    huefinder::THelpWindow *help = huefinder::THelpWindow::Open(
        &w, "mk:@MSITStore:" HUEFINDER_HELP_FIXTURE "::/help.html#start");
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::qWait(100);
    const QRect screen = Available();
    const QRect placed = Outer(help);
    QVERIFY2(screen.contains(placed), "the help leaves the screen");
    if (placed.width() < screen.width() && placed.height() < screen.height())
      QVERIFY2(placed.topLeft() != screen.topLeft(), "the help opens in the screen's corner");
  }

  void dialogsLieOnTheScreen() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    const QRect screen = Available();
    QStringList seen;
    // Each modal dialog is looked at as it shows, then closed.
    const auto lookAndClose = [&] {
      QWidget *dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      QTest::qWait(100);
      if (!screen.contains(Outer(dialog))) seen << dialog->objectName();
      dialog->close();
    };
    for (const char *item : {"ThreadColours1", "MyThreads1", "About1"}) {
      QTimer::singleShot(300, lookAndClose);
      Find<QAction>(w, item)->trigger();
    }
    QVERIFY2(seen.isEmpty(),
             qPrintable(seen.join(QStringLiteral(", ")) + QStringLiteral(" left the screen")));
  }
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
