// A conversion chart between two floss ranges: for every thread of one, the
// thread of the other that is nearest to it.
#pragma once

#include <cstdint>
#include <vector>

#include "match/Search.h"

namespace huefinder {

struct ChartEntry {
  std::int32_t Thread = 0;        // index in the range converted from
  std::int32_t Match = NoThread;  // index in the range converted to; NoThread when it is empty
  std::int64_t Rms = 0;           // RMS error between the two
  double DeltaE = 0;              // CIEDE2000 between the two
};

// One entry per thread of `from`, in list order. A thread's colour is its
// components clamped to 0..255, as when it is chosen in the window; the match
// is the nearest thread of `to` by the measure (ties to the earlier one),
// and both distances are given whichever measure chose it.
std::vector<ChartEntry> ConversionChart(const DynamicArray<DMCColourData> &from,
                                        const DynamicArray<DMCColourData> &to,
                                        MatchMeasure measure);

}  // namespace huefinder
