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

#include "DmcRange.h"
#include "match/Search.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;

namespace {

using bench::Dmc;
using bench::DmcRange;

// A box of n threads, the same for every run.
std::set<std::string> OwnedSet(const DmcRange &dmc, std::int64_t n) {
  std::vector<std::string> numbers;
  for (const DMCColourData &t : dmc.Threads)
    if (!t.Number.empty()) numbers.push_back(t.Number);
  std::mt19937 rng(static_cast<unsigned>(n));
  std::shuffle(numbers.begin(), numbers.end(), rng);
  numbers.resize(std::min<std::size_t>(numbers.size(), static_cast<std::size_t>(n)));
  return {numbers.begin(), numbers.end()};
}

void RunOwnedSearch(benchmark::State &state, MatchMeasure measure) {
  const DmcRange &dmc = Dmc();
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
    const ColourValue colour =
        threadMode ? dmc.ChosenColour : dmc.Colours[n++ % dmc.Colours.size()];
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
  const DmcRange &dmc = Dmc();
  for (auto _ : state) {
    BlendPairs pairs(dmc.Threads, dmc.Blends);
    benchmark::DoNotOptimize(pairs);
  }
}

// At each change of the owned threads: the qualifying blends and their table.
void BM_OwnedMakeTables(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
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
