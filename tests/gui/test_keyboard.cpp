// The window from the keyboard alone: every control Tab reaches shows that
// it has the focus, in the main window and in each dialog and tool window;
// the picture tools are in the Tab order and have keys, shown in their hints
// and menu items; Ctrl++, Ctrl+= and Ctrl+- zoom; in Equivalents Enter
// switches to the line's range and Esc closes it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "colours/gui/EquivalentsWindow.h"
#include "help/gui/ChmFile.h"
#include "help/gui/HelpWindow.h"
#include "picture/gui/NavigatorWindow.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

// Every control of the window that Tab can reach now.
QList<QWidget *> TabStops(QWidget *window) {
  QList<QWidget *> stops;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (control->window() != window || !control->isVisible() || !control->isEnabled()) continue;
    if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy()) continue;
    stops << control;
  }
  return stops;
}

// The window round a control, as the screen shows it.
QImage Around(QWidget *control) {
  QWidget *window = control->window();
  const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
  return window->grab(area.adjusted(-4, -4, 4, 4)).toImage();
}

// Goes round the window's Tab order from its first control, with the Tab key
// as a person would: the names of the controls whose look is the same with
// the focus and once it has gone on.
QStringList FocusUnseen(QWidget *window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return {QStringLiteral("(window never active)")};
  const QList<QWidget *> stops = TabStops(window);
  if (stops.isEmpty()) return {};
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
    stops.first()->setFocus(Qt::TabFocusReason);
  QStringList unseen;
  QList<QWidget *> visited;
  for (int step = 0; step < 2 * stops.size() + 2; ++step) {
    QWidget *current = QApplication::focusWidget();
    if (!current || visited.contains(current)) break;
    visited << current;
    QApplication::processEvents();
    const QImage focused = Around(current);
    QTest::keyClick(current, Qt::Key_Tab);
    QApplication::processEvents();
    if (QApplication::focusWidget() == current) break;  // it keeps Tab for itself
    if (Around(current) == focused)
      unseen << (current->objectName().isEmpty()
                     ? QString::fromLatin1(current->metaObject()->className())
                     : current->objectName());
  }
  return unseen;
}

void ShowMain(TThreadPickerForm &w) {
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Huefinder"));
    huefinder::ChmFile::SetReaderProgram(QStringLiteral(HUEFINDER_CHM_READER));
  }

  void focusShowsInTheMainWindow() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    const QStringList unseen = FocusUnseen(&w);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
    // In the component mode too.
    Find<QAbstractButton>(w, "Button2")->click();
    const QStringList unseenThere = FocusUnseen(&w);
    QVERIFY2(unseenThere.isEmpty(), qPrintable(unseenThere.join(QStringLiteral(", "))));
  }

  void focusShowsInTheToolWindows() {
    ClearedSettings cleared;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    Find<QAction>(w, "Equivalents1")->trigger();
    auto *equivalents = w.findChild<huefinder::TEquivalentsWindow *>();
    QVERIFY(QTest::qWaitForWindowExposed(equivalents));
    QStringList unseen = FocusUnseen(equivalents);
    huefinder::THelpWindow *help = huefinder::THelpWindow::Open(
        &w, "mk:@MSITStore:" HUEFINDER_HELP_FIXTURE "::/help.html#start");
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    unseen << FocusUnseen(help);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
  }

  void focusShowsInTheDialogs() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    QStringList unseen;
    for (const char *item : {"ThreadColours1", "MyThreads1", "About1"}) {
      QTimer::singleShot(200, [&unseen] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        for (const QString &name : FocusUnseen(dialog)) unseen << dialog->objectName() + "." + name;
        dialog->close();
      });
      Find<QAction>(w, item)->trigger();
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
  }

  void pictureToolsAreInTheTabOrder() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    const QList<QWidget *> stops = TabStops(&w);
    for (const char *name : {"PasteButton", "PanButton", "PickEyeDropper", "ZoomInButton",
                             "ZoomOutButton", "TweedPallette"}) {
      QVERIFY2(stops.contains(Find(w, name)), name);
    }
    // Tab from the last control of the column reaches the tools.
    Find(w, "BitBtn2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PasteButton"));
    // Space presses the tool with the focus.
    Find(w, "PanButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Find(w, "PanButton"), Qt::Key_Space);
    QCOMPARE(w.ToolMode(), huefinder::PanTool);
  }

  // Each key with its effect, from the window, wherever the focus is.
  void keysOfThePictureTools_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("zoom");  // the factor after the key, from 3
    QTest::addColumn<int>("tool");  // the tool after the key, from the pan tool
    QTest::newRow("Ctrl++") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 4 << huefinder::PanTool;
    QTest::newRow("Ctrl+Shift+= (+ on most keyboards)")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus) << 4 << huefinder::PanTool;
    QTest::newRow("Ctrl+=") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 4 << huefinder::PanTool;
    QTest::newRow("Ctrl+-") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 2 << huefinder::PanTool;
    QTest::newRow("Ctrl+Shift+I") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I) << 3
                                  << huefinder::PickTool;
  }
  void keysOfThePictureTools() {
    QFETCH(QKeySequence, key);
    QFETCH(int, zoom);
    QFETCH(int, tool);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    for (int i = 0; i < 2; ++i) w.ZoomInButtonClick();
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    QCOMPARE(w.ToolMode(), huefinder::PanTool);
    QVERIFY(Find<QAction>(w, "PanImage1")->isChecked());
    // From the search box, where typing goes to the text.
    Find(w, "Edit2")->setFocus();
    QTest::keySequence(QApplication::focusWidget(), key);
    QCOMPARE(w.ZoomFactor(), zoom);
    QCOMPARE(w.ToolMode(), tool);
    QCOMPARE(Find<QAction>(w, "PickColour1")->isChecked(), tool == huefinder::PickTool);
  }

  void keysShowInHintsAndMenus() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(Find(w, "PanButton")->toolTip(), QStringLiteral("Pan Image (Ctrl+Shift+H)"));
    QCOMPARE(Find(w, "PickEyeDropper")->toolTip(), QStringLiteral("Pick Colour (Ctrl+Shift+I)"));
    const struct {
      const char *Item;
      const char *Key;
    } items[] = {{"PickColour1", "Ctrl+Shift+I"},
                 {"PanImage1", "Ctrl+Shift+H"},
                 {"ZoomIn1", "Ctrl++"},
                 {"ZoomOut1", "Ctrl+-"}};
    for (const auto &item : items) {
      auto *action = Find<QAction>(w, item.Item);
      QCOMPARE(action->shortcut().toString(QKeySequence::NativeText),
               QString::fromLatin1(item.Key));
      // In the Edit menu and in the picture's right-click menu.
      QVERIFY2(Find<QMenu>(w, "Edit1")->actions().contains(action), item.Item);
      QVERIFY2(Find<QMenu>(w, "PopupMenu1")->actions().contains(action), item.Item);
    }
  }

  void equivalentsTakeEnterAndEsc() {
    ClearedSettings cleared;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    ShowMain(w);
    Find<QAction>(w, "Equivalents1")->trigger();
    auto *equivalents = w.findChild<huefinder::TEquivalentsWindow *>();
    QVERIFY(QTest::qWaitForWindowExposed(equivalents));
    auto *list = Find<QTreeWidget>(*equivalents, "EquivalentsList");
    const int other = w.CurrentRange() == 0 ? 1 : 0;
    // A range whose lists are missing stays; the search fixture's fourth loads.
    const int target = list->topLevelItemCount() > 3 ? 3 : other;
    list->setCurrentItem(list->topLevelItem(target));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w.CurrentRange(), target);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!equivalents->isVisible());
  }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
