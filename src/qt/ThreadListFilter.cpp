/*
 * Lets the keyboard move between a filter line and its thread list, and hides the rows that a
 * filter rejects. The two key functions return true when they have taken the key, and false when
 * the caller should handle it as usual.
 */
#include "qt/ThreadListFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace huefinder {

bool TypingGoesToFilter(const QKeyEvent &press, QLineEdit *filter) {
  const QString text = press.text();
  // Space checks a line, and shortcuts stay shortcuts.
  const bool typing = !text.isEmpty() && text.at(0).isPrint() && text != QStringLiteral(" ") &&
                      !press.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
  if (!typing) return false;
  filter->setFocus();
  // Selecting first makes the insert replace the old filter: with "31" there, pressing 5 leaves
  // "5".
  filter->selectAll();
  filter->insert(text);
  return true;
}

bool FilterKeyEntersList(const QKeyEvent &press, QTreeWidget *list, int column) {
  const int key = press.key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Down) return false;
  // Goes to the first row still visible. When all are hidden the focus stays put, yet the key
  // counts as taken.
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem *item = list->topLevelItem(row);
    if (item->isHidden()) continue;
    list->setCurrentItem(item, column);
    list->setFocus();
    break;
  }
  return true;
}

void ShowThreadsWhere(QTreeWidget *list, int column, const std::function<bool(int thread)> &shown) {
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem *item = list->topLevelItem(row);
    // The thread number is read from the item's user data in this column; an item without one
    // gives 0.
    item->setHidden(!shown(item->data(column, Qt::UserRole).toInt()));
  }
}

}  // namespace huefinder
