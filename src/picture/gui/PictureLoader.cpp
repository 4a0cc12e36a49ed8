#include "picture/gui/PictureLoader.h"

#include <memory>
#include <new>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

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

// Shared by the window and the worker; whoever is last frees it. The worker
// writes Result before it sets Done, the window reads it only after.
struct DecodeJob {
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> Done{false};
  OpenedPicture Result;
};

// The busy cursor for as long as it lives.
struct BusyCursor {
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;
};

void StartDecoding(const std::shared_ptr<DecodeJob> &job, const QString &path, double dotsPerInch,
                   QEventLoop *waiting) {
  PictureDecoder decode = DecoderOverride();
  if (!decode) {
    decode = [](const QString &file, double dpi, const std::atomic<bool> &cancelled) {
      return OpenPictureFile(file, dpi, &cancelled);
    };
  }
  QPointer<QEventLoop> loop(waiting);
  QThreadPool::globalInstance()->start([job, decode, path, dotsPerInch, loop] {
    try {
      job->Result = decode(path, dotsPerInch, job->Cancelled);
    } catch (const std::bad_alloc &) {
      job->Result.Result = OpenedPicture::Failed;
      job->Result.Error = QStringLiteral("Cannot open the picture \"%1\": there is not enough "
                                         "memory to hold it.")
                              .arg(QFileInfo(path).fileName());
    }
    job->Done.store(true);
    // Wakes the window, if it still waits; the loop is looked at on its thread.
    if (QCoreApplication *app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(app, [loop] {
        if (loop) loop->quit();
      }, Qt::QueuedConnection);
    }
  });
}

}  // namespace

void SetPictureProgressDelay(int ms) { DelayOverride() = ms; }
void SetPictureDecoder(PictureDecoder decoder) { DecoderOverride() = std::move(decoder); }

OpenedPicture LoadPicture(QWidget *owner, const QString &path, double dotsPerInch) {
  static bool loading = false;
  OpenedPicture nothing;
  nothing.Result = OpenedPicture::Cancelled;
  if (loading) return nothing;
  loading = true;
  const BusyCursor busy;

  auto job = std::make_shared<DecodeJob>();
  QEventLoop waiting;
  StartDecoding(job, path, dotsPerInch, &waiting);

  // A moment of waiting with the window's input held back; it gets the keys
  // and clicks afterwards.
  QTimer moment;
  moment.setSingleShot(true);
  QObject::connect(&moment, &QTimer::timeout, &waiting, &QEventLoop::quit);
  moment.start(DelayOverride() >= 0 ? DelayOverride() : PictureProgressDelayMs);
  if (!job->Done.load()) waiting.exec(QEventLoop::ExcludeUserInputEvents);

  if (!job->Done.load()) {
    QProgressDialog progress(
        QStringLiteral("Opening \"%1\"...").arg(QFileInfo(path).fileName()),
        QStringLiteral("Cancel"), 0, 0, owner);
    progress.setObjectName(QStringLiteral("PictureProgress"));
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    progress.show();
    while (!job->Done.load() && !progress.wasCanceled()) waiting.exec();
    if (!job->Done.load()) {
      // The worker stops soon and its picture, if any, is dropped.
      job->Cancelled.store(true);
      loading = false;
      return nothing;
    }
  }
  loading = false;
  if (job->Result.Result == OpenedPicture::Cancelled) return nothing;
  return std::move(job->Result);
}

}  // namespace huefinder
