// The application object. An exception that escapes an event handler is shown
// in the failure box and the event loop carries on, instead of ending the
// program.
#pragma once

#include <exception>

#include <QApplication>

namespace huefinder {

// The window is laid out in whole pixels, so it is drawn at a whole ratio of
// device pixels: a fractional one (Qt's choice for a font resolution such as
// QT_FONT_DPI=120, which it reads as 1.25) drops lines of frames next to
// their neighbours. The rest goes to the fonts sized in points. To be called
// before the application object is made, as THuefinderApplication does.
void PrepareScreenScaling();

class THuefinderApplication : public QApplication {
 public:
  THuefinderApplication(int &argc, char **argv);

  bool notify(QObject *receiver, QEvent *event) override;
};

// The failure box for a caught exception: the application's title as caption
// and the exception's message (empty for anything that is not a
// std::exception). A failure while the box is up shows no second box.
void ShowException(const std::exception_ptr &failure);

}  // namespace huefinder
