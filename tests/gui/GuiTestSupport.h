// Helpers shared by the window tests: fixture folders, recorded message boxes,
// and reading controls by their names.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <functional>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "app/ThreadPicker.h"
#include "picture/gui/PictureView.h"
#include "qt/MessageBox.h"
#include "qt/OwnerDraw.h"

namespace guitest {

// A picture is decoded on a thread of its own and comes later: these wait
// until it has come, or been refused.
inline void WaitForPicture(const huefinder::TThreadPickerForm &w) {
  QTRY_VERIFY_WITH_TIMEOUT(!w.PictureLoading(), 60000);
}
inline void OpenPictureAndWait(huefinder::TThreadPickerForm &w, const QString &path) {
  w.OpenPicture(path);
  WaitForPicture(w);
}

// The window remembers the user's choices in QSettings and keeps the user's
// data (the threads owned) in the data directory. For the whole run of a test
// program both go to a directory of its own, so the tests neither see nor
// change those of whoever runs them.
class TestSettings {
 public:
  TestSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
  }
  // The file the window's choices go to.
  QString FilePath() const { return dir_.filePath(QStringLiteral("Huefinder/Huefinder.conf")); }

 private:
  QTemporaryDir dir_;
};
inline TestSettings RunSettings;

// Forgets every remembered choice when made and again when it goes: for a
// test that changes them.
class ClearedSettings {
 public:
  ClearedSettings() { Clear(); }
  ~ClearedSettings() { Clear(); }
  ClearedSettings(const ClearedSettings &) = delete;
  ClearedSettings &operator=(const ClearedSettings &) = delete;

 private:
  static void Clear() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Huefinder"),
                       QStringLiteral("Huefinder"));
    settings.clear();
    settings.sync();
  }
};

// The user's configuration directory is another one while this lives.
class ConfigHome {
 public:
  explicit ConfigHome(const QString &dir) : saved_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir));
  }
  ~ConfigHome() { qputenv("XDG_CONFIG_HOME", saved_); }
  ConfigHome(const ConfigHome &) = delete;
  ConfigHome &operator=(const ConfigHome &) = delete;

 private:
  QByteArray saved_;
};

// What the program writes to standard error while this lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    if (!file_.open()) qFatal("cannot make a file for standard error");
    std::fflush(stderr);
    saved_ = ::dup(2);
    ::dup2(file_.handle(), 2);
  }
  ~StandardErrorCapture() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  StandardErrorCapture(const StandardErrorCapture &) = delete;
  StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

  QString Text() {
    std::fflush(stderr);
    QFile written(file_.fileName());
    return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll())
                                             : QString();
  }

 private:
  QTemporaryFile file_;
  int saved_ = -1;
};

inline QString FixtureDir(const char *name) {
  return QStringLiteral(HUEFINDER_SOURCE_DIR "/tests/fixtures/gui/") + QString::fromLatin1(name);
}

// A folder of the test's own holding a copy of a fixture's files, which the
// test may change; removed with all in it when this goes.
class FixtureCopy {
 public:
  explicit FixtureCopy(const char *name) {
    const QDir from(FixtureDir(name));
    bool copied = dir_.isValid();
    for (const QString &file : from.entryList(QDir::Files))
      copied = copied && QFile::copy(from.filePath(file), dir_.filePath(file));
    if (!copied) qFatal("cannot copy the fixture %s", name);
  }
  QString Path() const { return dir_.path(); }
  QString FilePath(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private:
  QTemporaryDir dir_;
};

inline bool WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct RecordedBox {
  QString Text;
  QString Caption;
  huefinder::MessageSeverity Severity = huefinder::MessageSeverity::Plain;
  QWidget *Parent = nullptr;
};

// Collects message boxes instead of showing them, for as long as it lives.
class BoxRecorder {
 public:
  BoxRecorder() {
    huefinder::SetMessageBoxHandler([this](const huefinder::MessageRequest &box) {
      Boxes.push_back({box.Text, box.Caption, box.Severity, box.Parent});
      if (WhileShown) WhileShown(Boxes.back());
    });
  }
  ~BoxRecorder() { huefinder::SetMessageBoxHandler(nullptr); }
  BoxRecorder(const BoxRecorder &) = delete;
  BoxRecorder &operator=(const BoxRecorder &) = delete;

  std::vector<RecordedBox> Boxes;
  // Runs where a real box would wait for the user, while the window can repaint.
  std::function<void(const RecordedBox &)> WhileShown;
};

template <typename T = QWidget>
T *Find(const QObject &window, const char *name) {
  T *found = window.findChild<T *>(QString::fromLatin1(name));
  if (!found) qFatal("no control named %s", name);
  return found;
}

// Switches to the component mode when needed and types a colour.
inline void EnterComponents(huefinder::TThreadPickerForm &w, const char *red, const char *green,
                            const char *blue) {
  if (w.ActiveEntryMode() == huefinder::EntryMode::ThreadEntry)
    Find<QPushButton>(w, "Button2")->click();
  Find<QLineEdit>(w, "RedEdit")->setText(QString::fromLatin1(red));
  Find<QLineEdit>(w, "GreenEdit")->setText(QString::fromLatin1(green));
  Find<QLineEdit>(w, "BlueEdit")->setText(QString::fromLatin1(blue));
}

// A caption as the menu shows it: without the '&' that marks its mnemonic
// ("E&xit" reads "Exit"; "&&" reads "&").
inline QString Readable(const QString &caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

inline QString Text(const QObject &window, const char *name) {
  return Find<QLabel>(window, name)->text();
}

inline QColor Fill(const QObject &window, const char *name) {
  return Find<huefinder::TShape>(window, name)->BrushColor();
}

inline QString Hint(const QObject &window, const char *name) {
  return Find<QWidget>(window, name)->toolTip();
}

}  // namespace guitest
