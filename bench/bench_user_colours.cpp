// User colours on the generated DMC range (about 490 threads, 119,000 pairs in
// 115,000 blends): what a change of one thread's colour costs, with that thread
// alone, 40 or every thread coloured by the user (the argument); what the
// tables of a range cost once a load; reading a table of readings in L*a*b*
// for every thread; and what OK does to a stored file of every thread: one
// colour changed on the file as it is, checked to read back. Under other load,
// CPU time is the figure to read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "DmcRange.h"
#include "colours/Measurements.h"
#include "colours/UserColourLists.h"
#include "colours/UserColours.h"

using namespace huefinder;
using huefinder::bench::Dmc;
using huefinder::bench::DmcRange;

namespace {

// A colour of the user's for a thread: a little off its listed one.
ColourValue Nudged(const DMCColourData &t, std::int32_t by) {
  return MakeColour(std::clamp(t.Red + by, 0, 255), std::clamp(t.Green - by, 0, 255),
                    std::clamp(t.Blue + by, 0, 255));
}

// Lists made before are given again, as a window following the changes
// would; `fresh` makes new ones each time.
void ChangeOneThread(benchmark::State &state, bool fresh) {
  const DmcRange &dmc = Dmc();
  if (!dmc.Loaded) {
    state.SkipWithError("no generated DMCCottonFloss lists (with thread 310) beside the build");
    return;
  }
  const UserColourTables tables(dmc.Threads, dmc.Blends);
  UserColours colours(dmc.Threads);
  colours.Set(dmc.Chosen, Nudged(dmc.Threads[static_cast<std::size_t>(dmc.Chosen)], 20));
  const auto others = static_cast<std::size_t>(state.range(0)) - 1;
  for (std::size_t i = 0, n = 0; n < others && i < dmc.Threads.size(); ++i) {
    if (static_cast<std::int32_t>(i) == dmc.Chosen) continue;
    colours.Set(static_cast<std::int32_t>(i), Nudged(dmc.Threads[i], 7));
    ++n;
  }
  EffectiveLists lists = tables.Apply(colours);
  std::int32_t by = 0;
  for (auto _ : state) {
    by = (by + 1) % 40;
    colours.Set(dmc.Chosen, Nudged(dmc.Threads[static_cast<std::size_t>(dmc.Chosen)], by));
    if (fresh) {
      lists = tables.Apply(colours);
    } else {
      tables.ApplyInto(colours.PerThread(), lists);
    }
    benchmark::DoNotOptimize(lists);
  }
  state.counters["blends"] = static_cast<double>(lists.Blends.size());
  state.counters["user_coloured"] = colours.Count();
}

void BM_UserColoursChangeOneThread(benchmark::State &state) { ChangeOneThread(state, false); }
void BM_UserColoursChangeOneThreadFresh(benchmark::State &state) { ChangeOneThread(state, true); }

void BM_UserColoursTables(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
  std::int32_t pairs = 0;
  for (auto _ : state) {
    UserColourTables tables(dmc.Threads, dmc.Blends);
    pairs = tables.PairCount();
    benchmark::DoNotOptimize(tables);
  }
  state.counters["pairs"] = pairs;
}

void BM_UserColoursImportLab(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
  std::string text = "number,L*,a*,b*\n";
  for (std::size_t i = 0; i < dmc.Threads.size(); ++i)
    text += dmc.Threads[i].Number + "," + std::to_string(20 + i % 70) + "." +
            std::to_string(i % 10) + "," + std::to_string(static_cast<int>(i % 90) - 45) +
            ",12.5\n";
  std::size_t read = 0;
  for (auto _ : state) {
    MeasurementImport import = ParseMeasurements(text, dmc.Threads);
    read = import.Entries.size();
    benchmark::DoNotOptimize(import);
  }
  state.counters["readings"] = static_cast<double>(read);
}

// Every thread coloured in the stored form, one thread's colour changed by the
// dialog: the new file's bytes, and the reader's check of them.
void BM_UserColoursSaveOneChange(benchmark::State &state) {
  const DmcRange &dmc = Dmc();
  UserColours stored(dmc.Threads);
  for (std::size_t i = 0; i < dmc.Threads.size(); ++i)
    stored.Set(static_cast<std::int32_t>(i), Nudged(dmc.Threads[i], 5));
  const std::string bytes = UserColoursText(stored);
  UserColours edited = stored;
  edited.Set(dmc.Chosen, Nudged(dmc.Threads[static_cast<std::size_t>(dmc.Chosen)], 30));
  const std::vector<ColourChange> changes = ColourChangesBetween(stored, edited);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string saved = ApplyColourChanges(bytes, dmc.Threads, changes);
    const bool fits = !StoredColoursFault(saved);
    size = saved.size();
    benchmark::DoNotOptimize(fits);
  }
  state.counters["bytes"] = static_cast<double>(size);
}

}  // namespace

// The median of the repetitions is the figure to hold against 30 ms.
BENCHMARK(BM_UserColoursChangeOneThread)
    ->Arg(1)
    ->Arg(40)
    ->Arg(489)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserColoursChangeOneThreadFresh)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserColoursTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserColoursImportLab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserColoursSaveOneChange)->Unit(benchmark::kMillisecond);
