// The picture side of the main window: the working picture, the tool strip,
// the view with its zoom and pan, and the eyedropper. The window lays out the
// controls and hands them over; a pick comes back to it as a colour.
#pragma once

#include <cstdint>

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>

#include "data/Stitchstructures.h"
#include "picture/Eyedropper.h"
#include "picture/ViewState.h"

class QAction;
class QFileDialog;
class QLabel;
class QPoint;
class QToolButton;
class QWidget;

namespace huefinder {

class TPictureLoader;
class TViewImage;
struct OpenedPicture;

// The controls the picture side works with, made by the window's layout.
struct PictureControls {
  QToolButton *PasteButton = nullptr;
  QToolButton *PanButton = nullptr;
  QToolButton *PickEyeDropper = nullptr;
  QToolButton *ZoomInButton = nullptr;
  QToolButton *ZoomOutButton = nullptr;
  QLabel *Label26 = nullptr;  // the zoom caption
  TViewImage *Image1 = nullptr;
  QFileDialog *OpenPictureDialog1 = nullptr;
  // The tools and the zoom as menu items, in Edit and the view's popup menu,
  // with their keys.
  QAction *PickColour1 = nullptr;
  QAction *PanImage1 = nullptr;
  QAction *ZoomIn1 = nullptr;
  QAction *ZoomOut1 = nullptr;
  // The Sample Size items of the view's popup menu.
  QAction *SamplePoint = nullptr;
  QAction *Sample3x3 = nullptr;
  QAction *Sample5x5 = nullptr;
};

class TPicturePanel : public QObject {
  Q_OBJECT
 public:
  // window: the window the controls lie in, which parents this panel; boxes
  // and the picture's size in pixels go by it.
  TPicturePanel(const PictureControls &controls, QWidget *window);

  const QImage &PictureBitmap() const { return picture_; }
  int ToolMode() const { return toolMode_; }
  int ZoomFactor() const { return zoomFactor_; }
  int PanX() const { return panX_; }
  int PanY() const { return panY_; }
  bool Dragging() const { return drag_.Dragging; }
  bool ViewReady() const { return viewReady_; }
  // The square the eyedropper averages: the view's popup menu > Sample Size.
  SampleSize EyedropperSample() const { return sampleSize_; }

  // Makes a picture the working picture, as an opaque 32-bit bitmap. The view
  // is not redrawn.
  void SetPicture(const QImage &picture);
  // Takes the sample size, and marks it in the menu.
  void SetSampleSize(SampleSize size);
  // Takes the size the menu marks; the user just chose it.
  void ChooseSampleSize();

  // Draws the cursors for the window's pixel ratio; the view shows the dropper.
  void PrepareCursors();
  // The view at rest: the pick tool, no zoom, no pan, ready to draw.
  void Start();
  // While not ready, the view is not redrawn.
  void SetViewReady(bool ready) { viewReady_ = ready; }
  // Drops the picture; the view is not drawn again.
  void Clear();
  // A picture file is being opened (OpenPicture): it comes later, or not at all.
  bool Loading() const;

 public slots:
  void Open();
  // Starts opening a picture file: from the dialog, or dropped on the view.
  // The picture comes once decoded; nothing starts while one is opened.
  void OpenPicture(const QString &path);
  void Paste();
  void Copy() const;
  void ChoosePickTool();
  void ChoosePanTool();
  void ZoomIn();
  void ZoomOut();
  // One notch of the wheel, as the window counts them: every third zooms.
  void WheelNotchDown();
  void WheelNotchUp();
  void Redraw();
  void MouseDown(Qt::MouseButton button, const QPointF &position);
  void MouseMove(const QPoint &position);
  void MouseUp(Qt::MouseButton button, const QPoint &position);
  // Moves the view to offsets already bounded (the navigator's), and redraws.
  void MoveView(huefinder::PanOffsets pan);

 signals:
  // The eyedropper took a colour from the picture.
  void ColourPicked(huefinder::ColourValue colour);
  // The picture, the zoom or the pan may have changed: every redraw says so.
  void ViewChanged();
  // A picture file was opened: from the dialog, a drop or the command line.
  void PictureOpened(const QString &path);

 private:
  ViewPlace CurrentViewPlace() const { return {zoomFactor_, panX_, panY_}; }
  void TakeOpened(const QString &path, const huefinder::OpenedPicture &opened);
  void ShowZoomText() const;
  void SpeakView() const;

  PictureControls controls_;
  QWidget *window_;
  TPictureLoader *loader_;
  QImage picture_;
  int toolMode_ = 0;
  int zoomFactor_ = 0;
  int panX_ = 0;
  int panY_ = 0;
  PanDrag drag_;
  bool viewReady_ = false;
  SampleSize sampleSize_ = SampleSize::Point;
};

}  // namespace huefinder
