#include "qt/ScreenFit.h"

#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "data/WindowPlace.h"

namespace huefinder {
namespace {

// How long after it is made a window waits to be framed, and how often it
// looks whether it is.
constexpr int FrameWaitMs = 5000;
constexpr int FramePollMs = 40;

// What marks the main window, which places itself.
const QString MainWindowFitName = QStringLiteral("MainWindowFit");

ScreenRect FromQt(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }

FrameMargins FromQt(const QMargins &m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

QMargins KnownFrame(const QWidget *window) {
  const QWindow *handle = window ? window->windowHandle() : nullptr;
  return handle && handle->isVisible() ? handle->frameMargins() : QMargins();
}

const QWidget *OwnerOf(const QWidget *window) {
  const QWidget *parent = window->parentWidget();
  return parent ? parent->window() : nullptr;
}

// The window's outer edges. Once framed, its contents with the frame (the
// widget's own frame geometry may lag behind the window manager); until
// then its position is where its frame will go (Qt places windows by their
// frames) and the frame is taken to be as FrameOf says.
ScreenRect OuterOf(const QWidget *window, const QMargins &frame) {
  if (const QMargins known = KnownFrame(window); !known.isNull())
    return FromQt(window->geometry().marginsAdded(known));
  return {window->x(), window->y(), window->width() + frame.left() + frame.right(),
          window->height() + frame.top() + frame.bottom()};
}

void SetOuter(QWidget *window, const ScreenRect &outer, const QMargins &frame) {
  const ScreenRect contents = WithinFrame(outer, FromQt(frame));
  if (window->testAttribute(Qt::WA_WState_Created)) {
    // Once it has a window of the window system's, Qt places a window by its
    // contents: the frame goes round them.
    window->setGeometry(contents.X, contents.Y, contents.Width, contents.Height);
  } else {
    // Before that, by its frame.
    window->resize(contents.Width, contents.Height);
    window->move(outer.X, outer.Y);
  }
}

OuterSize SmallestOuter(QWidget *window, const QMargins &frame) {
  // A layout sets the window's smallest size once it has been worked out.
  if (QLayout *layout = window->layout()) layout->activate();
  const QSize smallest = window->minimumSize();
  return {smallest.width() + frame.left() + frame.right(),
          smallest.height() + frame.top() + frame.bottom()};
}

// The tool windows of the owner on show, but this one: they stay uncovered.
std::vector<ScreenRect> ToolWindowsOf(const QWidget *owner, const QWidget *except) {
  std::vector<ScreenRect> shown;
  for (const QWidget *child :
       owner->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != except && child->isWindow() && child->isVisible() &&
        child->windowType() == Qt::Tool) {
      shown.push_back(OuterOf(child, FrameOf(child)));
    }
  }
  return shown;
}

// Waits, once the window shows, for the window manager to frame it: it says
// nothing when it does, so the frame is looked at a few times a second. A
// window manager that frames nothing leaves the place as it is.
class TFrameWait : public QObject {
 public:
  // Made as the window shows, for this showing alone, or before: then the
  // wait starts with the showing, and the object stays.
  TFrameWait(QWidget *window, bool showing) : QObject(window), window_(window), once_(showing) {
    poll_.setInterval(FramePollMs);
    connect(&poll_, &QTimer::timeout, this, &TFrameWait::Look);
    if (showing) {
      Start();
    } else {
      window->installEventFilter(this);
    }
  }

 protected:
  // Once framed: the window and its frame.
  virtual void Framed(QWidget *window, const QMargins &frame) = 0;

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      Start();
    }
    return false;
  }

 private:
  void Start() {
    waited_.start();
    poll_.start();
  }

  void Look() {
    if (!window_ || waited_.hasExpired(FrameWaitMs)) {
      Stop();
      return;
    }
    if (!window_->isVisible()) return;
    const QMargins frame = KnownFrame(window_);
    if (frame.isNull()) return;
    if (!window_->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen))
      Framed(window_, frame);
    Stop();
  }

  void Stop() {
    poll_.stop();
    if (once_) deleteLater();
  }

  QPointer<QWidget> window_;
  bool once_;
  QTimer poll_;
  QElapsedTimer waited_;
};

// The main window, placed with its frame taken as none, is placed again with
// its true frame: maximised after all when that does not fit, else centred,
// unless the user has moved it meanwhile.
class TMainWindowFit : public TFrameWait {
 public:
  TMainWindowFit(QWidget *window, const ScreenRect &placed)
      : TFrameWait(window, false), placed_(placed) {
    setObjectName(MainWindowFitName);
  }

 protected:
  void Framed(QWidget *window, const QMargins &frame) override {
    const ScreenRect available = FromQt(AvailableArea(window));
    const MainWindowPlace place =
        PlaceMainWindow(available, window->width(), window->height(), FromQt(frame));
    if (place.Maximised) {
      window->setWindowState(window->windowState() | Qt::WindowMaximized);
      return;
    }
    const ScreenRect outer = OuterOf(window, frame);
    if ((outer.X == placed_.X && outer.Y == placed_.Y) || !available.Contains(outer)) {
      SetOuter(window, WithFrame(place.Contents, FromQt(frame)), frame);
    }
  }

 private:
  ScreenRect placed_;
};

// Any other window, whose frame was guessed from another window's: one that
// its true frame makes too large for the free area, or takes off it, is
// fitted again.
class TFramedCheck : public TFrameWait {
 public:
  explicit TFramedCheck(QWidget *window) : TFrameWait(window, true) {}

 protected:
  void Framed(QWidget *window, const QMargins &frame) override {
    const ScreenRect available = FromQt(AvailableArea(window));
    const ScreenRect outer = OuterOf(window, frame);
    const OuterSize size =
        FitSize(available, {outer.Width, outer.Height}, SmallestOuter(window, frame));
    const ScreenRect fitted = MoveInto(available, {outer.X, outer.Y, size.Width, size.Height});
    if (!(fitted == outer)) SetOuter(window, fitted, frame);
  }
};

// Fits each window as it is about to show: the show event comes before the
// window system is asked to map it.
class TScreenFitGuard : public QObject {
 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto *window = static_cast<QWidget *>(watched);
      if (window->isWindow()) Fit(window);
    }
    return false;
  }

 private:
  static void Fit(QWidget *window) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) return;
    // The main window places itself.
    if (window->findChild<QObject *>(MainWindowFitName, Qt::FindDirectChildrenOnly)) return;
    // Frameless windows (the screen pick's) cover a screen on purpose.
    if (window->windowFlags().testAnyFlags(Qt::FramelessWindowHint |
                                           Qt::X11BypassWindowManagerHint)) {
      return;
    }
    if (window->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen |
                                           Qt::WindowMinimized)) {
      return;
    }
    if (KnownFrame(window).isNull()) new TFramedCheck(window);
    const QWidget *owner = OwnerOf(window);
    const bool placed = window->testAttribute(Qt::WA_Moved);
    if (owner && !placed && type != Qt::Dialog) {
      PlaceBesideOwner(window, owner);
      return;
    }
    const QMargins frame = FrameOf(window);
    const ScreenRect available = FromQt(AvailableArea(window));
    const ScreenRect outer = OuterOf(window, frame);
    const OuterSize size =
        FitSize(available, {outer.Width, outer.Height}, SmallestOuter(window, frame));
    if (type == Qt::Dialog && !placed) {
      // A dialog then centres itself on its owner, on the screen, at its new size.
      if (size.Width != outer.Width || size.Height != outer.Height) {
        window->resize(size.Width - frame.left() - frame.right(),
                       size.Height - frame.top() - frame.bottom());
      }
      return;
    }
    const ScreenRect fitted = MoveInto(available, {outer.X, outer.Y, size.Width, size.Height});
    if (!(fitted == outer)) SetOuter(window, fitted, frame);
  }
};

}  // namespace

QMargins FrameOf(const QWidget *window) {
  if (const QMargins own = KnownFrame(window); !own.isNull()) return own;
  const QWidget *owner = window ? OwnerOf(window) : nullptr;
  for (const QWidget *other : {owner, static_cast<const QWidget *>(QApplication::activeWindow())}) {
    // A maximised window's frame has lost its borders.
    if (!other || other->isMaximized()) continue;
    if (const QMargins frame = KnownFrame(other); !frame.isNull()) return frame;
  }
  return {};
}

QRect AvailableArea(const QWidget *window) {
  const QWidget *owner = window ? OwnerOf(window) : nullptr;
  const QScreen *screen = owner ? owner->screen() : window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
}

void FitMainWindow(QWidget *window, const QSize &contents) {
  const QMargins frame = FrameOf(window);
  const MainWindowPlace place = PlaceMainWindow(FromQt(AvailableArea(window)), contents.width(),
                                                contents.height(), FromQt(frame));
  const ScreenRect outer = WithFrame(place.Contents, FromQt(frame));
  // The size it keeps once no longer maximised, too.
  SetOuter(window, outer, frame);
  if (place.Maximised) window->setWindowState(window->windowState() | Qt::WindowMaximized);
  new TMainWindowFit(window, outer);
}

void PlaceBesideOwner(QWidget *window, const QWidget *owner) {
  const QMargins frame = FrameOf(window);
  const ScreenRect available = FromQt(AvailableArea(window));
  const ScreenRect outer = OuterOf(window, frame);
  const OuterSize size =
      FitSize(available, {outer.Width, outer.Height}, SmallestOuter(window, frame));
  SetOuter(
      window,
      PlaceBeside(available, OuterOf(owner, FrameOf(owner)), size, ToolWindowsOf(owner, window)),
      frame);
}

void KeepWindowsOnScreen() {
  static QPointer<TScreenFitGuard> guard;
  if (guard || !QCoreApplication::instance()) return;
  guard = new TScreenFitGuard;
  guard->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(guard);
}

}  // namespace huefinder
