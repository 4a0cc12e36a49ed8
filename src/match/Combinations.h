// A blend's name read into the two-thread combinations it names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"

namespace huefinder {

// One combination of two threads making up a blend.
struct tweedcolour {
  std::int32_t First = -1;   // index in Threads of the thread named first, -1 if none
  std::int32_t Second = -1;  // index in Threads of the thread named second, -1 if none
  std::string Text;          // the two component texts joined by " + "
  std::string FirstText;     // the component texts themselves, for a hint when
  std::string SecondText;    // a component names no thread of the range
};

// Reads a blend's name ("Blend of 12 + 34 and 56 + 78") into combinations.
DynamicArray<tweedcolour> BuildCombinations(std::string_view name,
                                            const DynamicArray<DMCColourData> &threads);

}  // namespace huefinder
