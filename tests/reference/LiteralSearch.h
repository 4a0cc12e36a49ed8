// The search done the plain way, for the tests and the benchmarks to hold the
// fast search against: every blend scored, the whole ranking sorted.
#pragma once

#include <cstdint>

#include "match/Search.h"

namespace huefinder::reference {

// By RGB distance, sorting the whole ranking with SortBlendRanking.
SearchResult FindMatchesLiteral(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends, ColourValue colour,
                                std::int32_t chosenThread);

// By perceived difference, with a full scan and a full sort.
SearchResult FindMatchesPerceivedLiteral(const DynamicArray<DMCColourData> &threads,
                                         const DynamicArray<DMCColourData> &blends,
                                         ColourValue colour, std::int32_t chosenThread);

}  // namespace huefinder::reference
