// Small thread lists for the tests: only the numbers matter.
#pragma once

#include <string>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

inline DynamicArray<DMCColourData> ThreadsNumbered(const std::vector<std::string> &numbers) {
  DynamicArray<DMCColourData> threads;
  for (const auto &n : numbers) {
    DMCColourData t;
    t.Number = n;
    threads.push_back(t);
  }
  return threads;
}

}  // namespace huefinder
