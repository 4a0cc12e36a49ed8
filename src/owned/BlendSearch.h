// The search as Edit > Blends sets it: blends of two strands as the blend
// list has them, or mixes of three strands; with a spread limit, only blends
// of threads that look close together; among every thread, or among the
// owned ones when Only Threads I Own is on.
//
// Two strands without a limit are the search of FindMatches (or of the owned
// tables), unchanged. With a limit, a blend of the list counts when one of the
// pairs its name lists is within it, and shows only those pairs; in thread
// mode a blend that holds the chosen thread's number, or whose every such
// pair holds the chosen thread, is left out. Three strands rank the mixes of
// StrandIndex, leaving out every mix of the chosen thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/Search.h"
#include "match/StrandMixes.h"
#include "match/StrandSearch.h"
#include "owned/OwnedSearch.h"

namespace huefinder {

class BlendSearch {
 public:
  BlendSearch();
  ~BlendSearch();
  BlendSearch(const BlendSearch &) = delete;
  BlendSearch &operator=(const BlendSearch &) = delete;

  // A range's lists, loaded or changed: they and the table made from the
  // blends must stay as they are until the next Reset.
  void Reset(const DynamicArray<DMCColourData> &threads, const DynamicArray<DMCColourData> &blends,
             const BlendTable &table);
  // Temporaries would dangle: the lists are kept by reference.
  void Reset(DynamicArray<DMCColourData> &&, const DynamicArray<DMCColourData> &,
             const BlendTable &) = delete;

  const BlendSettings &Settings() const { return settings_; }
  // The strands and the limit; a strand count other than 3 counts as 2, a
  // limit below 0 as none.
  void SetSettings(BlendSettings settings);

  // The search for a colour: the nearest thread and `count` blends at most.
  // owned: the owned threads when the search keeps to them; null for all.
  // Not to be called from two threads at once.
  SearchResult Find(ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                    OwnedSelection *owned, std::int32_t count = MaxRankedBlends);

  // The combinations of a blend of the list that the last search counted:
  // those of owned threads (when it kept to them) within the spread limit.
  DynamicArray<tweedcolour> Allowed(const DynamicArray<tweedcolour> &combinations,
                                    const OwnedSelection *owned) const;

  // The spreads of the range's threads, worked out at the first use.
  const ThreadSpreads &Spreads();

 private:
  const ThreadSpreads *Limit();  // the spreads while a limit is set, else null
  SearchResult FindThreeStrands(ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                                OwnedSelection *owned, std::int32_t count);
  const StrandIndex &IndexFor(const OwnedSelection *owned);

  const DynamicArray<DMCColourData> *threads_ = nullptr;
  const DynamicArray<DMCColourData> *blends_ = nullptr;
  const BlendTable *table_ = nullptr;
  BlendSettings settings_;
  std::unique_ptr<ThreadSpreads> spreads_;
  // Two strands within a limit, among every thread: the owned tables with
  // every thread taken as owned.
  std::optional<BlendPairs> pairs_;
  std::optional<OwnedTables> limited_;
  double limitedFor_ = 0;
  // Three strands: the index, and what it was made for.
  std::optional<StrandIndex> index_;
  std::vector<std::uint8_t> indexOwned_;  // empty for every thread
  double indexSpread_ = 0;
};

}  // namespace huefinder
