/*
 * Holds the working picture together with its tool, zoom and pan, and turns menu, button, wheel
 * and mouse calls into changes of that state. Pictures come in through a background loader or from
 * the clipboard and pass through SetPicture. The view is then drawn from picture_ and
 * CurrentViewPlace, so state has to be changed before Redraw is called. Redraw also announces
 * ViewChanged, while picks leave as ColourPicked. PrepareCursors and Start bring the controls and
 * the view to their resting state.
 */
#include "picture/gui/PicturePanel.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include "picture/gui/Cursors.h"
#include "picture/gui/PictureClipboard.h"
#include "picture/gui/PictureDialog.h"
#include "picture/gui/PictureLoader.h"
#include "picture/gui/PictureView.h"
#include "qt/MessageBox.h"

namespace huefinder {

TPicturePanel::TPicturePanel(const PictureControls &controls, QWidget *window)
    : QObject(window), controls_(controls), window_(window), loader_(new TPictureLoader(window)) {
  setObjectName(QStringLiteral("PicturePanel"));
  // The loader's constructor takes the window without becoming its child, so it is parented here
  // and goes when this panel does.
  loader_->setParent(this);
  connect(loader_, &TPictureLoader::Loaded, this, &TPicturePanel::TakeOpened);
}

void TPicturePanel::SetPicture(const QImage &picture) {
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
}

void TPicturePanel::SetSampleSize(SampleSize size) {
  sampleSize_ = size;
  QAction *item = size == SampleSize::FiveByFive     ? controls_.Sample5x5
                  : size == SampleSize::ThreeByThree ? controls_.Sample3x3
                                                     : controls_.SamplePoint;
  item->setChecked(true);
}

void TPicturePanel::ChooseSampleSize() {
  // Point is the fallback: it is taken when neither larger item is checked, not only when
  // SamplePoint is.
  sampleSize_ = controls_.Sample5x5->isChecked()   ? SampleSize::FiveByFive
                : controls_.Sample3x3->isChecked() ? SampleSize::ThreeByThree
                                                   : SampleSize::Point;
}

void TPicturePanel::PrepareCursors() {
  // Drawn for the screen's pixel ratio: sharp, and the size of the arrow beside them.
  RegisterCursor(DropperCursorId, MakeDropperCursor(window_->devicePixelRatioF()));
  RegisterCursor(GrabCursorId, MakeGrabCursor(window_->devicePixelRatioF()));
  // CursorById looks the cursor up by its id, so both cursors are registered before this.
  controls_.Image1->setCursor(CursorById(DropperCursorId));
  controls_.PickEyeDropper->setChecked(true);
  if (controls_.PickColour1) controls_.PickColour1->setChecked(true);
}

void TPicturePanel::Start() {
  toolMode_ = PickTool;
  panX_ = panY_ = 0;
  drag_ = PanDrag();
  zoomFactor_ = 1;
  // Nothing is drawn here; this only lets the next Redraw reach the view.
  viewReady_ = true;
  SpeakView();
}

void TPicturePanel::Clear() {
  picture_ = QImage();
  viewReady_ = false;
}

// ---- open, paste and copy ----

void TPicturePanel::Open() {
  const QString path = RunOpenPictureDialog(controls_.OpenPictureDialog1);
  if (!path.isEmpty()) OpenPicture(path);
}

void TPicturePanel::OpenPicture(const QString &path) {
  // A metafile is drawn at its own size in this screen's pixels.
  const double dotsPerInch = window_->screen() ? window_->screen()->logicalDotsPerInch() : 96.0;
  // The result of Start is dropped: a request made while another picture loads is ignored without
  // a message.
  loader_->Start(path, dotsPerInch);
}

bool TPicturePanel::Loading() const { return loader_->Loading(); }

void TPicturePanel::TakeOpened(const QString &path, const OpenedPicture &opened) {
  switch (opened.Result) {
    // The loader does not emit Loaded for a cancelled decode; the case keeps the switch complete.
    case OpenedPicture::Cancelled:
      return;
    case OpenedPicture::NotAPicture:
    case OpenedPicture::Failed:
      // From the dialog, a drop, Open Recent or the command line: one box.
      ShowMessageBox(window_, MessageSeverity::Error, opened.Error);
      return;
    case OpenedPicture::Opened:
      SetPicture(opened.Picture);
      Redraw();
      // Sent after the redraw, so a listener finds the new picture already in place. Zoom and pan
      // are as they were before the opening.
      emit PictureOpened(path);
      return;
  }
}

void TPicturePanel::Paste() {
  EndHint(controls_.PasteButton);
  const ClipboardPicture pasted = TakeClipboardPicture();
  if (pasted.Result == ClipboardPicture::NoPicture) return;
  if (pasted.Result == ClipboardPicture::Failed) {
    ShowMessageBox(window_, MessageSeverity::Plain, tr("Error during Paste Operation"));
    return;
  }
  SetPicture(pasted.Picture);
  // A pasted picture starts unzoomed at its origin. Redraw reads these values, so they are reset
  // first.
  zoomFactor_ = 1;
  panX_ = panY_ = 0;
  Redraw();
  ShowZoomText();
}

void TPicturePanel::Copy() const {
  // Copies the bitmap held by the view control, not picture_.
  if (!PutPictureOnClipboard(controls_.Image1->ViewBitmap())) {
    ShowMessageBox(window_, MessageSeverity::Plain,
                   tr("Sorry, Failed to copy image to clipboard."));
  }
}

// ---- tools, zoom and wheel ----

void TPicturePanel::ChoosePickTool() {
  toolMode_ = PickTool;
  controls_.Image1->setCursor(CursorById(DropperCursorId));
  EndHint(controls_.PickEyeDropper);
  controls_.PickEyeDropper->setChecked(true);
  if (controls_.PickColour1) controls_.PickColour1->setChecked(true);
  SpeakView();
}

void TPicturePanel::ChoosePanTool() {
  toolMode_ = PanTool;
  controls_.Image1->setCursor(CursorById(GrabCursorId));
  EndHint(controls_.PanButton);
  controls_.PanButton->setChecked(true);
  if (controls_.PanImage1) controls_.PanImage1->setChecked(true);
  SpeakView();
}

void TPicturePanel::ZoomIn() {
  zoomFactor_ = ZoomedIn(zoomFactor_);
  Redraw();
  EndHint(controls_.ZoomInButton);
  ShowZoomText();
}

void TPicturePanel::ZoomOut() {
  zoomFactor_ = ZoomedOut(zoomFactor_);
  Redraw();
  EndHint(controls_.ZoomOutButton);
  ShowZoomText();
}

void TPicturePanel::WheelNotchDown() {
  // Turning down zooms in and turning up zooms out. The notch counter decides which notches count,
  // so most calls change nothing.
  if (ProgramWheel().NotchDown()) ZoomIn();
}

void TPicturePanel::WheelNotchUp() {
  if (ProgramWheel().NotchUp()) ZoomOut();
}

void TPicturePanel::ShowZoomText() const {
  // The factor is a whole multiple: 3 shows as "Zoom = 300%". Redraw does not touch this caption,
  // so code that changes the zoom calls this too.
  controls_.Label26->setText(tr("Zoom = %1%").arg(qint64(zoomFactor_) * 100));
  SpeakView();
}

// A screen reader hears the view's zoom in its name, and what a click there
// does in its description.
void TPicturePanel::SpeakView() const {
  controls_.Image1->setAccessibleName(tr("Picture, zoom %1%").arg(zoomFactor_ * 100));
  controls_.Image1->setAccessibleDescription(
      toolMode_ == PanTool ? tr("Drag to move the picture")
                           : tr("Click to take the colour under the pointer"));
}

// ---- the view and the mouse ----

void TPicturePanel::Redraw() {
  if (viewReady_) {
    controls_.Image1->Redraw(picture_, CurrentViewPlace(),
                             window_->palette().color(QPalette::Button));
  }
  // Sent even when the view is not ready and nothing was drawn.
  emit ViewChanged();
}

void TPicturePanel::MouseDown(Qt::MouseButton, const QPointF &position) {
  // The unrounded position is used, so a pick maps the exact pointer place to a picture pixel. A
  // press outside the picture neither picks nor starts a drag.
  const PicturePoint at =
      ViewToPicture(CurrentViewPlace(), SizeOf(picture_), position.x(), position.y());
  if (at.Outside) return;
  if (toolMode_ == PickTool) {
    // From the full-size picture, not the view.
    emit ColourPicked(SampledColour(PixelsOf(picture_), at.X, at.Y, sampleSize_));
    return;
  }
  Redraw();
  // Measured in whole view pixels, as the moves that follow are.
  const QPoint start = position.toPoint();
  // The drag remembers where it began and the pan at that time; MouseMove hands both back to
  // DragPan with the current position.
  drag_ = BeginPanDrag(start.x(), start.y(), panX_, panY_);
}

void TPicturePanel::MouseMove(const QPoint &position) {
  // Checking the tool as well stops the panning if the pick tool is chosen in the middle of a
  // drag.
  if (toolMode_ != PanTool || !drag_.Dragging) return;
  const PanOffsets pan = DragPan(drag_, zoomFactor_, SizeOf(picture_), position.x(), position.y());
  panX_ = pan.PanX;
  panY_ = pan.PanY;
  Redraw();
}

void TPicturePanel::MouseUp(Qt::MouseButton, const QPoint &) {
  if (toolMode_ == PanTool) drag_.Dragging = false;
}

void TPicturePanel::MoveView(PanOffsets pan) {
  // The offsets are stored unchecked and the zoom stays. The redraw emits ViewChanged, so a
  // listener that answered it by calling this each time would loop.
  panX_ = pan.PanX;
  panY_ = pan.PanY;
  Redraw();
}

}  // namespace huefinder
