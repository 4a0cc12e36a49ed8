// Where a floss range's colours come from: RangeSources.ini, installed in the
// program directory beside the ranges, holds a section per range named after
// its list file (without ".csv"), with the keys Source, Licence, Method,
// Measured and Notes (UTF-8, one line a value).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace huefinder {

inline constexpr const char *RangeSourcesFileName = "RangeSources.ini";
// A few lines a range: a larger file is none (and would take a text view
// minutes to lay out).
inline constexpr std::size_t MaxRangeSourcesBytes = std::size_t{256} * 1024;

// UTF-8; a key the section lacks is empty.
struct RangeSource {
  std::string Source;
  std::string Licence;
  std::string Method;
  std::string Measured;
  std::string Notes;
};

// The record of the range whose stem is given (a path, as RangeFiles holds
// it: its last part names the section). Nothing when the file, or a section
// for the range, is missing, or the file is larger than MaxRangeSourcesBytes:
// a range of the user's own has none.
std::optional<RangeSource> ReadRangeSource(const std::string &programDir, std::string_view stem);

}  // namespace huefinder
