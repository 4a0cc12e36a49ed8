// The search among the threads a stitcher owns. The nearest thread comes only
// from owned threads, and a blend counts only when at least one of the
// combinations its name lists joins two owned threads; the combinations shown
// for it are then those owned ones only. In thread mode the chosen thread is
// never the nearest, and a blend whose number holds the chosen thread's (as
// the full search excludes it) or whose every owned combination holds the
// chosen thread is left out altogether: among the threads one owns an
// alternative is another thread, and when there is none the result is empty.
//
// The search runs the full search's own code over a table of the qualifying
// blends only, so it is exact in both measures and never slower than the
// search over every blend.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/ConversionChart.h"
#include "match/Search.h"
#include "match/StrandMixes.h"

namespace huefinder {

// A combination is owned when both its numbers are threads of the range and
// both those threads are owned. `owned` holds a flag a thread (OwnedFlags).
bool CombinationOwned(const tweedcolour &combination, const std::vector<std::uint8_t> &owned);

// The owned combinations among those of one blend, in their order.
DynamicArray<tweedcolour> OwnedCombinations(const DynamicArray<tweedcolour> &combinations,
                                            const std::vector<std::uint8_t> &owned);

// The thread pairs every blend's name lists, read once for a range so that a
// change of the owned threads does not read the names again. Only pairs whose
// two numbers are both threads of the range are kept: no other pair can be
// owned.
class BlendPairs {
 public:
  BlendPairs() = default;
  BlendPairs(const DynamicArray<DMCColourData> &threads, const DynamicArray<DMCColourData> &blends);

  std::int32_t BlendCount() const { return static_cast<std::int32_t>(start_.size()) - 1; }
  // True when a combination of blend j joins two owned threads.
  bool Qualifies(std::int32_t j, const std::vector<std::uint8_t> &owned) const;

  struct Pair {
    std::int32_t First, Second;  // indexes in Threads
  };
  // Calls use(pair) for every pair of blend j, in name order.
  template <typename Use>
  void ForEachPair(std::int32_t j, Use &&use) const {
    const auto k = static_cast<std::size_t>(j);
    for (std::int32_t p = start_[k]; p < start_[k + 1]; ++p)
      use(pairs_[static_cast<std::size_t>(p)]);
  }

 private:
  std::vector<std::int32_t> start_{0};  // blend j's pairs: pairs_[start_[j] .. start_[j + 1])
  std::vector<Pair> pairs_;
};

// The owned threads and the qualifying blends of one range, laid out for the
// full search's code: a thread list and a blend table of their own, each with
// the way back to the indexes of the whole lists.
class OwnedTables {
 public:
  OwnedTables() = default;
  // With a spread limit (spreads not null, maxSpread > 0) a combination
  // counts only when its two threads also lie within it.
  OwnedTables(const DynamicArray<DMCColourData> &threads, const DynamicArray<DMCColourData> &blends,
              const BlendPairs &pairs, const std::vector<std::uint8_t> &owned,
              const ThreadSpreads *spreads = nullptr, double maxSpread = 0);

  bool HasOwnedThread() const { return !threadIndex_.empty(); }
  std::int32_t BlendCount() const { return blends_.Count(); }

  // The search of FindMatches among the owned, with the thread mode's rule
  // above: indexes in the result are those of the whole lists. `threads` is
  // the whole thread list the tables were made from; the chosen thread of the
  // thread mode need not be owned. Without an owned thread (or, in thread
  // mode, without another) there is no nearest thread, and without a blend
  // left no ranking. `blendCount` blends at most are ranked (0: none). Not to
  // be called from two threads at once.
  SearchResult Find(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                    std::int32_t chosenThread, MatchMeasure measure,
                    std::int32_t blendCount = MaxRankedBlends);

 private:
  // One flag a qualifying blend: those the thread mode leaves out when the
  // thread of this index in Threads is chosen.
  std::vector<std::uint8_t> LeftOutFor(const DMCColourData &chosen,
                                       std::int32_t chosenThread) const;

  DynamicArray<DMCColourData> threads_;     // owned threads, list order: numbers, components
  DynamicArray<DMCColourData> withChosen_;  // the same and a last place for a chosen thread
  DynamicArray<std::int32_t> threadIndex_;  // their indexes in Threads, ascending
  BlendTable blends_;                       // the qualifying blends, list order
  DynamicArray<std::int32_t> blendIndex_;   // their indexes in Blends, ascending
  // The owned combinations of qualifying blend k (indexes in Threads):
  // ownedPairs_[pairStart_[k] .. pairStart_[k + 1]).
  std::vector<std::int32_t> pairStart_{0};
  std::vector<BlendPairs::Pair> ownedPairs_;
};

// The owned threads of the range on show, and the tables of its search, made
// when first needed and kept until the range or the owned threads change.
class OwnedSelection {
 public:
  // A range was loaded. The lists must stay as they are until the next Reset.
  // Nothing is owned until SetOwned.
  void Reset(const DynamicArray<DMCColourData> &threads, const DynamicArray<DMCColourData> &blends);
  // Temporaries would dangle: the lists are kept by reference.
  void Reset(DynamicArray<DMCColourData> &&, const DynamicArray<DMCColourData> &) = delete;
  void Reset(const DynamicArray<DMCColourData> &, DynamicArray<DMCColourData> &&) = delete;
  void Reset(DynamicArray<DMCColourData> &&, DynamicArray<DMCColourData> &&) = delete;
  // Owned numbers of this range; numbers it does not hold are kept but own
  // nothing.
  void SetOwned(std::set<std::string> numbers);
  // Blends of two strands only of owned threads within maxSpread of each
  // other (spreads: those of the range's threads; null or 0: no limit).
  void SetSpread(const ThreadSpreads *spreads, double maxSpread);

  const std::set<std::string> &OwnedNumbers() const { return numbers_; }
  const std::vector<std::uint8_t> &Flags() const { return flags_; }
  // True when some thread of the range is owned.
  bool AnyOwned() const { return anyOwned_; }

  // OwnedTables::Find on the range's lists.
  SearchResult Find(ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                    std::int32_t blendCount = MaxRankedBlends);
  // The combinations that count: of owned threads, within the spread limit.
  DynamicArray<tweedcolour> Restrict(const DynamicArray<tweedcolour> &combinations) const;

 private:
  const DynamicArray<DMCColourData> *threads_ = nullptr;
  const DynamicArray<DMCColourData> *blends_ = nullptr;
  std::set<std::string> numbers_;
  std::vector<std::uint8_t> flags_;
  bool anyOwned_ = false;
  const ThreadSpreads *spreads_ = nullptr;
  std::uint64_t spreadsId_ = 0;
  double maxSpread_ = 0;
  std::optional<BlendPairs> pairs_;    // per range
  std::optional<OwnedTables> search_;  // per range and owned threads
};

// The conversion chart to the owned threads of `to` alone (`toOwned` holds
// a flag for each of them): every thread of `from` gets the nearest owned
// thread, ties to the earlier one; no match when none is owned.
std::vector<ChartEntry> OwnedConversionChart(const DynamicArray<DMCColourData> &from,
                                             const DynamicArray<DMCColourData> &to,
                                             const std::vector<std::uint8_t> &toOwned,
                                             MatchMeasure measure);

// "Nearest " + title + " Colour I Own": the heading when the results are
// restricted to owned threads.
std::string OwnedNearestHeading(std::string_view listTitle);

}  // namespace huefinder
