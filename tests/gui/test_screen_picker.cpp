// Edit > Pick from Screen in the window. Offscreen no screen can be read, so
// the item is disabled and says why; the pick's windows are then shown over a
// capture made here, as they are over a real one: a click takes the capture
// pixel under the pointer (the device pixel, at any pixel ratio), averaged as
// Sample Size says, and searches it as the eyedropper does; the loupe
// magnifies the pixels round the pointer; Escape or a right click cancels.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>

#include "GuiTestSupport.h"
#include "picture/gui/ScreenPicker.h"

using namespace guitest;
using huefinder::DesktopCapture;
using huefinder::EntryMode;
using huefinder::SampleSize;
using huefinder::TScreenPicker;
using huefinder::TThreadPickerForm;

namespace {

// A capture of the window's screen in its device pixels: red from the
// column, green from the row, and a grain of noise in blue, so that an
// average differs from a point.
DesktopCapture MakeCapture(QScreen *screen) {
  const QRect geometry = screen->geometry();
  const qreal ratio = screen->devicePixelRatio();
  const QSize device(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio));
  DesktopCapture capture;
  capture.Pixels = QImage(device, QImage::Format_RGB32);
  quint32 grain = 7;
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x) {
      grain = grain * 1664525u + 1013904223u;
      capture.Pixels.setPixel(x, y, qRgb(x % 256, y % 256, 40 + int(grain >> 27)));
    }
  const huefinder::ScreenArea area{geometry.x(),      geometry.y(),   geometry.width(),
                                   geometry.height(), device.width(), device.height()};
  capture.Screens.push_back({screen, area});
  capture.Desktop = huefinder::DesktopRect({area});
  return capture;
}

QWidget *Overlay() {
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("ScreenPickOverlay") && widget->isVisible())
      return widget;
  return nullptr;
}

QString ComponentsText(huefinder::ColourValue c) {
  return QStringLiteral("R:%1 G:%2 B:%3").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255);
}

void Press(QWidget *overlay, Qt::MouseButton button, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, overlay->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(overlay, &press);
}

// A move with no button held, as the pointer moves over the overlay.
void Move(QWidget *overlay, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, overlay->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(overlay, &move);
}

}  // namespace

class ScreenPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void offscreenTheItemIsDisabledAndSaysWhy() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *item = Find<QAction>(w, "PickScreen1");
    QVERIFY(!item->isEnabled());
    QVERIFY2(item->toolTip().contains(QStringLiteral("\"offscreen\"")),
             qPrintable(item->toolTip()));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    item->trigger();
    QTest::qWait(300);
    QVERIFY(!Overlay());
    QVERIFY(recorder.Boxes.empty());
  }

  // Logical pointer positions; the pixel taken is the device pixel under it.
  void aClickTakesTheCapturePixelAveragedAsSampleSizeSays_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("sample");  // the Sample Size item
    QTest::newRow("point") << QPointF(30, 20) << QStringLiteral("SamplePoint");
    QTest::newRow("point between pixels") << QPointF(30.75, 20.5) << QStringLiteral("SamplePoint");
    QTest::newRow("5 by 5") << QPointF(41, 33) << QStringLiteral("Sample5x5");
    QTest::newRow("3 by 3 at the corner") << QPointF(0.25, 0.25) << QStringLiteral("Sample3x3");
  }

  void aClickTakesTheCapturePixelAveragedAsSampleSizeSays() {
    QFETCH(QPointF, at);
    QFETCH(QString, sample);
    ClearedSettings cleared;
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Find<QAction>(w, sample.toLatin1().constData())->trigger();
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ThreadEntry);
    const QString before = Text(w, "Original");

    auto *picker = w.findChild<TScreenPicker *>();
    QVERIFY(picker);
    const DesktopCapture capture = MakeCapture(w.screen());
    picker->PickFrom(capture, w.EyedropperSample());
    QWidget *overlay = Overlay();
    QVERIFY(overlay);
    QCOMPARE(overlay->geometry(), w.screen()->geometry());
    QCOMPARE(Text(w, "Original"), before);  // nothing yet

    QSignalSpy picked(picker, &TScreenPicker::ColourPicked);
    Press(overlay, Qt::LeftButton, at);
    QCOMPARE(picked.size(), 1);
    const qreal ratio = w.screen()->devicePixelRatio();
    const int x = int(at.x() * ratio), y = int(at.y() * ratio);
    const huefinder::ColourValue expected =
        huefinder::SampledColour(huefinder::PixelsOf(capture.Pixels), x, y, w.EyedropperSample());
    QCOMPARE(picked.front().front().value<huefinder::ColourValue>(), expected);
    if (sample == QStringLiteral("SamplePoint")) {
      QCOMPARE(QColor(capture.Pixels.pixel(x, y)).red(), x % 256);
      QCOMPARE(expected & 255, x % 256);
      QCOMPARE((expected >> 8) & 255, y % 256);
    } else {
      // The noise makes the mean another colour than the pixel's own.
      QVERIFY(expected != huefinder::PixelColour(capture.Pixels.pixel(x, y)));
    }
    // Searched as the eyedropper's pick is: in the component mode.
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
    QCOMPARE(Text(w, "Original"), ComponentsText(expected));
    QCOMPARE(w.TargetColour(), expected);
    QTRY_VERIFY(!Overlay());
    QVERIFY(recorder.Boxes.empty());
  }

  void escapeOrARightClickCancels_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("right click") << false;
  }

  void escapeOrARightClickCancels() {
    QFETCH(bool, escape);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    EnterComponents(w, "10", "20", "30");
    auto *picker = w.findChild<TScreenPicker *>();
    QSignalSpy cancelled(picker, &TScreenPicker::Cancelled);
    QSignalSpy picked(picker, &TScreenPicker::ColourPicked);
    picker->PickFrom(MakeCapture(w.screen()), SampleSize::Point);
    QWidget *overlay = Overlay();
    QVERIFY(overlay);
    QCOMPARE(QWidget::keyboardGrabber(), overlay);
    if (escape) {
      QTest::keyClick(overlay, Qt::Key_Escape);
    } else {
      Press(overlay, Qt::RightButton, QPointF(50, 60));
    }
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(picked.size(), 0);
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:10 G:20 B:30"));
    QCOMPARE(w.TargetColour(), huefinder::MakeColour(10, 20, 30));
    QTRY_VERIFY(!Overlay());
    QVERIFY(!QWidget::keyboardGrabber());
    // A second pick may follow.
    picker->PickFrom(MakeCapture(w.screen()), SampleSize::Point);
    QVERIFY(Overlay());
    QTest::keyClick(Overlay(), Qt::Key_Escape);
  }

  // The arrow keys move the pick by a capture pixel (Shift: ten), also to
  // the device pixels between logical ones, and Enter or Space takes it.
  void theArrowKeysMoveThePickAndEnterTakesIt_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QPoint>("offset");  // from the pointer's pixel, in capture pixels
    QTest::newRow("right, Enter") << QList<QKeyCombination>{Qt::Key_Right, Qt::Key_Return}
                                  << QPoint(1, 0);
    QTest::newRow("Shift+down, left, Space")
        << QList<QKeyCombination>{Qt::SHIFT | Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}
        << QPoint(-1, 10);
    QList<QKeyCombination> up(7, Qt::SHIFT | Qt::Key_Up);  // 70 rows up: past the top
    QTest::newRow("up past the top, keypad Enter") << (up << Qt::Key_Enter) << QPoint(0, -70);
  }
  void theArrowKeysMoveThePickAndEnterTakesIt() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QPoint, offset);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *picker = w.findChild<TScreenPicker *>();
    const DesktopCapture capture = MakeCapture(w.screen());
    QSignalSpy picked(picker, &TScreenPicker::ColourPicked);
    picker->PickFrom(capture, SampleSize::Point);
    QWidget *overlay = Overlay();
    QVERIFY(overlay);
    Move(overlay, QPointF(40, 30));
    for (const QKeyCombination key : keys) {
      QTest::keyClick(QWidget::keyboardGrabber(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(picked.size(), 1);
    const qreal ratio = w.screen()->devicePixelRatio();
    const int x = int(40 * ratio) + offset.x(), y = qMax(0, int(30 * ratio) + offset.y());
    QCOMPARE(picked.front().front().value<huefinder::ColourValue>(),
             huefinder::PixelColour(capture.Pixels.pixel(x, y)));
    QTRY_VERIFY(!Overlay());
  }

  // The loupe beside the pointer shows 11 by 11 capture pixels magnified,
  // the pointer's in the middle.
  void theLoupeMagnifiesThePixelsRoundThePointer() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *picker = w.findChild<TScreenPicker *>();
    const DesktopCapture capture = MakeCapture(w.screen());
    picker->PickFrom(capture, SampleSize::Point);
    QWidget *overlay = Overlay();
    QVERIFY(overlay);
    Move(overlay, QPointF(40, 30));
    const qreal ratio = overlay->devicePixelRatioF();
    const QImage drawn = overlay->grab().toImage();
    // The loupe's corner: the pointer plus the gap, inside a one-pixel line.
    const QPoint cells(40 + huefinder::LoupeGap + 1, 30 + huefinder::LoupeGap + 1);
    const int middle = huefinder::LoupeCells / 2;
    const auto cellColour = [&](int column, int row) {
      const QPointF centre = QPointF(cells) + QPointF((column + 0.5) * huefinder::LoupeZoom,
                                                      (row + 0.5) * huefinder::LoupeZoom);
      return QColor(drawn.pixel(int(centre.x() * ratio), int(centre.y() * ratio)));
    };
    const int x = int(40 * ratio), y = int(30 * ratio);
    for (const auto &[dx, dy] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{-5, 2}, std::pair{5, -5}}) {
      QCOMPARE(cellColour(middle + dx, middle + dy), QColor(capture.Pixels.pixel(x + dx, y + dy)));
    }
    // Elsewhere the overlay shows the capture as it is.
    QCOMPARE(QColor(drawn.pixel(int(300 * ratio), int(10 * ratio))),
             QColor(capture.Pixels.pixel(int(300 * ratio), int(10 * ratio))));
    QTest::keyClick(overlay, Qt::Key_Escape);
  }
};

QTEST_MAIN(ScreenPickerTest)
#include "test_screen_picker.moc"
