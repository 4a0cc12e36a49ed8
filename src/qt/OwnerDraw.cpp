/*
 * Paints colour swatches, alone or as the items of lists and combo boxes. The delegate supplies
 * the painter, row and rectangle, and the caller's draw function does the drawing. The combo box
 * uses that same function twice: through its delegate for the open list, and in its own paintEvent
 * for the closed face.
 */
#include "qt/OwnerDraw.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "qt/Accessible.h"
#include "qt/Convert.h"

namespace huefinder {

// A picture to a screen reader, named by whoever fills it.
TShape::TShape(QWidget *parent) : QWidget(parent) { SetAccessibleRole(this, QAccessible::Graphic); }

void TShape::SetBrushColor(const QColor &colour) {
  if (colour == brush_) return;
  brush_ = colour;
  update();
}

void TShape::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(brush_);
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For a widget of
  // 20 by 10 the rectangle is 19 by 9, which keeps the right and bottom borders inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawSwatchItem(QPainter &canvas, const QRect &rect, const DMCColourData &record,
                    const QString &text) {
  canvas.fillRect(rect, ToQColor(record.Colour));
  canvas.setPen(record.Dark ? Qt::white : Qt::black);
  canvas.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  QStringLiteral("  ") + text);
}

TOwnerDrawDelegate::TOwnerDrawDelegate(int itemHeight, DrawItemFunction draw, QObject *parent,
                                       CurrentItemMark mark)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight), draw_(std::move(draw)), mark_(mark) {}

void TOwnerDrawDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
  // Every item is its own swatch, the selected one too; a list that marks its
  // current item frames it and keeps the swatch.
  painter->save();
  // The draw function may leave its own pen, brush or clip behind, hence the save and restore
  // around it. The frame comes afterwards, or the swatch would cover it.
  draw_(*painter, index.row(), option.rect);
  painter->restore();
  if (mark_ == CurrentItemMark::FocusFrame &&
      option.state.testAnyFlags(QStyle::State_Selected | QStyle::State_HasFocus)) {
    DrawFocusFrame(*painter, option.rect);
  }
}

namespace {

// One-pixel lines as filled strips, so they cover whole device pixels at any
// scale.
void FrameRect(QPainter &painter, const QRect &r, const QColor &colour) {
  // QRect's right and bottom are the last pixels inside, so all four strips stay within r.
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

}  // namespace

void DrawFocusFrame(QPainter &painter, const QRect &rect) {
  // Two nested lines take two pixels from each side, so 4 is the smallest width or height that
  // holds both.
  if (rect.width() < 4 || rect.height() < 4) return;
  FrameRect(painter, rect, Qt::black);
  FrameRect(painter, rect.adjusted(1, 1, -1, -1), Qt::white);
}

QSize TOwnerDrawDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
  return QSize(option.rect.width(), itemHeight_);
}

// The function is copied into draw_ before the parameter is moved into the delegate; each then has
// its own copy.
TOwnerDrawComboBox::TOwnerDrawComboBox(int itemHeight, DrawItemFunction draw, QWidget *parent)
    : QComboBox(parent), draw_(draw) {
  setItemDelegate(
      new TOwnerDrawDelegate(itemHeight, std::move(draw), this, CurrentItemMark::FocusFrame));
}

void TOwnerDrawComboBox::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Without text and icon the style has nothing of its own to show where draw_ paints the item.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // With no current item the index is -1, which must not reach draw_ as a row.
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.save();
  draw_(painter, currentIndex(), field);
  painter.restore();
}

}  // namespace huefinder
