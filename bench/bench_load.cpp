// Loading a range: the DMC thread list and its ~100,000 blends, as at start-up
// and on every change of range.
#include <benchmark/benchmark.h>

#include "data/ListFiles.h"

namespace {

void BM_LoadDMCRange(benchmark::State &state) {
  huefinder::RangeLists lists;
  lists.RangeFiles = {std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss"};
  for (auto _ : state) {
    huefinder::RangeLists fresh = lists;
    const auto messages = huefinder::LoadRangeLists(fresh);
    if (!messages.empty()) {
      state.SkipWithError(messages.front().Text.c_str());
      break;
    }
    benchmark::DoNotOptimize(fresh.Blends.data());
    state.counters["blends"] = static_cast<double>(fresh.Blends.size());
  }
}
BENCHMARK(BM_LoadDMCRange)->Unit(benchmark::kMillisecond);

}  // namespace
