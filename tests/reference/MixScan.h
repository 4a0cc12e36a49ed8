// Every three-strand mix scored, the plain way: the tests hold the shipped
// search against it, and the benchmarks time it.
#pragma once

#include <cstdint>
#include <vector>

#include "match/Search.h"
#include "match/StrandSearch.h"

namespace huefinder::reference {

// Every 2 + 1 and 1 + 1 + 1 mix of the threads whose flag in `allowed` is set
// (null: every thread), in ThreadMix order; a mix whose threads lie more than
// maxSpread CIEDE2000 apart (maxSpread > 0), or that holds chosenThread, is
// left out. One line a colour, the first `count` lines: smaller error first,
// equal errors in the order of the lines' first mixes.
std::vector<MixLine> ScanMixes(const DynamicArray<DMCColourData> &threads,
                               const std::vector<std::uint8_t> *allowed, double maxSpread,
                               std::int32_t chosenThread, const rgbcolour &target,
                               MatchMeasure measure, std::int32_t count);

}  // namespace huefinder::reference
