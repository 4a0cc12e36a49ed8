// The generated DMC range the search benchmarks run on (about 450 threads,
// 100,000 blends), read once.
#pragma once

#include <cstdint>
#include <vector>

#include "match/Search.h"

namespace huefinder::bench {

struct DmcRange {
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
  std::vector<ColourValue> Colours;  // component mode: 64 colours, the same every run
  std::int32_t Chosen = NoThread;    // thread mode: DMC 310
  ColourValue ChosenColour = 0;      // its colour
  bool Loaded = false;               // both lists read, and 310 among the threads
};

// Read from the build directory at the first call.
const DmcRange &Dmc();

}  // namespace huefinder::bench
