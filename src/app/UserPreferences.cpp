#include "app/UserPreferences.h"

namespace huefinder {
namespace {

const QString MeasureKey = QStringLiteral("Matching/MatchBy");
const QString OnlyOwnedKey = QStringLiteral("Matching/OnlyOwnedThreads");
const QString SampleKey = QStringLiteral("Picture/SampleSize");  // the square's side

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

void TUserPreferences::Write(const QString &key, const QVariant &value) {
  settings_.setValue(key, value);
  settings_.sync();
}

}  // namespace huefinder
