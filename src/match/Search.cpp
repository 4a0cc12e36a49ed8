// The nearest-thread search and the blend ranking.
#include "match/Search.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huefinder {

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
// The largest difference whose square stays within int32.
constexpr std::uint64_t LargestCappedDifference = 46340;

std::uint64_t AbsDifference(std::int32_t a, std::int32_t b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - b;
  return d < 0 ? static_cast<std::uint64_t>(-d) : static_cast<std::uint64_t>(d);
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

// In thread mode the chosen thread loses every comparison with a true
// distance, yet stays the nearest when it is the only thread.
std::int32_t NearestThread(const DynamicArray<DMCColourData> &threads, const rgbcolour &target,
                           std::int32_t chosenThread) {
  std::int32_t nearest = NoThread;
  std::int32_t nearestDistance = 0;
  const auto count = static_cast<std::int32_t>(threads.size());
  for (std::int32_t i = 0; i < count; ++i) {
    const DMCColourData &t = threads[static_cast<std::size_t>(i)];
    const std::int32_t d =
        i == chosenThread ? ExcludedError : SquaredDistance(target, t.Red, t.Green, t.Blue);
    if (nearest == NoThread || d < nearestDistance) {
      nearest = i;
      nearestDistance = d;
    }
  }
  return nearest;
}

bool ValidThread(const DynamicArray<DMCColourData> &threads, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < threads.size();
}

SearchResult StartResult(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                         std::int32_t chosenThread) {
  SearchResult result;
  result.Colour = colour;
  result.Target = SplitColour(colour);
  result.Nearest = NearestThread(threads, result.Target, chosenThread);
  if (result.Nearest != NoThread) {
    const DMCColourData &nearest = threads[static_cast<std::size_t>(result.Nearest)];
    result.NearestRms = RmsError(result.Target, nearest);
    result.NearestDeltaE = DeltaE2000(SrgbToLab(result.Target), RecordLab(nearest));
  }
  return result;
}

// The same by perceived difference: the chosen thread counts only when it is
// the only one, and among equal differences the earlier thread wins.
SearchResult StartPerceivedResult(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                                  std::int32_t chosenThread, const LabColour &target) {
  SearchResult result;
  result.Colour = colour;
  result.Target = SplitColour(colour);
  result.Measure = MatchMeasure::PerceivedDifference;
  double nearestDeltaE = 0;
  const auto count = static_cast<std::int32_t>(threads.size());
  for (std::int32_t i = 0; i < count; ++i) {
    if (i == chosenThread) continue;
    const LabColour lab = RecordLab(threads[static_cast<std::size_t>(i)]);
    if (result.Nearest != NoThread) {
      // The lightness term alone bounds the difference from below.
      const double lTerm = (lab.L - target.L) / de2000::LightnessScale((lab.L + target.L) / 2.0);
      if (std::fabs(lTerm) * (1.0 - 1e-9) > nearestDeltaE) continue;
    }
    const double deltaE = DeltaE2000(target, lab);
    if (result.Nearest == NoThread || deltaE < nearestDeltaE) {
      result.Nearest = i;
      nearestDeltaE = deltaE;
    }
  }
  if (result.Nearest == NoThread && chosenThread != NoThread) {
    result.Nearest = chosenThread;
    nearestDeltaE = DeltaE2000(target, RecordLab(threads[static_cast<std::size_t>(chosenThread)]));
  }
  if (result.Nearest != NoThread) {
    result.NearestRms = RmsError(result.Target, threads[static_cast<std::size_t>(result.Nearest)]);
    result.NearestDeltaE = nearestDeltaE;
  }
  return result;
}

LabColour ComponentsLab(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return SrgbToLab({ClampComponent(red), ClampComponent(green), ClampComponent(blue)});
}

// Ranking entry for blend j, ranked by perceived difference.
nearestcolour PerceivedEntry(const rgbcolour &target, std::int32_t red, std::int32_t green,
                             std::int32_t blue, std::int32_t j, bool excluded, double deltaE) {
  return {excluded ? ExcludedError : SquaredDistance(target, red, green, blue), j, deltaE};
}

}  // namespace

std::int32_t SquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                             std::int32_t blue) {
  const std::uint64_t dr = AbsDifference(target.Red, red);
  const std::uint64_t dg = AbsDifference(target.Green, green);
  const std::uint64_t db = AbsDifference(target.Blue, blue);
  if (dr > LargestCappedDifference || dg > LargestCappedDifference || db > LargestCappedDifference)
    return Int32Max;
  // Each square is at most 46340^2, so the sum fits comfortably in 64 bits.
  const std::uint64_t sum = dr * dr + dg * dg + db * db;
  return sum > static_cast<std::uint64_t>(Int32Max) ? Int32Max : static_cast<std::int32_t>(sum);
}

std::uint64_t TrueSquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                                  std::int32_t blue) {
  const std::uint64_t dr = AbsDifference(target.Red, red);
  const std::uint64_t dg = AbsDifference(target.Green, green);
  const std::uint64_t db = AbsDifference(target.Blue, blue);
  return SaturatingAdd(SaturatingAdd(dr * dr, dg * dg), db * db);
}

std::int64_t RmsFromDistance(std::uint64_t squared) {
  // Floor square root from a floating estimate, corrected in exact integer
  // steps (the estimate can be off by one near 2^64).
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(squared)));
  while (root > 0 && root > squared / root) --root;
  while (root + 1 <= squared / (root + 1)) ++root;
  return static_cast<std::int64_t>(root * root == squared ? root : root + 1);
}

std::int64_t RmsError(const rgbcolour &target, const DMCColourData &record) {
  return RmsFromDistance(TrueSquaredDistance(target, record.Red, record.Green, record.Blue));
}

std::string ComponentText(const rgbcolour &colour) {
  return "R:" + NumberText(colour.Red) + " G:" + NumberText(colour.Green) +
         " B:" + NumberText(colour.Blue);
}

// ---- BlendTable ----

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

std::int32_t BlendTable::Count() const { return static_cast<std::int32_t>(Red_.size()); }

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

// ---- Sorting ----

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

// The fast path sorts one 64-bit key per entry: the error in the high half
// (sign bit flipped, so unsigned order is signed order), the index in the low
// half. Comparing a key with the bounds of the pivot's error compares errors
// alone, and an entry moves as one word.
using RankKey = std::uint64_t;

RankKey MakeKey(std::int32_t error, std::int32_t index) {
  return static_cast<RankKey>(static_cast<std::uint32_t>(error) ^ 0x80000000u) << 32 |
         static_cast<std::uint32_t>(index);
}

nearestcolour KeyEntry(RankKey key) {
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(key))};
}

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

// The partitions of SortBlendRanking, for the entries below `keep` only. The
// two sides of a partition are disjoint, so the order in which they are sorted
// does not matter: the smaller side is sorted by recursion (bounding the depth
// by log2 of the count) and the larger one by the loop. A range wholly at or
// beyond `keep` cannot change an entry below it and is skipped.
void SortKeysPrefix(RankKey *e, std::int32_t lo, std::int32_t hi, std::int32_t keep) {
  while (lo < hi && lo < keep) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    PartitionLikeSortBlendRanking(e, lo, hi, i, j);
    if (j - lo < hi - i) {
      SortKeysPrefix(e, lo, j, keep);
      lo = i;
    } else {
      SortKeysPrefix(e, i, hi, keep);
      hi = j;
    }
  }
}

}  // namespace

void SortBlendRankingPrefix(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi,
                            std::int32_t keep) {
  if (lo >= hi) return;
  std::vector<RankKey> keys;
  keys.reserve(static_cast<std::size_t>(hi - lo + 1));
  for (std::int32_t k = lo; k <= hi; ++k) {
    const nearestcolour &e = ranking[static_cast<std::size_t>(k)];
    keys.push_back(MakeKey(e.Error, e.Index));
  }
  // Positions relative to lo: the middle entry, and so every step, is the same.
  SortKeysPrefix(keys.data(), 0, hi - lo, keep - lo);
  for (std::int32_t k = lo; k <= hi; ++k)
    ranking[static_cast<std::size_t>(k)] = KeyEntry(keys[static_cast<std::size_t>(k - lo)]);
}

// ---- The search ----

LabColour RecordLab(const DMCColourData &record) {
  return ComponentsLab(record.Red, record.Green, record.Blue);
}

namespace {

SearchResult FindMatchesPerceived(const DynamicArray<DMCColourData> &threads,
                                  const BlendTable &blends, ColourValue colour,
                                  std::int32_t chosenThread) {
  const LabColour target = SrgbToLab(SplitColour(colour));
  SearchResult result = StartPerceivedResult(threads, colour, chosenThread, target);
  const std::int32_t count = blends.Count();
  if (count == 0) return result;

  std::vector<std::uint8_t> excludedFlags;
  DynamicArray<std::int32_t> excluded;
  if (chosenThread != NoThread) {
    excluded = blends.NumbersContaining(threads[static_cast<std::size_t>(chosenThread)].Number);
    if (!excluded.empty()) {
      excludedFlags.assign(static_cast<std::size_t>(count), 0);
      for (std::int32_t j : excluded) excludedFlags[static_cast<std::size_t>(j)] = 1;
    }
  }
  const PerceivedIndex &index = blends.Perceived();
  const std::vector<PerceivedMatch> matches =
      index.Nearest(target, MaxRankedBlends, excludedFlags.empty() ? nullptr : &excludedFlags);

  const std::int32_t *red = blends.Red().data();
  const std::int32_t *green = blends.Green().data();
  const std::int32_t *blue = blends.Blue().data();
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(count), MaxRankedBlends);
  result.Ranking.reserve(kept);
  for (const PerceivedMatch &m : matches)
    result.Ranking.push_back(PerceivedEntry(result.Target, red[m.Index], green[m.Index],
                                            blue[m.Index], m.Index, false, m.DeltaE));
  // Too few others: the excluded blends follow, in list order.
  for (std::size_t k = 0; result.Ranking.size() < kept && k < excluded.size(); ++k) {
    const std::int32_t j = excluded[k];
    result.Ranking.push_back(PerceivedEntry(result.Target, red[j], green[j], blue[j], j, true,
                                            DeltaE2000(target, index.Lab(j))));
  }
  return result;
}

}  // namespace

SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread, MatchMeasure measure) {
  if (!ValidThread(threads, chosenThread)) chosenThread = NoThread;
  if (measure == MatchMeasure::PerceivedDifference)
    return FindMatchesPerceived(threads, blends, colour, chosenThread);
  SearchResult result = StartResult(threads, colour, chosenThread);

  const std::int32_t count = blends.Count();
  if (count == 0) return result;
  // Every key is written below; no need to clear them first.
  const auto keys = std::make_unique_for_overwrite<RankKey[]>(static_cast<std::size_t>(count));
  RankKey *e = keys.get();
  const std::int32_t *red = blends.Red().data();
  const std::int32_t *green = blends.Green().data();
  const std::int32_t *blue = blends.Blue().data();
  const rgbcolour &t = result.Target;

  if (blends.ComponentsInByteRange()) {
    // Target and blends in 0..255: at most 3 * 255^2, plain int32 is exact.
    for (std::int32_t j = 0; j < count; ++j) {
      const std::int32_t dr = t.Red - red[j];
      const std::int32_t dg = t.Green - green[j];
      const std::int32_t db = t.Blue - blue[j];
      e[j] = MakeKey(dr * dr + dg * dg + db * db, j);
    }
  } else {
    for (std::int32_t j = 0; j < count; ++j)
      e[j] = MakeKey(SquaredDistance(t, red[j], green[j], blue[j]), j);
  }

  if (chosenThread != NoThread)
    for (std::int32_t j :
         blends.NumbersContaining(threads[static_cast<std::size_t>(chosenThread)].Number))
      e[j] = MakeKey(ExcludedError, j);

  SortKeysPrefix(e, 0, count - 1, MaxRankedBlends);
  const std::int32_t kept = std::min(count, MaxRankedBlends);
  result.Ranking.reserve(static_cast<std::size_t>(kept));
  const LabColour target = SrgbToLab(result.Target);
  for (std::int32_t k = 0; k < kept; ++k) {
    nearestcolour entry = KeyEntry(e[k]);
    entry.DeltaE =
        DeltaE2000(target, ComponentsLab(red[entry.Index], green[entry.Index], blue[entry.Index]));
    result.Ranking.push_back(entry);
  }
  return result;
}

SearchResult FindMatchesLiteral(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends, ColourValue colour,
                                std::int32_t chosenThread) {
  if (!ValidThread(threads, chosenThread)) chosenThread = NoThread;
  SearchResult result = StartResult(threads, colour, chosenThread);

  const std::string_view chosenNumber =
      chosenThread == NoThread ? std::string_view()
                               : threads[static_cast<std::size_t>(chosenThread)].Number;
  DynamicArray<nearestcolour> &ranking = result.Ranking;
  ranking.resize(blends.size());
  for (std::size_t j = 0; j < blends.size(); ++j) {
    const DMCColourData &b = blends[j];
    ranking[j].Error = SquaredDistance(result.Target, b.Red, b.Green, b.Blue);
    ranking[j].Index = static_cast<std::int32_t>(j);
    if (!chosenNumber.empty() &&
        std::string_view(b.Number).find(chosenNumber) != std::string_view::npos)
      ranking[j].Error = ExcludedError;
  }
  if (ranking.empty()) return result;
  SortBlendRanking(ranking, 0, static_cast<std::int32_t>(ranking.size()) - 1);
  if (ranking.size() > static_cast<std::size_t>(MaxRankedBlends)) ranking.resize(MaxRankedBlends);
  const LabColour target = SrgbToLab(result.Target);
  for (nearestcolour &entry : ranking)
    entry.DeltaE = DeltaE2000(target, RecordLab(blends[static_cast<std::size_t>(entry.Index)]));
  return result;
}

SearchResult FindMatchesPerceivedLiteral(const DynamicArray<DMCColourData> &threads,
                                         const DynamicArray<DMCColourData> &blends,
                                         ColourValue colour, std::int32_t chosenThread) {
  if (!ValidThread(threads, chosenThread)) chosenThread = NoThread;
  const LabColour target = SrgbToLab(SplitColour(colour));
  SearchResult result = StartPerceivedResult(threads, colour, chosenThread, target);

  const std::string_view chosenNumber =
      chosenThread == NoThread ? std::string_view()
                               : threads[static_cast<std::size_t>(chosenThread)].Number;
  struct Scored {
    bool Excluded;
    PerceivedMatch Match;
  };
  std::vector<Scored> all;
  all.reserve(blends.size());
  for (std::size_t j = 0; j < blends.size(); ++j) {
    const DMCColourData &b = blends[j];
    const bool excluded = !chosenNumber.empty() &&
                          std::string_view(b.Number).find(chosenNumber) != std::string_view::npos;
    all.push_back({excluded, {DeltaE2000(target, RecordLab(b)), static_cast<std::int32_t>(j)}});
  }
  std::sort(all.begin(), all.end(), [](const Scored &x, const Scored &y) {
    if (x.Excluded != y.Excluded) return y.Excluded;
    // Excluded blends keep list order among themselves.
    if (x.Excluded) return x.Match.Index < y.Match.Index;
    return PerceivedBefore(x.Match, y.Match);
  });
  if (all.size() > static_cast<std::size_t>(MaxRankedBlends)) all.resize(MaxRankedBlends);
  for (const Scored &s : all) {
    const DMCColourData &b = blends[static_cast<std::size_t>(s.Match.Index)];
    result.Ranking.push_back(PerceivedEntry(result.Target, b.Red, b.Green, b.Blue, s.Match.Index,
                                            s.Excluded, s.Match.DeltaE));
  }
  return result;
}

// ---- Measures and their texts ----

std::string_view MeasureName(MatchMeasure measure) {
  return measure == MatchMeasure::PerceivedDifference ? "de2000" : "rgb";
}

std::optional<MatchMeasure> MeasureNamed(std::string_view name) {
  if (name == "rgb") return MatchMeasure::RgbDistance;
  if (name == "de2000") return MatchMeasure::PerceivedDifference;
  return std::nullopt;
}

std::string ErrorCaption(MatchMeasure measure) {
  return measure == MatchMeasure::PerceivedDifference ? "\xCE\x94" "E 2000" : "Error RMS";
}

std::string ErrorText(MatchMeasure measure, std::int64_t rms, double deltaE) {
  return measure == MatchMeasure::PerceivedDifference ? DeltaEText(deltaE) : std::to_string(rms);
}

// ---- Hints ----

std::string ThreadHint(const DMCColourData &thread) {
  return thread.Number + " " + thread.Name + " R:" + NumberText(thread.Red) +
         " G:" + NumberText(thread.Green) + " B:" + NumberText(thread.Blue);
}

std::string MissingThreadHint(std::string_view componentText) {
  return std::string(componentText) + " not in this range";
}

}  // namespace huefinder
