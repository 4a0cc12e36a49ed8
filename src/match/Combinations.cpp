// Reading a blend's name into its two-thread combinations.
#include <string>

#include "match/Search.h"

namespace huefinder {

namespace {

// Lowest indexes of the threads numbered exactly `first` and `second`; the scan
// stops once both are known.
void FindThreads(const DynamicArray<DMCColourData> &threads, tweedcolour &combination) {
  combination.First = -1;
  combination.Second = -1;
  const auto count = static_cast<std::int32_t>(threads.size());
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string &number = threads[static_cast<std::size_t>(i)].Number;
    if (combination.First < 0 && number == combination.FirstText) combination.First = i;
    if (combination.Second < 0 && number == combination.SecondText) combination.Second = i;
    if (combination.First >= 0 && combination.Second >= 0) break;
  }
}

}  // namespace

// A name reads "<anything> of 12 + 34 and 56 + 78": pairs joined by "+ ",
// separated by "and ". Odd names go through the same steps without complaint
// (words after the last pair become a combination with an empty first part).
//
// Every pass shortens rest, so the loop ends: with a "+ " in rest, everything
// up to it is dropped and only one space is added; without one, second is the
// (non-empty, because rest is trimmed) first word, cutting after it drops at
// least one byte, and what is left ends in the added space, which the trim
// removes.
DynamicArray<tweedcolour> BuildCombinations(std::string_view name,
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
    FindThreads(threads, c);
  }
  return combinations;
}

}  // namespace huefinder
