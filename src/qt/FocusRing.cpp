#include "qt/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace huefinder {
namespace {

// Two pixels in the colour of the selection, just outside the control.
class TFocusRing : public QFocusFrame {
 public:
  TFocusRing() { setObjectName(QStringLiteral("FocusRing")); }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

// Moves the ring to each control that needs it as the focus moves.
class TFocusFollower : public QObject {
 public:
  TFocusFollower() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
      if (!ring_) ring_ = new TFocusRing;
      ring_->setWidget(now && NeedsFocusRing(now) ? now : nullptr);
    });
  }
  ~TFocusFollower() override { delete ring_.data(); }
  TFocusFollower(const TFocusFollower &) = delete;
  TFocusFollower &operator=(const TFocusFollower &) = delete;

 private:
  // Its parent is the control's, and goes with it.
  QPointer<TFocusRing> ring_;
};

}  // namespace

bool NeedsFocusRing(const QWidget *control) {
  // A list inside a popup (a drop-down's) is left alone: the popup is the mark.
  if (control->window()->windowType() == Qt::Popup) return false;
  if (const auto *button = qobject_cast<const QPushButton *>(control)) return button->isDefault();
  const auto *list = qobject_cast<const QListView *>(control);
  return list != nullptr;
}

void MarkKeyboardFocus() {
  static QPointer<TFocusFollower> follower;
  if (follower || !qApp) return;
  follower = new TFocusFollower;
  follower->setParent(qApp);
}

}  // namespace huefinder
