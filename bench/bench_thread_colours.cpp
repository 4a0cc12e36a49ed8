// One thread's colour changed in Thread Colours, to the result on the screen:
// the window on the generated DMC range takes the new colours (the blends
// regrouped), makes its blend table, thread list and owned tables again,
// searches and paints. The argument is how many threads have colours of the
// user's; the median is the figure to hold against 30 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ThreadPicker.h"
#include "colours/UserColours.h"

namespace {

using huefinder::MakeColour;

huefinder::ColourValue Nudged(const huefinder::DMCColourData &t, int by) {
  return MakeColour(std::clamp(t.Red + by, 0, 255), std::clamp(t.Green - by, 0, 255),
                    std::clamp(t.Blue + by, 0, 255));
}

void BM_UserColoursChangeToResult(benchmark::State &state) {
  huefinder::TThreadPickerForm window(QStringLiteral(HUEFINDER_BINARY_DIR));
  if (window.Blends().empty()) {
    state.SkipWithError("no generated DMC lists beside the build");
    return;
  }
  window.show();
  window.findChild<QPushButton *>(QStringLiteral("Button2"))->click();  // component entry
  window.findChild<QLineEdit *>(QStringLiteral("RedEdit"))->setText(QStringLiteral("120"));
  window.findChild<QLineEdit *>(QStringLiteral("GreenEdit"))->setText(QStringLiteral("60"));
  window.findChild<QLineEdit *>(QStringLiteral("BlueEdit"))->setText(QStringLiteral("200"));
  // The threads as listed, before any colour of the user's.
  const huefinder::DynamicArray<huefinder::DMCColourData> listed = window.Threads();
  huefinder::UserColours colours(listed);
  const auto others = static_cast<std::size_t>(state.range(0));
  for (std::size_t i = 1; i <= others && i < listed.size(); ++i)
    colours.Set(static_cast<std::int32_t>(i), Nudged(listed[i], 7));
  colours.Set(0, Nudged(listed[0], 20));
  window.SetThreadColours(colours);
  QApplication::processEvents();
  int by = 0;
  for (auto _ : state) {
    by = (by + 1) % 40;
    colours.Set(0, Nudged(listed[0], by));
    window.SetThreadColours(colours);
    QApplication::processEvents();
  }
  state.counters["blends"] = static_cast<double>(window.Blends().size());
}
BENCHMARK(BM_UserColoursChangeToResult)
    ->Arg(0)
    ->Arg(40)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
