// The one way the windows report something in a box: a parent window, a
// severity and a text that is shown as plain text, so that a file name or a
// line of a file holding markup ("<a href=...>") shows as it is written and
// never becomes a link. Tests swap the handler so nothing blocks on a modal
// dialog.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace huefinder {

// The box's icon: none, or information, warning or error.
enum class MessageSeverity { Plain, Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel };

struct MessageRequest {
  QWidget *Parent = nullptr;  // the window it belongs to; null for none yet
  MessageSeverity Severity = MessageSeverity::Error;
  QString Text;
  QString Caption;  // the application's title when empty
  MessageButtons Buttons = MessageButtons::Ok;
};

using MessageBoxHandler = std::function<void(const MessageRequest &request)>;

// An empty handler restores the default: a modal box.
void SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the box and waits for it to be closed; the answer is of no interest.
void ShowMessageBox(const MessageRequest &request);
void ShowMessageBox(QWidget *parent, MessageSeverity severity, const QString &text,
                    const QString &caption = QString());

// The box of a list file that is missing: before the window is shown, so
// without a parent; the error icon, OK and Cancel.
void ShowListFileBox(const QString &text, const QString &caption);

// The box for a failure no handler expected: the application's title as
// caption, the failure's message, the error icon and OK.
void ShowFailureBox(const QString &text);

}  // namespace huefinder
