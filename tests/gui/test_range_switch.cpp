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

bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class RangeSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void repaintWhileALoadBoxIsUpStaysInsideTheLists_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("blends");
    // The first range has four threads and four blends.
    QTest::newRow("thread list missing, shorter blend list") << 3 << 4 << 1;
    QTest::newRow("shorter thread list, blend list missing") << 4 << 2 << 4;
  }

  void repaintWhileALoadBoxIsUpStaysInsideTheLists() {
    QFETCH(int, range);
    QFETCH(int, threads);
    QFETCH(int, blends);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("shorter"));
    auto *list = Find<QListWidget>(w, "TweedPallette");
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(3);

    int checked = 0;
    recorder.WhileShown = [&](const RecordedBox &) {
      ++checked;
      QCOMPARE(static_cast<int>(w.Threads().size()), threads);
      QCOMPARE(static_cast<int>(w.Blends().size()), blends);
      // Every line the blend list can draw stands for a blend of the new list.
      QVERIFY(list->count() <= static_cast<int>(w.BlendRanking().size()));
      for (int line = 0; line < list->count(); ++line) {
        const auto index = w.BlendRanking()[line].Index;
        QVERIFY(index >= 0 && index < static_cast<int>(w.Blends().size()));
      }
      QCOMPARE(chooser->count(), static_cast<int>(w.Threads().size()));
      // A repaint, as the window gets while the box is up.
      list->resize(130, 100);
      QVERIFY(!list->viewport()->grab().isNull());
      QVERIFY(!chooser->grab().isNull());
      QVERIFY(!w.grab().isNull());
    };
    ChooseRange(w, range);
    recorder.WhileShown = nullptr;

    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(checked, 1);
    QCOMPARE(w.CurrentRange(), range);
    // The search after the load lists the new range's blends.
    QCOMPARE(list->count(), blends);
    for (const auto &entry : w.BlendRanking()) QVERIFY(entry.Index < blends);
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
      QCOMPARE(w.TargetColour(),
               searched.red() + 256 * searched.green() + 65536 * searched.blue());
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
    QVERIFY(WriteFile(stem + QStringLiteral(".csv"),
                      "#Title=Soie\r\n1,\xC9" "cru,240,234,218,14346992\r\n"));
    QVERIFY(WriteFile(stem + QStringLiteral("Blend.csv"),
                      "11,Blend of 1 + 1,240,234,218,14346992\r\n"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("Strandmix.ini")),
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
