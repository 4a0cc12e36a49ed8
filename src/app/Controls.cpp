/*
 * Paints a colour swatch and the items of owner-drawn lists. The combo box keeps one copy of its
 * draw function for the closed face and gives another to its delegate for the open list. Each draw
 * call runs between save and restore, so pens and brushes it sets do not reach later painting.
 */
#include "app/Controls.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace huefinder {

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::SetBrushColor(const QColor &colour) {
  if (colour == brush_) return;
  brush_ = colour;
  update();
}

void TShape::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(brush_);
  // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size, so a 20
  // by 10 widget asks for 19 by 9 and keeps its right and bottom borders.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

OwnerDrawDelegate::OwnerDrawDelegate(int itemHeight, DrawItemFunction draw, QObject *parent)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight), draw_(std::move(draw)) {}

void OwnerDrawDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
  // The item's state (selected, focused) is not shown: every item is its own swatch.
  painter->save();
  draw_(*painter, index.row(), option.rect);
  painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
  return QSize(option.rect.width(), itemHeight_);
}

TOwnerDrawComboBox::TOwnerDrawComboBox(int itemHeight, DrawItemFunction draw, QWidget *parent)
    : QComboBox(parent), draw_(draw) {
  setItemDelegate(new OwnerDrawDelegate(itemHeight, std::move(draw), this));
}

void TOwnerDrawComboBox::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // With nothing chosen the face stays an empty frame, and draw_ is not given row -1.
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.save();
  draw_(painter, currentIndex(), field);
  painter.restore();
}

}  // namespace huefinder
