// The blends' components and numbers as the search reads them.
#include "match/BlendTable.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huefinder {

BlendTable::BlendTable(const DynamicArray<DMCColourData> &blends) {
  Red_.reserve(blends.size());
  Green_.reserve(blends.size());
  Blue_.reserve(blends.size());
  NumberStart_.reserve(blends.size() + 1);
  std::size_t numberBytes = 0;
  for (const DMCColourData &b : blends) numberBytes += b.Number.size() + 1;
  Numbers_.reserve(numberBytes);

  const auto inByteRange = [](std::int32_t c) { return c >= 0 && c <= 255; };
  for (const DMCColourData &b : blends) {
    Red_.push_back(b.Red);
    Green_.push_back(b.Green);
    Blue_.push_back(b.Blue);
    InByteRange_ =
        InByteRange_ && inByteRange(b.Red) && inByteRange(b.Green) && inByteRange(b.Blue);
    Numbers_ += b.Number;
    Numbers_ += '\0';
    NumberStart_.push_back(Numbers_.size());
  }
}

const PerceivedIndex &BlendTable::Perceived() const {
  LazyPerceived &lazy = *Perceived_;
  std::call_once(lazy.Made, [&] {
    lazy.Index = PerceivedIndex(Red_.data(), Green_.data(), Blue_.data(), Count());
  });
  return lazy.Index;
}

std::string_view BlendTable::Number(std::int32_t i) const {
  const auto k = static_cast<std::size_t>(i);
  return std::string_view(Numbers_).substr(NumberStart_[k],
                                           NumberStart_[k + 1] - NumberStart_[k] - 1);
}

std::int32_t BlendTable::NumberAt(std::size_t offset) const {
  const auto next = std::upper_bound(NumberStart_.begin(), NumberStart_.end(), offset);
  return static_cast<std::int32_t>(next - NumberStart_.begin() - 1);
}

DynamicArray<std::int32_t> BlendTable::NumbersContaining(std::string_view needle) const {
  DynamicArray<std::int32_t> hits;
  if (needle.empty()) return hits;

  if (needle.find('\0') != std::string_view::npos) {
    // The separators would match: test each number on its own.
    for (std::int32_t i = 0; i < Count(); ++i)
      if (Number(i).find(needle) != std::string_view::npos) hits.push_back(i);
    return hits;
  }

  // A hit holds no NUL, so it lies within one number (a number holding a NUL
  // of its own only splits it into pieces that still map back to it). After a
  // hit the search goes on at the next number: one hit per number is enough.
  const char *base = Numbers_.data();
  const std::size_t size = Numbers_.size();
  const std::size_t m = needle.size();
  std::size_t pos = 0;
  const auto hitAt = [&](std::size_t offset) {
    const std::int32_t number = NumberAt(offset);
    hits.push_back(number);
    pos = NumberStart_[static_cast<std::size_t>(number) + 1];
  };

#if defined(__SSE2__)
  // Sixteen starting places at once: the first and the last byte of the
  // needle must both match before the rest is compared.
  if (m >= 2) {
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    while (pos + m + 15 <= size) {
      const auto *at = reinterpret_cast<const __m128i *>(base + pos);
      const auto *atLast = reinterpret_cast<const __m128i *>(base + pos + m - 1);
      auto mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(at), first),
                                          _mm_cmpeq_epi8(_mm_loadu_si128(atLast), last))));
      const std::size_t blockStart = pos;
      while (mask != 0) {
        const std::size_t candidate = blockStart + static_cast<unsigned>(__builtin_ctz(mask));
        if (std::memcmp(base + candidate + 1, needle.data() + 1, m - 2) == 0) {
          hitAt(candidate);
          break;
        }
        mask &= mask - 1;
      }
      if (mask == 0) pos = blockStart + 16;
    }
  }
#endif
  while (pos < size) {
    const void *found = memmem(base + pos, size - pos, needle.data(), m);
    if (found == nullptr) break;
    hitAt(static_cast<std::size_t>(static_cast<const char *>(found) - base));
  }
  return hits;
}

}  // namespace huefinder
