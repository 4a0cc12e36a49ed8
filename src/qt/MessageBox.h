// The one way the window reports a failure in a box. Tests swap the handler so
// nothing blocks on a modal dialog.
#pragma once

#include <functional>

#include <QString>

namespace huefinder {

using MessageBoxHandler = std::function<void(const QString &text, const QString &caption)>;

// An empty handler restores the default: an error box with OK and Cancel.
void SetMessageBoxHandler(MessageBoxHandler handler);

void ShowErrorBox(const QString &text, const QString &caption);

// A plain box: the application's title as caption, the text, OK, no icon.
void ShowMessage(const QString &text);

// The box for a failure no handler expected: the application's title as
// caption, the failure's message, the error icon and OK.
void ShowFailureBox(const QString &text);

}  // namespace huefinder
