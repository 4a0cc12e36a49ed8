// The ranking of three-strand mixes: every 2 + 1 and every 1 + 1 + 1 mix of
// the threads allowed, one line a colour, nearest first. Exact, as a scan of
// every mix is, while it works out the colour of only a small part of them.
//
// The order: smaller error first (the squared red-green-blue distance, or the
// CIEDE2000, of the mix's 8-bit colour from the target); equal errors in the
// order of the lines' first mixes (ThreadMix order). A line holds every mix
// that gives its colour, in ThreadMix order.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/Distance.h"
#include "match/StrandMixes.h"

namespace huefinder {

struct MixLine {
  rgbcolour Colour;
  std::int32_t Error = 0;        // squared red-green-blue distance from the target
  double DeltaE = 0;             // CIEDE2000 from the target
  std::vector<ThreadMix> Mixes;  // indexes in the thread list the index was made from
};

// What one search did, for the benchmarks.
struct MixSearchCounts {
  std::int64_t Queries = 0;   // boxes looked up: one a thread, for each kind of mix
  std::int64_t Tested = 0;    // threads and pairs tested against a box
  std::int64_t Rounded = 0;   // mixes whose colour was worked out
  std::int64_t Measured = 0;  // colours whose CIEDE2000 was computed
};

// The threads of a range laid out for the search: their linear light, every
// two of them that may be mixed with their sum of linear light, each in a grid.
// A mix's mean must fall in the box of linear light that the colours near
// enough to the target round from, so for each third thread only the pairs in
// a box of sums are looked at, and for each doubled thread the threads in a
// box. Made once for a thread list and the threads and spread allowed.
class StrandIndex {
 public:
  StrandIndex() = default;
  // allowed: one flag a thread, set for those that may be mixed (null: all).
  // spreads, maxSpread: only threads within maxSpread CIEDE2000 of each other
  // are mixed (null, or a limit of 0: no limit).
  StrandIndex(const DynamicArray<DMCColourData> &threads, const std::vector<std::uint8_t> *allowed,
              const ThreadSpreads *spreads, double maxSpread);

  std::int32_t ThreadCount() const { return static_cast<std::int32_t>(thread_.size()); }
  std::int64_t PairCount() const { return static_cast<std::int64_t>(pairs_.A.size()); }

  // The first `count` lines of the ranking for the target (fewer when the
  // mixes give fewer colours), leaving out every mix that holds chosenThread
  // (an index in the thread list; NoThread or any other: nothing left out).
  std::vector<MixLine> Find(const rgbcolour &target, std::int32_t chosenThread,
                            MatchMeasure measure, std::int32_t count,
                            MixSearchCounts *counts = nullptr) const;

  // Points in a grid over [0, Extent] along each axis, with cells finer near 0
  // (by the square root), where the linear light of most threads lies. Slots
  // are in cell order; a cell's slots are Start[cell] .. Start[cell + 1].
  struct Grid {
    std::int32_t Cells = 1;
    double Extent = 1;
    std::vector<float> X, Y, Z;          // the points, by slot
    std::vector<std::int32_t> A, B;      // what each slot stands for
    std::vector<std::int32_t> Start{0};  // Cells^3 + 1 entries once made
    std::int32_t CellOf(double v) const;
    double Edge(std::int32_t cell) const;  // where a cell's sums start
  };

 private:
  friend class StrandSearch;

  std::vector<std::int32_t> thread_;  // the allowed threads' indexes in the list, ascending
  std::vector<LinearColour> linear_;  // their linear light, by the same local index
  // Bits, one for every two local threads (a * n + b), set when they may be
  // mixed; empty without a spread limit.
  std::vector<std::uint64_t> near_;
  Grid threads_;  // each thread at its linear light; A: local index
  Grid pairs_;    // each pair a < b at the sum of their linear light; A, B: local indexes
};

}  // namespace huefinder
