// The window's start in English and in German, to what a language costs: the
// translations loaded (the program's and Qt's own, as main() loads them), the
// window made on the generated DMC range, shown and painted. The argument is
// the language: 0 English (nothing to load), 1 German. bench/start_language.py
// measures the real program's start the same way under an X server.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/ThreadPicker.h"
#include "app/Translations.h"

namespace {

void BM_StartInLanguage(benchmark::State &state) {
  const QString folder = huefinder::TranslationsFolder(QStringLiteral(HUEFINDER_BINARY_DIR));
  const QString code = state.range(0) == 1 ? QStringLiteral("de") : QString();
  for (auto _ : state) {
    if (!huefinder::InstallTranslation(folder, code)) {
      state.SkipWithError("no German translation built beside the ranges");
      break;
    }
    huefinder::TThreadPickerForm window(QStringLiteral(HUEFINDER_BINARY_DIR));
    if (window.Blends().empty()) {
      state.SkipWithError("no generated DMC lists beside the build");
      break;
    }
    window.show();
    QApplication::processEvents();
    window.repaint();
  }
  huefinder::InstallTranslation(QString(), QString());
}
BENCHMARK(BM_StartInLanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The German translations alone: the program's file and Qt's, loaded and
// installed, then taken off again.
void BM_LoadTranslation(benchmark::State &state) {
  const QString folder = huefinder::TranslationsFolder(QStringLiteral(HUEFINDER_BINARY_DIR));
  for (auto _ : state) {
    if (!huefinder::InstallTranslation(folder, QStringLiteral("de"))) {
      state.SkipWithError("no German translation built beside the ranges");
      break;
    }
    huefinder::InstallTranslation(QString(), QString());
  }
}
BENCHMARK(BM_LoadTranslation)->Unit(benchmark::kMicrosecond);

}  // namespace
