// One search on the generated DMC range (about 100,000 blends): the literal
// search, sorting the whole ranking, against the shipped one; and the same by
// perceived difference, against a full scan with Little CMS's CIEDE2000. The
// argument is the entry mode: 0 components (nothing excluded), 1 thread mode
// with DMC 310 chosen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DmcRange.h"
#include "match/Search.h"
#include "reference/LcmsRanking.h"
#include "reference/LiteralSearch.h"

using namespace huefinder;

namespace {

using bench::Dmc;
using bench::DmcRange;

// The blends laid out for the search, made once.
const BlendTable &Table() {
  static const BlendTable table(Dmc().Blends);
  return table;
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
    return reference::FindMatchesLiteral(dmc.Threads, dmc.Blends, colour, chosen);
  });
}

void BM_Search(benchmark::State &state) {
  const BlendTable &table = Table();
  RunSearch(state, [&table](const DmcRange &dmc, ColourValue colour, std::int32_t chosen) {
    return FindMatches(dmc.Threads, table, colour, chosen);
  });
}

void BM_SearchPerceived(benchmark::State &state) {
  const BlendTable &table = Table();
  table.Perceived();  // made at the first search after a load; timed below
  RunSearch(state, [&table](const DmcRange &range, ColourValue colour, std::int32_t chosen) {
    return FindMatches(range.Threads, table, colour, chosen, MatchMeasure::PerceivedDifference);
  });
}

// What the fast search saves: every blend's difference by Little CMS on the
// same L*a*b* values, the exclusions of thread mode, and the 100 best.
void BM_PerceivedBruteForce(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists (with thread 310) beside the build");
    return;
  }
  const PerceivedIndex &index = Table().Perceived();
  std::vector<LabColour> blendLab;
  for (std::int32_t j = 0; j < index.Count(); ++j) blendLab.push_back(index.Lab(j));
  std::vector<LabColour> threadLab;
  for (const DMCColourData &t : dmc.Threads) threadLab.push_back(RecordLab(t));
  std::vector<bool> excluded(blendLab.size(), false);
  const std::string &chosenNumber = dmc.Threads[static_cast<std::size_t>(dmc.Chosen)].Number;
  for (std::int32_t j : Table().NumbersContaining(chosenNumber))
    excluded[static_cast<std::size_t>(j)] = true;
  RunSearch(state, [&](const DmcRange &, ColourValue colour, std::int32_t chosen) {
    const LabColour target = SrgbToLab(SplitColour(colour));
    SearchResult result;
    const auto threads = reference::LcmsDifferences(target, threadLab);
    result.Nearest = static_cast<std::int32_t>(std::min_element(threads.begin(), threads.end()) -
                                               threads.begin());
    const auto ranked = reference::LcmsRanking(reference::LcmsDifferences(target, blendLab),
                                               chosen == NoThread ? std::vector<bool>() : excluded,
                                               MaxRankedBlends);
    for (const auto &r : ranked) result.Ranking.push_back({0, r.Index, r.DeltaE});
    return result;
  });
}

// A search that asks for no blend, as huefinder-match --limit 0 does: the
// nearest thread alone. The argument is the measure: 0 RGB distance, 1
// perceived difference. Compare with BM_Search and BM_SearchPerceived.
void BM_SearchNoBlends(benchmark::State &state) {
  const BlendTable &table = Table();
  const MatchMeasure measure =
      state.range(0) == 1 ? MatchMeasure::PerceivedDifference : MatchMeasure::RgbDistance;
  const DmcRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists beside the build");
    return;
  }
  std::size_t n = 0;
  for (auto _ : state) {
    SearchResult result = FindMatches(dmc.Threads, table, dmc.Colours[n++ % dmc.Colours.size()],
                                      NoThread, measure, BlendChoice{0, nullptr});
    benchmark::DoNotOptimize(result);
  }
}

// The first perceived search after a range load: it makes the L*a*b* values
// and the grid, then searches.
void BM_SearchPerceivedFirstAfterLoad(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists beside the build");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const BlendTable fresh(dmc.Blends);
    state.ResumeTiming();
    SearchResult result = FindMatches(dmc.Threads, fresh, dmc.Colours[0], NoThread,
                                      MatchMeasure::PerceivedDifference);
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

BENCHMARK(BM_SearchLiteral)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPerceived)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerceivedBruteForce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchNoBlends)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPerceivedFirstAfterLoad)->Unit(benchmark::kMillisecond);
