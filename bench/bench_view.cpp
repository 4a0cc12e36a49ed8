// Redrawing the picture view (549 by 617) from a 4000 by 3000 picture: at a
// fixed place for zoom factors 1, 7 and 30, and during a pan drag, where every
// pointer movement moves the offsets and redraws.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "picture/ViewState.h"

using namespace huefinder;

namespace {

constexpr int PictureWidth = 4000;
constexpr int PictureHeight = 3000;
constexpr std::uint32_t Background = 0xfff0f0f0;

const std::vector<std::uint32_t> &Picture() {
  static const std::vector<std::uint32_t> pixels = [] {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(PictureWidth) * PictureHeight);
    std::uint32_t state = 2020;
    for (std::uint32_t &pixel : p) {
      state = state * 1664525u + 1013904223u;
      pixel = 0xff000000u | (state >> 8);
    }
    return p;
  }();
  return pixels;
}

ConstPixelBlock PictureBlock() {
  return {Picture().data(), PictureWidth, PictureHeight, PictureWidth};
}

void BM_RedrawView(benchmark::State &state) {
  const ViewPlace place{static_cast<std::int32_t>(state.range(0)), 1700, 1200};
  std::vector<std::uint32_t> view(static_cast<std::size_t>(ViewWidth) * ViewHeight);
  const ConstPixelBlock picture = PictureBlock();
  for (auto _ : state) {
    RenderView(picture, {view.data(), ViewWidth, ViewHeight, ViewWidth}, place, Background);
    benchmark::DoNotOptimize(view.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawView)->ArgName("zoom")->Arg(1)->Arg(7)->Arg(30)->Unit(benchmark::kMicrosecond);

// The pointer sweeps to and fro across the view; each step pans and redraws.
void BM_RedrawViewDuringPanDrag(benchmark::State &state) {
  const std::int32_t zoom = static_cast<std::int32_t>(state.range(0));
  const PictureSize size{PictureWidth, PictureHeight};
  const PanDrag drag = BeginPanDrag(ViewWidth / 2, ViewHeight / 2, 1700, 1200);
  std::vector<std::uint32_t> view(static_cast<std::size_t>(ViewWidth) * ViewHeight);
  const ConstPixelBlock picture = PictureBlock();
  int step = 0;
  for (auto _ : state) {
    step = (step + 7) % 2000;
    const int offset = step < 1000 ? step : 2000 - step;  // 0 .. 1000 and back
    const PanOffsets pan = DragPan(drag, zoom, size, ViewWidth / 2 + offset - 500,
                                   ViewHeight / 2 + (offset - 500) / 2);
    RenderView(picture, {view.data(), ViewWidth, ViewHeight, ViewWidth}, {zoom, pan.PanX, pan.PanY},
               Background);
    benchmark::DoNotOptimize(view.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawViewDuringPanDrag)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(7)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
