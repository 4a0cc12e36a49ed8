/*
 * Searches each range separately: the threads that count are copied into a compact list,
 * FindMatches runs on it with an empty blend table, and the position found is turned back into the
 * range's own index.
 */
#include "colours/EveryRange.h"

namespace huefinder {

std::vector<RangeNearest> EveryRangeNearest(ColourValue colour,
                                            const std::vector<RangeToCompare> &ranges,
                                            MatchMeasure measure) {
  const BlendTable noBlends;
  std::vector<RangeNearest> nearest;
  nearest.reserve(ranges.size());
  for (const RangeToCompare &range : ranges) {
    // Added before anything can skip the range, so the result keeps one entry per range, in step
    // with the input.
    RangeNearest &found = nearest.emplace_back();
    found.Title = range.Title;
    if (!range.Threads) continue;
    const DynamicArray<DMCColourData> &threads = *range.Threads;
    // The threads that count, and the way back to their indexes.
    DynamicArray<DMCColourData> counted;
    std::vector<std::int32_t> index;
    for (std::size_t i = 0; i < threads.size(); ++i) {
      if (TrimText(threads[i].Number).empty()) continue;
      // A thread past the end of a shorter flag list is taken as not owned.
      if (range.Owned && (i >= range.Owned->size() || (*range.Owned)[i] == 0)) continue;
      if (static_cast<std::int32_t>(i) == range.LeftOut) continue;
      counted.push_back(threads[i]);
      index.push_back(static_cast<std::int32_t>(i));
    }
    const SearchResult result = FindMatches(counted, noBlends, colour, NoThread, measure);
    if (result.Nearest == NoThread) continue;
    // With thread 1 of four left out, index is {0, 2, 3}, so a Nearest of 1 means thread 2.
    found.Thread = index[static_cast<std::size_t>(result.Nearest)];
    found.Rms = result.NearestRms;
    found.DeltaE = result.NearestDeltaE;
  }
  return nearest;
}

}  // namespace huefinder
