// Edit > Navigator: a tool window beside the main window showing the whole
// working picture, and round the part the view shows a rectangle. A press or
// a drag there, or an arrow key, moves the view. The overview is made off the
// window's thread, once per picture.
#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "picture/Navigator.h"

class QTimer;

namespace huefinder {

class TPicturePanel;

class TNavigatorWindow : public QWidget {
  Q_OBJECT
 public:
  // A tool window of `window`, the main window holding the panel; hidden.
  TNavigatorWindow(TPicturePanel *panel, QWidget *window);

  // The overview on hand: the picture made small at this window's pixel
  // ratio; null until the first one arrives.
  const QImage &Overview() const { return overview_; }
  // True while an overview is being made.
  bool MakingOverview() const { return pendingJob_ != 0; }
  // The drawing area, in this window's logical pixels.
  NavigatorArea Area() const { return {width(), height()}; }
  // The rectangle drawn round the view's part, in whole pixels; empty when none is drawn.
  QRect ShownRect() const;

  // Shows the navigator, at once or as soon as the main window shows, or
  // hides it. Shown the first time without a place of its own, it goes beside
  // the main window.
  void SetWanted(bool shown);
  // The size and place remembered from an earlier run (saveGeometry's form);
  // false when there is none to take.
  bool RestorePlace(const QByteArray &geometry);

 signals:
  // A new overview arrived and is drawn.
  void OverviewMade();
  // Moved or resized by the user (told once the change settles).
  void PlaceChanged();
  // Closed from its own title bar.
  void Closed();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void PictureMayHaveChanged();
  // Starts a new overview when the picture changed or this window needs a
  // larger one than it has; a newer one supersedes any still being made.
  void RequestOverview();
  void TakeOverview(std::uint64_t job, const QImage &overview);
  void MoveViewTo(const QPointF &point);
  void ShowBeside();
  void PlaceBesideWindow();

  TPicturePanel *panel_;
  QWidget *window_;
  QImage overview_;
  qint64 overviewKey_ = 0;  // the cacheKey of the picture the overview shows
  qint64 pictureKey_ = 0;   // the picture the navigator knows about
  std::uint64_t jobs_ = 0;
  std::uint64_t pendingJob_ = 0;
  qint64 pendingKey_ = 0;
  QSize pendingSize_;
  bool dragging_ = false;
  bool showWithWindow_ = false;
  bool placed_ = false;  // has a place: remembered, or chosen at the first showing
  QTimer *placeTimer_;
};

}  // namespace huefinder
