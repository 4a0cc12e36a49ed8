#include "picture/gui/ScreenPicker.h"

#include <functional>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "picture/gui/Cursors.h"
#include "picture/gui/PictureView.h"
#include "picture/gui/PortalColourPicker.h"
#include "qt/MessageBox.h"

namespace huefinder {
namespace {

// Time for a menu that just closed to leave the screen, and for the windows
// under it to repaint, before the screen is read.
constexpr int CaptureDelayMs = 200;
QString PickCaption() { return QCoreApplication::translate("ScreenPicker", "Pick from Screen"); }

using PickDone = std::function<void(std::optional<ColourValue>)>;
class TScreenPickOverlay;
// Hands a key to the overlay of the screen the pointer is on.
using PickKey = std::function<void(QKeyEvent *)>;

QString ComponentsText(ColourValue colour) {
  const int red = colour & 255, green = (colour >> 8) & 255, blue = (colour >> 16) & 255;
  const QString hex =
      QStringLiteral("%1").arg((red << 16) | (green << 8) | blue, 6, 16, QLatin1Char('0'));
  return QCoreApplication::translate("ScreenPicker", "R:%1 G:%2 B:%3\n#%4")
      .arg(red)
      .arg(green)
      .arg(blue)
      .arg(hex.toUpper());
}

// One screen's part of the capture, shown where it was taken, with the
// eyedropper over it and the loupe beside the pointer.
class TScreenPickOverlay : public QWidget {
 public:
  TScreenPickOverlay(std::shared_ptr<const DesktopCapture> capture, std::size_t screen,
                     SampleSize size, PickDone done, PickKey key)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
        capture_(std::move(capture)),
        area_(capture_->Screens[screen].Area),
        size_(size),
        done_(std::move(done)),
        key_(std::move(key)) {
    setObjectName(QStringLiteral("ScreenPickOverlay"));
    setWindowTitle(PickCaption());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(area_.X, area_.Y, area_.Width, area_.Height);
    const QScreen *handle = capture_->Screens[screen].Handle;
    setCursor(MakeDropperCursor(handle ? handle->devicePixelRatio() : 1.0));
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const QRectF source(area_.X - capture_->Desktop.X, area_.Y - capture_->Desktop.Y,
                        area_.DeviceWidth, area_.DeviceHeight);
    painter.drawImage(QRectF(rect()), capture_->Pixels, source);
    if (onScreen_) DrawLoupe(painter);
  }

  // The pointer moved; not when it was the keys that moved it, since the
  // pixel they chose may lie between logical pixels.
  void mouseMoveEvent(QMouseEvent *event) override {
    if (keyed_ && event->position().toPoint() == warpedTo_) return;
    keyed_ = false;
    Follow(event->position());
  }

  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() == Qt::RightButton) {
      done_(std::nullopt);
      return;
    }
    if (event->button() != Qt::LeftButton) return;
    const PicturePoint at =
        CapturePixel(area_, capture_->Desktop, event->position().x(), event->position().y());
    if (!at.Outside) done_(SampledColour(PixelsOf(capture_->Pixels), at.X, at.Y, size_));
  }

  // Only the first overlay has the keyboard; each key goes on to the
  // overlay of the screen the pointer is on.
  void keyPressEvent(QKeyEvent *event) override {
    if (event->key() == Qt::Key_Escape) {
      done_(std::nullopt);
      return;
    }
    key_(event);
  }

 public:
  // The arrow keys move the pick a capture pixel (with Shift ten), and the
  // pointer with it; Enter or Space takes the colour there.
  void Key(QKeyEvent *event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? PickKeyLongStep : 1;
    int dx = 0, dy = 0;
    switch (event->key()) {
      case Qt::Key_Left:
        dx = -step;
        break;
      case Qt::Key_Right:
        dx = step;
        break;
      case Qt::Key_Up:
        dy = -step;
        break;
      case Qt::Key_Down:
        dy = step;
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (onScreen_) done_(sample_);
        return;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QRect before = LoupeRect();
    const bool wasShown = onScreen_;
    pixel_ =
        StepCapturePixel(area_, capture_->Desktop, onScreen_ ? pixel_ : PicturePoint{}, dx, dy);
    onScreen_ = !pixel_.Outside;
    if (!onScreen_) return;
    sample_ = SampledColour(PixelsOf(capture_->Pixels), pixel_.X, pixel_.Y, size_);
    const LogicalPoint at = PointerAtCapturePixel(area_, capture_->Desktop, pixel_);
    pointer_ = QPoint(at.X, at.Y);
    warpedTo_ = pointer_;
    keyed_ = true;
    QCursor::setPos(screen(), mapToGlobal(pointer_));
    if (wasShown) update(before.adjusted(-1, -1, 1, 1));
    update(LoupeRect().adjusted(-1, -1, 1, 1));
  }

  // Whether the pointer is over this overlay's screen.
  bool HasPointer() const { return geometry().contains(QCursor::pos()); }

 protected:
  // The loupe from the start, where the pointer already is.
  void showEvent(QShowEvent *event) override {
    QWidget::showEvent(event);
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (rect().contains(at)) Follow(at);
  }

  void leaveEvent(QEvent *) override {
    if (!onScreen_) return;
    onScreen_ = false;
    update(LoupeRect().adjusted(-1, -1, 1, 1));
  }

 private:
  void Follow(const QPointF &position) {
    const QRect before = LoupeRect();
    const bool wasShown = onScreen_;
    pixel_ = CapturePixel(area_, capture_->Desktop, position.x(), position.y());
    onScreen_ = !pixel_.Outside;
    pointer_ = position.toPoint();
    if (onScreen_) sample_ = SampledColour(PixelsOf(capture_->Pixels), pixel_.X, pixel_.Y, size_);
    if (wasShown) update(before.adjusted(-1, -1, 1, 1));
    if (onScreen_) update(LoupeRect().adjusted(-1, -1, 1, 1));
  }

  static QSize LoupeSize() {
    const int side = LoupeCells * LoupeZoom + 2;  // a line round the cells
    return {side, side + LoupeCaptionHeight};
  }

  QRect LoupeRect() const {
    const QSize size = LoupeSize();
    const LoupePosition at = PlaceLoupe(pointer_.x(), pointer_.y(), size.width(), size.height(),
                                        width(), height(), LoupeGap);
    return {QPoint(at.X, at.Y), size};
  }

  void DrawLoupe(QPainter &painter) const {
    const QRect frame = LoupeRect();
    painter.fillRect(frame, Qt::black);
    const QPoint origin = frame.topLeft() + QPoint(1, 1);
    const PixelRect square = LoupeSquare(pixel_, LoupeCells);
    const QImage &pixels = capture_->Pixels;
    for (int row = 0; row < LoupeCells; ++row) {
      for (int column = 0; column < LoupeCells; ++column) {
        const int x = square.X + column, y = square.Y + row;
        // Beyond the desktop's edge: a dark cell.
        const QColor colour = x >= 0 && y >= 0 && x < pixels.width() && y < pixels.height()
                                  ? QColor::fromRgb(pixels.pixel(x, y))
                                  : QColor(48, 48, 48);
        painter.fillRect(origin.x() + column * LoupeZoom, origin.y() + row * LoupeZoom, LoupeZoom,
                         LoupeZoom, colour);
      }
    }
    // The pointer's pixel framed: black outside, white on its edge.
    // The middle cell of the odd count: whole cells, so the division is meant to drop the half.
    const int middle = (LoupeCells / 2) * LoupeZoom;
    const QRectF centre(origin.x() + middle, origin.y() + middle, LoupeZoom, LoupeZoom);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(centre.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(centre.adjusted(0.5, 0.5, -0.5, -0.5));
    // What a click takes, in words.
    const QRect caption(frame.left() + 1, origin.y() + LoupeCells * LoupeZoom, frame.width() - 2,
                        LoupeCaptionHeight - 1);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(caption, Qt::AlignCenter, ComponentsText(sample_));
  }

  std::shared_ptr<const DesktopCapture> capture_;
  ScreenArea area_;
  SampleSize size_;
  PickDone done_;
  PickKey key_;
  QPoint pointer_;
  // The keys moved the pick, and the pointer to this logical pixel.
  bool keyed_ = false;
  QPoint warpedTo_;
  PicturePoint pixel_;
  bool onScreen_ = false;
  ColourValue sample_ = 0;
};

}  // namespace

DesktopCapture CaptureDesktop() {
  DesktopCapture capture;
  std::vector<QImage> grabs;
  std::vector<ScreenArea> areas;
  for (QScreen *screen : QGuiApplication::screens()) {
    QImage grab = screen->grabWindow(0).toImage();
    if (grab.isNull()) continue;
    grab.setDevicePixelRatio(1);  // placed pixel for pixel
    const QRect geometry = screen->geometry();
    const ScreenArea area{geometry.x(),      geometry.y(), geometry.width(),
                          geometry.height(), grab.width(), grab.height()};
    capture.Screens.push_back({screen, area});
    areas.push_back(area);
    grabs.push_back(std::move(grab));
  }
  capture.Desktop = DesktopRect(areas);
  if (capture.Desktop.Empty()) return {};
  capture.Pixels = QImage(capture.Desktop.Width, capture.Desktop.Height, QImage::Format_RGB32);
  if (capture.Pixels.isNull()) return {};
  capture.Pixels.fill(Qt::black);
  QPainter painter(&capture.Pixels);
  for (std::size_t i = 0; i < grabs.size(); ++i) {
    painter.drawImage(QPoint(areas[i].X - capture.Desktop.X, areas[i].Y - capture.Desktop.Y),
                      grabs[i]);
  }
  return capture;
}

TScreenPicker::TScreenPicker(QWidget *window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("ScreenPicker"));
  const QString platform = QGuiApplication::platformName();
  waylandSession_ = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                    !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  support_ = ChooseScreenPickWay(platform.toStdString(), waylandSession_, false);
  if (platform != QLatin1String("wayland") && !waylandSession_) return;

  // The portal answers later; until then a Wayland window waits for it.
  portal_ = new TPortalColourPicker(QDBusConnection::sessionBus(), this);
  if (support_.Way == ScreenPickWay::None)
    support_.Reason = QT_TRANSLATE_NOOP(
        "ScreenPick", "Waiting for the desktop portal's colour picker to answer.");
  connect(portal_, &TPortalColourPicker::Checked, this, [this, platform](bool available) {
    support_ = ChooseScreenPickWay(platform.toStdString(), waylandSession_, available);
    emit SupportChanged();
  });
  connect(portal_, &TPortalColourPicker::ColourPicked, this, [this](ColourValue colour) {
    picking_ = false;
    emit ColourPicked(colour);
  });
  connect(portal_, &TPortalColourPicker::Cancelled, this, [this] {
    picking_ = false;
    emit Cancelled();
  });
  connect(portal_, &TPortalColourPicker::Failed, this, [this](const QString &message) {
    picking_ = false;
    ShowMessageBox(window_, MessageSeverity::Error,
                   tr("The desktop portal could not pick a colour: %1").arg(message),
                   PickCaption());
    emit Cancelled();
  });
  portal_->Check();
}

TScreenPicker::~TScreenPicker() {
  for (const QPointer<QWidget> &overlay : overlays_) delete overlay.data();
}

void TScreenPicker::Start(SampleSize size) {
  if (picking_) return;
  switch (support_.Way) {
    case ScreenPickWay::Capture:
      picking_ = true;
      QTimer::singleShot(CaptureDelayMs, this, [this, size] {
        const DesktopCapture capture = CaptureDesktop();
        picking_ = false;
        if (capture.Pixels.isNull()) {
          ShowMessageBox(window_, MessageSeverity::Error, tr("The screen could not be read."),
                         PickCaption());
          emit Cancelled();
          return;
        }
        PickFrom(capture, size);
      });
      break;
    case ScreenPickWay::Portal: {
      picking_ = true;
      // An X client names its window; a Wayland one has no name to give.
      const QString parent =
          QGuiApplication::platformName() == QLatin1String("xcb")
              ? QStringLiteral("x11:") + QString::number(window_->window()->winId(), 16)
              : QString();
      portal_->Pick(parent);
      break;
    }
    case ScreenPickWay::None:
      break;
  }
}

void TScreenPicker::PickFrom(const DesktopCapture &capture, SampleSize size) {
  if (picking_ || capture.Pixels.isNull() || capture.Screens.empty()) return;
  picking_ = true;
  auto shared = std::make_shared<const DesktopCapture>(capture);
  for (std::size_t i = 0; i < shared->Screens.size(); ++i) {
    auto *overlay = new TScreenPickOverlay(
        shared, i, size, [this](std::optional<ColourValue> colour) { Finish(colour); },
        [this](QKeyEvent *event) { RouteKey(event); });
    overlays_.append(overlay);
    overlay->show();
  }
  // Escape reaches the pick wherever the pointer is.
  QWidget *first = overlays_.front();
  first->raise();
  first->activateWindow();
  first->setFocus();
  first->grabKeyboard();
}

void TScreenPicker::RouteKey(QKeyEvent *event) {
  // The screen the pointer is on, else the first.
  TScreenPickOverlay *target = nullptr;
  for (const QPointer<QWidget> &overlay : overlays_) {
    auto *pick = static_cast<TScreenPickOverlay *>(overlay.data());
    if (!pick) continue;
    if (!target) target = pick;
    if (pick->HasPointer()) {
      target = pick;
      break;
    }
  }
  if (target) target->Key(event);
}

void TScreenPicker::Finish(std::optional<ColourValue> colour) {
  if (!picking_ || overlays_.isEmpty()) return;
  picking_ = false;
  for (const QPointer<QWidget> &overlay : overlays_) {
    if (!overlay) continue;
    overlay->releaseKeyboard();
    overlay->hide();
    overlay->deleteLater();
  }
  overlays_.clear();
  if (colour) {
    emit ColourPicked(*colour);
  } else {
    emit Cancelled();
  }
}

}  // namespace huefinder
