// The user's own choices, remembered between runs in QSettings: the user's
// configuration directory (on Linux ~/.config/Huefinder/Huefinder.conf).
// Strandmix.ini and the program directory are never written.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QStringList>

#include "match/Search.h"
#include "picture/Eyedropper.h"

namespace huefinder {

class TUserPreferences {
 public:
  // The settings of this user. Tests point QSettings::setPath (user scope)
  // at a directory of their own first.
  TUserPreferences();

  // How "nearest" is measured; RGB distance until the user chooses.
  MatchMeasure Measure() const;
  void SetMeasure(MatchMeasure measure);

  // Whether the search keeps to the threads the user owns; off until chosen.
  bool OnlyOwnedThreads() const;
  void SetOnlyOwnedThreads(bool only);

  // The square the eyedropper averages; one pixel until the user chooses.
  SampleSize EyedropperSample() const;
  void SetEyedropperSample(SampleSize size);

  // Edit > Navigator: its size and place (QWidget::saveGeometry's form,
  // empty until first kept) and whether it is shown (not at first).
  QByteArray NavigatorGeometry() const;
  void SetNavigatorGeometry(const QByteArray &geometry);
  bool NavigatorShown() const;
  void SetNavigatorShown(bool shown);

  // File > Open Recent: the pictures opened last, newest first, as stored.
  QStringList RecentPictures() const;
  void SetRecentPictures(const QStringList &paths);

 private:
  // A choice that cannot be written is simply not remembered: written at
  // once, so that nothing waits for the program's end.
  void Write(const QString &key, const QVariant &value);

  mutable QSettings settings_;
};

}  // namespace huefinder
