#include "app/Application.h"

#include "qt/MessageBox.h"

namespace huefinder {

void PrepareScreenScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

// The scaling is set before QApplication reads the screens.
THuefinderApplication::THuefinderApplication(int &argc, char **argv)
    : QApplication((PrepareScreenScaling(), argc), argv) {}

bool THuefinderApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return false;
  }
}

void ShowException(const std::exception_ptr &failure) {
  // The box runs its own event loop; a handler that fails on every repaint
  // would otherwise stack up boxes without end.
  static bool showing = false;
  if (!failure || showing) return;
  QString message;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception &e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
  }
  showing = true;
  try {
    ShowFailureBox(message);
  } catch (...) {
  }
  showing = false;
}

}  // namespace huefinder
