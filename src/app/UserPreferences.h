// The user's own choices, remembered between runs in QSettings: the user's
// configuration directory (on Linux ~/.config/Huefinder/Huefinder.conf).
// Strandmix.ini and the program directory are never written.
#pragma once

#include <memory>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "match/Search.h"
#include "match/StrandMixes.h"
#include "picture/Eyedropper.h"

namespace huefinder {

class TUserPreferences {
 public:
  // The settings of this user, in the configuration directory that
  // XDG_CONFIG_HOME names (~/.config without it). Only a regular file is read;
  // in place of anything else the choices are the defaults and are kept for
  // this run only, and the thing there is left alone (a note says so on
  // standard error).
  TUserPreferences();
  ~TUserPreferences();
  TUserPreferences(const TUserPreferences &) = delete;
  TUserPreferences &operator=(const TUserPreferences &) = delete;

  // The settings file of this user, whether it is there or not.
  static QString FilePath();

  // How "nearest" is measured; RGB distance until the user chooses.
  MatchMeasure Measure() const;
  void SetMeasure(MatchMeasure measure);

  // Whether the search keeps to the threads the user owns; off until chosen.
  bool OnlyOwnedThreads() const;
  void SetOnlyOwnedThreads(bool only);

  // Edit > Blends: two strands and no spread limit until the user chooses.
  BlendSettings Blends() const;
  void SetBlends(const BlendSettings &settings);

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

  // The folder of the file last imported or exported in My Threads or
  // Thread Colours, where their file dialogs start; empty until one was.
  QString TransferFolder() const;
  void SetTransferFolder(const QString &folder);

 private:
  QVariant Read(const QString &key) const;
  // Written at once, so that nothing waits for the program's end. A choice
  // that cannot be written is kept for this run; the first failure is told
  // on standard error, later ones are not.
  void Write(const QString &key, const QVariant &value);

  // Null when the settings file is not one to read or write.
  std::unique_ptr<QSettings> settings_;
  QVariantMap kept_;  // the choices of this run, when they cannot be stored
  bool failureTold_ = false;
};

}  // namespace huefinder
