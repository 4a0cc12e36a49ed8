// One colour against every loaded range side by side: the nearest thread of
// each, for a stitcher choosing which brand to buy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/Search.h"

namespace huefinder {

struct RangeToCompare {
  std::string Title;
  const DynamicArray<DMCColourData> *Threads = nullptr;  // its threads, user colours applied
  // A flag a thread (OwnedFlags): only owned threads count. nullptr: all do.
  const std::vector<std::uint8_t> *Owned = nullptr;
  // A thread that never counts: the chosen thread of the thread mode, in its
  // own range, so that the range shows the nearest other thread.
  std::int32_t LeftOut = NoThread;
};

struct RangeNearest {
  std::string Title;
  std::int32_t Thread = NoThread;  // index in the range's threads; NoThread when none counts
  std::int64_t Rms = 0;            // as SearchResult's NearestRms
  double DeltaE = 0;               // CIEDE2000 from the colour
};

// The nearest thread of each range by the measure, in the order given, as
// FindMatches finds it among the threads that count. A thread without a
// number (a blank line of its list) never counts.
std::vector<RangeNearest> EveryRangeNearest(ColourValue colour,
                                            const std::vector<RangeToCompare> &ranges,
                                            MatchMeasure measure);

}  // namespace huefinder
