// Loading a range: the DMC thread list and its ~100,000 blends, as at start-up
// and on every change of range; and the same with the blend table the window
// makes of them. What the perceived search needs more is made at its first
// search (BM_SearchPerceivedFirstAfterLoad).
#include <benchmark/benchmark.h>

#include "data/ListFiles.h"
#include "match/Search.h"

namespace {

template <typename AfterLoad>
void RunLoad(benchmark::State &state, AfterLoad afterLoad) {
  huefinder::RangeState lists;
  lists.RangeFiles = {std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss"};
  for (auto _ : state) {
    huefinder::RangeState fresh = lists;
    const auto messages = huefinder::LoadRangeLists(fresh);
    if (!messages.empty()) {
      state.SkipWithError(messages.front().Text.c_str());
      break;
    }
    afterLoad(fresh);
    benchmark::DoNotOptimize(fresh.Blends.data());
    state.counters["blends"] = static_cast<double>(fresh.Blends.size());
  }
}

void BM_LoadDMCRange(benchmark::State &state) {
  RunLoad(state, [](const huefinder::RangeState &) {});
}
BENCHMARK(BM_LoadDMCRange)->Unit(benchmark::kMillisecond);

void BM_LoadDMCRangeWithBlendTable(benchmark::State &state) {
  RunLoad(state, [](const huefinder::RangeState &lists) {
    const huefinder::BlendTable table(lists.Blends);
    benchmark::DoNotOptimize(table.Red().data());
  });
}
BENCHMARK(BM_LoadDMCRangeWithBlendTable)->Unit(benchmark::kMillisecond);

}  // namespace
