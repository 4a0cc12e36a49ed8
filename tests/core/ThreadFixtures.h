// Small thread lists for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

// A thread or blend; its colour value from the components' low bytes, since
// components may lie outside 0..255.
inline DMCColourData Record(std::string number, std::int32_t red, std::int32_t green,
                            std::int32_t blue, std::string name = "") {
  DMCColourData r;
  r.Number = std::move(number);
  r.Name = std::move(name);
  r.Red = red;
  r.Green = green;
  r.Blue = blue;
  r.Colour = MakeColour(red & 255, green & 255, blue & 255);
  return r;
}

// Threads of which only the numbers matter.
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
