// The order of the blend ranking: the plain quicksort whose way with ties the
// ranking keeps, and the fast sort of the search that gives the same first
// entries.
#pragma once

#include <cstdint>

#include "data/Stitchstructures.h"

namespace huefinder {

// One entry of the blend ranking.
struct nearestcolour {
  std::int32_t Error = 0;  // squared distance, capped at INT32_MAX, or ExcludedError
  std::int32_t Index = 0;  // index of the blend in Blends
  double DeltaE = 0;       // CIEDE2000 from the target, whichever measure ranked it
};

// Given in thread mode to the chosen thread and the blends containing its
// number: larger than any true squared distance of 0..255 components.
inline constexpr std::int32_t ExcludedError = 18000000;
inline constexpr std::int32_t MaxRankedBlends = 100;

// The quicksort on the middle entry's error that decides the order of ties.
void SortBlendRanking(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi);

// Sorts entries lo..hi so that positions below `keep` end up exactly as
// SortBlendRanking leaves them; what lies at or beyond `keep` may stay partly
// unsorted.
void SortBlendRankingPrefix(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi,
                            std::int32_t keep);

// The search sorts one 64-bit key an entry: the error in the high half (sign
// bit flipped, so unsigned order is signed order), the index in the low half.
// Comparing a key with the bounds of the pivot's error compares errors alone,
// and an entry moves as one word. Inline: the search makes one a blend.
using RankKey = std::uint64_t;

inline RankKey MakeRankKey(std::int32_t error, std::int32_t index) {
  return static_cast<RankKey>(static_cast<std::uint32_t>(error) ^ 0x80000000u) << 32 |
         static_cast<std::uint32_t>(index);
}

inline nearestcolour RankKeyEntry(RankKey key) {
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(key))};
}

// SortBlendRankingPrefix on keys[lo..hi].
void SortRankKeysPrefix(RankKey *keys, std::int32_t lo, std::int32_t hi, std::int32_t keep);

}  // namespace huefinder
