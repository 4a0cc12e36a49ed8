#include "app/UserPreferences.h"

namespace huefinder {
namespace {

const QString MeasureKey = QStringLiteral("Matching/MatchBy");
const QString OnlyOwnedKey = QStringLiteral("Matching/OnlyOwnedThreads");
const QString SampleKey = QStringLiteral("Picture/SampleSize");  // the square's side
const QString NavigatorGeometryKey = QStringLiteral("Navigator/Geometry");
const QString NavigatorShownKey = QStringLiteral("Navigator/Shown");
const QString RecentKey = QStringLiteral("Picture/RecentPictures");

}  // namespace

TUserPreferences::TUserPreferences()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Huefinder"),
                QStringLiteral("Huefinder")) {}

MatchMeasure TUserPreferences::Measure() const {
  const QString name = settings_.value(MeasureKey).toString();
  return MeasureNamed(name.toStdString()).value_or(MatchMeasure::RgbDistance);
}

void TUserPreferences::SetMeasure(MatchMeasure measure) {
  Write(MeasureKey, QString::fromUtf8(MeasureName(measure)));
}

bool TUserPreferences::OnlyOwnedThreads() const {
  return settings_.value(OnlyOwnedKey).toString() == QStringLiteral("true");
}

void TUserPreferences::SetOnlyOwnedThreads(bool only) {
  Write(OnlyOwnedKey, only);
}

SampleSize TUserPreferences::EyedropperSample() const {
  bool number = false;
  const int side = settings_.value(SampleKey).toInt(&number);
  return (number ? SampleSizeOfSide(side) : std::nullopt).value_or(SampleSize::Point);
}

void TUserPreferences::SetEyedropperSample(SampleSize size) {
  Write(SampleKey, static_cast<int>(size));
}

QByteArray TUserPreferences::NavigatorGeometry() const {
  return settings_.value(NavigatorGeometryKey).toByteArray();
}

void TUserPreferences::SetNavigatorGeometry(const QByteArray &geometry) {
  Write(NavigatorGeometryKey, geometry);
}

bool TUserPreferences::NavigatorShown() const {
  return settings_.value(NavigatorShownKey).toString() == QStringLiteral("true");
}

void TUserPreferences::SetNavigatorShown(bool shown) { Write(NavigatorShownKey, shown); }

QStringList TUserPreferences::RecentPictures() const {
  return settings_.value(RecentKey).toStringList();
}

void TUserPreferences::SetRecentPictures(const QStringList &paths) { Write(RecentKey, paths); }

void TUserPreferences::Write(const QString &key, const QVariant &value) {
  settings_.setValue(key, value);
  settings_.sync();
}

}  // namespace huefinder
