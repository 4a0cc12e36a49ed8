/*
 * Shows a small copy of the panel's picture with a rectangle round the visible part, and turns
 * presses, drags and arrow keys into pans of the panel. It keeps no pan or zoom of its own: each
 * paint and each move reads them from the panel, whose ViewChanged signal brings the repaint.
 * Overviews are made on the global thread pool and come back through a queued call to the
 * application's thread. There the job number decides whether a result is still wanted, and the
 * picture's cacheKey whether it may be drawn.
 */
#include "picture/gui/NavigatorWindow.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "picture/Overview.h"
#include "picture/gui/PicturePanel.h"
#include "picture/gui/PictureView.h"
#include "qt/ScreenFit.h"

namespace huefinder {
namespace {

// Each move or resize starts the wait anew, so dragging the window about gives one PlaceChanged,
// 400 ms after the last event.
constexpr int PlaceSettleMs = 400;

ViewPlace PlaceOf(const TPicturePanel &panel) {
  return {panel.ZoomFactor(), panel.PanX(), panel.PanY()};
}

// The picture made small, on a worker thread; null when memory runs out.
QImage MakeOverview(const QImage &picture, QSize size) {
  try {
    QImage source = picture.format() == QImage::Format_RGB32
                        ? picture
                        : picture.convertToFormat(QImage::Format_RGB32);
    // At full size the overview shares the source's pixels; nothing is scaled.
    if (size == source.size()) return source;
    QImage overview(size, QImage::Format_RGB32);
    if (overview.isNull()) return {};
    // The last value is the row stride in pixels, not bytes: 960 bytes per line make 240.
    DownscaleBox(PixelsOf(source),
                 {reinterpret_cast<std::uint32_t *>(overview.bits()), overview.width(),
                  overview.height(), static_cast<std::ptrdiff_t>(overview.bytesPerLine() / 4)});
    return overview;
  } catch (const std::bad_alloc &) {
    // The exception must not leave the worker thread; the null image tells TakeOverview that the
    // job failed.
    return {};
  }
}

}  // namespace

TNavigatorWindow::TNavigatorWindow(TPicturePanel *panel, QWidget *window)
    : QWidget(window, Qt::Tool), panel_(panel), window_(window), placeTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("NavigatorWindow"));
  setWindowTitle(tr("Navigator"));
  setAccessibleDescription(
      tr("The whole picture; a red rectangle marks the part shown. Click or drag there, or press "
         "the arrow keys, to move it."));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(80, 60);
  resize(240, 200);
  placeTimer_->setSingleShot(true);
  placeTimer_->setInterval(PlaceSettleMs);
  // A change made while the window is hidden, or hidden again before the wait ends, is not told.
  connect(placeTimer_, &QTimer::timeout, this, [this] {
    if (isVisible()) emit PlaceChanged();
  });
  connect(panel_, &TPicturePanel::ViewChanged, this, &TNavigatorWindow::PictureMayHaveChanged);
  // Lets eventFilter see the main window's Show event, which a waiting SetWanted(true) depends on.
  window_->installEventFilter(this);
}

void TNavigatorWindow::SetWanted(bool shown) {
  // Overwritten on every call, so SetWanted(false) also calls off a showing that still waits for
  // the main window.
  showWithWindow_ = shown && !window_->isVisible();
  if (!shown) {
    hide();
  } else if (window_->isVisible()) {
    ShowBeside();
  }
}

void TNavigatorWindow::ShowBeside() {
  // The place is chosen before show(), so the window does not appear elsewhere first. Later
  // showings keep the place it has.
  if (!placed_) PlaceBesideWindow();
  placed_ = true;
  show();
}

bool TNavigatorWindow::RestorePlace(const QByteArray &geometry) {
  // Empty or refused geometry leaves placed_ false, and the next ShowBeside picks a place beside
  // the main window.
  placed_ = !geometry.isEmpty() && restoreGeometry(geometry);
  return placed_;
}

QRect TNavigatorWindow::ShownRect() const {
  const QImage &picture = panel_->PictureBitmap();
  if (picture.isNull()) return {};
  const RealRect shown = ShownNavigatorRect(PlaceOf(*panel_), SizeOf(picture), Area());
  if (shown.Empty()) return {};
  // Every pixel the part touches: at least one.
  const int left = static_cast<int>(std::floor(shown.X));
  const int top = static_cast<int>(std::floor(shown.Y));
  // The right and bottom pixels are inclusive. With X 10.2 and Width 5.1 the part ends at 15.3,
  // which rounds up to 16, so the columns are 10 to 15. The max keeps one pixel when the width is
  // too small to carry the sum past a whole number.
  const int right = std::max(left, static_cast<int>(std::ceil(shown.X + shown.Width)) - 1);
  const int bottom = std::max(top, static_cast<int>(std::ceil(shown.Y + shown.Height)) - 1);
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// ---- the overview ----

void TNavigatorWindow::PictureMayHaveChanged() {
  // Panning and zooming leave the cacheKey alone and need only the repaint. For a hidden window
  // the new key is just noted; showEvent asks for the overview.
  const qint64 key = panel_->PictureBitmap().cacheKey();
  if (key != pictureKey_) {
    pictureKey_ = key;
    if (isVisible()) RequestOverview();
  }
  update();
}

void TNavigatorWindow::RequestOverview() {
  const QImage &picture = panel_->PictureBitmap();
  pictureKey_ = picture.cacheKey();
  if (picture.isNull()) {
    overview_ = QImage();
    overviewKey_ = 0;
    // Job numbers start at 1, so 0 stands for no job, and a result still on its way is refused
    // when it arrives.
    pendingJob_ = 0;
    return;
  }
  const PictureSize size = OverviewSize(Area(), devicePixelRatioF(), SizeOf(picture));
  if (size.Width <= 0 || size.Height <= 0) return;
  const QSize needed(size.Width, size.Height);
  // The overview on hand, or the one on its way, does when it shows this
  // picture at least as large as needed; a smaller window just draws it smaller.
  const auto enough = [&](qint64 key, QSize have) {
    return key == pictureKey_ && have.width() >= needed.width() && have.height() >= needed.height();
  };
  // While a job is pending only that job counts, since its result will replace the overview on
  // hand. If 240 by 180 is needed, 300 by 225 of the same picture will do; a need of 400 by 300
  // starts a new job.
  if (pendingJob_ ? enough(pendingKey_, pendingSize_) : enough(overviewKey_, overview_.size())) {
    return;
  }
  const std::uint64_t job = ++jobs_;
  pendingJob_ = job;
  pendingKey_ = pictureKey_;
  pendingSize_ = needed;
  QPointer<TNavigatorWindow> self(this);
  // The picture is captured by value: the copy shares the pixels and keeps them alive if the panel
  // takes another picture meanwhile.
  QThreadPool::globalInstance()->start([self, picture, needed, job] {
    const QImage overview = MakeOverview(picture, needed);
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) return;
    // Posted to the application and not to this window, which may be destroyed while the worker
    // runs. The QPointer is tested in the queued call, on the thread where the window lives.
    QMetaObject::invokeMethod(
        application,
        [self, overview, job] {
          if (self) self->TakeOverview(job, overview);
        },
        Qt::QueuedConnection);
  });
}

void TNavigatorWindow::TakeOverview(std::uint64_t job, const QImage &overview) {
  // If job 2 was started before job 1 came back, pendingJob_ is 2 and the result of job 1 is
  // dropped here.
  if (job != pendingJob_) return;  // a newer picture or size took its place
  pendingJob_ = 0;
  overview_ = overview;
  // The key is that of the picture this job was started for. After a failure it is 0, so the next
  // RequestOverview tries again.
  overviewKey_ = overview.isNull() ? 0 : pendingKey_;
  update();
  emit OverviewMade();
}

// ---- drawing ----

void TNavigatorWindow::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  const QImage &picture = panel_->PictureBitmap();
  if (picture.isNull()) {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     tr("Open or paste a picture"));
    return;
  }
  const PixelRect where = OverviewRect(Area(), SizeOf(picture));
  // An overview of an earlier picture is not drawn; until the new one arrives, only the background
  // and the rectangle show.
  if (!overview_.isNull() && overviewKey_ == picture.cacheKey() && !where.Empty()) {
    const QRect target(where.X, where.Y, where.Width, where.Height);
    // Made smaller it is smoothed; a small picture made larger keeps square pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          overview_.width() > target.width() * devicePixelRatioF());
    painter.drawImage(target, overview_);
  }
  const QRect shown = ShownRect();
  if (shown.isEmpty()) return;
  // A red line on the part's edge pixels, a white one just outside: seen on
  // any picture.
  painter.setBrush(Qt::NoBrush);
  // The half pixels put one-pixel lines on pixel centres. For columns 10 to 15 the QRectF runs
  // from 10 to 16: the red line at 10.5 and 15.5 fills columns 10 and 15, the white one at 9.5 and
  // 16.5 fills 9 and 16.
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(QRectF(shown).adjusted(-0.5, -0.5, 0.5, 0.5));
  painter.setPen(QPen(Qt::red, 1));
  painter.drawRect(QRectF(shown).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- presses, drags and keys ----

void TNavigatorWindow::MoveViewTo(const QPointF &point) {
  const QImage &picture = panel_->PictureBitmap();
  if (picture.isNull()) return;
  const ViewPlace place = PlaceOf(*panel_);
  const PanOffsets pan = PanForNavigatorPoint(place, SizeOf(picture), Area(), point.x(), point.y());
  // A pan equal to the present one is not sent, so the panel is not asked to move to where it
  // already is.
  if (pan.PanX != place.PanX || pan.PanY != place.PanY) panel_->MoveView(pan);
}

void TNavigatorWindow::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Only a left press sets this, so moves with another button held do not pan. The press itself
  // already moves the view.
  dragging_ = true;
  MoveViewTo(event->position());
}

void TNavigatorWindow::mouseMoveEvent(QMouseEvent *event) {
  if (dragging_) MoveViewTo(event->position());
}

void TNavigatorWindow::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

void TNavigatorWindow::keyPressEvent(QKeyEvent *event) {
  // Left unset here: each arrow case sets it, and the default case returns before it is read.
  ArrowKey key;
  switch (event->key()) {
    case Qt::Key_Left:
      key = ArrowKey::Left;
      break;
    case Qt::Key_Right:
      key = ArrowKey::Right;
      break;
    case Qt::Key_Up:
      key = ArrowKey::Up;
      break;
    case Qt::Key_Down:
      key = ArrowKey::Down;
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  const QImage &picture = panel_->PictureBitmap();
  if (picture.isNull()) return;
  const ViewPlace place = PlaceOf(*panel_);
  const PanOffsets pan = PanByArrow(place, SizeOf(picture), key);
  if (pan.PanX != place.PanX || pan.PanY != place.PanY) panel_->MoveView(pan);
}

// ---- the window ----

void TNavigatorWindow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // A hidden window needs no overview for its new size yet; showEvent makes the request.
  if (isVisible()) RequestOverview();
  placeTimer_->start();
}

void TNavigatorWindow::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  placeTimer_->start();
}

void TNavigatorWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The picture or the size may have changed while the window was hidden, when no request is made.
  RequestOverview();
}

void TNavigatorWindow::closeEvent(QCloseEvent *event) {
  QWidget::closeEvent(event);
  // hide() sends no close event, so SetWanted(false) does not emit this.
  emit Closed();
}

void TNavigatorWindow::PlaceBesideWindow() {
  // Right of the main window, or left of it, or over its right edge: on its
  // screen, clear of the other tool windows where there is room.
  PlaceBesideOwner(this, window_);
}

bool TNavigatorWindow::eventFilter(QObject *watched, QEvent *event) {
  // The event is only watched and still goes on to the main window.
  if (watched == window_ && event->type() == QEvent::Show && showWithWindow_) {
    // Once the main window is placed, beside which it may go.
    QTimer::singleShot(0, this, [this] {
      // Asked again, because SetWanted may have run between the Show event and this call.
      if (!showWithWindow_) return;
      showWithWindow_ = false;
      ShowBeside();
    });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace huefinder
