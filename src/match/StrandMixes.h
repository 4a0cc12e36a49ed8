// Blends of three strands, and how far apart the threads of a blend may look.
//
// Three strands in the needle are two of one thread and one of another (a
// 2 + 1 mix) or one each of three threads (1 + 1 + 1). A mix's colour follows
// the blend list's rule: the strands' mean in linear light, weighted by strand
// count, rounded to 8 bits as blendlist rounds. Its spread is the largest
// CIEDE2000 between two of its threads, whatever the search measures by.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/Combinations.h"

namespace huefinder {

// Which blends are ranked: Edit > Blends, and huefinder-match's --strands and
// --max-spread.
struct BlendSettings {
  std::int32_t Strands = 2;  // 2: the blend list's pairs; 3: 2 + 1 and 1 + 1 + 1 mixes
  double MaxSpread = 0;      // the most CIEDE2000 between two threads of a blend; 0: no limit
  bool operator==(const BlendSettings &) const = default;
  bool Limited() const { return MaxSpread > 0; }
};

// The strand counts there are settings for.
inline constexpr std::int32_t TwoStrands = 2;
inline constexpr std::int32_t ThreeStrands = 3;
// The largest spread limit that can be set: beyond every difference of two colours.
inline constexpr double MaxSpreadLimit = 200.0;

// A mix of three strands by its threads' indexes in the thread list, lowest
// first: {a, a, b} and {a, b, b} are 2 + 1 mixes (a thread named twice gives two
// strands), {a, b, c} of three different threads a 1 + 1 + 1 mix. Mixes
// compare place by place, which is the order of the ranking's ties and of a
// line's combinations.
struct ThreadMix {
  std::array<std::int32_t, 3> Thread{};
  auto operator<=>(const ThreadMix &) const = default;
};

// A thread's components, clamped to 0..255, as linear light: what mixes are made of.
using LinearColour = std::array<double, 3>;
LinearColour LinearOf(const DMCColourData &thread);

// The colour of a mix, from the linear light of every thread of the list
// (indexed as Threads). For 1 + 1 + 1 the three are added in list order, for
// 2 + 1 twice the doubled thread and the other; the sum over three is rounded
// by the sRGB curve.
rgbcolour MixColour(const ThreadMix &mix, const LinearColour *linear);

// "310+2×321": the threads in list order, a thread of two strands marked "2×"
// before its number (the times sign is byte D7 in Windows-1252, as all list
// texts are). A line's text in the list of blends.
std::string MixNumber(const ThreadMix &mix, const DynamicArray<DMCColourData> &threads);
// The same as a combination: "310 + 2×321" and the threads' indexes.
tweedcolour MixCombination(const ThreadMix &mix, const DynamicArray<DMCColourData> &threads);
// "Blend of 310 + 321 + 666 and ...": every mix of a line, as the blend list names pairs.
std::string MixName(const std::vector<ThreadMix> &mixes,
                    const DynamicArray<DMCColourData> &threads);

// The CIEDE2000 between every two threads of a list, worked out once (the
// first thread of the pair in list order taken first).
class ThreadSpreads {
 public:
  ThreadSpreads() = default;
  explicit ThreadSpreads(const DynamicArray<DMCColourData> &threads);

  std::int32_t Count() const { return count_; }
  // Different for every list the spreads were worked out for, so that what
  // was made from one is not taken for what another would make.
  std::uint64_t Id() const { return id_; }
  double Between(std::int32_t i, std::int32_t j) const;
  // True when the two lie within the limit (a limit of 0 or below: always).
  bool Within(std::int32_t i, std::int32_t j, double maxSpread) const {
    return maxSpread <= 0 || Between(i, j) <= maxSpread;
  }
  // The same for every two threads of a combination whose threads are all
  // threads of the list; a combination naming no thread of it is not within.
  bool Within(const tweedcolour &combination, double maxSpread) const;

 private:
  std::int32_t count_ = 0;
  std::uint64_t id_ = 0;
  std::vector<double> between_;  // pair (i, j), i < j, at j (j - 1) / 2 + i
};

}  // namespace huefinder
