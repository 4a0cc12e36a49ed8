// What a Linux desktop user expects of the window: its icon, the usual keys
// (without taking copy and paste from the edits), a radio mark on the current
// range, and pictures and cursors drawn for the screen's pixel density.
#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "picture/gui/Cursors.h"
#include "app/DesktopEntry.h"
#include "qt/Glyphs.h"

using namespace guitest;
using huefinder::Glyph;
using huefinder::HotSpotUnits;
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
      const QImage image = huefinder::ProgramIcon().pixmap(QSize(size, size), 1.0).toImage();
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

  // F10 opens the first menu; the arrow keys reach the others, and the
  // menus' keys are the ones they had.
  void f10OpensTheFirstMenu() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Activate(w);
    auto *file = Find<QMenu>(w, "File1");
    QTest::keyClick(&w, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(file));
    QTest::keyClick(file, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(Find<QMenu>(w, "Edit1")));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget() || !QApplication::activePopupWidget()->isVisible());
    // The keys of the menus and the window are the ones they were, and F10.
    QStringList keys;
    QList<QAction *> actions = w.actions();
    for (const char *menu : {"File1", "Edit1", "Help1", "PopupMenu1", "PopupMenu2"}) {
      actions += Find<QMenu>(w, menu)->actions();
    }
    for (QAction *action : actions) {
      if (!action->shortcut().isEmpty()) {
        keys << action->objectName() + QLatin1Char('=') + action->shortcut().toString();
      }
    }
    keys.sort();
    QCOMPARE(keys, QStringList({"Copy1=Ctrl+C", "Exit1=Ctrl+Q", "Help2=F1", "MenuBarKey=F10",
                                "Open1=Ctrl+O", "PasteImage1=Ctrl+V",
                                "PickScreen1=Ctrl+Shift+P"}));
    // No two items of a menu share a mnemonic ("&&" is a plain ampersand).
    for (const char *menu : {"File1", "Edit1", "Help1", "OpenRecent1", "PopupMenu1"}) {
      QStringList marks;
      for (const QAction *action : Find<QMenu>(w, menu)->actions()) {
        const QString text = QString(action->text()).replace(QStringLiteral("&&"), QString());
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size()) marks << text.at(at + 1).toLower();
      }
      QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), marks.size());
    }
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
    // This folder holds no monochrome lists: the mark stays where it was.
    Find<QAction>(w, "DMCMonochromeFloss1")->trigger();
    QCOMPARE(w.CurrentRange(), 3);
    check(3);
    Find<QAction>(w, "DMCFloss1")->trigger();
    emit rangeMenu->aboutToShow();
    emit rangeMenu->aboutToShow();
    check(0);
  }

  // ---- pictures for the screen's pixel density ----
  // ctest runs these twice: at the screen's own ratio and with QT_SCALE_FACTOR=2.

  void theScreenHasTheRatioAskedFor() {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (asked.isEmpty()) QSKIP("no scale factor asked for");
    QCOMPARE(qApp->devicePixelRatio(), asked.toDouble());
  }

  void glyphsAreDrawnForThePixelRatio_data() {
    QTest::addColumn<int>("glyph");
    QTest::addColumn<double>("ratio");
    for (int glyph = 0; glyph <= static_cast<int>(Glyph::Magnifier); ++glyph) {
      for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        QTest::addRow("glyph %d at %g", glyph, ratio) << glyph << ratio;
      }
    }
  }

  void glyphsAreDrawnForThePixelRatio() {
    QFETCH(int, glyph);
    QFETCH(double, ratio);
    const int pixels = qRound(16 * ratio);
    const QPixmap drawn = huefinder::DrawGlyph(static_cast<Glyph>(glyph), ratio);
    QCOMPARE(drawn.size(), QSize(pixels, pixels));
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QVERIFY(HasOpaquePixel(drawn.toImage()));
    // The icon draws afresh at the size asked, not an enlarged 16 by 16 picture.
    const QPixmap shown = huefinder::GlyphIcon(static_cast<Glyph>(glyph)).pixmap(QSize(16, 16), ratio);
    QCOMPARE(shown.size(), QSize(pixels, pixels));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void aDisabledItemShowsItsGlyphGreyed() {
    const QIcon icon = huefinder::MenuImage(1);
    const QImage normal = icon.pixmap(QSize(16, 16), 2.0, QIcon::Normal).toImage();
    const QImage greyed = icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled).toImage();
    QCOMPARE(greyed.size(), normal.size());
    QVERIFY(HasOpaquePixel(greyed));
    QVERIFY(greyed != normal);
  }

  void windowPicturesFollowTheScreensRatio() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    const auto image = [](const QPixmap &pixmap) {
      return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // The magnifier beside the lookup edit, as the screen shows it.
    QWidget *magnifier = Find(w, "Image2");
    const QPixmap grabbed = magnifier->grab();
    QCOMPARE(grabbed.devicePixelRatio(), ratio);
    const QPixmap expected = huefinder::DrawGlyph(Glyph::Magnifier, ratio);
    QImage background(expected.size(), QImage::Format_ARGB32_Premultiplied);
    background.setDevicePixelRatio(ratio);
    background.fill(magnifier->palette().color(magnifier->backgroundRole()));
    {
      QPainter p(&background);
      p.drawImage(0, 0, expected.toImage());
    }
    QCOMPARE(image(grabbed), background);
    // Tool buttons and menu items hold icons that draw at any ratio.
    const QSize device = QSize(16, 16) * ratio;
    QCOMPARE(Find<QToolButton>(w, "ZoomInButton")->icon().pixmap(QSize(16, 16), ratio).size(),
             device);
    QCOMPARE(Find<QAction>(w, "Exit1")->icon().pixmap(QSize(16, 16), ratio).size(), device);
    // The picture's cursor was drawn for this screen.
    const QCursor cursor = huefinder::CursorById(huefinder::DropperCursorId);
    QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32) * ratio);
  }

  void cursorsKeepTheirHotSpotOnTheDrawing_data() {
    QTest::addColumn<bool>("grab");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("inImagePixels");
    QTest::addColumn<QPoint>("hotSpot");  // as the cursor reports it
    QTest::newRow("dropper 1") << false << 1.0 << false << QPoint(9, 22);
    QTest::newRow("dropper 2 logical") << false << 2.0 << false << QPoint(9, 22);
    QTest::newRow("dropper 2 X11") << false << 2.0 << true << QPoint(18, 44);
    QTest::newRow("grab 1 X11") << true << 1.0 << true << QPoint(5, 11);
    QTest::newRow("grab 2 logical") << true << 2.0 << false << QPoint(5, 11);
    QTest::newRow("grab 2 X11") << true << 2.0 << true << QPoint(10, 22);
  }

  void cursorsKeepTheirHotSpotOnTheDrawing() {
    QFETCH(bool, grab);
    QFETCH(double, ratio);
    QFETCH(bool, inImagePixels);
    QFETCH(QPoint, hotSpot);
    const HotSpotUnits units = inImagePixels ? HotSpotUnits::ImagePixels : HotSpotUnits::Logical;
    const QCursor cursor = grab ? huefinder::MakeGrabCursor(ratio, units)
                                : huefinder::MakeDropperCursor(ratio, units);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), hotSpot);
    const QPixmap pixmap = cursor.pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
    // The hotspot lies on the cross-hair's black centre, whatever the ratio.
    const QImage picture = pixmap.toImage();
    const QPoint centre = inImagePixels ? hotSpot : hotSpot * ratio;
    for (int dy = 0; dy < ratio; ++dy) {
      for (int dx = 0; dx < ratio; ++dx) {
        QCOMPARE(QColor::fromRgba(picture.pixel(centre + QPoint(dx, dy))), QColor(Qt::black));
      }
    }
    // A gap of white halo around it, and see-through corners.
    QCOMPARE(QColor::fromRgba(picture.pixel(centre + QPoint(-ratio, 0))), QColor(Qt::white));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
  }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
