// The blends laid out for the search's inner loop.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"
#include "match/PerceivedIndex.h"

namespace huefinder {

// Components in separate arrays, numbers in one buffer for the thread-mode
// exclusion test. Built once per load of a range.
class BlendTable {
 public:
  BlendTable() = default;
  explicit BlendTable(const DynamicArray<DMCColourData> &blends);
  std::int32_t Count() const { return static_cast<std::int32_t>(Red_.size()); }

  // Components, one array each, in list order.
  const DynamicArray<std::int32_t> &Red() const { return Red_; }
  const DynamicArray<std::int32_t> &Green() const { return Green_; }
  const DynamicArray<std::int32_t> &Blue() const { return Blue_; }
  // True when every component lies in 0..255: distances to a 0..255 target
  // then fit plain int32 arithmetic.
  bool ComponentsInByteRange() const { return InByteRange_; }

  // L*a*b* values and the grid of the perceived search, made on first use:
  // a range searched only by RGB distance never pays for them.
  const PerceivedIndex &Perceived() const;

  // Number of blend i, as read.
  std::string_view Number(std::int32_t i) const;
  // Ascending indexes of the blends whose number holds needle as a byte
  // substring (case-sensitive). An empty needle matches nothing.
  DynamicArray<std::int32_t> NumbersContaining(std::string_view needle) const;

 private:
  // The number whose bytes (or separator) hold buffer offset `offset`.
  std::int32_t NumberAt(std::size_t offset) const;

  DynamicArray<std::int32_t> Red_, Green_, Blue_;
  bool InByteRange_ = true;
  // All numbers back to back, each followed by a NUL, so one memmem pass finds
  // every hit; NumberStart_ holds each number's offset plus a final entry for
  // the end of the buffer.
  std::string Numbers_;
  DynamicArray<std::size_t> NumberStart_{0};
  // Shared by copies: they hold the same blends.
  struct LazyPerceived {
    std::once_flag Made;
    PerceivedIndex Index;
  };
  std::shared_ptr<LazyPerceived> Perceived_ = std::make_shared<LazyPerceived>();
};

}  // namespace huefinder
