// The picture view in the window: picks, pan drags through the mouse, zoom
// buttons and wheel, hints, cursors, the view's pixels and dropped files.
#include <QtTest/qtestspontaneevent.h>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include "GuiTestSupport.h"
#include "picture/gui/Cursors.h"

using namespace guitest;
using huefinder::EntryMode;
using huefinder::TThreadPickerForm;
using huefinder::TViewImage;

namespace {

// The caption follows the entry mode: this one belongs to component entry, the other to thread
// entry, so the tests read the title as a second sign of the mode.
const QString NearestCaption = QStringLiteral("Huefinder - Search for Nearest Thread Colour");
const QString AlternativeCaption =
    QStringLiteral("Huefinder - Search for Alternative Thread Colour");

// Every pixel its own colour: red from the column, green from the row.
QImage Gradient(int width, int height) {
  // The remainders make colours repeat after 256 columns or rows, so a colour names one position
  // only in pictures up to that size. The fixed blue of 77 lets a test write the expected colour
  // straight from a column and a row.
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
  return picture;
}

TViewImage *View(const TThreadPickerForm &w) { return Find<TViewImage>(w, "Image1"); }

QToolButton *Button(const TThreadPickerForm &w, const char *name) {
  return Find<QToolButton>(w, name);
}

// A press must not be at (0, 0): QTest takes a null point for the centre.
void Drag(TThreadPickerForm &w, QPoint from, QPoint to) {
  // The release comes at the point of the last move, so it adds no movement of its own. Both
  // points are in view pixels, which the form turns into picture pixels by the zoom.
  QTest::mousePress(View(w), Qt::LeftButton, {}, from);
  QTest::mouseMove(View(w), to);
  QTest::mouseRelease(View(w), Qt::LeftButton, {}, to);
}

// One wheel event as the window system hands it to the window: to its native
// window first, which passes it on to the control under the pointer.
void Wheel(TThreadPickerForm &w, QWidget *over, int delta) {
  // The position is mapped into the window's coordinates because the event goes to the window,
  // which finds the control by where the pointer is. In Qt's units a delta of 120 is one notch; a
  // negative one turns towards the user.
  const QPoint at = over->mapTo(&w, over->rect().center());
  QWheelEvent event(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // An event built in code does not count as coming from the window system. The flag makes this
  // one pass for a real turn of the wheel, and Qt treats the two kinds differently on the way to
  // the control.
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(w.windowHandle(), &event);
}

// Call this before Wheel: windowHandle() is null until the native window exists, and showing the
// form creates it.
void Show(TThreadPickerForm &w) {
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Counts the wheel events a control receives.
class WheelSpy : public QObject {
 public:
  // An event filter runs before the object's own handler, so the count includes events the control
  // then ignores.
  explicit WheelSpy(QObject *watched) { watched->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Wheel) ++Count;
    // Returning true would swallow the event here, and the test would no longer see how the
    // control and its parents handle it.
    return false;
  }
};

}  // namespace

// Each window test builds its own form on the same fixture, after its BoxRecorder, so the recorder
// is destroyed last. The wheel counters are shared by the whole program and carry over from one
// test to the next, so the wheel tests must not assume a starting count.
class PictureViewTest : public QObject {
  Q_OBJECT

 private slots:
  void pickInThreadEntrySwitchesToComponentsAndSearchesThePixel() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // The typed colour differs from the picked one in every component, so the checks at the end
    // can tell that a pick leaves the edit fields alone.
    Find<QLineEdit>(w, "RedEdit")->setText(QStringLiteral("0"));
    Find<QLineEdit>(w, "GreenEdit")->setText(QStringLiteral("0"));
    Find<QLineEdit>(w, "BlueEdit")->setText(QStringLiteral("255"));
    QImage picture = Gradient(6, 5);
    picture.setPixel(4, 3, qRgb(199, 43, 59));  // the fixture's thread 321
    w.SetPicture(picture);
    w.RedrawView();
    // A QImage gets a new cache key when it is replaced or written to. An equal key after the pick
    // therefore rules out even a redraw that would give the same pixels.
    const qint64 drawn = View(w)->ViewBitmap().cacheKey();
    QCOMPARE(w.windowTitle(), AlternativeCaption);

    // There is no release: the pick has to happen on the press itself. At zoom 1 without pan, view
    // and picture coordinates are the same.
    QTest::mousePress(View(w), Qt::LeftButton, {}, QPoint(4, 3));

    QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
    QCOMPARE(w.windowTitle(), NearestCaption);
    QCOMPARE(Fill(w, "Shape2"), QColor(199, 43, 59));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:199 G:43 B:59"));
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("321"));  // nothing excluded now
    QCOMPARE(Find<QLineEdit>(w, "RedEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>(w, "GreenEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>(w, "BlueEdit")->text(), QStringLiteral("255"));
    // A pick neither redraws nor moves the view.
    QCOMPARE(View(w)->ViewBitmap().cacheKey(), drawn);
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
    QVERIFY(recorder.Boxes.empty());
  }

  // A noisy picture: one pixel is a grain of noise, the average of a square
  // the colour around it. The choice is remembered for the next window.
  void sampleSizeChangesThePickedColourOnANoisyPicture() {
    BoxRecorder recorder;
    ClearedSettings cleared;
    QImage noise(20, 20, QImage::Format_RGB32);
    // The fixed start value and the unsigned arithmetic, which wraps at 32 bits, give the same
    // noise in every run.
    quint32 grain = 2005;
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) {
        grain = grain * 1664525u + 1013904223u;
        // The top bits are used: the shift by 26 leaves 0 to 63, so red runs from 100 to 163, and
        // the shift by 27 leaves 0 to 31, so green runs from 119 to 150.
        noise.setPixel(x, y, qRgb(100 + int(grain >> 26), 150 - int(grain >> 27), 60));
      }
    // A ColourValue has red in its lowest byte, then green, then blue, the reverse of QRgb. For
    // example, 0x3B2BC7 reads as R:199 G:43 B:59.
    const auto componentText = [](huefinder::ColourValue c) {
      return QStringLiteral("R:%1 G:%2 B:%3").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255);
    };
    const huefinder::ConstPixelBlock pixels = huefinder::PixelsOf(noise);
    {
      TThreadPickerForm w(FixtureDir("search"));
      w.SetPicture(noise);
      QVERIFY(Find<QAction>(w, "SamplePoint")->isChecked());
      QString previous;
      for (const auto &[item, size] : {std::pair{"SamplePoint", huefinder::SampleSize::Point},
                                       std::pair{"Sample3x3", huefinder::SampleSize::ThreeByThree},
                                       std::pair{"Sample5x5", huefinder::SampleSize::FiveByFive}}) {
        Find<QAction>(w, item)->trigger();
        QCOMPARE(w.EyedropperSample(), size);
        // The point is far enough from the edges for the largest square: five pixels centred on
        // (9, 7) span columns 7 to 11 and rows 5 to 9 of the 20 by 20 picture.
        QTest::mousePress(View(w), Qt::LeftButton, {}, QPoint(9, 7));
        // The expected colour comes from the sampling function itself, so this checks that the
        // menu choice reaches the pick, not that the averaging is right.
        const huefinder::ColourValue expected = huefinder::SampledColour(pixels, 9, 7, size);
        QCOMPARE(Text(w, "Original"), componentText(expected));
        QCOMPARE(Fill(w, "Shape2"),
                 QColor(expected & 255, (expected >> 8) & 255, (expected >> 16) & 255));
        // If two sizes gave the same colour here, the checks above could not show which of them
        // was used. The item's name is printed on failure.
        QVERIFY2(Text(w, "Original") != previous, item);
        previous = Text(w, "Original");
      }
    }
    // The first window is already destroyed, so the size must have been kept outside it. The loop
    // ended on 5x5, which is what the new window has to start with.
    TThreadPickerForm again(FixtureDir("search"));
    QCOMPARE(again.EyedropperSample(), huefinder::SampleSize::FiveByFive);
    QVERIFY(Find<QAction>(again, "Sample5x5")->isChecked());
    QVERIFY(!Find<QAction>(again, "SamplePoint")->isChecked());
  }

  // On a screen of more device pixels than view pixels a press falls between
  // view pixels; it picks the picture pixel drawn where it falls.
  void pressBetweenViewPixelsPicksThePixelDrawnThere_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPoint>("pixel");
    // The fractions must be cut off, not rounded: rounding (4.75, 6.5) would give pixel (5, 7).
    QTest::newRow("zoom 1") << 1 << QPointF(4.75, 6.5) << QPoint(4, 6);
    QTest::newRow("zoom 1, last half of a pixel") << 1 << QPointF(2.5, 0.5) << QPoint(2, 0);
    // The press is floored to view pixel (14, 8) and then divided by 3, which gives (4, 2).
    // Rounding first would give (15, 9) and so picture pixel (5, 3).
    QTest::newRow("zoom 3") << 3 << QPointF(14.9, 8.6) << QPoint(4, 2);
  }

  void pressBetweenViewPixelsPicksThePixelDrawnThere() {
    QFETCH(int, zoom);
    QFETCH(QPointF, press);
    QFETCH(QPoint, pixel);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.SetPicture(Gradient(20, 20));
    w.RedrawView();
    // A new window starts at zoom 1 and each click adds 1, so zoom 3 takes two clicks.
    for (int step = 1; step < zoom; ++step)
      QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    // The view pixel the press falls in shows that picture pixel.
    const QPoint viewPixel(static_cast<int>(std::floor(press.x())),
                           static_cast<int>(std::floor(press.y())));
    // This confirms what is drawn at the spot before the press, so the test compares the pick with
    // the visible pixel and not only with the table.
    QCOMPARE(QColor(View(w)->ViewBitmap().pixel(viewPixel)), QColor(pixel.x(), pixel.y(), 77));

    // The event is built by hand because QTest::mousePress takes whole pixels only and would lose
    // the fraction under test.
    QMouseEvent event(QEvent::MouseButtonPress, press, View(w)->mapToGlobal(press), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(w), &event);
    QCOMPARE(Fill(w, "Shape2"), QColor(pixel.x(), pixel.y(), 77));
  }

  void pickInComponentEntryKeepsTheModeWithEitherButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
  }

  void pickInComponentEntryKeepsTheModeWithEitherButton() {
    QFETCH(Qt::MouseButton, button);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // The mode is switched before the pick, so the test shows it being kept rather than entered.
    Find<QPushButton>(w, "Button2")->click();
    // The picked red will be 2, so a field still reading 10 shows that the pick did not write to
    // it.
    Find<QLineEdit>(w, "RedEdit")->setText(QStringLiteral("10"));
    w.SetPicture(Gradient(40, 30));
    // Zoomed 3 times, the press at (7, 2) lies on picture pixel (2, 0).
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);

    QTest::mousePress(View(w), button, {}, QPoint(7, 2));

    QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
    QCOMPARE(w.windowTitle(), NearestCaption);
    QCOMPARE(Fill(w, "Shape2"), QColor(2, 0, 77));
    QCOMPARE(Find<QLineEdit>(w, "RedEdit")->text(), QStringLiteral("10"));
  }

  void pressOutsideThePictureDoesNothingInEitherTool() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.SetPicture(Gradient(10, 8));
    const QColor before = Fill(w, "Shape2");
    // At zoom 1 the 10 by 8 picture ends at column 9 and row 7. The first two points lie just past
    // its right and bottom edges, the third far from it but still inside the view.
    for (const QPoint at : {QPoint(10, 1), QPoint(1, 8), QPoint(300, 300)}) {
      QTest::mousePress(View(w), Qt::LeftButton, {}, at);
      QTest::mouseRelease(View(w), Qt::LeftButton, {}, at);
    }
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ThreadEntry);
    QCOMPARE(Fill(w, "Shape2"), before);

    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    // The pan tool must not start a drag here either; otherwise the move that follows would shift
    // the offsets.
    QTest::mousePress(View(w), Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(!w.Dragging());
    QTest::mouseMove(View(w), QPoint(10, 10));
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
  }

  void panDragFollowsTheMouseWithinBounds() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    const QImage picture = Gradient(100, 100);
    w.SetPicture(picture);
    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);  // zoom 2

    // The mouse goes 40 view pixels left and up, which at zoom 2 is 20 picture pixels. Dragging
    // left or up raises the offsets.
    Drag(w, QPoint(100, 100), QPoint(60, 60));
    QCOMPARE(w.PanX(), 20);
    QCOMPARE(w.PanY(), 20);
    QVERIFY(!w.Dragging());

    QTest::mousePress(View(w), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(w.Dragging());
    // This drag starts from the offset of 20 left by the last one. Ten pixels left add 10 / 2 = 5,
    // giving 25; seven down take off 7 / 2, cut to 3, giving 17.
    QTest::mouseMove(View(w), QPoint(90, 107));
    QCOMPARE(w.PanX(), 25);
    QCOMPARE(w.PanY(), 17);
    // Each movement redraws: picture pixel (25, 17) is at the top-left corner.
    const QImage &view = View(w)->ViewBitmap();
    // At zoom 2 each picture pixel fills a 2 by 2 block, so (0, 0) and (1, 1) show the same one
    // and (2, 1) the next column.
    QCOMPARE(view.pixel(0, 0), picture.pixel(25, 17));
    QCOMPARE(view.pixel(1, 1), picture.pixel(25, 17));
    QCOMPARE(view.pixel(2, 1), picture.pixel(26, 17));
    // The view keeps the mouse: far outside it, the same arithmetic holds.
    QTest::mouseMove(View(w), QPoint(-5000, 100000));
    // Counted from the press, the drag asks for 20 + 5100 / 2 = 2570 across and a negative offset
    // down. The limits hold them at 98 and 0.
    QCOMPARE(w.PanX(), 98);
    QCOMPARE(w.PanY(), 0);
    QTest::mouseRelease(View(w), Qt::LeftButton, {}, QPoint(-5000, 100000));
    QVERIFY(!w.Dragging());

    // The tools leave the offsets where the drag left them; so does zooming.
    QTest::mouseClick(Button(w, "PickEyeDropper"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QCOMPARE(w.PanX(), 98);
    QCOMPARE(w.PanY(), 0);
    QCOMPARE(View(w)->ViewBitmap().pixel(0, 0), picture.pixel(98, 0));
  }

  void zoomButtonsStepTheFactorAndCaption() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *caption = Find<QLabel>(w, "Label26");
    QCOMPARE(caption->text(), QStringLiteral("Zoom = 100%"));
    for (int i = 0; i < 10; ++i) QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QCOMPARE(w.ZoomFactor(), 11);
    QCOMPARE(caption->text(), QStringLiteral("Zoom = 1100%"));
    // From 11 these clicks would reach 36, but the factor stops at 30.
    for (int i = 0; i < 25; ++i) QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QCOMPARE(w.ZoomFactor(), 30);
    QCOMPARE(caption->text(), QStringLiteral("Zoom = 3000%"));
    // One click down shows at once, so the clicks past the limit were dropped and not saved up.
    QTest::mouseClick(Button(w, "ZoomOutButton"), Qt::LeftButton);
    QCOMPARE(caption->text(), QStringLiteral("Zoom = 2900%"));
    for (int i = 0; i < 40; ++i) QTest::mouseClick(Button(w, "ZoomOutButton"), Qt::LeftButton);
    QCOMPARE(w.ZoomFactor(), 1);
    // At the limit the caption is set all the same.
    caption->setText(QString());
    QTest::mouseClick(Button(w, "ZoomOutButton"), Qt::LeftButton);
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(caption->text(), QStringLiteral("Zoom = 100%"));
  }

  void toolButtonsAreARadioPairWithTheirCursors() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // The hot spots differ, so they are enough to tell which of the two cursors the view has.
    const QPoint dropperTip(9, 22), grabSpot(5, 11);
    QVERIFY(Button(w, "PickEyeDropper")->isChecked());
    QCOMPARE(w.ToolMode(), huefinder::PickTool);
    QCOMPARE(View(w)->cursor().hotSpot(), dropperTip);

    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    QCOMPARE(w.ToolMode(), huefinder::PanTool);
    QVERIFY(Button(w, "PanButton")->isChecked());
    QVERIFY(!Button(w, "PickEyeDropper")->isChecked());
    QCOMPARE(View(w)->cursor().hotSpot(), grabSpot);

    QTest::mouseClick(Button(w, "PickEyeDropper"), Qt::LeftButton);
    QCOMPARE(w.ToolMode(), huefinder::PickTool);
    QVERIFY(!Button(w, "PanButton")->isChecked());
    QCOMPARE(View(w)->cursor().hotSpot(), dropperTip);
  }

  void eachToolHintGoesAfterItsFirstUse() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(Hint(w, "PickEyeDropper"), QStringLiteral("Pick Colour (Ctrl+Shift+I)"));
    QCOMPARE(Hint(w, "PanButton"), QStringLiteral("Pan Image (Ctrl+Shift+H)"));
    QCOMPARE(Hint(w, "ZoomInButton"), QStringLiteral("Zoom In (Ctrl++)"));

    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    QCOMPARE(Hint(w, "PanButton"), QString());
    QCOMPARE(Hint(w, "PickEyeDropper"), QStringLiteral("Pick Colour (Ctrl+Shift+I)"));
    QCOMPARE(Hint(w, "ZoomInButton"), QStringLiteral("Zoom In (Ctrl++)"));
    QTest::mouseClick(Button(w, "PickEyeDropper"), Qt::LeftButton);
    QCOMPARE(Hint(w, "PickEyeDropper"), QString());
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QCOMPARE(Hint(w, "ZoomInButton"), QString());
    // Still named for accessibility tools.
    QCOMPARE(Button(w, "PanButton")->accessibleName(), QStringLiteral("Pan Image"));
  }

  void wheelZoomEndsTheZoomInHint() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Show(w);
    // The counters belong to the program: turn until a notch zooms (at most 3).
    for (int i = 0; i < 3 && w.ZoomFactor() == 1; ++i) Wheel(w, View(w), -120);
    // The loop ends at the first change, so the factor is 2 whatever count earlier tests left
    // behind.
    QCOMPARE(w.ZoomFactor(), 2);
    QCOMPARE(Text(w, "Label26"), QStringLiteral("Zoom = 200%"));
    // The hint goes although the button was never clicked: zooming in by wheel counts as its first
    // use.
    QCOMPARE(Hint(w, "ZoomInButton"), QString());
  }

  void wheelCountsOncePerEventWhicheverControlIsUnderThePointer() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Show(w);
    // The counts are kept for the whole program, so each step below notes the count first and
    // checks only the difference.
    huefinder::WheelCounter &wheel = huefinder::ProgramWheel();
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    QCOMPARE(chooser->currentIndex(), 0);

    // The chooser takes the event and steps to its next thread.
    std::int32_t down = wheel.WheelDownCount;
    Wheel(w, chooser, -120);
    QCOMPARE(wheel.WheelDownCount, down + 1);
    QCOMPARE(chooser->currentIndex(), 1);

    // The view leaves it to its parent, which sees it too: still one count.
    WheelSpy client(Find(w, "ClientArea"));
    down = wheel.WheelDownCount;
    Wheel(w, View(w), -120);
    QCOMPARE(wheel.WheelDownCount, down + 1);
    // The spy proves that the event did reach the parent. Without it, a single count could simply
    // mean that the event had stopped at the view.
    QCOMPARE(client.Count, 1);

    down = wheel.WheelDownCount;
    Wheel(w, Find(w, "Label7"), -120);
    QCOMPARE(wheel.WheelDownCount, down + 1);

    // Away from the user counts on its own counter; zooms on its own rule.
    const std::int32_t up = wheel.WheelUpCount;
    const int zoom = w.ZoomFactor();
    down = wheel.WheelDownCount;
    Wheel(w, Find(w, "Panel2"), 120);
    QCOMPARE(wheel.WheelUpCount, up + 1);
    QCOMPARE(wheel.WheelDownCount, down);
    // The count before the event decides: only when it is a multiple of 3 does the notch zoom out,
    // and never below 1. With a count of 3, zoom 2 becomes 1; with a count of 4 it stays 2.
    QCOMPARE(w.ZoomFactor(), up % 3 == 0 ? std::max(zoom - 1, 1) : zoom);

    // Fine steps add up to one notch.
    down = wheel.WheelDownCount;
    // Three turns of 40 make 120, one full notch. The earlier turns were whole notches, so no
    // remainder is carried into this sum.
    for (int i = 0; i < 3; ++i) Wheel(w, View(w), -40);
    QCOMPARE(wheel.WheelDownCount, down + 1);
  }

  void viewShowsThePictureAtTheZoomAndPan() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    const QImage picture = Gradient(5, 4);
    w.SetPicture(picture);
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "ZoomInButton"), Qt::LeftButton);  // zoom 3
    QTest::mouseClick(Button(w, "PanButton"), Qt::LeftButton);
    // The press must be on the picture or no drag starts. At zoom 3, (9, 9) lies on picture pixel
    // (3, 3), inside the 5 by 4 picture.
    Drag(w, QPoint(9, 9), QPoint(6, 6));  // one picture pixel up and left
    QCOMPARE(w.PanX(), 1);
    QCOMPARE(w.PanY(), 1);

    const QImage &view = View(w)->ViewBitmap();
    const QRgb face = w.palette().color(QPalette::Button).rgb();
    // The bitmap has the size of the view, not of the picture, which at zoom 3 would be only 15 by
    // 12.
    QCOMPARE(view.size(), QSize(549, 617));
    // With one column and one row panned away, the picture covers 4 * 3 = 12 by 3 * 3 = 9 view
    // pixels. The loops run past both edges, so they check the background beside and below it too.
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < 15; ++x) {
        // The pan offset is added to the view position divided by the zoom: x = 7 gives column 1 +
        // 7 / 3 = 3.
        const int column = 1 + x / 3, row = 1 + y / 3;
        const QRgb want = column < 5 && row < 4 ? picture.pixel(column, row) : face;
        QCOMPARE(view.pixel(x, y), want);
      }
    }
    QCOMPARE(view.pixel(548, 616), face);

    // Without a picture the view is all background.
    w.SetPicture(QImage());
    w.RedrawView();
    // This spot showed the picture a moment ago, so the background colour here means that the old
    // pixels were cleared.
    QCOMPARE(View(w)->ViewBitmap().pixel(1, 1), face);
  }

  void droppedFileIsTakenOnlyAsOneLocalFileToCopy() {
    // A text file serves as the sample: the view hands on a local file's path without judging its
    // type. The macro must expand to a string literal, since it is joined to the rest of the path.
    const QString path = QStringLiteral(HUEFINDER_SOURCE_DIR "/README.md");
    struct Case {
      QList<QUrl> Urls;
      QString Expected;
    };
    for (const Case &c : {Case{{QUrl::fromLocalFile(path)}, path},
                          Case{{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}, QString()},
                          Case{{QUrl(QStringLiteral("https://example.org/a.png"))}, QString()},
                          Case{{}, QString()}}) {
      QMimeData data;
      data.setUrls(c.Urls);
      // DroppedFile is static, so the cases need no window. An empty string stands for a drop that
      // is not taken.
      QCOMPARE(TViewImage::DroppedFile(&data), c.Expected);
    }

    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QSignalSpy dropped(View(w), &TViewImage::FileDropped);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});

    // A drag that could only move the file is refused.
    QDragEnterEvent moveOnly(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(w), &moveOnly);
    QVERIFY(!moveOnly.isAccepted());

    // The source offers both actions and the view must settle on the copy. After a move the source
    // would be entitled to delete the user's original file.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(View(w), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(View(w), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // One signal in total: neither the refused nor the accepted enter event sends any, only the
    // drop itself.
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toString(), path);
  }
};

// This makes the QApplication that the widgets need and runs the private slots in order of
// declaration. The moc include below is required because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(PictureViewTest)
#include "test_picture_view.moc"
