// The user's remembered choices: what each stored text reads as, and that a
// choice written by one run is read by the next. Settings live in the test
// program's own directory (GuiTestSupport.h).
#include "GuiTestSupport.h"
#include "app/UserPreferences.h"

using namespace guitest;
using huefinder::MatchMeasure;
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

  void aChoiceIsReadByTheNextRun() {
    ClearedSettings cleared;
    for (MatchMeasure measure : {MatchMeasure::PerceivedDifference, MatchMeasure::RgbDistance}) {
      TUserPreferences().SetMeasure(measure);
      QCOMPARE(TUserPreferences().Measure(), measure);
    }
    QCOMPARE(UserSettings().fileName(), RunSettings.FilePath());
  }
};

QTEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
