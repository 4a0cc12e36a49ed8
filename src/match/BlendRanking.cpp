// The blend ranking's sorts.
#include "match/BlendRanking.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace huefinder {

void SortBlendRanking(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi) {
  // A range of one entry is left as it is; an empty one must not read a pivot.
  if (lo >= hi) return;
  const std::int32_t p =
      ranking[static_cast<std::size_t>((static_cast<std::int64_t>(lo) + hi) / 2)].Error;
  std::int32_t i = lo;
  std::int32_t j = hi;
  do {
    while (ranking[static_cast<std::size_t>(i)].Error < p) ++i;
    while (ranking[static_cast<std::size_t>(j)].Error > p) --j;
    if (i <= j) {
      std::swap(ranking[static_cast<std::size_t>(i)], ranking[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) SortBlendRanking(ranking, lo, j);
  if (i < hi) SortBlendRanking(ranking, i, hi);
}

namespace {

// One partition step of SortBlendRanking on e[lo..hi], leaving the entries and
// the final i and j exactly as its scanning loops would.
//
// Those loops swap the k-th entry not below the pivot, counted from the left,
// with the k-th entry not above it, counted from the right, for as long as the
// pair does not cross; every entry between the two scan positions is still
// untouched. So while the untouched middle is wide, the candidates of a block
// on each side can be collected without branches and swapped pairwise; the
// narrow rest is finished by the plain loops from the equivalent state.
void PartitionLikeSortBlendRanking(RankKey *e, std::int32_t lo, std::int32_t hi, std::int32_t &iOut,
                                   std::int32_t &jOut) {
  // Keys whose error equals the pivot's lie in [low, high].
  const RankKey low = e[lo + (hi - lo) / 2] & ~RankKey{0xFFFFFFFFu};
  const RankKey high = low | RankKey{0xFFFFFFFFu};
  constexpr std::int32_t Block = 128;
  std::int32_t left[Block];
  std::int32_t right[Block];
  std::int32_t leftNext = 0, leftCount = 0;    // pending: left[leftNext..leftCount)
  std::int32_t rightNext = 0, rightCount = 0;  // pending: right[rightNext..rightCount)
  std::int32_t i = lo;                         // first position not yet scanned from the left
  std::int32_t j = hi;                         // last position not yet scanned from the right

  while (j - i + 1 >= 2 * Block) {
    if (leftNext == leftCount) {
      leftNext = leftCount = 0;
      for (std::int32_t k = 0; k < Block; ++k) {
        left[leftCount] = i + k;
        leftCount += e[i + k] >= low ? 1 : 0;
      }
      i += Block;
    }
    if (rightNext == rightCount) {
      rightNext = rightCount = 0;
      for (std::int32_t k = 0; k < Block; ++k) {
        right[rightCount] = j - k;
        rightCount += e[j - k] <= high ? 1 : 0;
      }
      j -= Block;
    }
    const std::int32_t pairs = std::min(leftCount - leftNext, rightCount - rightNext);
    for (std::int32_t k = 0; k < pairs; ++k)
      std::swap(e[left[leftNext + k]], e[right[rightNext + k]]);
    leftNext += pairs;
    rightNext += pairs;
  }
  // Scanned entries that are not pending lie below the pivot (left) or above
  // it (right), so the plain loops resume at the next pending one.
  if (leftNext < leftCount) i = left[leftNext];
  if (rightNext < rightCount) j = right[rightNext];

  do {
    while (e[i] < low) ++i;
    while (e[j] > high) --j;
    if (i <= j) {
      std::swap(e[i], e[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  iOut = i;
  jOut = j;
}

}  // namespace

// The partitions of SortBlendRanking, for the entries below `keep` only. The
// two sides of a partition are disjoint, so the order in which they are sorted
// does not matter: the smaller side is sorted by recursion (bounding the depth
// by log2 of the count) and the larger one by the loop. A range wholly at or
// beyond `keep` cannot change an entry below it and is skipped.
void SortRankKeysPrefix(RankKey *keys, std::int32_t lo, std::int32_t hi, std::int32_t keep) {
  while (lo < hi && lo < keep) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    PartitionLikeSortBlendRanking(keys, lo, hi, i, j);
    if (j - lo < hi - i) {
      SortRankKeysPrefix(keys, lo, j, keep);
      lo = i;
    } else {
      SortRankKeysPrefix(keys, i, hi, keep);
      hi = j;
    }
  }
}

void SortBlendRankingPrefix(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi,
                            std::int32_t keep) {
  if (lo >= hi) return;
  std::vector<RankKey> keys;
  keys.reserve(static_cast<std::size_t>(hi) - static_cast<std::size_t>(lo) + 1);
  for (std::int32_t k = lo; k <= hi; ++k) {
    const nearestcolour &e = ranking[static_cast<std::size_t>(k)];
    keys.push_back(MakeRankKey(e.Error, e.Index));
  }
  // Positions relative to lo: the middle entry, and so every step, is the same.
  SortRankKeysPrefix(keys.data(), 0, hi - lo, keep - lo);
  for (std::int32_t k = lo; k <= hi; ++k)
    ranking[static_cast<std::size_t>(k)] = RankKeyEntry(keys[static_cast<std::size_t>(k - lo)]);
}

}  // namespace huefinder
