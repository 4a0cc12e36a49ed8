// A blend's name read into the two-thread combinations it names, and the
// threads of a combination strand by strand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"

namespace huefinder {

// One combination of threads making up a blend: a pair of the blend list
// (one strand each), or a mix of three strands (two of the first thread and
// one of the second, or one each of three threads).
struct tweedcolour {
  std::int32_t First = -1;   // index in Threads of the thread named first, -1 if none
  std::int32_t Second = -1;  // index in Threads of the thread named second, -1 if none
  std::string Text;          // the component texts joined by " + "
  std::string FirstText;     // the component texts themselves, for a hint when
  std::string SecondText;    // a component names no thread of the range
  std::int32_t Third = -1;   // a third thread, or -1 when there is none
  std::string ThirdText;
  std::int32_t FirstStrands = 1;   // strands of the first thread: 2 in a 2 + 1 mix
  std::int32_t SecondStrands = 1;  // strands of the second thread
};

// One entry a strand, in the combination's order: a pair gives its two
// threads, a 2 + 1 mix its first thread twice, then the other.
struct CombinationStrand {
  std::int32_t Thread = -1;  // index in Threads, -1 if none
  std::string Text;          // the component text
};
DynamicArray<CombinationStrand> StrandsOf(const tweedcolour &combination);

// Reads a blend's name ("Blend of 12 + 34 and 56 + 78") into combinations.
DynamicArray<tweedcolour> BuildCombinations(std::string_view name,
                                            const DynamicArray<DMCColourData> &threads);

}  // namespace huefinder
