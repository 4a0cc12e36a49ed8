// The search: the nearest thread and the ranked two-thread blends for one
// colour, by either measure.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/BlendRanking.h"
#include "match/BlendTable.h"
#include "match/Combinations.h"
#include "match/Distance.h"

namespace huefinder {

inline constexpr std::int32_t NoThread = -1;

struct SearchResult {
  ColourValue Colour = 0;  // the colour searched for, as given
  rgbcolour Target;        // its components
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  std::int32_t Nearest = NoThread;      // index in Threads; NoThread when Threads is empty
  std::int64_t NearestRms = 0;          // RmsError of the nearest thread; 0 without one
  double NearestDeltaE = 0;             // its CIEDE2000 difference; 0 without one
  DynamicArray<nearestcolour> Ranking;  // at most MaxRankedBlends, nearest first
  // How many strands the ranked blends have. With three, Ranking's Index
  // indexes Mixes, the lines' own records (their number, name and colour),
  // and MixCombinations, each line's mixes; with two, the blend list.
  std::int32_t Strands = 2;
  DynamicArray<DMCColourData> Mixes;
  DynamicArray<DynamicArray<tweedcolour>> MixCombinations;
};

// chosenThread: in thread mode the index of the chosen thread, whose blends are
// excluded; NoThread in component mode (nothing excluded). An index outside
// Threads excludes nothing either.
//
// By RGB distance the order is that of SortBlendRanking. By perceived
// difference it is smaller CIEDE2000 first, equal differences in list order,
// and the exclusions are the same: the chosen thread is the nearest only when
// it is the only thread, and excluded blends follow all others, in list order.
// Either way every entry carries its Error (the squared distance or
// ExcludedError) and its DeltaE.
SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread,
                         MatchMeasure measure = MatchMeasure::RgbDistance);

// Which blends a search ranks.
struct BlendChoice {
  // How many, at most MaxRankedBlends: the first Count of the full ranking.
  // 0 ranks none and costs nothing beyond the nearest thread.
  std::int32_t Count = MaxRankedBlends;
  // One flag a blend of the table: a set flag leaves that blend out of the
  // ranking altogether, excluded ones too. Null: none is left out.
  const std::vector<std::uint8_t> *LeftOut = nullptr;
};

// The same search, ranking only the blends `choice` asks for.
SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                         const BlendChoice &choice);

}  // namespace huefinder
