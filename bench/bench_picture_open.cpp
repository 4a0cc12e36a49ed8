// Opening a large photo: our open path (extension, reader, orientation, colour
// profile, over white) against Qt's bare decode of the same file, and what the
// window holds afterwards. A program of its own: it needs Qt, as do the
// window's other benchmarks that it runs (bench_keystroke.cpp).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSettings>
#include <QTemporaryDir>

#include "app/ThreadPicker.h"
#include "picture/gui/PictureFile.h"

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
constexpr double FullCopyBytes = double(PhotoWidth) * PhotoHeight * 4;

// A 6000 by 4000 JPEG without a colour profile, with smooth gradients and
// fine grain as a photo has, written once per run.
const QString &PhotoPath() {
  static QTemporaryDir dir;
  static QString path;
  if (path.isEmpty()) {
    QImage photo(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < PhotoHeight; ++y) {
      auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
      for (int x = 0; x < PhotoWidth; ++x) {
        grain = grain * 1664525u + 1013904223u;
        const int n = int(grain >> 28);
        row[x] = qRgb((x * 255 / PhotoWidth + n) & 255, (y * 255 / PhotoHeight + n) & 255,
                      ((x + y) / 40 + n) & 255);
      }
    }
    path = dir.filePath(QStringLiteral("photo.jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(photo)) qFatal("cannot write the photo");
  }
  return path;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Resident and peak resident memory of this process in bytes.
double StatusBytes(const char *key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) * 1024;
  }
  return 0;
}

// Sets the peak back to the present resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_BareQtDecode(benchmark::State &state) {
  const QString path = PhotoPath();
  for (auto _ : state) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) state.SkipWithError("no decode");
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_BareQtDecode)->Unit(benchmark::kMillisecond)->MinTime(3);

// Each round times a bare decode too (outside the measured time), so the
// ratio compares the two under the same conditions.
void BM_OpenPictureFile(benchmark::State &state) {
  const QString path = PhotoPath();
  double open = 0, bare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    huefinder::OpenedPicture opened = huefinder::OpenPictureFile(path, 96);
    open += Seconds(std::chrono::steady_clock::now() - start);
    if (opened.Result != huefinder::OpenedPicture::Opened) state.SkipWithError("no open");
    benchmark::DoNotOptimize(opened.Picture.constBits());

    state.PauseTiming();
    opened = {};
    start = std::chrono::steady_clock::now();
    QImage image = QImageReader(path).read();
    bare += Seconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(image.constBits());
    image = QImage();
    state.ResumeTiming();
  }
  state.counters["vs_bare_decode"] = bare > 0 ? open / bare : 0;
}
BENCHMARK(BM_OpenPictureFile)->Unit(benchmark::kMillisecond)->MinTime(3);

// The window opening the photo: what it holds afterwards, and the most it held
// on the way, against one full-size copy of 6000 x 4000 x 4 bytes.
void BM_WindowHoldsOneCopy(benchmark::State &state) {
  const QString path = PhotoPath();
  for (auto _ : state) {
    huefinder::TThreadPickerForm window(QStringLiteral(HUEFINDER_BINARY_DIR));
    const double before = StatusBytes("VmRSS");
    ResetPeak();
    window.OpenPicture(path);
    // Decoded on a thread of its own: the window takes it once it is done.
    while (window.PictureLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double after = StatusBytes("VmRSS");
    const double peak = StatusBytes("VmHWM");
    if (window.PictureBitmap().width() != PhotoWidth) state.SkipWithError("no open");
    state.counters["held_MB"] = (after - before) / 1e6;
    state.counters["held_vs_copy"] = (after - before) / FullCopyBytes;
    state.counters["peak_vs_copy"] = (peak - before) / FullCopyBytes;
  }
}
BENCHMARK(BM_WindowHoldsOneCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  huefinder::HoldReadersToPictureLimit();  // as the program does at start-up
  // The window remembers choices; here in a directory of the run's own.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // And keeps owned threads and thread colours in the data directory.
  qputenv("XDG_DATA_HOME", QFile::encodeName(settings.filePath(QStringLiteral("data"))));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
