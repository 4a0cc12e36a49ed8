// Edit > Match By: the measure of "nearest" in the window, its captions and
// values, and the choice remembered between runs in the user's settings.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "GuiTestSupport.h"

using namespace guitest;
using huefinder::EntryMode;
using huefinder::MatchMeasure;
using huefinder::TThreadPickerForm;

namespace {

const QString RmsCaption = QStringLiteral("Error RMS");
const QString DeltaECaption = QStringLiteral("\u0394E 2000");

QAction *Item(const TThreadPickerForm &w, const char *name) { return Find<QAction>(w, name); }

// A file that can't be opened reads as empty, so a check that looks for content in the result
// fails instead of crashing.
QByteArray Bytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test makes its ClearedSettings before its first window, because a new window takes its
// measure from the remembered settings. The windows are never shown: actions are triggered and
// labels read directly.
class MatchByTest : public QObject {
  Q_OBJECT

 private slots:
  void rgbDistanceIsTheDefaultOfTwoRadioItems() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(w.Measure(), MatchMeasure::RgbDistance);
    QAction *rgb = Item(w, "MatchByRGB");
    QAction *perceived = Item(w, "MatchByPerceived");
    QCOMPARE(Readable(rgb->text()), QStringLiteral("RGB Distance"));
    QCOMPARE(Readable(perceived->text()), QStringLiteral("Perceived Difference (CIEDE2000)"));
    QVERIFY(rgb->isChecked());
    QVERIFY(!perceived->isChecked());
    // The first operand matters: two items without a group would both give null and compare equal.
    QVERIFY(rgb->actionGroup() && rgb->actionGroup() == perceived->actionGroup());
    QVERIFY(rgb->actionGroup()->isExclusive());
    QCOMPARE(Text(w, "Label24"), RmsCaption);
    QCOMPARE(Text(w, "Label25"), RmsCaption);
  }

  // Dark grey 60, 60, 60 is nearest Royal Blue Dark by red, green and blue,
  // but looks nearest to Black.
  void switchingTheMeasureChangesTheNearestThreadAndTheCaptions() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "60", "60", "60");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("66"));

    // The components aren't entered again and no event loop runs before the checks, so the trigger
    // itself must repeat the search. The two errors are on different scales: 66 and 16.3 rank
    // threads only within their own measure.
    Item(w, "MatchByPerceived")->trigger();
    QCOMPARE(w.Measure(), MatchMeasure::PerceivedDifference);
    QVERIFY(!Item(w, "MatchByRGB")->isChecked());
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("310"));
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("16.3"));
    QCOMPARE(Text(w, "Label24"), DeltaECaption);
    QCOMPARE(Text(w, "Label25"), DeltaECaption);
    // Checks the form only: 16.3 matches, while 66 and 16.35 don't.
    const QRegularExpression oneDecimal(QStringLiteral("^\\d+\\.\\d$"));
    QVERIFY2(oneDecimal.match(Text(w, "ErrorRMSTweed")).hasMatch(),
             qPrintable(Text(w, "ErrorRMSTweed")));
    // The colour searched for stays the one entered.
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:60 G:60 B:60"));

    // Going back must give the first results again, so nothing of the other measure may linger.
    Item(w, "MatchByRGB")->trigger();
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("66"));
    QCOMPARE(Text(w, "Label24"), RmsCaption);
  }

  // The chosen thread differs from itself by nothing, so it would be its own nearest match if the
  // search kept it in. The loop tries every entry, taking row i of the chooser as Threads()[i].
  void threadModeStillLeavesTheChosenThreadOut() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    Item(w, "MatchByPerceived")->trigger();
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    for (int i = 0; i < chooser->count(); ++i) {
      if (i > 0) QTest::keyClick(chooser, Qt::Key_Down);  // the user's choice of the next one
      QCOMPARE(chooser->currentIndex(), i);
      QVERIFY(Text(w, "DMCNumber") != QString::fromStdString(w.Threads()[i].Number));
    }
  }

  // Each block destroys its window before the next is made, so the choice can pass between them
  // only through what was stored.
  void theChoiceIsRememberedInTheUserSettingsOnly() {
    ClearedSettings cleared;
    const QString ini = FixtureDir("search") + QStringLiteral("/Strandmix.ini");
    // Read before the first window exists, so that a write at any point in the three runs would
    // show in the last comparison.
    const QByteArray iniBefore = Bytes(ini);
    {
      TThreadPickerForm w(FixtureDir("search"));
      Item(w, "MatchByPerceived")->trigger();
    }
    QVERIFY(Bytes(RunSettings.FilePath()).contains("de2000"));
    {
      TThreadPickerForm w(FixtureDir("search"));
      QCOMPARE(w.Measure(), MatchMeasure::PerceivedDifference);
      QVERIFY(Item(w, "MatchByPerceived")->isChecked());
      QCOMPARE(Text(w, "Label24"), DeltaECaption);
      // Returning to the default must be stored too; otherwise the third window would still find
      // the perceived measure.
      Item(w, "MatchByRGB")->trigger();
    }
    {
      TThreadPickerForm w(FixtureDir("search"));
      QCOMPARE(w.Measure(), MatchMeasure::RgbDistance);
    }
    QCOMPARE(Bytes(ini), iniBefore);
  }
};

QTEST_MAIN(MatchByTest)
#include "test_match_by.moc"
