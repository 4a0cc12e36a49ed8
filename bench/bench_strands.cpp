// Blends of three strands on the generated DMC range (about 490 threads: 19.4
// million 1 + 1 + 1 mixes and 238,000 2 + 1 mixes), and two strands within a
// spread limit.
//
// SearchStrands3 is the shipped search, the nearest thread and 100 lines of
// mixes; SearchStrands3BruteForce scores every mix of the same colours, as
// the tests' reference does. The first argument is the measure (0 RGB
// distance, 1 perceived difference), the second the entry mode (0 components,
// 1 thread mode with DMC 310 chosen). SearchStrands3 reports the memory the
// index holds ("index_MB", counted from its arrays, and "heap_MB", the heap
// grown by making it), which a range holds on top of what it held before.
//
// SearchSpread is the search of two strands with the limit of the second
// argument (0: none, as BM_Search), by the measure of the first; the limit's
// tables are made before the timing, once a range and limit.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "DmcRange.h"
#include "match/Search.h"
#include "owned/BlendSearch.h"
#include "reference/MixScan.h"

using namespace huefinder;

namespace {

using bench::Dmc;
using bench::DmcRange;

MatchMeasure MeasureOf(std::int64_t arg) {
  return arg == 1 ? MatchMeasure::PerceivedDifference : MatchMeasure::RgbDistance;
}

const BlendTable &Table() {
  static const BlendTable table(Dmc().Blends);
  return table;
}

bool Loaded(benchmark::State &state) {
  if (Dmc().Loaded) return true;
  state.SkipWithError("no generated DMCCottonFloss lists (with thread 310) beside the build");
  return false;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// What the arrays of an index hold.
double IndexMegabytes(const StrandIndex &index) {
  const auto bytes = static_cast<double>(index.PairCount()) * (3 * sizeof(float) + 2 * 4) +
                     static_cast<double>(index.ThreadCount()) *
                         (3 * sizeof(float) + 2 * 4 + 4 + 3 * sizeof(double)) +
                     (40.0 * 40 * 40 + 12.0 * 12 * 12) * 4;
  return bytes / (1024.0 * 1024.0);
}

void BM_SearchStrands3(benchmark::State &state) {
  if (!Loaded(state)) return;
  const DmcRange &dmc = Dmc();
  const MatchMeasure measure = MeasureOf(state.range(0));
  const bool threadMode = state.range(1) == 1;
  const double heapBefore = HeapMegabytes();
  BlendSearch search;
  search.Reset(dmc.Threads, dmc.Blends, Table());
  search.SetSettings({ThreeStrands, 0});
  // The index is made at the first search of a range; timed apart below.
  benchmark::DoNotOptimize(search.Find(dmc.Colours[0], NoThread, measure, nullptr));
  const double heapAfter = HeapMegabytes();
  std::size_t n = 0;
  std::vector<double> times, cpuTimes;
  for (auto _ : state) {
    const ColourValue colour =
        threadMode ? dmc.ChosenColour : dmc.Colours[n++ % dmc.Colours.size()];
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadMilliseconds();
    SearchResult result = search.Find(colour, threadMode ? dmc.Chosen : NoThread, measure, nullptr);
    benchmark::DoNotOptimize(result);
    cpuTimes.push_back(ThreadMilliseconds() - cpuStart);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // The time of one search, over the colours: the median and the worst, on
  // the clock and in the thread's own time (what the clock shows on a machine
  // with nothing else to do).
  std::sort(times.begin(), times.end());
  std::sort(cpuTimes.begin(), cpuTimes.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["max_ms"] = times.back();
  state.counters["median_cpu_ms"] = cpuTimes[cpuTimes.size() / 2];
  state.counters["max_cpu_ms"] = cpuTimes.back();
  const StrandIndex index(dmc.Threads, nullptr, nullptr, 0);
  state.counters["index_MB"] = IndexMegabytes(index);
  state.counters["heap_MB"] = heapAfter - heapBefore;
  state.counters["pairs"] = static_cast<double>(index.PairCount());
}

// Counts of what a search does, averaged over the colours.
void BM_SearchStrands3Work(benchmark::State &state) {
  if (!Loaded(state)) return;
  const DmcRange &dmc = Dmc();
  const StrandIndex index(dmc.Threads, nullptr, nullptr, 0);
  const MatchMeasure measure = MeasureOf(state.range(0));
  MixSearchCounts total;
  std::int64_t searches = 0;
  for (auto _ : state) {
    for (ColourValue colour : dmc.Colours) {
      MixSearchCounts counts;
      benchmark::DoNotOptimize(
          index.Find(SplitColour(colour), NoThread, measure, MaxRankedBlends, &counts));
      total.Queries += counts.Queries;
      total.Tested += counts.Tested;
      total.Rounded += counts.Rounded;
      total.Measured += counts.Measured;
      ++searches;
    }
  }
  const auto mean = [&](std::int64_t v) { return static_cast<double>(v) / searches; };
  state.counters["tested"] = mean(total.Tested);
  state.counters["rounded"] = mean(total.Rounded);
  state.counters["measured"] = mean(total.Measured);
}

// Making the index of a range, as the first search after a load does.
void BM_StrandIndexMade(benchmark::State &state) {
  if (!Loaded(state)) return;
  for (auto _ : state) {
    StrandIndex index(Dmc().Threads, nullptr, nullptr, 0);
    benchmark::DoNotOptimize(index);
  }
}

void BM_SearchStrands3BruteForce(benchmark::State &state) {
  if (!Loaded(state)) return;
  const DmcRange &dmc = Dmc();
  const MatchMeasure measure = MeasureOf(state.range(0));
  const bool threadMode = state.range(1) == 1;
  std::size_t n = 0;
  for (auto _ : state) {
    const ColourValue colour =
        threadMode ? dmc.ChosenColour : dmc.Colours[n++ % dmc.Colours.size()];
    auto lines = reference::ScanMixes(dmc.Threads, nullptr, 0, threadMode ? dmc.Chosen : NoThread,
                                      SplitColour(colour), measure, MaxRankedBlends);
    benchmark::DoNotOptimize(lines);
  }
}

void BM_SearchSpread(benchmark::State &state) {
  if (!Loaded(state)) return;
  const DmcRange &dmc = Dmc();
  const MatchMeasure measure = MeasureOf(state.range(0));
  BlendSearch search;
  search.Reset(dmc.Threads, dmc.Blends, Table());
  search.SetSettings({TwoStrands, static_cast<double>(state.range(1))});
  benchmark::DoNotOptimize(search.Find(dmc.Colours[0], NoThread, measure, nullptr));
  std::size_t n = 0;
  for (auto _ : state) {
    SearchResult result =
        search.Find(dmc.Colours[n++ % dmc.Colours.size()], NoThread, measure, nullptr);
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

BENCHMARK(BM_SearchStrands3)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStrands3Work)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrandIndexMade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStrands3BruteForce)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchSpread)->ArgsProduct({{0, 1}, {0, 5, 10, 20}})->Unit(benchmark::kMicrosecond);
