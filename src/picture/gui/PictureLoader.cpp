#include "picture/gui/PictureLoader.h"

#include <memory>
#include <new>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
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

// How often the window looks whether the worker is done, in milliseconds.
constexpr int DonePollMs = 10;

// Shared by the window and the worker; whoever is last frees it. The worker
// writes Result before it sets Done, the window reads it only after.
struct DecodeJob {
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> Done{false};
  OpenedPicture Result;
};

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

// While a picture decodes, the program takes input only in the progress box,
// as if the box were modal. It is not made modal, since Qt drops the
// desktop's close request to a window that a modal box blocks. A request to
// close the owner (its close box, its own close(), the quit key) ends the
// waiting instead; the owner is asked again once nothing waits.
class TInputHold : public QObject {
 public:
  TInputHold(QWidget *owner, std::function<void()> onCloseRequest)
      : owner_(owner), onCloseRequest_(std::move(onCloseRequest)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
  TInputHold(const TInputHold &) = delete;
  TInputHold &operator=(const TInputHold &) = delete;

  void SetBox(QWidget *box) { box_ = box; }
  bool CloseRequested() const { return closeRequested_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Close && watched == owner_) {
      event->ignore();
      RequestClose();
      return true;
    }
    if (IsQuitKey(event)) {
      RequestClose();
      event->accept();  // an override taken: no shortcut of the window runs
      return true;
    }
    // No shortcut runs while the box shows, neither the window's nor the program's.
    if (event->type() == QEvent::Shortcut) return true;
    if (!IsUserInput(event->type()) || InBox(watched)) return false;
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
  }

 private:
  void RequestClose() {
    if (closeRequested_) return;
    closeRequested_ = true;
    onCloseRequest_();
  }
  bool InBox(QObject *target) const {
    if (!box_) return false;
    if (auto *window = qobject_cast<QWindow *>(target)) return window == box_->windowHandle();
    if (auto *widget = qobject_cast<QWidget *>(target)) return widget->window() == box_;
    return false;
  }

  QPointer<QWidget> owner_;
  QPointer<QWidget> box_;
  std::function<void()> onCloseRequest_;
  bool closeRequested_ = false;
};

enum class WaitEnd { Decoded, Cancelled, CloseRequested };

// The busy cursor for as long as it lives.
struct BusyCursor {
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;
};

void StartDecoding(const std::shared_ptr<DecodeJob> &job, const QString &path, double dotsPerInch) {
  PictureDecoder decode = DecoderOverride();
  if (!decode) {
    decode = [](const QString &file, double dpi, const std::atomic<bool> &cancelled) {
      return OpenPictureFile(file, dpi, &cancelled);
    };
  }
  // The worker touches the job alone, never an object of the window's thread:
  // the window looks at Done itself.
  QThreadPool::globalInstance()->start([job, decode, path, dotsPerInch] {
    try {
      job->Result = decode(path, dotsPerInch, job->Cancelled);
    } catch (const std::bad_alloc &) {
      job->Result.Result = OpenedPicture::Failed;
      job->Result.Error = QStringLiteral(
                              "Cannot open the picture \"%1\": there is not enough "
                              "memory to hold it.")
                              .arg(QFileInfo(path).fileName());
    }
    job->Done.store(true);
  });
}

}  // namespace

void SetPictureProgressDelay(int ms) { DelayOverride() = ms; }
void SetPictureDecoder(PictureDecoder decoder) { DecoderOverride() = std::move(decoder); }

namespace {

// Waits for the worker: a moment with the input held back, then with the
// progress box, until the picture is decoded, Cancel is pressed or the owner
// is asked to close.
WaitEnd WaitForDecoding(QWidget *owner, const std::shared_ptr<DecodeJob> &job, const QString &path,
                        double dotsPerInch) {
  QEventLoop waiting;
  TInputHold hold(owner, [&job, &waiting] {
    job->Cancelled.store(true);
    waiting.quit();
  });
  StartDecoding(job, path, dotsPerInch);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &waiting, [&job, &waiting] {
    if (job->Done.load()) waiting.quit();
  });
  poll.start(DonePollMs);

  // A moment of waiting with the window's input held back; it gets the keys
  // and clicks afterwards.
  QTimer moment;
  moment.setSingleShot(true);
  QObject::connect(&moment, &QTimer::timeout, &waiting, &QEventLoop::quit);
  moment.start(DelayOverride() >= 0 ? DelayOverride() : PictureProgressDelayMs);
  if (!job->Done.load()) waiting.exec(QEventLoop::ExcludeUserInputEvents);

  if (!job->Done.load() && !hold.CloseRequested()) {
    QProgressDialog progress(QStringLiteral("Opening \"%1\"...").arg(QFileInfo(path).fileName()),
                             QStringLiteral("Cancel"), 0, 0, owner);
    progress.setObjectName(QStringLiteral("PictureProgress"));
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    hold.SetBox(&progress);
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    progress.show();
    progress.activateWindow();
    while (!job->Done.load() && !progress.wasCanceled() && !hold.CloseRequested()) {
      waiting.exec();
    }
  }
  if (hold.CloseRequested()) return WaitEnd::CloseRequested;
  if (!job->Done.load()) {
    // The worker stops soon and its picture, if any, is dropped.
    job->Cancelled.store(true);
    return WaitEnd::Cancelled;
  }
  return WaitEnd::Decoded;
}

}  // namespace

OpenedPicture LoadPicture(QWidget *owner, const QString &path, double dotsPerInch) {
  static bool loading = false;
  OpenedPicture nothing;
  nothing.Result = OpenedPicture::Cancelled;
  if (loading) return nothing;
  loading = true;
  auto job = std::make_shared<DecodeJob>();
  const QPointer<QWidget> window(owner);
  WaitEnd end;
  {
    const BusyCursor busy;
    end = WaitForDecoding(owner, job, path, dotsPerInch);
  }
  loading = false;
  if (end == WaitEnd::CloseRequested) {
    // The decoding is dropped; the owner decides again, as it would have.
    if (window) window->close();
    return nothing;
  }
  if (end == WaitEnd::Cancelled || job->Result.Result == OpenedPicture::Cancelled) return nothing;
  return std::move(job->Result);
}

}  // namespace huefinder
