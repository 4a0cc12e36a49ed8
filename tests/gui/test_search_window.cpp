// The search as the window shows it: entry modes, the nearest thread, the blend
// list, the combinations and their arrows, and the empty cases.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include "GuiTestSupport.h"

using namespace guitest;
using huefinder::EntryMode;
using huefinder::TThreadPickerForm;

namespace {

// The fixture's threads, as QColor.
const QColor Black(0, 0, 0);
const QColor Red(199, 43, 59);
// Slightly off pure white, which lets a test tell this thread's swatch from the plain white of an
// empty swatch and of the chooser frame's inner line.
const QColor WinterWhite(249, 247, 241);
const QColor RoyalBlue(17, 65, 109);

// Reads the blend list from top to bottom, so comparing the result checks the ranking order as
// well as which blends are listed. An empty list gives an empty result.
QStringList Lines(const TThreadPickerForm &w) {
  QStringList lines;
  const auto *list = Find<QListWidget>(w, "TweedPallette");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Rows count from 0. Setting the row that is already current makes QListWidget report no change,
// so this helper can only show a different line.
void SelectLine(TThreadPickerForm &w, int line) {
  Find<QListWidget>(w, "TweedPallette")->setCurrentRow(line);
}

// The colour of the drawn pixel that differs most from the fill: the text's ink.
QColor Ink(const QImage &image, const QColor &fill) {
  QColor ink = fill;
  // Starting below zero makes the first pixel count even when it equals the fill. An image without
  // text therefore returns the fill itself, which the caller can test for.
  int best = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Smoothed glyph edges lie between fill and ink and score lower than the middle of a stroke.
      // On a fill of 128,128,128 a white pixel scores 3 * 127 = 381, a half-blended one about 190.
      const int d = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                    std::abs(c.blue() - fill.blue());
      if (d > best) {
        best = d;
        ink = c;
      }
    }
  }
  return ink;
}

// The channel sum runs from 0 for black to 765 for white. A grey of 128,128,128 gives exactly 384,
// which is not more than the limit, and so counts as nearer black.
bool NearerWhiteThanBlack(const QColor &c) { return c.red() + c.green() + c.blue() > 3 * 128; }

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that ending. Each test builds its own recorder and window, so no window
// state passes from one to the next. The recorder is declared before the window because the
// constructor can already raise boxes, as the "missing" fixture shows.
class SearchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void componentSearchShowsNearestThreadAndRankedBlends() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");

    QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
    QCOMPARE(Fill(w, "Shape2"), QColor(200, 40, 60));
    QCOMPARE(Hint(w, "Shape2"), QStringLiteral("R:200 G:40 B:60"));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:200 G:40 B:60"));
    QCOMPARE(Text(w, "Label10"), QStringLiteral("Entered Colour"));

    QCOMPARE(Fill(w, "Shape1"), Red);
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("321"));
    QCOMPARE(Text(w, "DMCName"), QStringLiteral("Red"));
    QCOMPARE(Text(w, "DMCRed"), QStringLiteral("199"));
    QCOMPARE(Text(w, "DMCGreen"), QStringLiteral("43"));
    QCOMPARE(Text(w, "DMCBlue"), QStringLiteral("59"));
    // The hex text puts blue first and red last: 59, 43, 199 become 3B, 2B, C7.
    QCOMPARE(Text(w, "DMCHex"), QStringLiteral("#3B2BC7"));
    // The error shown is the square root rounded up. The differences 1, 3 and 1 give 1 + 9 + 1 =
    // 11, whose root 3.32 shows as 4.
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("4"));  // squared distance 11

    // Nearest first; the first line is selected and shown.
    QCOMPARE(Lines(w), (QStringList{"310321", "9000", "3213865", "796999"}));
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->currentRow(), 0);
    QCOMPARE(Text(w, "TweedName"), QStringLiteral("Blend of 310 + 321"));
    QCOMPARE(Text(w, "TweedRed"), QStringLiteral("100"));
    QCOMPARE(Text(w, "TweedGreen"), QStringLiteral("22"));
    QCOMPARE(Text(w, "TweedBlue"), QStringLiteral("30"));
    QCOMPARE(Text(w, "TweedHex"), QStringLiteral("#1E1664"));
    QCOMPARE(Fill(w, "Shape3"), QColor(100, 22, 30));
    // The same rule for a blend: 100, 18 and 30 apart give 10000 + 324 + 900 = 11224, and the root
    // 105.9 shows as 106.
    QCOMPARE(Text(w, "ErrorRMSTweed"), QStringLiteral("106"));  // squared distance 11224
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("310 + 321"));
    QCOMPARE(Fill(w, "Shape4"), Black);
    QCOMPARE(Hint(w, "Shape4"), QStringLiteral("310 Black R:0 G:0 B:0"));
    QCOMPARE(Fill(w, "Shape5"), Red);
    QCOMPARE(Hint(w, "Shape5"), QStringLiteral("321 Red R:199 G:43 B:59"));
    QCOMPARE(Text(w, "Label19"), QStringLiteral("1"));
  }

  // Values outside 0 to 255 go to the nearer end, a $ prefix is read as hexadecimal, and a text
  // without a number counts as 0.
  void componentTextsAreReadAndClamped_data() {
    QTest::addColumn<QString>("red");
    QTest::addColumn<QColor>("entered");
    QTest::newRow("above 255") << "300" << QColor(255, 40, 60);
    QTest::newRow("negative") << "-5" << QColor(0, 40, 60);
    QTest::newRow("letters") << "abc" << QColor(0, 40, 60);
    QTest::newRow("hexadecimal") << "$FF" << QColor(255, 40, 60);
    QTest::newRow("empty") << "" << QColor(0, 40, 60);
  }

  void componentTextsAreReadAndClamped() {
    QFETCH(QString, red);
    QFETCH(QColor, entered);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // The red edit begins as "1", a text none of the rows uses, so the setText below is a real
    // change in each row. QLineEdit sends no change signal when the text stays the same, which
    // would matter for the empty row.
    EnterComponents(w, "1", "40", "60");
    Find<QLineEdit>(w, "RedEdit")->setText(red);
    QCOMPARE(Fill(w, "Shape2"), entered);
    // Red sits in the lowest byte of the number: 255,40,60 gives 255 + 10240 + 3932160 = 3942655.
    QCOMPARE(w.TargetColour(), entered.red() + 256 * entered.green() + 65536 * entered.blue());
  }

  // In thread mode the target is a thread's own colour, so that thread would win with distance 0
  // if it took part. With 310 left out, 796 is nearest: 289 + 4225 + 11881 = 16395, against 44931
  // for 321.
  void threadModeLeavesTheChosenThreadAndItsBlendsOut() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // At start thread 310 (black) is chosen.
    QCOMPARE(Fill(w, "Shape2"), Black);
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Fill(w, "Shape1"), RoyalBlue);
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("129"));  // 16395, its true distance
    // The blend whose number holds 310 sorts behind all others.
    QCOMPARE(Lines(w), (QStringList{"796999", "9000", "3213865", "310321"}));

    // Selected, an excluded blend still shows its true error.
    SelectLine(w, 3);
    QCOMPARE(Text(w, "TweedName"), QStringLiteral("Blend of 310 + 321"));
    // Its 10000 + 484 + 900 = 11384 is far below the 49152 of blend 9000 (3 * 128 * 128), so
    // distance alone would not put it last. The exclusion moves the line back without altering the
    // error shown.
    QCOMPARE(Text(w, "ErrorRMSTweed"), QStringLiteral("107"));  // 11384
  }

  void choosingAThreadInTheChooserSearchesForIt() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    QCOMPARE(chooser->itemText(1), QStringLiteral("DMC321  Red"));
    // Down arrow on the closed chooser: the user's choice of the next thread.
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentIndex(), 1);
    QCOMPARE(Fill(w, "Shape2"), Red);
    // If the new choice were not left out, 321 would match itself at distance 0.
    QVERIFY(Text(w, "DMCNumber") != QStringLiteral("321"));
  }

  // The chooser's order is 310, 321, 3865, 796, which gives the expected indexes. The typed text
  // may be the start of a number or a part of a name in any case: "386" leads to 3865 at index 2.
  void lookupSelectsAThreadAndSearches_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QColor>("entered");
    QTest::newRow("number prefix") << "386" << 2 << WinterWhite;
    QTest::newRow("whole number") << "796" << 3 << RoyalBlue;
    QTest::newRow("part of a name, any case") << "ROYAL" << 3 << RoyalBlue;
    QTest::newRow("shorter prefix") << "32" << 1 << Red;
    QTest::newRow("inside a name") << "white" << 2 << WinterWhite;
  }

  void lookupSelectsAThreadAndSearches() {
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(QColor, entered);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Find<QLineEdit>(w, "Edit2")->setText(typed);
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->currentIndex(), selected);
    // The fill shows that a search ran for the thread found, not merely that the chooser moved to
    // it.
    QCOMPARE(Fill(w, "Shape2"), entered);
  }

  void lookupWithoutMatchChangesNothing() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *lookup = Find<QLineEdit>(w, "Edit2");
    // Starts from a match on index 1, so that keeping the choice can be told from falling back to
    // the first thread.
    lookup->setText(QStringLiteral("321"));
    const QString nearest = Text(w, "DMCNumber");
    lookup->setText(QStringLiteral("zzz"));
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->currentIndex(), 1);
    QCOMPARE(Fill(w, "Shape2"), Red);
    QCOMPARE(Text(w, "DMCNumber"), nearest);
    // Clearing the edit matches every number: back to the first thread.
    lookup->clear();
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->currentIndex(), 0);
    QCOMPARE(Fill(w, "Shape2"), Black);
  }

  void swapEntryMethodSwapsControlsCaptionAndColour() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *swap = Find<QPushButton>(w, "Button2");

    swap->click();
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
    QCOMPARE(w.windowTitle(), QStringLiteral("Huefinder - Search for Nearest Thread Colour"));
    // isHidden() reports a control's own state and so works on a window that was never shown,
    // where isVisible() would be false for each control. The name passed to QVERIFY2 tells which
    // control failed.
    for (const char *name :
         {"Label14", "Label16", "Label17", "Label18", "RedEdit", "GreenEdit", "BlueEdit"}) {
      QVERIFY2(!Find(w, name)->isHidden(), name);
    }
    for (const char *name : {"Label20", "ComboBox1", "Edit2", "Image2", "Button1"}) {
      QVERIFY2(Find(w, name)->isHidden(), name);
    }
    // Empty edits read as black, and nothing is excluded now.
    QCOMPARE(Fill(w, "Shape2"), Black);
    // The target is black as at start, but 310 may now match itself, so it comes first with error
    // 0 where thread mode shows 796.
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("310"));
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("0"));

    // Typed before going back, so that the last swap can show that the text survived while its
    // edit was hidden.
    Find<QLineEdit>(w, "RedEdit")->setText(QStringLiteral("250"));
    swap->click();
    QCOMPARE(w.ActiveEntryMode(), EntryMode::ThreadEntry);
    QCOMPARE(w.windowTitle(), QStringLiteral("Huefinder - Search for Alternative Thread Colour"));
    QVERIFY(Find(w, "GreenEdit")->isHidden());
    QVERIFY(Find(w, "Button1")->isHidden());
    QVERIFY(!Find(w, "ComboBox1")->isHidden());
    QCOMPARE(Fill(w, "Shape2"), Black);  // the chooser kept thread 310
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));

    swap->click();  // the edits kept their texts
    QCOMPARE(Fill(w, "Shape2"), QColor(250, 0, 0));
  }

  void selectingALineShowsThatBlendFromItsFirstCombination() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 2);

    QCOMPARE(Text(w, "TweedName"),
             QStringLiteral("Blend of 321 + 3865 and 3865 + 321 and 321 + 796"));
    QCOMPARE(Text(w, "TweedHex"), QStringLiteral("#9691E0"));
    QCOMPARE(Fill(w, "Shape3"), QColor(224, 145, 150));
    // The channels lie 24, 105 and 90 apart: 576 + 11025 + 8100 = 19701, and the root 140.4 shows
    // as 141.
    QCOMPARE(Text(w, "ErrorRMSTweed"), QStringLiteral("141"));  // 19701
    // The name lists three pairs after "of ". 321 + 3865 and 3865 + 321 hold the same threads in
    // opposite order and still count as two.
    QCOMPARE(w.Combinations().size(), std::size_t{3});
    QCOMPARE(w.CurrentCombination(), 0);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 3865"));
    QCOMPARE(Fill(w, "Shape4"), Red);
    QCOMPARE(Fill(w, "Shape5"), WinterWhite);
    QCOMPARE(Hint(w, "Shape5"), QStringLiteral("3865 Winter White R:249 G:247 B:241"));
    QCOMPARE(Text(w, "Label19"), QStringLiteral("3"));
  }

  void arrowsStepThroughCombinationsWithWrapAround() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 2);
    auto *previous = Find<QPushButton>(w, "BitBtn1");
    auto *next = Find<QPushButton>(w, "BitBtn2");

    // One click and the state expected after it. The steps build on each other, because the window
    // keeps its position between clicks, so they cannot be reordered without new expected values.
    struct Step {
      QPushButton *button;
      int current;
      const char *text;
      QColor first, second;
    };
    // Both ends are crossed: next leads from 0 to 1, 2 and back to 0, then previous leads to 2 and
    // 1.
    const Step steps[] = {
        {next, 1, "3865 + 321", WinterWhite, Red},     {next, 2, "321 + 796", Red, RoyalBlue},
        {next, 0, "321 + 3865", Red, WinterWhite},     {previous, 2, "321 + 796", Red, RoyalBlue},
        {previous, 1, "3865 + 321", WinterWhite, Red},
    };
    for (const Step &step : steps) {
      step.button->click();
      QCOMPARE(w.CurrentCombination(), step.current);
      QCOMPARE(Text(w, "TweedComponentsLabel"), QString::fromLatin1(step.text));
      QCOMPARE(Fill(w, "Shape4"), step.first);
      QCOMPARE(Fill(w, "Shape5"), step.second);
      // Label19 shows how many combinations there are, not which one is current, so stepping
      // leaves it at 3.
      QCOMPARE(Text(w, "Label19"), QStringLiteral("3"));
    }
  }

  void everyNewSearchStartsAtTheFirstCombination() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "224", "145", "150");  // blend 3213865 itself comes first
    QCOMPARE(Lines(w).at(0), QStringLiteral("3213865"));
    Find<QPushButton>(w, "BitBtn2")->click();
    QCOMPARE(w.CurrentCombination(), 1);

    // One step of blue leaves the same blend first, now at squared distance 1. The return to
    // combination 0 is therefore the work of the new search and not of a different blend moving to
    // the top.
    Find<QLineEdit>(w, "BlueEdit")->setText(QStringLiteral("151"));
    QCOMPARE(Lines(w).at(0), QStringLiteral("3213865"));
    QCOMPARE(w.CurrentCombination(), 0);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 3865"));
  }

  // QListWidget signals no row change for a click on the current row, so the reset to combination
  // 0 has to come from the click itself.
  void clickingTheSelectedLineShowsItsFirstCombinationAgain() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 2);
    Find<QPushButton>(w, "BitBtn2")->click();
    QCOMPARE(w.CurrentCombination(), 1);

    auto *list = Find<QListWidget>(w, "TweedPallette");
    const QRect line = list->visualItemRect(list->item(2));
    // Item rectangles are in viewport coordinates, and a scroll area receives its mouse events
    // there, so the click goes to the viewport and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(w.CurrentCombination(), 0);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 3865"));
  }

  // The fixture holds threads 310, 321, 3865 and 796 but no 999. The label still names the missing
  // component; the white swatch and its hint show that it has no thread.
  void aComponentThatNamesNoThreadShowsAWhiteSwatch() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 3);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("796 + 999"));
    QCOMPARE(Fill(w, "Shape4"), RoyalBlue);
    QCOMPARE(Fill(w, "Shape5"), QColor(Qt::white));
    QCOMPARE(Hint(w, "Shape5"), QString::fromStdString(huefinder::MissingThreadHint("999")));
  }

  void aBlendWithoutCombinationsShowsNone() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 1);  // "Plain of ": nothing after "of "
    QCOMPARE(Text(w, "TweedName"), QStringLiteral("Plain of "));
    QVERIFY(w.Combinations().empty());
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("-"));
    QCOMPARE(Text(w, "Label19"), QStringLiteral("0"));
    QCOMPARE(Fill(w, "Shape4"), QColor(Qt::white));
    // An absent component has an empty hint, unlike one that names an unknown thread.
    QCOMPARE(Hint(w, "Shape4"), QString());
    // With zero combinations there is nothing to wrap around to, so either arrow must leave the
    // index at 0 and the dash in place.
    Find<QPushButton>(w, "BitBtn2")->click();
    Find<QPushButton>(w, "BitBtn1")->click();
    QCOMPARE(w.CurrentCombination(), 0);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("-"));
  }

  // Blends and threads each get a dark and a light fill, so both text colours are checked in both
  // drawing methods.
  void ownerDrawnItemsAreSwatchesWithContrastingText_data() {
    QTest::addColumn<bool>("chooser");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("whiteText");
    // Component search for 200,40,60 lists 310321, 9000, 3213865, 796999.
    QTest::newRow("blend 128,128,128 is dark") << false << 1 << QColor(128, 128, 128) << true;
    QTest::newRow("blend 224,145,150 is light") << false << 2 << QColor(224, 145, 150) << false;
    QTest::newRow("thread 796 is dark") << true << 3 << RoyalBlue << true;
    QTest::newRow("thread 3865 is light") << true << 2 << WinterWhite << false;
  }

  void ownerDrawnItemsAreSwatchesWithContrastingText() {
    QFETCH(bool, chooser);
    QFETCH(int, index);
    QFETCH(QColor, fill);
    QFETCH(bool, whiteText);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");

    QImage image(120, 16, QImage::Format_RGB32);
    // Magenta is none of the fills, so a checked pixel that the drawing left untouched fails the
    // comparison.
    image.fill(Qt::magenta);
    {
      // The painter lives in its own block so that it has finished with the image before the
      // pixels are read.
      QPainter canvas(&image);
      if (chooser) {
        w.ComboBox1DrawItem(canvas, index, image.rect());
      } else {
        w.TweedPalletteDrawItem(canvas, index, image.rect());
      }
    }
    // The whole line is filled; the text starts two blanks in, so the left
    // edge and the far right are plain swatch.
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 8), QPoint(119, 0), QPoint(119, 15)}) {
      QCOMPARE(image.pixelColor(at), fill);
    }
    // This relies on the swatch covering the image: a magenta pixel left over could be taken for
    // the ink.
    const QColor ink = Ink(image, fill);
    QVERIFY2(ink != fill, "no text drawn");
    QCOMPARE(NearerWhiteThanBlack(ink), whiteText);
  }

  void selectedLineIsDrawnLikeAnyOther() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    auto *list = Find<QListWidget>(w, "TweedPallette");
    // Resized before the line's rectangle is read, so that the rectangle belongs to the layout
    // that is grabbed.
    list->resize(130, 100);
    const QRect line0 = list->visualItemRect(list->item(0));
    QVERIFY(list->item(0)->isSelected());
    const QImage shot = list->viewport()->grab().toImage();
    // Inside the frame that marks it, the swatch as on any other line.
    QCOMPARE(shot.pixelColor(line0.right() - 3, line0.top() + 3), QColor(100, 22, 30));
    QCOMPARE(line0.height(), 16);
  }

  void chooserDelegateFramesOnlyTheCurrentItem_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("framed");
    const int none = QStyle::State_None;
    const int selected = QStyle::State_Selected;
    const int focus = QStyle::State_HasFocus;
    // On the black thread the frame's black edge looks like the fill, so the white inner line has
    // to prove the frame; on the light thread the black edge stands out. Selection and focus are
    // each enough for a frame.
    QTest::newRow("black, plain") << 0 << Black << none << false;
    QTest::newRow("black, selected") << 0 << Black << selected << true;
    QTest::newRow("white, focused") << 2 << WinterWhite << focus << true;
    QTest::newRow("white, selected") << 2 << WinterWhite << selected << true;
    QTest::newRow("blue, plain") << 3 << RoyalBlue << none << false;
  }

  void chooserDelegateFramesOnlyTheCurrentItem() {
    QFETCH(int, index);
    QFETCH(QColor, fill);
    QFETCH(int, state);
    QFETCH(bool, framed);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *chooser = Find<QComboBox>(w, "ComboBox1");

    QImage image(300, 16, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // The delegate is called directly with a hand-made option, so the item state can be set
    // without opening the popup.
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::StateFlag(state);
    {
      QPainter painter(&image);
      chooser->itemDelegate()->paint(&painter, option, chooser->model()->index(index, 0));
    }
    // Far from the text: the frame's black edge and white inner line, or swatch.
    const QColor edge = framed ? QColor(Qt::black) : fill;
    const QColor inner = framed ? QColor(Qt::white) : fill;
    // The frame is two pixels deep. In an image of 300 by 16, x = 0 and 299 and y = 0 and 15 are
    // its edge; one pixel further in comes the inner line.
    for (const QPoint at : {QPoint(0, 8), QPoint(299, 8), QPoint(280, 0), QPoint(280, 15)}) {
      QCOMPARE(image.pixelColor(at), edge);
    }
    for (const QPoint at : {QPoint(1, 8), QPoint(298, 8), QPoint(280, 1), QPoint(280, 14)}) {
      QCOMPARE(image.pixelColor(at), inner);
    }
    QCOMPARE(image.pixelColor(290, 8), fill);
  }

  void openChooserFollowsTheArrowKeysWithItsFrame() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    chooser->setCurrentIndex(1);
    chooser->showPopup();
    QAbstractItemView *view = chooser->view();
    // The popup is a window of its own, so it has to be exposed too before it is grabbed and sent
    // keys.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    // Rows whose left edge shows the frame: a black line, a white one inside.
    auto framedRows = [&] {
      const QImage shot = view->viewport()->grab().toImage();
      // Item rectangles are in logical pixels but the picture is in device pixels. At a ratio of
      // 2, the logical point (0, 24) is read at (0, 48).
      const qreal scale = shot.devicePixelRatio();
      QList<int> rows;
      for (int row = 0; row < chooser->count(); ++row) {
        const QRect r = view->visualRect(chooser->model()->index(row, 0));
        const QPoint left(r.left(), r.center().y());
        // Black alone would not do: row 0 is the black thread 310, whose edge is black without a
        // frame as well. The white pixel beside it decides.
        if (shot.pixelColor(left * scale) == QColor(Qt::black) &&
            shot.pixelColor((left + QPoint(1, 0)) * scale) == QColor(Qt::white)) {
          rows << row;
        }
      }
      return rows;
    };
    QCOMPARE(framedRows(), QList<int>{1});
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(framedRows(), QList<int>{2});
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(framedRows(), QList<int>{0});
    chooser->hidePopup();
  }

  void anEmptyBlendListShowsDashesAndKeepsTheCombinations() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    SelectLine(w, 2);
    // Moves to combination 1, so that keeping the position can be told from a reset to 0.
    Find<QPushButton>(w, "BitBtn2")->click();
    const QString hint4 = Hint(w, "Shape4");
    const QString hint5 = Hint(w, "Shape5");

    // Switch to the declared range whose blend list holds no blends.
    auto *rangeMenu = Find<QMenu>(w, "Range1");
    // The menu starts with three fixed ranges and gains the declared one when it is about to open,
    // so at(3) is valid only after this signal.
    emit rangeMenu->aboutToShow();
    rangeMenu->actions().at(3)->trigger();
    QVERIFY(recorder.Boxes.empty());
    QCOMPARE(w.CurrentRange(), 3);
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest Plain Colour"));
    QVERIFY(w.Blends().empty());

    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->count(), 0);
    QVERIFY(w.BlendRanking().empty());
    for (const char *name : {"TweedName", "TweedRed", "TweedGreen", "TweedBlue", "TweedHex",
                             "TweedComponentsLabel", "ErrorRMSTweed"}) {
      QCOMPARE(Text(w, name), QStringLiteral("-"));
    }
    for (const char *name : {"Shape3", "Shape4", "Shape5"}) {
      QCOMPARE(Fill(w, name), QColor(Qt::white));
    }
    // The texts and fills are blanked, but the combinations, the position, the count and the hints
    // of the last blend shown stay as they were.
    QCOMPARE(w.Combinations().size(), std::size_t{3});
    QCOMPARE(w.CurrentCombination(), 1);
    QCOMPARE(Text(w, "Label19"), QStringLiteral("3"));
    QCOMPARE(Hint(w, "Shape4"), hint4);
    QCOMPARE(Hint(w, "Shape5"), hint5);

    // The arrows do nothing while there are no blends.
    Find<QPushButton>(w, "BitBtn2")->click();
    Find<QPushButton>(w, "BitBtn1")->click();
    // Next once and previous twice would move 1 to 2, 1 and 0 if the arrows worked, so an
    // unchanged 1 proves they do not.
    Find<QPushButton>(w, "BitBtn1")->click();
    QCOMPARE(w.CurrentCombination(), 1);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("-"));
    QCOMPARE(Fill(w, "Shape4"), QColor(Qt::white));

    // The nearest thread still comes from the new range's threads.
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("2"));
  }

  void rangeMenuListsDeclaredRangesOnceAndChecksTheCurrentOne() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *rangeMenu = Find<QMenu>(w, "Range1");
    emit rangeMenu->aboutToShow();
    // Announced a second time to show that reopening adds no further "No Blends" entry: three
    // fixed ranges and one declared make four.
    emit rangeMenu->aboutToShow();
    const QList<QAction *> items = rangeMenu->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(3)->text(), QStringLiteral("No Blends"));
    QCOMPARE(items.at(3)->data().toInt(), 3);
    QCOMPARE(items.at(3)->statusTip(), QStringLiteral("Check Floss defined by 'NoBlends.csv'"));
    for (int i = 0; i < items.size(); ++i) QCOMPARE(items.at(i)->isChecked(), i == 0);

    // Choosing the current range neither reloads nor searches.
    SelectLine(w, 2);
    items.at(0)->trigger();
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->currentRow(), 2);

    // Another range reloads and searches for the chosen thread of the new list.
    items.at(3)->trigger();
    emit rangeMenu->aboutToShow();
    // Read from the menu again, because items is a copy of the action list taken before the range
    // changed.
    const QList<QAction *> after = rangeMenu->actions();
    QCOMPARE(after.size(), 4);
    for (int i = 0; i < after.size(); ++i) QCOMPARE(after.at(i)->isChecked(), i == 3);
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->itemText(0), QStringLiteral("Plain1  Pale Grey"));
    QCOMPARE(Fill(w, "Shape2"), QColor(200, 200, 200));
  }

  void anEmptyThreadListShowsDashesInBothModes() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("missing"));
    QCOMPARE(recorder.Boxes.size(), std::size_t{2});
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->count(), 0);

    // Repeated after each action below. The lambda has to return void, because a failed QCOMPARE
    // leaves it with a plain return.
    auto check = [&w] {
      for (const char *name : {"DMCNumber", "DMCName", "DMCRed", "DMCGreen", "DMCBlue", "DMCHex",
                               "ErrorRMSSolid", "TweedName", "TweedComponentsLabel"}) {
        QCOMPARE(Text(w, name), QStringLiteral("-"));
      }
      QCOMPARE(Fill(w, "Shape1"), QColor(Qt::white));
      QCOMPARE(Find<QListWidget>(w, "TweedPallette")->count(), 0);
    };
    check();
    QCOMPARE(Fill(w, "Shape2"), Black);

    Find<QLineEdit>(w, "Edit2")->setText(QStringLiteral("3"));  // finds nothing
    Find<QPushButton>(w, "BitBtn2")->click();
    Find<QPushButton>(w, "BitBtn1")->click();
    check();

    // The entered colour is still taken over and shown, although there is no thread to compare it
    // with.
    EnterComponents(w, "10", "20", "30");
    QCOMPARE(Fill(w, "Shape2"), QColor(10, 20, 30));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:10 G:20 B:30"));
    check();
    Find<QPushButton>(w, "Button2")->click();
    check();
  }

  void resultLabelTextIsCopied() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    QTest::mouseClick(Find(w, "DMCNumber"), Qt::LeftButton);
    QCOMPARE(w.CopyText(), std::string("321"));
    // Neither a caption nor an error value replaces the copied text, so one check after both
    // clicks is enough.
    QTest::mouseClick(Find(w, "Label10"), Qt::LeftButton);
    QTest::mouseClick(Find(w, "ErrorRMSSolid"), Qt::LeftButton);
    QCOMPARE(w.CopyText(), std::string("321"));

    // The right press alone takes over the label's text, without a release. Copy3 is then
    // triggered directly, after the popup has been closed, and puts that text on the clipboard.
    QTest::mousePress(Find(w, "TweedHex"), Qt::RightButton);
    QCOMPARE(w.CopyText(), std::string("#1E1664"));
    auto *popup = Find<QMenu>(w, "PopupMenu2");
    popup->close();
    Find<QAction>(w, "Copy3")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#1E1664"));
  }
};

// Creates the application object and runs the slots. The .moc file has to be included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SearchWindowTest)
#include "test_search_window.moc"
