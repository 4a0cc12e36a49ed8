// The user's remembered choices: what each stored text reads as, and that a
// choice written by one run is read by the next. Settings live in the test
// program's own directory (GuiTestSupport.h).
#include <sys/stat.h>

#include <optional>

#include <QFileInfo>

#include "../core/FifoFeeder.h"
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
    QCOMPARE(TUserPreferences::FilePath(), RunSettings.FilePath());
  }

  // Only a regular file is read as the settings file. In place of anything
  // else the choices start from the defaults and last for the run, what is
  // there stays as it was, and a note on standard error says so.
  void settingsFileThatIsNotARegularFileIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"FIFO", "folder", "link to nothing", "link to a device"}) {
      QTest::newRow(kind) << QString::fromLatin1(kind);
    }
  }
  void settingsFileThatIsNotARegularFileIsLeftAlone() {
    QFETCH(QString, kind);
    QTemporaryDir config;
    const ConfigHome home(config.path());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Huefinder")));
    const QString path = config.filePath(QStringLiteral("Huefinder/Huefinder.conf"));
    const QString gone = config.filePath(QStringLiteral("gone.conf"));
    // Read as a file, these would not be the defaults.
    const std::string stored = "[Matching]\nMatchBy=de2000\n[Picture]\nSampleSize=5\n";
    std::optional<huefinder::tests::FifoFeeder> fifo;
    if (kind == QStringLiteral("FIFO")) {
      fifo.emplace(QFile::encodeName(path).toStdString(), stored);
    } else if (kind == QStringLiteral("folder")) {
      QVERIFY(QDir().mkdir(path));
    } else if (kind == QStringLiteral("link to nothing")) {
      QVERIFY(QFile::link(gone, path));
    } else {
      QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    const auto kindOnDisk = [&path] {
      struct stat st {};
      if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
      return static_cast<int>(st.st_mode & S_IFMT);
    };
    const int before = kindOnDisk();

    StandardErrorCapture errors;
    {
      TUserPreferences preferences;
      QCOMPARE(preferences.Measure(), MatchMeasure::RgbDistance);
      QCOMPARE(preferences.EyedropperSample(), SampleSize::Point);
      preferences.SetMeasure(MatchMeasure::PerceivedDifference);
      preferences.SetEyedropperSample(SampleSize::ThreeByThree);
      QCOMPARE(preferences.Measure(), MatchMeasure::PerceivedDifference);
      QCOMPARE(preferences.EyedropperSample(), SampleSize::ThreeByThree);
    }
    QCOMPARE(kindOnDisk(), before);
    QVERIFY(!QFileInfo::exists(gone));
    if (kind == QStringLiteral("folder")) QVERIFY(QDir(path).isEmpty());
    // Nothing else was made beside it: no lock, no half-written copy.
    QCOMPARE(QDir(config.filePath(QStringLiteral("Huefinder")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Huefinder.conf")});
    const QString told = errors.Text();
    QVERIFY2(told.contains(path), qPrintable(told));
    QCOMPARE(told.count(QLatin1Char('\n')), 1);
  }

  // A choice that cannot be written is kept for the run, and the failure is
  // told once however many choices follow.
  void aSettingsFileThatCannotBeWrittenIsToldOnce() {
    QTemporaryDir config;
    const ConfigHome home(config.path());
    // A file where the folder of the settings should be.
    QVERIFY(WriteBytes(config.filePath(QStringLiteral("Huefinder")), "a file"));
    StandardErrorCapture errors;
    TUserPreferences preferences;
    QCOMPARE(errors.Text(), QString());  // no settings yet is no fault
    preferences.SetMeasure(MatchMeasure::PerceivedDifference);
    preferences.SetEyedropperSample(SampleSize::FiveByFive);
    preferences.SetOnlyOwnedThreads(true);
    QCOMPARE(preferences.Measure(), MatchMeasure::PerceivedDifference);
    QCOMPARE(preferences.EyedropperSample(), SampleSize::FiveByFive);
    QVERIFY(preferences.OnlyOwnedThreads());
    const QString told = errors.Text();
    QCOMPARE(told.count(QStringLiteral("could not be written")), 1);
    QVERIFY2(told.contains(config.filePath(QStringLiteral("Huefinder/Huefinder.conf"))),
             qPrintable(told));
  }
};

QTEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
