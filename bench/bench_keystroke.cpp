// A keystroke in a component edit, to the result on the screen: the window on
// the generated DMC range searches, fills its fields and the blend list, and
// paints. The first argument is the measure: 0 RGB distance, 1 perceived
// difference; the second the strands of Edit > Blends (2 or 3).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ThreadPicker.h"

namespace {

void BM_KeystrokeToResult(benchmark::State &state) {
  huefinder::TThreadPickerForm window(QStringLiteral(HUEFINDER_BINARY_DIR));
  if (window.Blends().empty()) {
    state.SkipWithError("no generated DMC lists beside the build");
    return;
  }
  window
      .findChild<QAction *>(state.range(0) == 1 ? QStringLiteral("MatchByPerceived")
                                                : QStringLiteral("MatchByRGB"))
      ->trigger();
  window
      .findChild<QAction *>(state.range(1) == 3 ? QStringLiteral("BlendStrands3")
                                                : QStringLiteral("BlendStrands2"))
      ->trigger();
  window.show();
  window.findChild<QPushButton *>(QStringLiteral("Button2"))->click();  // component entry
  window.findChild<QLineEdit *>(QStringLiteral("GreenEdit"))->setText(QStringLiteral("120"));
  window.findChild<QLineEdit *>(QStringLiteral("BlueEdit"))->setText(QStringLiteral("200"));
  auto *red = window.findChild<QLineEdit *>(QStringLiteral("RedEdit"));
  QApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    // Typing changes the text; each change searches at once.
    red->setText(QString::number((n++ * 37) % 256));
    QApplication::processEvents();
  }
}
BENCHMARK(BM_KeystrokeToResult)->ArgsProduct({{0, 1}, {2, 3}})->Unit(benchmark::kMicrosecond);

}  // namespace
