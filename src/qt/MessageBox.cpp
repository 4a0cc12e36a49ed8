/*
 * Turns each request for a message into one call of the installed handler or, when none is set,
 * one modal box. The shorter forms only fill in a MessageRequest and pass it to the main
 * ShowMessageBox, so the caption default and the handler apply to them too. The handler is one
 * value shared by the whole program, without a lock.
 */
#include "qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace huefinder {
namespace {

// Made on first use, so it exists however early a handler is set.
MessageBoxHandler &CurrentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

QMessageBox::Icon IconOf(MessageSeverity severity) {
  switch (severity) {
    case MessageSeverity::Plain:
      return QMessageBox::NoIcon;
    case MessageSeverity::Information:
      return QMessageBox::Information;
    case MessageSeverity::Warning:
      return QMessageBox::Warning;
    case MessageSeverity::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { CurrentHandler() = std::move(handler); }

void ShowMessageBox(const MessageRequest &request) {
  MessageRequest shown = request;
  if (shown.Caption.isEmpty()) shown.Caption = QApplication::applicationName();
  // An empty std::function tests false and falls through to the modal box.
  if (const MessageBoxHandler &handler = CurrentHandler()) {
    handler(shown);
    return;
  }
  QMessageBox box(IconOf(shown.Severity), shown.Caption, QString(),
                  shown.Buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                            : QMessageBox::Ok,
                  shown.Parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  // The format is set before the text, and the constructor gets an empty text, so markup in the
  // message is never interpreted.
  box.setTextFormat(Qt::PlainText);
  box.setText(shown.Text);
  box.exec();
}

void ShowMessageBox(QWidget *parent, MessageSeverity severity, const QString &text,
                    const QString &caption) {
  ShowMessageBox(MessageRequest{parent, severity, text, caption, MessageButtons::Ok});
}

void ShowListFileBox(const QString &text, const QString &caption) {
  ShowMessageBox(
      MessageRequest{nullptr, MessageSeverity::Error, text, caption, MessageButtons::OkCancel});
}

void ShowFailureBox(const QString &text) {
  ShowMessageBox(
      MessageRequest{nullptr, MessageSeverity::Error, text, QString(), MessageButtons::Ok});
}

}  // namespace huefinder
