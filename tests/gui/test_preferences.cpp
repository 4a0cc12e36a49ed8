// The user's remembered choices: what each stored text reads as, and that a
// choice written by one run is read by the next. Settings live in the test
// program's own directory (GuiTestSupport.h).
#include "GuiTestSupport.h"
#include "app/UserPreferences.h"

using namespace guitest;
using huefinder::MatchMeasure;
using huefinder::SampleSize;
using huefinder::TUserPreferences;

namespace {

QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Huefinder"),
                   QStringLiteral("Huefinder"));
}

void Store(const char *key, const QVariant &value) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(key), value);
  settings.sync();
}

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void storedMeasureReadsAs_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<MatchMeasure>("measure");
    QTest::newRow("nothing stored") << QVariant() << MatchMeasure::RgbDistance;
    QTest::newRow("rgb") << QVariant(QStringLiteral("rgb")) << MatchMeasure::RgbDistance;
    QTest::newRow("de2000") << QVariant(QStringLiteral("de2000"))
                            << MatchMeasure::PerceivedDifference;
    QTest::newRow("other case") << QVariant(QStringLiteral("DE2000")) << MatchMeasure::RgbDistance;
    QTest::newRow("a number") << QVariant(1) << MatchMeasure::RgbDistance;
    QTest::newRow("rubbish") << QVariant(QStringLiteral("\u0394E")) << MatchMeasure::RgbDistance;
  }
  void storedMeasureReadsAs() {
    QFETCH(QVariant, stored);
    QFETCH(MatchMeasure, measure);
    ClearedSettings cleared;
    if (stored.isValid()) Store("Matching/MatchBy", stored);
    QCOMPARE(TUserPreferences().Measure(), measure);
  }

  void storedSampleSizeReadsAs_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<SampleSize>("size");
    QTest::newRow("nothing stored") << QVariant() << SampleSize::Point;
    QTest::newRow("1") << QVariant(1) << SampleSize::Point;
    QTest::newRow("3") << QVariant(3) << SampleSize::ThreeByThree;
    QTest::newRow("5 as text") << QVariant(QStringLiteral("5")) << SampleSize::FiveByFive;
    QTest::newRow("4") << QVariant(4) << SampleSize::Point;
    QTest::newRow("rubbish") << QVariant(QStringLiteral("5x5")) << SampleSize::Point;
  }
  void storedSampleSizeReadsAs() {
    QFETCH(QVariant, stored);
    QFETCH(SampleSize, size);
    ClearedSettings cleared;
    if (stored.isValid()) Store("Picture/SampleSize", stored);
    QCOMPARE(TUserPreferences().EyedropperSample(), size);
  }

  void aChoiceIsReadByTheNextRun() {
    ClearedSettings cleared;
    for (MatchMeasure measure : {MatchMeasure::PerceivedDifference, MatchMeasure::RgbDistance}) {
      TUserPreferences().SetMeasure(measure);
      QCOMPARE(TUserPreferences().Measure(), measure);
    }
    for (SampleSize size : {SampleSize::FiveByFive, SampleSize::ThreeByThree, SampleSize::Point}) {
      TUserPreferences().SetEyedropperSample(size);
      QCOMPARE(TUserPreferences().EyedropperSample(), size);
      // Each choice is kept apart from the other.
      QCOMPARE(TUserPreferences().Measure(), MatchMeasure::RgbDistance);
    }
    QCOMPARE(UserSettings().fileName(), RunSettings.FilePath());
  }
};

QTEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
