// The application object. An exception that escapes an event handler is shown
// in the failure box and the event loop carries on, instead of ending the
// program.
#pragma once

#include <exception>

#include <QApplication>

namespace huefinder {

class THuefinderApplication : public QApplication {
 public:
  THuefinderApplication(int &argc, char **argv);

  bool notify(QObject *receiver, QEvent *event) override;
};

// The failure box for a caught exception: the application's title as caption
// and the exception's message (empty for anything that is not a
// std::exception). A failure while the box is up shows no second box.
void ShowException(std::exception_ptr failure);

}  // namespace huefinder
