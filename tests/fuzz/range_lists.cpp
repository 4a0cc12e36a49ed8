// A range's thread list and blend list, read as a range load reads them from
// the program directory, then searched by either measure as the window
// searches them, and every blend's name read into its thread pairs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/ListFiles.h"
#include "match/Search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  FuzzedDataProvider provider(data, size);
  const std::int32_t colour = provider.ConsumeIntegralInRange<std::int32_t>(0, 0xFFFFFF);
  // Thread mode (the first thread chosen) or component mode.
  const std::int32_t chosen = provider.ConsumeBool() ? 0 : NoThread;
  const std::string threadBytes = provider.ConsumeRandomLengthString();
  const std::string blendBytes = provider.ConsumeRemainingBytesAsString();
  fuzz::WriteFile("Range.csv", threadBytes);
  fuzz::WriteFile("RangeBlend.csv", blendBytes);

  RangeState state;
  state.RangeFiles = {(fuzz::RunFolder() / "Range").string()};
  const RangeLoad load = LoadRangeLists(state, 0);
  FUZZ_CHECK(load.Loaded == load.Messages.empty());
  if (!load.Loaded) return 0;
  // Text that is a thread list gives threads. The check reads the text as the
  // load does: a byte-order mark's encoding converted.
  const ListFileText text = ReadListFileText(ThreadListPath(state.RangeFiles[0]));
  FUZZ_CHECK(NotAThreadList(text.Text).has_value() || !state.Threads.empty());

  const BlendTable blends(state.Blends);
  for (const MatchMeasure measure :
       {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    const SearchResult found = FindMatches(state.Threads, blends, colour, chosen, measure);
    FUZZ_CHECK(found.Nearest == NoThread ||
               static_cast<std::size_t>(found.Nearest) < state.Threads.size());
    for (const nearestcolour &ranked : found.Ranking) {
      FUZZ_CHECK(ranked.Index >= 0 && ranked.Index < blends.Count());
    }
  }
  for (const DMCColourData &blend : state.Blends) {
    for (const tweedcolour &pair : BuildCombinations(blend.Name, state.Threads)) {
      FUZZ_CHECK(pair.First < static_cast<std::int32_t>(state.Threads.size()));
      FUZZ_CHECK(pair.Second < static_cast<std::int32_t>(state.Threads.size()));
    }
  }
  return 0;
}
