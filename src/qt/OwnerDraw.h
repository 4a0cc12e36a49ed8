// The few widgets the windows need that Qt does not have as such: a swatch, an
// owner-drawn item delegate and combo box.
#pragma once

#include <functional>

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QWidget>

#include "data/Stitchstructures.h"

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

// Whether an owner-drawn list marks its current item.
enum class CurrentItemMark { None, FocusFrame };

// Hands every item to a draw function and gives all items one fixed height.
// With FocusFrame the current item gets a two-tone frame over its drawing.
class TOwnerDrawDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  TOwnerDrawDelegate(int itemHeight, DrawItemFunction draw, QObject *parent = nullptr,
                     CurrentItemMark mark = CurrentItemMark::None);
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  int itemHeight_;
  DrawItemFunction draw_;
  CurrentItemMark mark_;
};

// One line of a list of threads or blends: the whole line is the record's
// swatch, and the text sits on it in white or black, as the colour needs.
void DrawSwatchItem(QPainter &canvas, const QRect &rect, const DMCColourData &record,
                    const QString &text);

// A frame that shows on any swatch: a black line with a white one inside it.
void DrawFocusFrame(QPainter &painter, const QRect &rect);

// A drop-down list whose closed face shows the current item drawn by the same
// function as the items of its list. The open list frames its current item, so
// that the arrow keys can be followed.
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
