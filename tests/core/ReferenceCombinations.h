// The reading of blend names as it was first written: the rules step by step,
// copying what is left of the name on every pass and scanning the whole thread
// list for every combination. Slow on long names, but plainly the rules; the
// one-pass reading must give exactly what this gives, for every name.
#pragma once

#include <string>
#include <string_view>

#include "match/Search.h"

namespace huefinder::tests {

inline DynamicArray<tweedcolour> ReferenceCombinations(std::string_view name,
                                                       const DynamicArray<DMCColourData> &threads) {
  DynamicArray<tweedcolour> combinations;
  std::string rest(AfterDelimiter(name, "of "));
  while (!rest.empty()) {
    tweedcolour &c = combinations.emplace_back();
    rest = std::string(TrimText(rest));
    const std::string first(TrimText(FirstField(rest, " ")));
    rest = std::string(AfterDelimiter(rest, "+ ")) + " ";
    const std::string second(TrimText(FirstField(rest, " ")));
    rest = std::string(AfterDelimiter(rest, second));
    if (rest.find("and") != std::string::npos) rest = std::string(AfterDelimiter(rest, "and "));
    rest = std::string(TrimText(rest));
    c.Text = first + " + " + second;
    c.FirstText = first;
    c.SecondText = second;
    c.First = -1;
    c.Second = -1;
    for (std::size_t i = 0; i < threads.size(); ++i) {
      const std::string &number = threads[i].Number;
      if (c.First < 0 && number == first) c.First = static_cast<std::int32_t>(i);
      if (c.Second < 0 && number == second) c.Second = static_cast<std::int32_t>(i);
      if (c.First >= 0 && c.Second >= 0) break;
    }
  }
  return combinations;
}

}  // namespace huefinder::tests
