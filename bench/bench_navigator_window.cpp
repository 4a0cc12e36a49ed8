// One step of a drag in the navigator window, as the user makes it: a mouse
// move reaches the navigator, which moves the view; the view redraws and both
// windows paint. A 6000 by 4000 photo, a 300 by 300 navigator, offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMouseEvent>

#include "app/ThreadPicker.h"
#include "picture/gui/NavigatorWindow.h"

namespace {

void BM_NavigatorWindowDragStep(benchmark::State &state) {
  huefinder::TThreadPickerForm window(QStringLiteral(HUEFINDER_BINARY_DIR));
  QImage photo(6000, 4000, QImage::Format_RGB32);
  quint32 grain = 2020;
  for (int y = 0; y < photo.height(); ++y) {
    auto *row = reinterpret_cast<quint32 *>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      grain = grain * 1664525u + 1013904223u;
      row[x] = 0xff000000u | (grain >> 8);
    }
  }
  window.SetPicture(photo);
  window.show();
  auto *navigator = window.findChild<huefinder::TNavigatorWindow *>();
  navigator->resize(300, 300);
  window.findChild<QAction *>(QStringLiteral("Navigator1"))->setChecked(true);
  for (int step = 1; step < state.range(0); ++step) window.ZoomInButtonClick();
  window.RedrawView();
  // The overview is made once, on a worker: not part of a step.
  QDeadlineTimer deadline(10000);
  while (navigator->MakingOverview() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QApplication::processEvents();
  const QPointF middle(150, 150);
  QMouseEvent press(QEvent::MouseButtonPress, middle, navigator->mapToGlobal(middle),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(navigator, &press);
  const int pressedAt = window.PanX();
  int step = 0;
  bool moved = false;
  for (auto _ : state) {
    // To and fro across the navigator and past its edges.
    step = (step + 3) % 800;
    const int offset = step < 400 ? step : 800 - step;
    const QPointF at(offset - 50, offset / 2 + 20);
    QMouseEvent move(QEvent::MouseMove, at, navigator->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(navigator, &move);
    QApplication::processEvents();
    moved = moved || window.PanX() != pressedAt;
  }
  if (!moved) state.SkipWithError("the view did not move");
}
BENCHMARK(BM_NavigatorWindowDragStep)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
