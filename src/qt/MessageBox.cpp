#include "qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace huefinder {
namespace {

MessageBoxHandler &CurrentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

// True when a handler took the box in place of the screen.
bool Handled(const QString &text, const QString &caption) {
  const MessageBoxHandler &handler = CurrentHandler();
  if (!handler) return false;
  handler(text, caption);
  return true;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { CurrentHandler() = std::move(handler); }

void ShowErrorBox(const QString &text, const QString &caption) {
  if (Handled(text, caption)) return;
  // No parent: the boxes of the first load come before the window is shown.
  // The answer is of no interest.
  QMessageBox::critical(nullptr, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void ShowMessage(const QString &text) {
  const QString caption = QApplication::applicationName();
  if (Handled(text, caption)) return;
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
  box.exec();
}

void ShowFailureBox(const QString &text) {
  const QString caption = QApplication::applicationName();
  if (Handled(text, caption)) return;
  QMessageBox::critical(nullptr, caption, text, QMessageBox::Ok);
}

}  // namespace huefinder
