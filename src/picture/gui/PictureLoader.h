// Opening a picture file without stopping the window: the file is decoded on
// a thread of its own while the window shows a busy cursor and goes on
// repainting. A decode that takes longer than a moment shows a progress box
// with Cancel; Cancel stops the decoding and leaves everything as it was, and
// closing the window stops it too.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "picture/gui/PictureFile.h"

class QProgressDialog;
class QWidget;

namespace huefinder {

class TInputHold;

// One picture at a time, decoded as OpenPictureFile does. While it loads the
// window takes no input; once the box comes, the box alone does. A request to
// close the owner (its close box, its close(), the quit key) stops the
// decoding and lets the owner close. The thread is always joined before its
// result is read, and before this goes.
class TPictureLoader : public QObject {
  Q_OBJECT
 public:
  // owner: the window whose input waits and over which the box shows.
  explicit TPictureLoader(QWidget *owner);
  ~TPictureLoader() override;
  TPictureLoader(const TPictureLoader &) = delete;
  TPictureLoader &operator=(const TPictureLoader &) = delete;

  // Starts decoding; false, with nothing started, while a picture loads.
  bool Start(const QString &path, double dotsPerInch);
  bool Loading() const { return worker_.joinable(); }
  // Stops the decoding and waits for the thread; nothing is delivered.
  void Cancel();

 signals:
  // The decoding ended by itself (Opened, Failed or NotAPicture); never after
  // Cancel, nor when the decoder stopped on request.
  void Loaded(const QString &path, const huefinder::OpenedPicture &opened);

 private slots:
  // Called by the thread, queued, as the last thing it does.
  void ThreadEnded();
  void ShowProgress();

 private:
  void EndWaiting();

  QPointer<QWidget> owner_;
  std::unique_ptr<TInputHold> hold_;
  QPointer<QProgressDialog> box_;
  QTimer delay_;
  bool busyCursor_ = false;
  QString path_;
  // Written by the thread; read on the window's thread only after the join.
  OpenedPicture result_;
  std::jthread worker_;
};

// How long a decode runs before the progress box shows.
inline constexpr int PictureProgressDelayMs = 1000;

// For tests: the delay, and the decoding in place of OpenPictureFile. A
// negative delay and an empty decoder restore the program's own. Set them
// while no picture loads.
using PictureDecoder = std::function<OpenedPicture(const QString &path, double dotsPerInch,
                                                   const std::atomic<bool> &cancelled)>;
void SetPictureProgressDelay(int ms);
void SetPictureDecoder(PictureDecoder decoder);

}  // namespace huefinder
