// A filter edit above a list of threads, as My Threads and Thread Colours have
// it: typing in the list goes on in the filter, Enter or Down in the filter
// goes to the first line shown, and the filter hides the lines it does not
// match. Each line holds its thread's index as Qt::UserRole data.
#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;
class QTreeWidget;

namespace huefinder {

// A printable key pressed in the list; true when the filter took it.
bool TypingGoesToFilter(const QKeyEvent &press, QLineEdit *filter);

// A key pressed in the filter; true when it was Enter or Down, which choose
// the first line shown (in `column`) and give the list the focus.
bool FilterKeyEntersList(const QKeyEvent &press, QTreeWidget *list, int column);

// Shows the lines whose thread (the UserRole data in `column`) is `shown`.
void ShowThreadsWhere(QTreeWidget *list, int column, const std::function<bool(int thread)> &shown);

}  // namespace huefinder
