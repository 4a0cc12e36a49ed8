// Finding the thread a number names. Every list of numbers a stitcher gives
// (owned threads, their own colours) follows the same rule, so the same number
// names the same thread everywhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/Stitchstructures.h"

namespace huefinder {

// The whole number, exactly; failing that, ignoring case in Windows-1252
// ("ecru" names Ecru). Either way the first such thread in list order. A
// thread without a number (a blank line of its list) is never named.
class ThreadNumberLookup {
 public:
  ThreadNumberLookup() = default;
  explicit ThreadNumberLookup(const DynamicArray<DMCColourData> &threads);

  // The index in the thread list of the thread `number` names.
  std::optional<std::size_t> Find(const std::string &number) const;

 private:
  // The first thread of each number, as written and in lower case.
  std::unordered_map<std::string, std::size_t> exact_;
  std::unordered_map<std::string, std::size_t> anyCase_;
};

}  // namespace huefinder
