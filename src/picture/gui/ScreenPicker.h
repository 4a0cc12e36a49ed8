// Edit > Pick from Screen: a colour from anywhere on the desktop. On X11 the
// screens are captured once, into one picture of the virtual desktop, and a
// frameless window over each screen shows that capture with the eyedropper
// and a loupe; a left click takes the colour, averaged as the view's
// eyedropper averages, and Escape or a right click cancels. The arrow keys
// move the pick a pixel (Shift: ten) and Enter or Space takes it. On Wayland
// the desktop portal's colour picker does the work.
#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

#include "data/Stitchstructures.h"
#include "picture/Eyedropper.h"
#include "picture/ScreenPick.h"

class QKeyEvent;
class QScreen;
class QWidget;

namespace huefinder {

class TPortalColourPicker;

// The loupe: this many capture pixels a side, each this many logical pixels.
inline constexpr int LoupeCells = 11;
inline constexpr int LoupeZoom = 12;
// How far the loupe keeps from the pointer, and the strip under it that
// names the colour a click takes, in two lines.
inline constexpr int LoupeGap = 24;
inline constexpr int LoupeCaptionHeight = 32;

// Every screen captured at one moment: one picture of the virtual desktop in
// device pixels, and where each screen lies in it.
struct DesktopCapture {
  struct Screen {
    QScreen *Handle = nullptr;
    ScreenArea Area;
  };
  QImage Pixels;  // Format_RGB32, Desktop.Width by Desktop.Height
  PixelRect Desktop;
  std::vector<Screen> Screens;
};

// Reads every screen now; Pixels is null when none could be read.
DesktopCapture CaptureDesktop();

class TScreenPicker : public QObject {
  Q_OBJECT
 public:
  // window: the main window, whose platform decides the way and which the
  // portal's dialog belongs to.
  explicit TScreenPicker(QWidget *window);
  ~TScreenPicker() override;

  // Which way a pick goes here, or why none can.
  const ScreenPickSupport &Support() const { return support_; }
  bool Picking() const { return picking_; }

  // Starts a pick the way Support says, taking the average of `size` around
  // the pixel clicked; ColourPicked or Cancelled ends it.
  void Start(SampleSize size);
  // Shows the pick's windows over a capture made already.
  void PickFrom(const DesktopCapture &capture, SampleSize size);

 signals:
  void ColourPicked(huefinder::ColourValue colour);
  void Cancelled();
  // The way changed: the portal answered.
  void SupportChanged();

 private:
  void Finish(std::optional<ColourValue> colour);
  // A key pressed during the pick, for the screen the pointer is on.
  void RouteKey(QKeyEvent *event);

  QWidget *window_;
  ScreenPickSupport support_;
  bool waylandSession_ = false;
  bool picking_ = false;
  TPortalColourPicker *portal_ = nullptr;
  QList<QPointer<QWidget>> overlays_;
};

}  // namespace huefinder
