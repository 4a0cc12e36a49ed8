// The navigator: making the overview of a 24-megapixel photo (6000 by 4000)
// for a navigator of 300 by 300 at pixel ratios 1 and 2, and one step of a
// drag in the navigator, where the view (549 by 617) moves and redraws.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "picture/Navigator.h"
#include "picture/Overview.h"
#include "picture/ViewState.h"

using namespace huefinder;

namespace {

constexpr PictureSize Photo{6000, 4000};
constexpr NavigatorArea Area{300, 300};
constexpr std::uint32_t Background = 0xfff0f0f0;

// Noise, so that no run of equal pixels makes the work lighter.
const std::vector<std::uint32_t> &PhotoPixels() {
  static const std::vector<std::uint32_t> pixels = [] {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(Photo.Width) * Photo.Height);
    std::uint32_t state = 2020;
    for (std::uint32_t &pixel : p) {
      state = state * 1664525u + 1013904223u;
      pixel = 0xff000000u | (state >> 8);
    }
    return p;
  }();
  return pixels;
}

ConstPixelBlock PhotoBlock() {
  return {PhotoPixels().data(), Photo.Width, Photo.Height, Photo.Width};
}

void BM_NavigatorOverview(benchmark::State &state) {
  const double ratio = static_cast<double>(state.range(0));
  const PictureSize size = OverviewSize(Area, ratio, Photo);
  const ConstPixelBlock photo = PhotoBlock();
  std::vector<std::uint32_t> overview(static_cast<std::size_t>(size.Width) * size.Height);
  for (auto _ : state) {
    DownscaleBox(photo, {overview.data(), size.Width, size.Height, size.Width});
    benchmark::DoNotOptimize(overview.data());
    benchmark::ClobberMemory();
  }
  state.counters["width"] = size.Width;
  state.counters["height"] = size.Height;
}
BENCHMARK(BM_NavigatorOverview)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The pointer sweeps to and fro across the overview, past its edges; each
// step centres the view there and redraws it.
void BM_NavigatorDragStep(benchmark::State &state) {
  const std::int32_t zoom = static_cast<std::int32_t>(state.range(0));
  const ConstPixelBlock photo = PhotoBlock();
  std::vector<std::uint32_t> view(static_cast<std::size_t>(ViewWidth) * ViewHeight);
  ViewPlace place{zoom, 0, 0};
  int step = 0;
  for (auto _ : state) {
    step = (step + 3) % 800;
    const int offset = step < 400 ? step : 800 - step;  // 0 .. 400 and back
    const PanOffsets pan = PanForNavigatorPoint(place, Photo, Area, offset - 50, offset / 2 + 20);
    place.PanX = pan.PanX;
    place.PanY = pan.PanY;
    RenderView(photo, {view.data(), ViewWidth, ViewHeight, ViewWidth}, place, Background);
    benchmark::DoNotOptimize(view.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NavigatorDragStep)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(7)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
