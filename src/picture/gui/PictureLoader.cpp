#include "picture/gui/PictureLoader.h"

#include <new>
#include <stop_token>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProgressDialog>
#include <QWidget>
#include <QWindow>

namespace huefinder {
namespace {

int &DelayOverride() {
  static int delay = -1;
  return delay;
}

PictureDecoder &DecoderOverride() {
  static PictureDecoder decoder;
  return decoder;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Ctrl+Q, as Linux desktops have it, or the quit key of the desktop's own scheme.
bool IsQuitKey(QEvent *event) {
  QKeySequence key;
  if (event->type() == QEvent::Shortcut) {
    key = static_cast<QShortcutEvent *>(event)->key();
  } else if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    key = QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination());
  } else {
    return false;
  }
  return key == QKeySequence(Qt::CTRL | Qt::Key_Q) ||
         QKeySequence::keyBindings(QKeySequence::Quit).contains(key);
}

}  // namespace

// While a picture loads, the program takes input only in the progress box, as
// if the box were modal. It is not made modal, since Qt drops the desktop's
// close request to a window that a modal box blocks. A request to close the
// owner (its close box, its own close(), the quit key) is passed on.
class TInputHold : public QObject {
 public:
  TInputHold(QWidget *owner, std::function<void()> onCloseRequest)
      : owner_(owner), onCloseRequest_(std::move(onCloseRequest)) {}
  ~TInputHold() override { Release(); }
  TInputHold(const TInputHold &) = delete;
  TInputHold &operator=(const TInputHold &) = delete;

  // Qt allows a filter to be taken away while it runs, so Release may come
  // from inside eventFilter; this object itself lives on.
  void Hold() { QCoreApplication::instance()->installEventFilter(this); }
  void Release() {
    if (QCoreApplication *app = QCoreApplication::instance()) app->removeEventFilter(this);
    box_ = nullptr;
  }
  void SetBox(QWidget *box) { box_ = box; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Close && watched == owner_) {
      onCloseRequest_();
      return false;  // the owner closes as it would have
    }
    if (IsQuitKey(event)) {
      onCloseRequest_();
      if (owner_) owner_->close();
      event->accept();  // an override taken: no shortcut of the window runs
      return true;
    }
    // No shortcut runs while a picture loads, neither the window's nor the program's.
    if (event->type() == QEvent::Shortcut) return true;
    if (!IsUserInput(event->type()) || InBox(watched)) return false;
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
  }

 private:
  bool InBox(QObject *target) const {
    if (!box_) return false;
    if (auto *window = qobject_cast<QWindow *>(target)) return window == box_->windowHandle();
    if (auto *widget = qobject_cast<QWidget *>(target)) return widget->window() == box_;
    return false;
  }

  QPointer<QWidget> owner_;
  QPointer<QWidget> box_;
  std::function<void()> onCloseRequest_;
};

void SetPictureProgressDelay(int ms) { DelayOverride() = ms; }
void SetPictureDecoder(PictureDecoder decoder) { DecoderOverride() = std::move(decoder); }

TPictureLoader::TPictureLoader(QWidget *owner)
    : owner_(owner), hold_(std::make_unique<TInputHold>(owner, [this] { Cancel(); })) {
  setObjectName(QStringLiteral("PictureLoader"));
  delay_.setSingleShot(true);
  connect(&delay_, &QTimer::timeout, this, &TPictureLoader::ShowProgress);
}

TPictureLoader::~TPictureLoader() { Cancel(); }

bool TPictureLoader::Start(const QString &path, double dotsPerInch) {
  if (Loading()) return false;
  PictureDecoder decode = DecoderOverride();
  if (!decode) {
    decode = [](const QString &file, double dpi, const std::atomic<bool> &cancelled) {
      return OpenPictureFile(file, dpi, &cancelled);
    };
  }
  path_ = path;
  result_ = OpenedPicture();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  busyCursor_ = true;
  hold_->Hold();
  delay_.start(DelayOverride() >= 0 ? DelayOverride() : PictureProgressDelayMs);
  // The thread touches result_ and nothing else of this object but the call
  // that wakes it; the window reads result_ after the join.
  worker_ = std::jthread([this, decode = std::move(decode), path,
                          dotsPerInch](const std::stop_token &stop) {
    std::atomic<bool> cancelled{false};
    const std::stop_callback onStop(stop, [&cancelled] { cancelled.store(true); });
    try {
      result_ = decode(path, dotsPerInch, cancelled);
    } catch (const std::bad_alloc &) {
      result_ = OpenedPicture();
      result_.Result = OpenedPicture::Failed;
      result_.Error = tr("Cannot open the picture \"%1\": there is not enough memory to hold it.")
                          .arg(QFileInfo(path).fileName());
    }
    // By name: the call is then made of Qt's data alone, and nothing this
    // thread wrote is read before the window joins it.
    QMetaObject::invokeMethod(this, "ThreadEnded", Qt::QueuedConnection);
  });
  return true;
}

void TPictureLoader::Cancel() {
  if (!Loading()) return;
  worker_.request_stop();
  worker_.join();
  // The thread's call may be on its way; it must not end a later load.
  QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
  result_ = OpenedPicture();
  EndWaiting();
}

void TPictureLoader::ThreadEnded() {
  if (!Loading()) return;
  worker_.join();
  EndWaiting();
  const OpenedPicture opened = std::exchange(result_, OpenedPicture());
  if (opened.Result == OpenedPicture::Cancelled) return;
  emit Loaded(path_, opened);
}

void TPictureLoader::ShowProgress() {
  if (!Loading()) return;
  auto *progress = new QProgressDialog(tr("Opening \"%1\"...").arg(QFileInfo(path_).fileName()),
                                       tr("Cancel"), 0, 0, owner_);
  progress->setObjectName(QStringLiteral("PictureProgress"));
  progress->setWindowTitle(QCoreApplication::applicationName());
  progress->setMinimumDuration(0);
  progress->setAutoReset(false);
  progress->setAutoClose(false);
  connect(progress, &QProgressDialog::canceled, this, &TPictureLoader::Cancel);
  connect(progress, &QDialog::rejected, this, &TPictureLoader::Cancel);  // Esc
  box_ = progress;
  hold_->SetBox(progress);
  progress->show();
  progress->activateWindow();
}

void TPictureLoader::EndWaiting() {
  delay_.stop();
  hold_->Release();
  if (box_) {
    // Cancel may come from the box's own button: it goes once that is done.
    box_->disconnect(this);
    box_->hide();
    box_->deleteLater();
    box_ = nullptr;
  }
  if (busyCursor_) {
    QGuiApplication::restoreOverrideCursor();
    busyCursor_ = false;
  }
}

}  // namespace huefinder
