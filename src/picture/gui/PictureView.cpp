/*
 * Draws a picture into an off-screen bitmap of the control's size and shows that bitmap, while
 * mouse input and dropped files go out as signals. Redraw fills the bitmap and asks for a repaint;
 * paintEvent only copies it, so after a resize the old bitmap stays until Redraw runs again.
 * DroppedFile decides both whether a drag is accepted and which path a drop emits. Separately, an
 * application-wide event filter turns one window's wheel events into callbacks.
 */
#include "picture/gui/PictureView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

namespace huefinder {

TViewImage::TViewImage(QWidget *parent) : QWidget(parent) { setAcceptDrops(true); }

void TViewImage::Redraw(const QImage &picture, const ViewPlace &place, const QColor &background) {
  // The bitmap is reused between calls; a null one fails the format test, so the first Redraw
  // allocates it.
  if (view_.size() != size() || view_.format() != QImage::Format_RGB32) {
    view_ = QImage(size(), QImage::Format_RGB32);
  }
  // The window keeps its picture as opaque 32-bit pixels; anything else is
  // made so here rather than read wrongly.
  const bool direct = picture.format() == QImage::Format_RGB32;
  const QImage converted = direct ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
  // The source may refer to the converted copy, so that copy has to be a named local that lives
  // until RenderView returns.
  const QImage &source = direct ? picture : converted;
  const ConstPixelBlock in = PixelsOf(source);
  // The stride counts pixels, not bytes: a row of 20 bytes gives 5.
  const PixelBlock out{reinterpret_cast<std::uint32_t *>(view_.bits()), view_.width(),
                       view_.height(), static_cast<std::ptrdiff_t>(view_.bytesPerLine() / 4)};
  RenderView(in, out, place, background.rgb());
  update();
}

QString TViewImage::DroppedFile(const QMimeData *data) {
  if (!data || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

void TViewImage::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (!view_.isNull()) painter.drawImage(0, 0, view_);
}

void TViewImage::mousePressEvent(QMouseEvent *event) {
  emit MouseDown(event->button(), event->position());
}

void TViewImage::mouseMoveEvent(QMouseEvent *event) { emit MouseMove(event->position().toPoint()); }

void TViewImage::mouseReleaseEvent(QMouseEvent *event) {
  emit MouseUp(event->button(), event->position().toPoint());
}

// The file is only read: accept a copy, never a move, so that no file manager
// deletes its file after the drop.
void TViewImage::dragEnterEvent(QDragEnterEvent *event) {
  if (event->possibleActions().testFlag(Qt::CopyAction) &&
      !DroppedFile(event->mimeData()).isEmpty()) {
    // The proposed action may be a move, so copy is set explicitly before accepting.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TViewImage::dragMoveEvent(QDragMoveEvent *event) {
  if (event->possibleActions().testFlag(Qt::CopyAction) &&
      !DroppedFile(event->mimeData()).isEmpty()) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TViewImage::dropEvent(QDropEvent *event) {
  const QString path = DroppedFile(event->mimeData());
  if (!(event->possibleActions() & Qt::CopyAction) || path.isEmpty()) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  emit FileDropped(path);
}

PictureSize SizeOf(const QImage &picture) { return {picture.width(), picture.height()}; }

// The block points into the picture's own memory, so the picture must outlive it and stay
// unchanged meanwhile.
ConstPixelBlock PixelsOf(const QImage &picture) {
  return {reinterpret_cast<const std::uint32_t *>(picture.constBits()), picture.width(),
          picture.height(), static_cast<std::ptrdiff_t>(picture.bytesPerLine() / 4)};
}

void EndHint(QWidget *control) {
  // The name has to be taken before the hint is cleared; a name set earlier is kept.
  if (control->accessibleName().isEmpty()) control->setAccessibleName(control->toolTip());
  control->setToolTip(QString());
}

TWindowWheelWatch::TWindowWheelWatch(QWidget *window, std::function<void()> notchDown,
                                     std::function<void()> notchUp)
    : QObject(window),
      window_(window),
      notchDown_(std::move(notchDown)),
      notchUp_(std::move(notchUp)) {
  // Filtering the application, not the window widget, is what lets the watch see events sent to
  // the native window.
  qApp->installEventFilter(this);
}

TWindowWheelWatch::~TWindowWheelWatch() {
  if (qApp) qApp->removeEventFilter(this);
}

bool TWindowWheelWatch::eventFilter(QObject *watched, QEvent *event) {
  // A wheel event reaches the window's native window once; Qt then sends it to
  // the control under the pointer and, while ignored, to each parent in turn.
  // Counting here alone counts it once.
  if (event->type() != QEvent::Wheel || !window_ || watched != window_->windowHandle()) {
    return false;
  }
  const int notches =
      ProgramWheel().AddAngleDelta(static_cast<QWheelEvent *>(event)->angleDelta().y());
  // The sign picks the loop: -2 runs notchDown_ twice and notchUp_ not at all, and 0 runs neither.
  for (int i = 0; i < -notches; ++i) notchDown_();
  for (int i = 0; i < notches; ++i) notchUp_();
  return false;
}

}  // namespace huefinder
