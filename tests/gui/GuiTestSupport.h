// Helpers shared by the window tests: fixture folders, recorded message boxes,
// and reading controls by their names.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>

#include "app/Controls.h"
#include "app/MessageBox.h"
#include "app/ThreadPicker.h"
#include "picture/PictureView.h"

namespace guitest {

inline QString FixtureDir(const char *name) {
  return QStringLiteral(HUEFINDER_SOURCE_DIR "/tests/fixtures/gui/") + QString::fromLatin1(name);
}

struct RecordedBox {
  QString Text;
  QString Caption;
};

// Collects message boxes instead of showing them, for as long as it lives.
class BoxRecorder {
 public:
  BoxRecorder() {
    huefinder::SetMessageBoxHandler(
        [this](const QString &text, const QString &caption) { Boxes.push_back({text, caption}); });
  }
  ~BoxRecorder() { huefinder::SetMessageBoxHandler(nullptr); }
  BoxRecorder(const BoxRecorder &) = delete;
  BoxRecorder &operator=(const BoxRecorder &) = delete;

  std::vector<RecordedBox> Boxes;
};

template <typename T = QWidget>
T *Find(const QObject &window, const char *name) {
  T *found = window.findChild<T *>(QString::fromLatin1(name));
  if (!found) qFatal("no control named %s", name);
  return found;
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
