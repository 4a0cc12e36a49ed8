// What a Linux desktop user expects of the window: its icon, the usual keys
// (without taking copy and paste from the edits), a radio mark on the current
// range, and pictures and cursors drawn for the screen's pixel density.
#include <algorithm>
#include <memory>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>
#include <QtMath>

#include "GuiTestSupport.h"
#include "app/Application.h"
#include "app/DesktopEntry.h"
#include "picture/gui/Cursors.h"
#include "qt/Convert.h"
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

 public:
  // Before the application object, as the program's own does.
  static void initMain() { huefinder::PrepareScreenScaling(); }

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

  // With only a picture on the clipboard, the paste key in an edit pastes the
  // picture, as the Paste Image button does; with text there, the edit pastes
  // the text and the picture stays.
  void pasteKeyInAnEditTakesAPictureTheEditCannot_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("withText");
    for (const char *edit : {"RedEdit", "GreenEdit", "BlueEdit", "Edit2"}) {
      QTest::addRow("%s, picture only", edit) << QString::fromLatin1(edit) << false;
    }
    QTest::newRow("RedEdit, text and picture") << QStringLiteral("RedEdit") << true;
    QTest::newRow("Edit2, text and picture") << QStringLiteral("Edit2") << true;
  }
  void pasteKeyInAnEditTakesAPictureTheEditCannot() {
    QFETCH(QString, edit);
    QFETCH(bool, withText);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    if (edit != QStringLiteral("Edit2")) Find<QPushButton>(w, "Button2")->click();
    Activate(w);
    auto *field = Find<QLineEdit>(w, edit.toLatin1().constData());
    field->setFocus();
    const QString before = field->text();
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    auto *offered = new QMimeData;
    offered->setImageData(picture);
    if (withText) offered->setText(QStringLiteral("31"));
    QGuiApplication::clipboard()->setMimeData(offered);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    if (withText) {
      QCOMPARE(field->text(), before + QStringLiteral("31"));
      QVERIFY(w.PictureBitmap().isNull());
    } else {
      QCOMPARE(field->text(), before);
      QCOMPARE(w.PictureBitmap().size(), QSize(6, 4));
      QCOMPARE(w.PictureBitmap().pixel(5, 3), qRgb(10, 200, 30));
    }
    QVERIFY(recorder.Boxes.empty());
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
    QTRY_COMPARE(QApplication::activePopupWidget(),
                 static_cast<QWidget *>(Find<QMenu>(w, "Edit1")));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget() ||
                !QApplication::activePopupWidget()->isVisible());
    // The keys of the menus and the window: the ones they were, F10, and
    // those of the picture's tools and zoom.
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
    keys.removeDuplicates();  // an item in two menus
    QCOMPARE(keys, QStringList({"Copy1=Ctrl+C", "Exit1=Ctrl+Q", "Help2=F1", "MenuBarKey=F10",
                                "Open1=Ctrl+O", "PanImage1=Ctrl+Shift+H", "PasteImage1=Ctrl+V",
                                "PickColour1=Ctrl+Shift+I", "PickScreen1=Ctrl+Shift+P",
                                "ZoomIn1=Ctrl++", "ZoomOut1=Ctrl+-"}));
  }

  // Every menu and every item has a mnemonic, none twice in one menu, and the
  // caption reads as before without its mark.
  void menusAndTheirItemsHaveMnemonics() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QList<QPair<QString, QList<QAction *>>> menus = {{"MainMenu1", w.menuBar()->actions()}};
    for (const char *name : {"File1", "Edit1", "Help1", "Range1", "MatchBy1", "PopupMenu1",
                             "SampleSize1", "PopupMenu2"}) {
      menus.append({QString::fromLatin1(name), Find<QMenu>(w, name)->actions()});
    }
    for (const auto &[menu, items] : menus) {
      QSet<int> keys;
      for (const QAction *item : items) {
        if (item->isSeparator()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(menu + QLatin1Char(' ') + item->text()));
        keys.insert(mnemonic[0].toCombined());
      }
      const auto named = std::count_if(items.begin(), items.end(),
                                       [](const QAction *item) { return !item->isSeparator(); });
      QVERIFY2(keys.size() == named, qPrintable(menu + QStringLiteral(": a letter used twice")));
    }
    QCOMPARE(Readable(Find<QAction>(w, "Exit1")->text()), QStringLiteral("Exit"));
  }

  // A range's title from the settings shows its '&' and takes no letter.
  void anAmpersandOfARangeTitleIsShown() {
    const FixtureCopy dir("search");
    QVERIFY(WriteBytes(dir.FilePath("Strandmix.ini"),
                       "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=NoBlends\n"
                       "RangeTitle3=J&P Coats\nCurrentRange=0\n"));
    BoxRecorder recorder;
    TThreadPickerForm w(dir.Path());
    auto *menu = Find<QMenu>(w, "Range1");
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 4);
    const QString caption = menu->actions().at(3)->text();
    QCOMPARE(Readable(caption), QStringLiteral("J&P Coats"));
    QVERIFY(QKeySequence::mnemonic(caption).isEmpty());
  }

  // Alt and a menu's letter open it even while an edit has the focus, and the
  // edit takes no letter.
  void altAndAMenusLetterOpenItFromAnEdit() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Find<QPushButton>(w, "Button2")->click();  // the component edits
    Activate(w);
    auto *red = Find<QLineEdit>(w, "RedEdit");
    red->setFocus();
    red->setText(QStringLiteral("200"));
    QTest::keyClick(red, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(),
                 static_cast<QWidget *>(Find<QMenu>(w, "Edit1")));
    QCOMPARE(red->text(), QStringLiteral("200"));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:200 G:0 B:0"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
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
    const QPixmap shown =
        huefinder::GlyphIcon(static_cast<Glyph>(glyph)).pixmap(QSize(16, 16), ratio);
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

  // The chosen blend carries a frame over its swatch, as the thread chooser's
  // open list does; the swatch still shows inside it, and other lines have none.
  void chosenBlendIsFramed() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "100", "100");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *blends = Find<QListWidget>(w, "TweedPallette");
    QVERIFY(blends->count() >= 3);
    for (const int chosen : {1, 2}) {
      blends->setCurrentRow(chosen);
      const QImage shown = blends->viewport()->grab().toImage();
      const qreal ratio = shown.devicePixelRatio();
      QCOMPARE(ratio, w.devicePixelRatioF());
      // The device pixel at the middle of a logical one.
      const auto at = [&](int x, int y) {
        return QColor(shown.pixel(qFloor((x + 0.5) * ratio), qFloor((y + 0.5) * ratio)));
      };
      // Whether some device pixel of the two logical pixels at an edge, from
      // (x, y) one logical pixel inwards along (dx, dy), is not the swatch's.
      const auto framed = [&](int x, int y, int dx, int dy, const QColor &swatch) {
        const QRect span =
            QRect(QPoint(qFloor(std::min(x, x + dx) * ratio), qFloor(std::min(y, y + dy) * ratio)),
                  QPoint(qCeil((std::max(x, x + dx) + 1) * ratio) - 1,
                         qCeil((std::max(y, y + dy) + 1) * ratio) - 1))
                .intersected(shown.rect());
        for (int py = span.top(); py <= span.bottom(); ++py) {
          for (int px = span.left(); px <= span.right(); ++px) {
            if (QColor(shown.pixel(px, py)) != swatch) return true;
          }
        }
        return false;
      };
      for (int row = 0; row < 3; ++row) {
        const QRect line = blends->visualItemRect(blends->item(row));
        const QColor swatch = huefinder::ToQColor(w.Blends()[w.BlendRanking()[row].Index].Colour);
        const QPoint middle = line.center();
        const QString where = QStringLiteral("line %1 of %2 chosen: ").arg(row).arg(chosen);
        if (row == chosen) {
          QVERIFY2(framed(middle.x(), line.top(), 0, 1, swatch), qPrintable(where + "top"));
          QVERIFY2(framed(middle.x(), line.bottom(), 0, -1, swatch), qPrintable(where + "bottom"));
          QVERIFY2(framed(line.left(), middle.y(), 1, 0, swatch), qPrintable(where + "left"));
          QVERIFY2(framed(line.right(), middle.y(), -1, 0, swatch), qPrintable(where + "right"));
        } else {
          for (const QPoint &edge :
               {QPoint(middle.x(), line.top()), QPoint(middle.x(), line.bottom()),
                QPoint(line.left(), middle.y()), QPoint(line.right(), middle.y())}) {
            QVERIFY2(at(edge.x(), edge.y()) == swatch, qPrintable(where + "a frame"));
          }
        }
        // Inside the frame, past the text, the line's own colour.
        QCOMPARE(at(line.right() - 4, middle.y()), swatch);
        QCOMPARE(at(line.right() - 4, line.top() + 3), swatch);
      }
    }
  }

  // ---- the layout at any font resolution ----
  // ctest runs these a third time with QT_FONT_DPI=120, which Qt 6 turns into
  // a ratio of 1.25.

  // The window's text is in pixels, as its places are: each caption fits its
  // place and keeps clear of the swatches, the list and the chooser, in
  // either measure; the menus and hints the window opens are in the same
  // pixels.
  void captionsKeepToTheirPlacesAtAnyFontResolution() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "100", "100");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *column = Find(w, "Panel1");
    QList<QWidget *> solid;
    for (const char *name :
         {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "TweedPallette", "ComboBox1", "RedEdit",
          "GreenEdit", "BlueEdit", "BitBtn1", "BitBtn2", "Button2"}) {
      solid << Find(w, name);
    }
    for (const char *measure : {"MatchByRGB", "MatchByPerceived"}) {
      Find<QAction>(w, measure)->trigger();
      for (QLabel *label : column->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(column) || label->text().isEmpty() || label->wordWrap()) continue;
        const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + '"';
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(name + QStringLiteral(" is wider than its place")));
        QVERIFY2(label->fontMetrics().height() <= label->height(),
                 qPrintable(name + QStringLiteral(" is taller than its place")));
        for (const QWidget *other : solid) {
          if (!other->isVisibleTo(column)) continue;
          QVERIFY2(!label->geometry().intersects(other->geometry()),
                   qPrintable(name + QStringLiteral(" lies over ") + other->objectName()));
        }
      }
    }
    const int pixels = QFontInfo(w.font()).pixelSize();
    QCOMPARE(pixels, 11);
    QCOMPARE(QFontInfo(Find<QLabel>(w, "Label7")->font()).pixelSize(), pixels);
    QVERIFY(Find<QLabel>(w, "Label7")->font().bold());
    for (QMenu *menu : w.findChildren<QMenu *>()) {
      QVERIFY2(QFontInfo(menu->font()).pixelSize() == pixels, qPrintable(menu->objectName()));
    }
    // And the menu an edit opens on a right click.
    const std::unique_ptr<QMenu> editMenu(
        Find<QLineEdit>(w, "RedEdit")->createStandardContextMenu());
    editMenu->ensurePolished();
    QCOMPARE(QFontInfo(editMenu->font()).pixelSize(), pixels);
    QCOMPARE(QFontInfo(QToolTip::font()).pixelSize(), pixels);
  }

  // The window is drawn at a whole ratio, so that every line covers whole
  // device pixels: at a larger font resolution too, each swatch shows its
  // black border on all four sides, as the window draws it.
  void swatchBordersShowWholeAtAnyFontResolution() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "100", "100");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage shown = w.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (const char *name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"}) {
      auto *swatch = Find<huefinder::TShape>(w, name);
      const QRect place(swatch->mapTo(&w, QPoint(0, 0)), swatch->size());
      // Whether a device pixel of the logical pixel (x, y) is black.
      const auto black = [&](int x, int y) {
        for (int py = qFloor(y * ratio); py < qCeil((y + 1) * ratio); ++py) {
          for (int px = qFloor(x * ratio); px < qCeil((x + 1) * ratio); ++px) {
            if (QColor(shown.pixel(px, py)) == QColor(Qt::black)) return true;
          }
        }
        return false;
      };
      const QPoint middle = place.center();
      const QString where = QString::fromLatin1(name) + QLatin1Char(' ');
      QVERIFY2(black(middle.x(), place.top()), qPrintable(where + "top"));
      QVERIFY2(black(middle.x(), place.bottom()), qPrintable(where + "bottom"));
      QVERIFY2(black(place.left(), middle.y()), qPrintable(where + "left"));
      QVERIFY2(black(place.right(), middle.y()), qPrintable(where + "right"));
    }
    QCOMPARE(ratio, qreal(qRound(ratio)));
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
    const QCursor cursor =
        grab ? huefinder::MakeGrabCursor(ratio, units) : huefinder::MakeDropperCursor(ratio, units);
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
