// Adding a floss range of the user's own: a CSV of N threads read, looked
// over, its blend list of every pair made, and both lists and the index
// written whole (flushed to disk), as the Floss Ranges dialog and
// huefinder-match --add-range do. 500 threads make about 125,000 pairs; 2,000,
// the most a range may hold, about two million. And a switch to such a range.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "colours/RangeImport.h"
#include "colours/UserRanges.h"

namespace {

namespace fs = std::filesystem;

// A table of N threads of colours strewn over the cube, as a maker's are:
// nearly every pair a blend of a colour of its own.
std::string RangeTable(int threads) {
  std::string text = "number,name,R,G,B\n";
  std::uint32_t seed = 12345;
  const auto component = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return std::to_string((seed >> 16) & 255);
  };
  for (int i = 1; i <= threads; ++i) {
    const std::string red = component(), green = component(), blue = component();
    text += std::to_string(1000 + i) + ",Thread " + std::to_string(i) + "," + red + "," + green +
            "," + blue + "\n";
  }
  return text;
}

void BM_AddRange(benchmark::State &state) {
  const fs::path dir =
      fs::temp_directory_path() / ("huefinder-bench-add-range-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "range.csv").string();
  std::ofstream(file, std::ios::binary) << RangeTable(static_cast<int>(state.range(0)));
  const huefinder::UserRangeStore store((dir / "ranges").string());
  for (auto _ : state) {
    const huefinder::RangeImport import = huefinder::ReadRangeFile(file);
    const huefinder::AddedRange added = store.Add(import, "Bench", file);
    if (!added.Ok()) {
      state.SkipWithError(added.Error.c_str());
      break;
    }
    state.PauseTiming();
    fs::remove_all(dir / "ranges");
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_AddRange)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Switching to a range of the user's: the shipped DMC list added as one, then
// loaded as BM_LoadDMCRange loads the shipped range, with the same loader.
void BM_LoadUserRange(benchmark::State &state) {
  const fs::path dir =
      fs::temp_directory_path() / ("huefinder-bench-user-range-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const huefinder::UserRangeStore store((dir / "ranges").string());
  const huefinder::AddedRange added =
      store.Add(huefinder::ReadRangeFile(std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss.csv"),
                "My DMC", "");
  if (!added.Ok()) {
    state.SkipWithError(added.Error.c_str());
    return;
  }
  huefinder::RangeState lists;
  huefinder::DeclareUserRanges(store, lists);
  for (auto _ : state) {
    huefinder::RangeState fresh = lists;
    const auto messages = huefinder::LoadRangeLists(fresh);
    if (!messages.empty()) {
      state.SkipWithError(messages.front().Text.c_str());
      break;
    }
    benchmark::DoNotOptimize(fresh.Blends.data());
    state.counters["blends"] = static_cast<double>(fresh.Blends.size());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadUserRange)->Unit(benchmark::kMillisecond);

}  // namespace
