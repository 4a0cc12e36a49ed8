/*
 * Builds two hash indexes over the thread list once, then answers each lookup from them, trying
 * the folded one only after the exact one misses.
 */
#include "data/NumberLookup.h"

#include "data/TextEncoding.h"

namespace huefinder {

ThreadNumberLookup::ThreadNumberLookup(const DynamicArray<DMCColourData> &threads) {
  exact_.reserve(threads.size());
  anyCase_.reserve(threads.size());
  for (std::size_t i = 0; i < threads.size(); ++i) {
    const std::string &number = threads[i].Number;
    if (number.empty()) continue;
    // try_emplace leaves an existing entry alone: with 310 at indexes 4 and 9, 4 stays.
    exact_.try_emplace(number, i);
    anyCase_.try_emplace(LowerCp1252(number), i);
  }
}

std::optional<std::size_t> ThreadNumberLookup::Find(const std::string &number) const {
  if (const auto found = exact_.find(number); found != exact_.end()) return found->second;
  if (const auto folded = anyCase_.find(LowerCp1252(number)); folded != anyCase_.end())
    return folded->second;
  return std::nullopt;
}

}  // namespace huefinder
