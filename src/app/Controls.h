// The few widgets the window needs that Qt does not have as such: a swatch, an
// owner-drawn item delegate and combo box. The picture view lives with the
// picture code.
#pragma once

#include <functional>

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QWidget>

#include "picture/PictureView.h"

namespace huefinder {

// A rectangle filled with one colour under a thin black border (white at start).
class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget *parent = nullptr);
  QColor BrushColor() const { return brush_; }
  void SetBrushColor(const QColor &colour);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QColor brush_ = Qt::white;
};

// Draws one item of a list: the painter, the item's row and its rectangle.
using DrawItemFunction = std::function<void(QPainter &, int, const QRect &)>;

// Hands every item to a draw function and gives all items one fixed height.
class OwnerDrawDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  OwnerDrawDelegate(int itemHeight, DrawItemFunction draw, QObject *parent = nullptr);
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  int itemHeight_;
  DrawItemFunction draw_;
};

// A drop-down list whose closed face shows the current item drawn by the same
// function as the items of its list.
class TOwnerDrawComboBox : public QComboBox {
  Q_OBJECT
 public:
  TOwnerDrawComboBox(int itemHeight, DrawItemFunction draw, QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  DrawItemFunction draw_;
};

}  // namespace huefinder
