// The picture view's Qt side: the view control, which shows its own view
// bitmap, reports the mouse and takes a dropped picture file; the window-wide
// wheel watch; and the tool strip's one-time hints.
#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "picture/ViewState.h"

class QMimeData;

namespace huefinder {

class TViewImage : public QWidget {
  Q_OBJECT
 public:
  explicit TViewImage(QWidget *parent = nullptr);

  // What the screen shows and what Copy takes: as large as the control.
  QImage &ViewBitmap() { return view_; }
  const QImage &ViewBitmap() const { return view_; }

  // Repaints the view bitmap from a 32-bit picture at a place, the background
  // wherever no picture pixel falls.
  void Redraw(const QImage &picture, const ViewPlace &place, const QColor &background);

  // The local file a drag carries, when it carries exactly one; else empty.
  static QString DroppedFile(const QMimeData *data);

 signals:
  // Where a press falls, in view pixels; between them on a high-density screen.
  void MouseDown(Qt::MouseButton button, const QPointF &position);
  void MouseMove(const QPoint &position);
  void MouseUp(Qt::MouseButton button, const QPoint &position);
  // A local picture file dropped onto the view.
  void FileDropped(const QString &path);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  QImage view_;
};

PictureSize SizeOf(const QImage &picture);
// The pixels of a 32-bit picture (Format_RGB32) as the Qt-free code reads them.
ConstPixelBlock PixelsOf(const QImage &picture);

// Switches a control's hint off for good; its text stays as the accessible name.
void EndHint(QWidget *control);

// Counts the wheel for a whole window, whichever of its controls is under the
// pointer: once per wheel event, as the window receives it, before Qt hands it
// to the control (and maybe on to the control's parents). The event is left to
// the control. Each whole notch runs notchDown (towards the user) or notchUp.
class TWindowWheelWatch : public QObject {
  Q_OBJECT
 public:
  TWindowWheelWatch(QWidget *window, std::function<void()> notchDown,
                    std::function<void()> notchUp);
  ~TWindowWheelWatch() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> notchDown_;
  std::function<void()> notchUp_;
};

}  // namespace huefinder
