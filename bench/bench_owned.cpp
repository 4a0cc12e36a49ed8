// The search among owned threads on the generated DMC range (about 450
// threads, 100,000 blends), for 40 and 400 owned threads, by RGB distance and
// by perceived difference; compare with BM_Search and BM_SearchPerceived of the
// same run, which search the same colours over every blend. The second
// argument is the entry mode: 0 components, 1 thread mode with DMC 310 chosen.
// Also what a change costs: reading the blend names of a range once, and
// making the tables for a set of owned threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/ListFiles.h"
#include "match/Search.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;

namespace {

struct OwnedRange {
  DynamicArray<DMCColourData> Threads, Blends;
  std::vector<ColourValue> Colours;  // the colours BM_Search takes, in its order
  std::int32_t Chosen = NoThread;    // 310
  ColourValue ChosenColour = 0;
  bool Loaded = false;
};

const OwnedRange &Dmc() {
  static const OwnedRange range = [] {
    OwnedRange r;
    const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
    ListFileContents threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads);
    ListFileContents blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends);
    if (threads.Status != ListFileStatus::Loaded || blends.Status != ListFileStatus::Loaded) return r;
    r.Threads = std::move(threads.Records);
    r.Blends = std::move(blends.Records);
    std::mt19937 rng(2020);
    std::uniform_int_distribution<std::int32_t> byte(0, 255);
    for (int i = 0; i < 64; ++i) r.Colours.push_back(MakeColour(byte(rng), byte(rng), byte(rng)));
    for (std::size_t i = 0; i < r.Threads.size(); ++i) {
      const DMCColourData &t = r.Threads[i];
      if (t.Number != "310") continue;
      r.Chosen = static_cast<std::int32_t>(i);
      r.ChosenColour = MakeColour(std::clamp(t.Red, 0, 255), std::clamp(t.Green, 0, 255),
                                  std::clamp(t.Blue, 0, 255));
      r.Loaded = true;
    }
    return r;
  }();
  return range;
}

// A box of n threads, the same for every run.
std::set<std::string> OwnedSet(const OwnedRange &dmc, std::int64_t n) {
  std::vector<std::string> numbers;
  for (const DMCColourData &t : dmc.Threads)
    if (!t.Number.empty()) numbers.push_back(t.Number);
  std::mt19937 rng(static_cast<unsigned>(n));
  std::shuffle(numbers.begin(), numbers.end(), rng);
  numbers.resize(std::min<std::size_t>(numbers.size(), static_cast<std::size_t>(n)));
  return {numbers.begin(), numbers.end()};
}

void RunOwnedSearch(benchmark::State &state, MatchMeasure measure) {
  const OwnedRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists (with thread 310) beside the build");
    return;
  }
  OwnedSelection owned;
  owned.Reset(dmc.Threads, dmc.Blends);
  owned.SetOwned(OwnedSet(dmc, state.range(0)));
  const bool threadMode = state.range(1) == 1;
  // The tables are made at the first search after a change; timed apart below.
  benchmark::DoNotOptimize(owned.Find(dmc.Colours[0], NoThread, measure));
  std::size_t n = 0;
  for (auto _ : state) {
    const ColourValue colour = threadMode ? dmc.ChosenColour : dmc.Colours[n++ % dmc.Colours.size()];
    SearchResult result = owned.Find(colour, threadMode ? dmc.Chosen : NoThread, measure);
    benchmark::DoNotOptimize(result);
  }
}

void BM_SearchOwned(benchmark::State &state) { RunOwnedSearch(state, MatchMeasure::RgbDistance); }

void BM_SearchOwnedPerceived(benchmark::State &state) {
  RunOwnedSearch(state, MatchMeasure::PerceivedDifference);
}

// Once a range: every blend name read into thread pairs.
void BM_OwnedReadBlendPairs(benchmark::State &state) {
  const OwnedRange &dmc = Dmc();
  for (auto _ : state) {
    BlendPairs pairs(dmc.Threads, dmc.Blends);
    benchmark::DoNotOptimize(pairs);
  }
}

// At each change of the owned threads: the qualifying blends and their table.
void BM_OwnedMakeTables(benchmark::State &state) {
  const OwnedRange &dmc = Dmc();
  const BlendPairs pairs(dmc.Threads, dmc.Blends);
  OwnedSelection matcher;
  matcher.Reset(dmc.Threads, dmc.Blends);
  matcher.SetOwned(OwnedSet(dmc, state.range(0)));
  std::int32_t count = 0;
  for (auto _ : state) {
    OwnedTables search(dmc.Threads, dmc.Blends, pairs, matcher.Flags());
    count = search.BlendCount();
    benchmark::DoNotOptimize(search);
  }
  state.counters["blends"] = count;
}

}  // namespace

BENCHMARK(BM_SearchOwned)->ArgsProduct({{40, 400}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchOwnedPerceived)->ArgsProduct({{40, 400}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwnedReadBlendPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnedMakeTables)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
