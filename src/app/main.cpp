// Huefinder: finds the thread, and the two-thread blends, nearest to a colour.
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/Application.h"
#include "app/DesktopEntry.h"
#include "app/ThreadPicker.h"

namespace {

bool HasVariable(const char *name) {
  const char *value = std::getenv(name);
  return value && *value;
}

}  // namespace

int main(int argc, char *argv[]) {
  // Without this check Qt aborts with a page about platform plugins.
  if (!HasVariable("DISPLAY") && !HasVariable("WAYLAND_DISPLAY") &&
      !HasVariable("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "huefinder: no display found (DISPLAY is not set); run it under Xvfb, e.g. "
                 "'xvfb-run -a %s', or set QT_QPA_PLATFORM=offscreen\n",
                 argc > 0 ? argv[0] : "huefinder");
    return 1;
  }

  huefinder::THuefinderApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Huefinder"));
  QApplication::setDesktopFileName(QString::fromLatin1(huefinder::DesktopId));
  QApplication::setWindowIcon(huefinder::ProgramIcon());

  try {
    huefinder::TThreadPickerForm form;
    form.show();
    application.exec();
  } catch (...) {
    huefinder::ShowException(std::current_exception());
  }
  return 0;
}
