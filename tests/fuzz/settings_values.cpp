// The user's choices as the window reads them back at start: the settings
// file in Qt's INI form, each value converted as the window converts it, the
// recent pictures as the menu takes them, and the navigator's place given to
// a window.
#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include "FuzzSupport.h"
#include "app/UserPreferences.h"
#include "picture/RecentPictures.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(fuzz::RunFolder().string())));
  static int argc = 1;
  static char name[] = "fuzz_settings_values";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  static QWidget navigator;
  const QString path = TUserPreferences::FilePath();
  QDir().mkpath(QFileInfo(path).path());
  fuzz::WriteFile("Huefinder/Huefinder.conf", fuzz::Bytes(data, size));
  FUZZ_CHECK(QFile::exists(path));

  const TUserPreferences preferences;
  (void)preferences.Measure();
  (void)preferences.OnlyOwnedThreads();
  (void)preferences.EyedropperSample();
  (void)preferences.NavigatorShown();

  std::vector<std::string> stored;
  for (const QString &picture : preferences.RecentPictures())
    stored.push_back(picture.toStdString());
  RecentPictures recent(stored);
  FUZZ_CHECK(recent.Paths().size() <= RecentPictures::Capacity);
  for (const std::string &picture : recent.Paths()) FUZZ_CHECK(!picture.empty());
  recent.Add("/a/picture.png");
  FUZZ_CHECK(recent.Paths().front() == "/a/picture.png");

  (void)navigator.restoreGeometry(preferences.NavigatorGeometry());
  return 0;
}
