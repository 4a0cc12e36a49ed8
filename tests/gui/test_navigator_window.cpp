// Edit > Navigator on a 4000 by 3000 picture in a 200 by 200 navigator, where
// the picture lies at (0, 25), 200 by 150, one navigator pixel 20 picture
// pixels: presses and drags move the view, arrow keys step it, the rectangle
// follows a pan drag in the view, the overview arrives off the window's
// thread and a newer picture's overview wins, and the window is remembered.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "picture/gui/NavigatorWindow.h"

using namespace guitest;
using huefinder::TNavigatorWindow;
using huefinder::TThreadPickerForm;

namespace {

const QColor Blue(30, 60, 200);
const QColor Yellow(230, 210, 40);

// Left half blue, right half yellow.
QImage Halves(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Blue);
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
    std::fill(row + width / 2, row + width, Yellow.rgb());
  }
  return picture;
}

TNavigatorWindow *Navigator(const TThreadPickerForm &w) {
  return Find<TNavigatorWindow>(w, "NavigatorWindow");
}

// The window shown with its navigator, 200 by 200, over a 4000 by 3000 picture.
void ShowNavigator(TThreadPickerForm &w, const QImage &picture = Halves(4000, 3000)) {
  w.SetPicture(picture);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  TNavigatorWindow *navigator = Navigator(w);
  navigator->resize(200, 200);
  Find<QAction>(w, "Navigator1")->trigger();
  QVERIFY(navigator->isVisible());
  QCOMPARE(navigator->size(), QSize(200, 200));
  w.RedrawView();
}

// The navigator as drawn, in its device pixels.
QImage Drawn(TNavigatorWindow *navigator) { return navigator->grab().toImage(); }

// The smallest rectangle holding every pure red pixel, in logical pixels.
QRect RedFrame(const QImage &drawn, qreal ratio) {
  QRect frame;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (QColor(drawn.pixel(x, y)) == QColor(Qt::red)) frame |= QRect(x, y, 1, 1);
  return QRect(QPoint(int(frame.left() / ratio), int(frame.top() / ratio)),
               QPoint(int(frame.right() / ratio), int(frame.bottom() / ratio)));
}

QColor DrawnAt(TNavigatorWindow *navigator, QPoint logical) {
  const qreal ratio = navigator->devicePixelRatioF();
  return QColor(Drawn(navigator).pixel(int(logical.x() * ratio), int(logical.y() * ratio)));
}

}  // namespace

class NavigatorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void pressCentresTheViewOnThePointer_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("dragTo");  // null: no drag
    QTest::addColumn<int>("panX");
    QTest::addColumn<int>("panY");
    // The view shows 549 by 617 picture pixels at zoom 1: its middle is
    // 274.5 and 308.5 from its corner; rounded halves up.
    QTest::newRow("centre") << 1 << QPoint(100, 100) << QPoint() << 1726 << 1192;
    QTest::newRow("top-left corner") << 1 << QPoint(1, 1) << QPoint() << 0 << 0;
    QTest::newRow("top-right corner") << 1 << QPoint(199, 1) << QPoint() << 3706 << 0;
    QTest::newRow("bottom-left corner") << 1 << QPoint(0, 199) << QPoint() << 0 << 2998;
    QTest::newRow("bottom-right corner") << 1 << QPoint(199, 199) << QPoint() << 3706 << 2998;
    // 549 / 3 / 2 = 91.5 and 617 / 3 / 2 = 102.83 picture pixels.
    QTest::newRow("zoom 3, centre") << 3 << QPoint(100, 100) << QPoint() << 1909 << 1397;
    QTest::newRow("zoom 3, bottom-right") << 3 << QPoint(199, 174) << QPoint() << 3889 << 2877;
    // A drag that leaves the navigator still counts, bounded as a pan drag is.
    QTest::newRow("drag far right") << 1 << QPoint(100, 100) << QPoint(420, 100) << 3998 << 1192;
    QTest::newRow("drag far up-left") << 4 << QPoint(100, 100) << QPoint(-50, -300) << 0 << 0;
  }

  void pressCentresTheViewOnThePointer() {
    QFETCH(int, zoom);
    QFETCH(QPoint, press);
    QFETCH(QPoint, dragTo);
    QFETCH(int, panX);
    QFETCH(int, panY);
    ClearedSettings cleared;
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    ShowNavigator(w);
    for (int step = 1; step < zoom; ++step)
      QTest::mouseClick(Find<QToolButton>(w, "ZoomInButton"), Qt::LeftButton);
    QCOMPARE(w.ZoomFactor(), zoom);
    TNavigatorWindow *navigator = Navigator(w);

    QTest::mousePress(navigator, Qt::LeftButton, {}, press);
    if (!dragTo.isNull()) QTest::mouseMove(navigator, dragTo);
    QTest::mouseRelease(navigator, Qt::LeftButton, {}, dragTo.isNull() ? press : dragTo);

    QCOMPARE(w.PanX(), panX);
    QCOMPARE(w.PanY(), panY);
    QCOMPARE(w.ZoomFactor(), zoom);
    // The view shows the picture from there: its corner pixel is the picture's.
    const QImage &view = Find<huefinder::TViewImage>(w, "Image1")->ViewBitmap();
    QCOMPARE(QColor(view.pixel(0, 0)), panX < 2000 ? Blue : Yellow);
    QVERIFY(recorder.Boxes.empty());
  }

  void arrowKeysMoveATenthOfTheView() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    ShowNavigator(w);
    TNavigatorWindow *navigator = Navigator(w);
    QTest::keyClick(navigator, Qt::Key_Right);
    QTest::keyClick(navigator, Qt::Key_Down);
    QCOMPARE(w.PanX(), 55);  // 54.9
    QCOMPARE(w.PanY(), 62);  // 61.7
    QTest::keyClick(navigator, Qt::Key_Left);
    QTest::keyClick(navigator, Qt::Key_Left);
    QTest::keyClick(navigator, Qt::Key_Up);
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
  }

  // The overview comes from a worker; then the picture is drawn fitted, and
  // the red rectangle round the view's part moves with a drag in the view.
  void rectangleFollowsAPanDragInTheView() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    ShowNavigator(w);
    TNavigatorWindow *navigator = Navigator(w);
    QTRY_VERIFY(!navigator->Overview().isNull() && !navigator->MakingOverview());
    const qreal ratio = navigator->devicePixelRatioF();
    // No larger than the navigator's device pixels need.
    QCOMPARE(navigator->Overview().size(), QSize(qRound(200 * ratio), qRound(150 * ratio)));
    QCOMPARE(DrawnAt(navigator, {50, 100}), Blue);
    QCOMPARE(DrawnAt(navigator, {150, 100}), Yellow);
    QCOMPARE(DrawnAt(navigator, {150, 10}), w.palette().color(QPalette::Button));

    // 549 by 617 picture pixels from (0, 0): 27.45 by 30.85 navigator pixels from (0, 25).
    const QRect before = RedFrame(Drawn(navigator), ratio);
    QCOMPARE(before, QRect(QPoint(0, 25), QPoint(27, 55)));
    QCOMPARE(navigator->ShownRect(), before);

    QTest::mouseClick(Find<QToolButton>(w, "PanButton"), Qt::LeftButton);
    auto *view = Find<huefinder::TViewImage>(w, "Image1");
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(view, QPoint(200, 220));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 220));
    QCOMPARE(w.PanX(), 100);
    QCOMPARE(w.PanY(), 80);
    // 100 and 80 picture pixels are 5 and 4 navigator pixels.
    QTRY_COMPARE(RedFrame(Drawn(navigator), ratio), before.translated(5, 4));
  }

  // Two pictures in quick succession: whichever overview comes last, the
  // navigator ends with the newer picture's. A larger window gets a larger one.
  void theNewerPicturesOverviewWinsAndGrowingRemakesIt() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    ShowNavigator(w);
    QImage green(4000, 3000, QImage::Format_RGB32);
    green.fill(QColor(20, 160, 60));
    w.SetPicture(green);
    w.RedrawView();
    TNavigatorWindow *navigator = Navigator(w);
    QTRY_VERIFY(!navigator->Overview().isNull() && !navigator->MakingOverview());
    QCOMPARE(DrawnAt(navigator, {50, 100}), QColor(20, 160, 60));
    QCOMPARE(DrawnAt(navigator, {150, 100}), QColor(20, 160, 60));

    const qreal ratio = navigator->devicePixelRatioF();
    navigator->resize(400, 300);
    QTRY_VERIFY(!navigator->MakingOverview() &&
                navigator->Overview().size() == QSize(qRound(400 * ratio), qRound(300 * ratio)));
    // Smaller again: the one on hand does.
    navigator->resize(150, 150);
    QVERIFY(!navigator->MakingOverview());
  }

  void withoutAPictureItAsksForOne() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Find<QAction>(w, "Navigator1")->trigger();
    TNavigatorWindow *navigator = Navigator(w);
    navigator->resize(200, 200);
    QVERIFY(navigator->ShownRect().isEmpty());
    // Some text in the middle, no rectangle; a press moves nothing.
    const QImage drawn = Drawn(navigator);
    const QColor background = w.palette().color(QPalette::Button);
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) ink += QColor(drawn.pixel(x, y)) != background;
    QVERIFY(ink > 50);
    QVERIFY(RedFrame(drawn, 1).isEmpty());
    QTest::mousePress(navigator, Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
  }

  // Shown or not, size and place: the next window's navigator is as this
  // one's was, shown once the main window shows. Closing it unchecks the item.
  void itsSizePlaceAndVisibilityAreRemembered() {
    ClearedSettings cleared;
    const QRect place(230, 140, 260, 210);
    {
      TThreadPickerForm w(FixtureDir("search"));
      QVERIFY(!Navigator(w)->isVisible());  // hidden at first
      ShowNavigator(w);
      TNavigatorWindow *navigator = Navigator(w);
      QSignalSpy kept(navigator, &TNavigatorWindow::PlaceChanged);
      navigator->setGeometry(place);
      QVERIFY(kept.wait(3000));
    }
    {
      TThreadPickerForm w(FixtureDir("search"));
      TNavigatorWindow *navigator = Navigator(w);
      QVERIFY(Find<QAction>(w, "Navigator1")->isChecked());
      QVERIFY(!navigator->isVisible());  // not before the main window
      w.show();
      QTRY_VERIFY(navigator->isVisible());
      QCOMPARE(navigator->geometry(), place);
      // The popup menu's item is the same one.
      QVERIFY(Find<QMenu>(w, "PopupMenu1")->actions().contains(Find<QAction>(w, "Navigator1")));
      navigator->close();
      QVERIFY(!Find<QAction>(w, "Navigator1")->isChecked());
    }
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    QVERIFY(!Navigator(w)->isVisible());
    QVERIFY(!Find<QAction>(w, "Navigator1")->isChecked());
  }
};

QTEST_MAIN(NavigatorWindowTest)
#include "test_navigator_window.moc"
