/*
 * Keeps the user's choices in a settings file, and in memory for the current run. Getters go
 * through Read and check what they get, falling back to a default; setters go through Write, which
 * remembers the value first and then tries the file. When the file cannot serve at startup, no
 * QSettings is made and the same calls work from memory alone.
 */
#include "app/UserPreferences.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "data/RegularFile.h"

namespace huefinder {
namespace {

const QString MeasureKey = QStringLiteral("Matching/MatchBy");
const QString OnlyOwnedKey = QStringLiteral("Matching/OnlyOwnedThreads");
const QString StrandsKey = QStringLiteral("Matching/BlendStrands");
const QString SpreadKey = QStringLiteral("Matching/MaxSpread");  // CIEDE2000; 0 for none
const QString SampleKey = QStringLiteral("Picture/SampleSize");  // the square's side
const QString NavigatorGeometryKey = QStringLiteral("Navigator/Geometry");
const QString NavigatorShownKey = QStringLiteral("Navigator/Shown");
const QString RecentKey = QStringLiteral("Picture/RecentPictures");
const QString TransferFolderKey = QStringLiteral("Files/ImportExportFolder");

void Note(const QString &text) {
  std::fprintf(stderr, "huefinder: %s\n", text.toLocal8Bit().constData());
}

// Why the file cannot serve as the settings file, or empty when it can: a
// regular file, or nothing yet (made at the first choice). QSettings would
// wait for ever on a FIFO's writer and replace a link to nothing with a file.
QString Unusable(const QString &path) {
  // Opening the file tests it as it will be used, and the outcome includes the reason shown to the
  // user.
  const OpenedFile opened = OpenRegularFile(QFile::encodeName(path).toStdString());
  switch (opened.Status) {
    case OpenStatus::Opened:
      return {};
    case OpenStatus::Missing:
      // A missing file is fine unless the path is a link, which then points at nothing.
      return QFileInfo(path).isSymLink() ? QStringLiteral("it is a link to nothing") : QString();
    case OpenStatus::NotRegular:
    case OpenStatus::Failed:
      break;
  }
  return QString::fromLocal8Bit(opened.Reason.c_str());
}

}  // namespace

QString TUserPreferences::FilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Huefinder/Huefinder.conf");
}

TUserPreferences::TUserPreferences() {
  const QString path = FilePath();
  const QString why = Unusable(path);
  if (why.isEmpty()) {
    settings_ = std::make_unique<QSettings>(path, QSettings::NativeFormat);
  } else {
    Note(QStringLiteral("the settings file %1 is not read (%2): the choices start from the "
                        "defaults and are kept for this run only")
             .arg(path, why));
  }
}

TUserPreferences::~TUserPreferences() = default;

QVariant TUserPreferences::Read(const QString &key) const {
  // The value set in this run wins over the file, so a choice holds even when it could not be
  // written.
  if (kept_.contains(key)) return kept_.value(key);
  return settings_ ? settings_->value(key) : QVariant();
}

void TUserPreferences::Write(const QString &key, const QVariant &value) {
  kept_.insert(key, value);
  if (!settings_) return;
  settings_->setValue(key, value);
  // Written out at once, so that the status checked next reflects this change.
  settings_->sync();
  // One message per run is enough; later failures are silent, and the choices still live in kept_.
  if (settings_->status() == QSettings::NoError || failureTold_) return;
  failureTold_ = true;
  Note(QStringLiteral("the settings file %1 could not be written: the choices are kept for this "
                      "run only")
           .arg(settings_->fileName()));
}

MatchMeasure TUserPreferences::Measure() const {
  const QString name = Read(MeasureKey).toString();
  // A missing or unknown name gives the RGB distance.
  return MeasureNamed(name.toStdString()).value_or(MatchMeasure::RgbDistance);
}

void TUserPreferences::SetMeasure(MatchMeasure measure) {
  Write(MeasureKey, QString::fromUtf8(MeasureName(measure)));
}

bool TUserPreferences::OnlyOwnedThreads() const {
  // Compared as text because a value from the file comes back as a string, while one kept from
  // this run is a bool; both read "true" when set. Anything else counts as off.
  return Read(OnlyOwnedKey).toString() == QStringLiteral("true");
}

void TUserPreferences::SetOnlyOwnedThreads(bool only) { Write(OnlyOwnedKey, only); }

BlendSettings TUserPreferences::Blends() const {
  BlendSettings settings;
  bool number = false;
  // toInt sets number before it is tested, as the left side of && runs first. Anything but a
  // readable ThreeStrands leaves the default strands.
  if (Read(StrandsKey).toInt(&number) == ThreeStrands && number) settings.Strands = ThreeStrands;
  const double spread = Read(SpreadKey).toDouble(&number);
  // A value no dialog could give is no limit.
  if (number && spread > 0 && spread <= MaxSpreadLimit) settings.MaxSpread = spread;
  return settings;
}

void TUserPreferences::SetBlends(const BlendSettings &settings) {
  Write(StrandsKey, settings.Strands);
  Write(SpreadKey, settings.MaxSpread);
}

SampleSize TUserPreferences::EyedropperSample() const {
  bool number = false;
  // The flag tells an unreadable or absent value from a real number. Either that or a side with no
  // matching size gives the single point.
  const int side = Read(SampleKey).toInt(&number);
  return (number ? SampleSizeOfSide(side) : std::nullopt).value_or(SampleSize::Point);
}

void TUserPreferences::SetEyedropperSample(SampleSize size) {
  Write(SampleKey, static_cast<int>(size));
}

QByteArray TUserPreferences::NavigatorGeometry() const {
  return Read(NavigatorGeometryKey).toByteArray();
}

void TUserPreferences::SetNavigatorGeometry(const QByteArray &geometry) {
  Write(NavigatorGeometryKey, geometry);
}

bool TUserPreferences::NavigatorShown() const {
  return Read(NavigatorShownKey).toString() == QStringLiteral("true");
}

void TUserPreferences::SetNavigatorShown(bool shown) { Write(NavigatorShownKey, shown); }

QStringList TUserPreferences::RecentPictures() const { return Read(RecentKey).toStringList(); }

void TUserPreferences::SetRecentPictures(const QStringList &paths) { Write(RecentKey, paths); }

QString TUserPreferences::TransferFolder() const { return Read(TransferFolderKey).toString(); }

void TUserPreferences::SetTransferFolder(const QString &folder) {
  // An unchanged folder is not written again, which spares a sync of the file.
  if (folder != TransferFolder()) Write(TransferFolderKey, folder);
}

}  // namespace huefinder
