// Switching floss ranges: what the window draws while a load box is up, and
// ranges whose names carry accents in either encoding of the settings file.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "../core/FifoFeeder.h"
#include "GuiTestSupport.h"

using namespace guitest;
using huefinder::EntryMode;
using huefinder::TThreadPickerForm;

namespace {

void ChooseRange(TThreadPickerForm &w, int range) {
  auto *menu = Find<QMenu>(w, "Range1");
  emit menu->aboutToShow();
  menu->actions().at(range)->trigger();
}

void TypeComponents(TThreadPickerForm &w, const QString &red, const QString &green,
                    const QString &blue) {
  Find<QLineEdit>(w, "RedEdit")->setText(red);
  Find<QLineEdit>(w, "GreenEdit")->setText(green);
  Find<QLineEdit>(w, "BlueEdit")->setText(blue);
}

QStringList Components(const TThreadPickerForm &w) {
  return {Find<QLineEdit>(w, "RedEdit")->text(), Find<QLineEdit>(w, "GreenEdit")->text(),
          Find<QLineEdit>(w, "BlueEdit")->text()};
}

}  // namespace

class RangeSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  // A range with one of its lists missing is not taken: the boxes come up, and
  // the window, its lists and the menu's mark stay on the range shown before,
  // also while a box is up and the window repaints.
  void rangeThatCannotBeLoadedLeavesTheWindowAsItWas_data() {
    QTest::addColumn<int>("range");
    // The first range has four threads and four blends.
    QTest::newRow("thread list missing") << 3;
    QTest::newRow("blend list missing") << 4;
  }

  void rangeThatCannotBeLoadedLeavesTheWindowAsItWas() {
    QFETCH(int, range);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("shorter"));
    auto *list = Find<QListWidget>(w, "TweedPallette");
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    auto *menu = Find<QMenu>(w, "Range1");
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(3);
    chooser->setCurrentIndex(2);
    const QString blend = Text(w, "TweedName");
    const QString nearest = Text(w, "DMCNumber");
    const QColor swatch = Fill(w, "Shape4");

    const auto unchanged = [&] {
      QCOMPARE(w.CurrentRange(), 0);
      QCOMPARE(w.Threads().size(), std::size_t{4});
      QCOMPARE(w.Blends().size(), std::size_t{4});
      QCOMPARE(chooser->count(), 4);
      QCOMPARE(list->count(), 4);
      for (int line = 0; line < list->count(); ++line) {
        const auto index = w.BlendRanking()[line].Index;
        QVERIFY(index >= 0 && index < static_cast<int>(w.Blends().size()));
      }
      QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
      for (const QAction *item : menu->actions())
        QCOMPARE(item->isChecked(), item->data().toInt() == 0);
    };
    int shown = 0;
    recorder.WhileShown = [&](const RecordedBox &) {
      ++shown;
      unchanged();
      // A repaint, as the window gets while the box is up.
      list->resize(130, 100);
      QVERIFY(!list->viewport()->grab().isNull());
      QVERIFY(!chooser->grab().isNull());
      QVERIFY(!w.grab().isNull());
    };
    ChooseRange(w, range);
    recorder.WhileShown = nullptr;

    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(shown, 1);
    unchanged();
    // Nothing was searched again: the choices and results stand.
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(chooser->currentIndex(), 2);
    QCOMPARE(Text(w, "TweedName"), blend);
    QCOMPARE(Text(w, "DMCNumber"), nearest);
    QCOMPARE(Fill(w, "Shape4"), swatch);
    emit menu->aboutToShow();
    unchanged();
  }

  // A list that is a FIFO would hang the window; it counts as missing, and its
  // range does not become the current one.
  void rangeWithAFifoForAListIsNotTaken() {
    const FixtureCopy dir("shorter");
    QVERIFY(WriteBytes(dir.FilePath("Strandmix.ini"),
                       "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=Fed\n"));
    QVERIFY(WriteBytes(dir.FilePath("FedBlend.csv"), "1+1,Blend of 1 + 1,9,9,9,592137\n"));
    huefinder::tests::FifoFeeder fifo(QFile::encodeName(dir.FilePath("Fed.csv")).toStdString(),
                                      "#Title=Fed\n1,Fed,9,9,9,592137\n");
    BoxRecorder recorder;
    TThreadPickerForm w(dir.Path());
    ChooseRange(w, 3);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QVERIFY(recorder.Boxes[0].Text.contains(QStringLiteral("/Fed.csv) not found")));
    QCOMPARE(w.CurrentRange(), 0);
    QCOMPARE(w.Threads().size(), std::size_t{4});
    QCOMPARE(w.ListTitle(), std::string("DMC"));
  }

  // A range that loads replaces everything and carries the mark.
  void rangeThatLoadsIsTakenWhole() {
    const FixtureCopy dir("shorter");
    QVERIFY(WriteBytes(dir.FilePath("TwoThreadsBlend.csv"),
                       "1+2,Blend of 1 + 2,130,130,130,8553090\n"));
    BoxRecorder recorder;
    TThreadPickerForm w(dir.Path());
    ChooseRange(w, 4);
    QVERIFY(recorder.Boxes.empty());
    QCOMPARE(w.CurrentRange(), 4);
    QCOMPARE(w.Threads().size(), std::size_t{2});
    QCOMPARE(w.Blends().size(), std::size_t{1});
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest Two Colour"));
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->count(), 1);
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("1 + 2"));
    auto *menu = Find<QMenu>(w, "Range1");
    emit menu->aboutToShow();
    QVERIFY(menu->actions().at(4)->isChecked());
  }

  // In the component mode a new range is searched for the colour last entered:
  // a picked one stays picked, a typed one typed; the edits keep their texts.
  void rangeChangeSearchesTheColourEnteredLast_data() {
    QTest::addColumn<bool>("typeAfterPick");
    QTest::addColumn<QColor>("searched");
    QTest::newRow("picked") << false << QColor(199, 43, 59);
    QTest::newRow("typed after the pick") << true << QColor(40, 50, 60);
  }

  void rangeChangeSearchesTheColourEnteredLast() {
    QFETCH(bool, typeAfterPick);
    QFETCH(QColor, searched);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    Find<QPushButton>(w, "Button2")->click();
    TypeComponents(w, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(199, 43, 59));
    w.SetPicture(picture);
    w.RedrawView();
    QTest::mousePress(Find<QWidget>(w, "Image1"), Qt::LeftButton, {}, QPoint(2, 1));
    QCOMPARE(Fill(w, "Shape2"), QColor(199, 43, 59));
    if (typeAfterPick) {
      TypeComponents(w, QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"));
    }
    const QStringList typed = Components(w);
    const QString components = QStringLiteral("R:%1 G:%2 B:%3")
                                   .arg(searched.red())
                                   .arg(searched.green())
                                   .arg(searched.blue());

    for (int range : {3, 0}) {
      ChooseRange(w, range);
      QCOMPARE(w.CurrentRange(), range);
      QCOMPARE(w.ActiveEntryMode(), EntryMode::ComponentEntry);
      QCOMPARE(Fill(w, "Shape2"), searched);
      QCOMPARE(Text(w, "Original"), components);
      QCOMPARE(w.TargetColour(), searched.red() + 256 * searched.green() + 65536 * searched.blue());
      QCOMPARE(Components(w), typed);
    }
    // Back in the first range, the nearest thread is the one for that colour.
    QCOMPARE(Text(w, "DMCNumber"), typeAfterPick ? QStringLiteral("796") : QStringLiteral("321"));
    QVERIFY(recorder.Boxes.empty());
  }

  void rangeNamedWithAccentsLoads_data() {
    QTest::addColumn<QByteArray>("name");
    // "Soie Fé" as the sibling program writes it, and as a Linux editor does.
    QTest::newRow("Windows-1252") << QByteArray("Soie F\xE9");
    QTest::newRow("UTF-8") << QByteArray("Soie F\xC3\xA9");
  }

  void rangeNamedWithAccentsLoads() {
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stem = dir.filePath(QStringLiteral("Soie F\u00E9"));
    // List files are Windows-1252; 0xC9 is "É".
    QVERIFY(WriteBytes(stem + QStringLiteral(".csv"),
                       "#Title=Soie\r\n1,\xC9"
                       "cru,240,234,218,14346992\r\n"));
    QVERIFY(WriteBytes(stem + QStringLiteral("Blend.csv"),
                       "11,Blend of 1 + 1,240,234,218,14346992\r\n"));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Strandmix.ini")),
                       "[ThreadSettings]\r\nNumberofRanges=4\r\nRangeFilename3=" + name +
                           "\r\nRangeTitle3=" + name + "\r\nCurrentRange=3\r\n"));

    BoxRecorder recorder;
    TThreadPickerForm w(dir.path());
    QVERIFY(recorder.Boxes.empty());
    QCOMPARE(w.CurrentRange(), 3);
    QCOMPARE(QFile::decodeName(QByteArray::fromStdString(w.RangeFiles()[3])), stem);
    QCOMPARE(w.Threads().size(), std::size_t{1});
    QCOMPARE(w.Blends().size(), std::size_t{1});
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest Soie Colour"));
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->itemText(0), QStringLiteral("Soie1  \u00C9cru"));

    auto *menu = Find<QMenu>(w, "Range1");
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 4);
    QCOMPARE(menu->actions().at(3)->text(), QStringLiteral("Soie F\u00E9"));
    QVERIFY(menu->actions().at(3)->isChecked());
  }
};

QTEST_MAIN(RangeSwitchTest)
#include "test_range_switch.moc"
