// One search on the generated DMC range (about 100,000 blends): the literal
// search, sorting the whole ranking, against the shipped one. The argument is
// the entry mode: 0 components (nothing excluded), 1 thread mode with DMC 310
// chosen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/ListFiles.h"
#include "match/Search.h"

using namespace huefinder;

namespace {

struct DmcRange {
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
  BlendTable Table;
  std::vector<ColourValue> Colours;  // component mode: a spread of colours
  std::int32_t Chosen = NoThread;    // thread mode: 310
  ColourValue ChosenColour = 0;
  bool Loaded = false;
};

const DmcRange &Dmc() {
  static const DmcRange range = [] {
    DmcRange r;
    const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
    ListFileContents threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads);
    ListFileContents blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends);
    if (threads.Status != ListFileStatus::Loaded || blends.Status != ListFileStatus::Loaded)
      return r;
    r.Threads = std::move(threads.Records);
    r.Blends = std::move(blends.Records);
    r.Table = BlendTable(r.Blends);
    std::mt19937 rng(2020);
    std::uniform_int_distribution<std::int32_t> byte(0, 255);
    for (int i = 0; i < 64; ++i) r.Colours.push_back(MakeColour(byte(rng), byte(rng), byte(rng)));
    const auto found = std::find_if(r.Threads.begin(), r.Threads.end(),
                                    [](const DMCColourData &t) { return t.Number == "310"; });
    if (found == r.Threads.end()) return r;
    r.Chosen = static_cast<std::int32_t>(found - r.Threads.begin());
    r.ChosenColour = MakeColour(std::clamp(found->Red, 0, 255), std::clamp(found->Green, 0, 255),
                                std::clamp(found->Blue, 0, 255));
    r.Loaded = true;
    return r;
  }();
  return range;
}

template <typename Searcher>
void RunSearch(benchmark::State &state, Searcher search) {
  const DmcRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists (with thread 310) beside the build");
    return;
  }
  const bool threadMode = state.range(0) == 1;
  std::size_t n = 0;
  for (auto _ : state) {
    const ColourValue colour =
        threadMode ? dmc.ChosenColour : dmc.Colours[n++ % dmc.Colours.size()];
    SearchResult result = search(dmc, colour, threadMode ? dmc.Chosen : NoThread);
    benchmark::DoNotOptimize(result);
  }
  state.counters["blends"] = static_cast<double>(dmc.Blends.size());
}

void BM_SearchLiteral(benchmark::State &state) {
  RunSearch(state, [](const DmcRange &dmc, ColourValue colour, std::int32_t chosen) {
    return FindMatchesLiteral(dmc.Threads, dmc.Blends, colour, chosen);
  });
}

void BM_Search(benchmark::State &state) {
  RunSearch(state, [](const DmcRange &dmc, ColourValue colour, std::int32_t chosen) {
    return FindMatches(dmc.Threads, dmc.Table, colour, chosen);
  });
}

}  // namespace

BENCHMARK(BM_SearchLiteral)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
