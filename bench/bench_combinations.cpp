// Reading a blend's name into its combinations, for names of many pairs
// (blendlist writes one per pair of threads of the same colour): the one-pass
// reading against the step-by-step rules it replaced. The argument is the
// number of pairs; the "Words" cases name no pair at all, only words.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/core/ReferenceCombinations.h"
#include "match/Search.h"

using namespace huefinder;

namespace {

// A range the size of DMC's, numbered 1 to 450.
const DynamicArray<DMCColourData> &Threads() {
  static const DynamicArray<DMCColourData> threads = [] {
    DynamicArray<DMCColourData> list(450);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].Number = std::to_string(i + 1);
    return list;
  }();
  return threads;
}

// "Blend of 1 + 2 and 3 + 4 and ..." with `pairs` pairs.
std::string PairsName(std::int64_t pairs) {
  std::string name = "Blend of ";
  for (std::int64_t k = 0; k < pairs; ++k) {
    if (k > 0) name += " and ";
    name += std::to_string(k % 450 + 1) + " + " + std::to_string((k * 7) % 450 + 1);
  }
  return name;
}

// Words without "+ " or "and": every word becomes a combination of its own.
std::string WordsName(std::int64_t words) {
  std::string name = "Blend of";
  for (std::int64_t k = 0; k < words; ++k) name += " w" + std::to_string(k % 450 + 1);
  return name;
}

template <typename Reader>
void Read(benchmark::State &state, const std::string &name, Reader read) {
  std::size_t count = 0;
  for (auto _ : state) {
    auto combinations = read(name, Threads());
    count = combinations.size();
    benchmark::DoNotOptimize(combinations);
  }
  state.counters["combinations"] = static_cast<double>(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(name.size()));
}

void BM_BuildCombinations(benchmark::State &state) {
  Read(state, PairsName(state.range(0)), BuildCombinations);
}

void BM_BuildCombinationsStepByStep(benchmark::State &state) {
  Read(state, PairsName(state.range(0)), tests::ReferenceCombinations);
}

void BM_BuildCombinationsWords(benchmark::State &state) {
  Read(state, WordsName(state.range(0)), BuildCombinations);
}

void BM_BuildCombinationsWordsStepByStep(benchmark::State &state) {
  Read(state, WordsName(state.range(0)), tests::ReferenceCombinations);
}

}  // namespace

BENCHMARK(BM_BuildCombinations)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
// The step-by-step rules grow with the square of the name: 200,000 pairs took
// half a minute, so they are measured on shorter names only.
BENCHMARK(BM_BuildCombinationsStepByStep)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCombinationsWords)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCombinationsWordsStepByStep)->Arg(20000)->Unit(benchmark::kMillisecond);
