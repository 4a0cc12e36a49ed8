/*
 * Finds the nearest owned thread and the closest blends of owned threads by building reduced
 * lists, running FindMatches over them and translating the resulting indexes back to the whole
 * lists. OwnedSelection holds the state of one range: it reads the blend names into BlendPairs
 * once, and builds OwnedTables at the first Find after the owned threads or the spread limit
 * changed. Reset comes before SetOwned and SetSpread, because it sets the lists the flags are
 * matched against and clears both settings.
 */
#include "owned/OwnedSearch.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "data/ListFiles.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

namespace {

// An index outside the flags counts as not owned, so a lookup that gave -1 and an empty flag
// vector both need no check by the caller.
bool OwnedThread(std::int32_t thread, const std::vector<std::uint8_t> &owned) {
  return thread >= 0 && static_cast<std::size_t>(thread) < owned.size() &&
         owned[static_cast<std::size_t>(thread)] != 0;
}

// What the search reads of a thread or blend: its number (the thread mode's
// exclusions) and its components.
DMCColourData SearchedPart(const DMCColourData &record) {
  // Fields not copied keep their defaults, so a blend's name has to be read from the whole list,
  // through the index a search returns.
  DMCColourData part;
  part.Number = record.Number;
  part.Colour = record.Colour;
  part.Red = record.Red;
  part.Green = record.Green;
  part.Blue = record.Blue;
  return part;
}

// Stands for a list that is not set. It lives as long as the program, so references bound to it
// stay valid.
const DynamicArray<DMCColourData> NoRecords;

}  // namespace

bool CombinationOwned(const tweedcolour &combination, const std::vector<std::uint8_t> &owned) {
  return OwnedThread(combination.First, owned) && OwnedThread(combination.Second, owned);
}

DynamicArray<tweedcolour> OwnedCombinations(const DynamicArray<tweedcolour> &combinations,
                                            const std::vector<std::uint8_t> &owned) {
  DynamicArray<tweedcolour> kept;
  for (const tweedcolour &c : combinations)
    if (CombinationOwned(c, owned)) kept.push_back(c);
  return kept;
}

// ---- BlendPairs ----

BlendPairs::BlendPairs(const DynamicArray<DMCColourData> &threads,
                       const DynamicArray<DMCColourData> &blends) {
  // Numbers found as BuildCombinations finds them: the whole text, the lowest
  // index. A thread without a number is never owned, so it need not be found.
  std::unordered_map<std::string_view, std::int32_t> index;
  // The keys are views into the Number strings of threads, so no text is copied; the map does not
  // outlive this constructor.
  index.reserve(threads.size());
  // try_emplace leaves an existing entry alone: if threads 3 and 7 bear the same number, it keeps
  // finding 3.
  for (std::size_t i = 0; i < threads.size(); ++i)
    if (!threads[i].Number.empty())
      index.try_emplace(threads[i].Number, static_cast<std::int32_t>(i));
  const auto find = [&index](const std::string &number) {
    const auto found = index.find(number);
    return found == index.end() ? -1 : found->second;
  };

  start_.reserve(blends.size() + 1);
  pairs_.reserve(blends.size());
  for (const DMCColourData &blend : blends) {
    // The names are read with no threads to look up; the table above finds them.
    for (const tweedcolour &c : BuildCombinations(blend.Name, NoRecords)) {
      const std::int32_t first = find(c.FirstText);
      const std::int32_t second = find(c.SecondText);
      // A pair with an unknown number is dropped, but its blend still gets an entry in start_, so
      // blend indexes stay those of the whole list.
      if (first >= 0 && second >= 0) pairs_.push_back({first, second});
    }
    // Closes blend j's run. Blends with 2, 0 and 1 kept pairs give start_ {0, 2, 2, 3}, and
    // BlendCount() is then 3.
    start_.push_back(static_cast<std::int32_t>(pairs_.size()));
  }
}

// j must lie from 0 to BlendCount() - 1, as ForEachPair reads start_[j + 1] unchecked. ForEachPair
// cannot stop early; once a pair is owned, the remaining ones are passed over without testing.
bool BlendPairs::Qualifies(std::int32_t j, const std::vector<std::uint8_t> &owned) const {
  bool owns = false;
  ForEachPair(j, [&](const Pair &pair) {
    owns = owns || (OwnedThread(pair.First, owned) && OwnedThread(pair.Second, owned));
  });
  return owns;
}

// ---- OwnedTables ----

OwnedTables::OwnedTables(const DynamicArray<DMCColourData> &threads,
                         const DynamicArray<DMCColourData> &blends, const BlendPairs &pairs,
                         const std::vector<std::uint8_t> &owned, const ThreadSpreads *spreads,
                         double maxSpread) {
  // Ownership is tested first, so Within is asked only about indexes that have a flag. Restrict
  // applies the same two conditions, and the two must change together, or the combinations shown
  // would not match the blends ranked.
  const auto counts = [&](const BlendPairs::Pair &pair) {
    return OwnedThread(pair.First, owned) && OwnedThread(pair.Second, owned) &&
           (spreads == nullptr || spreads->Within(pair.First, pair.Second, maxSpread));
  };
  // Going through the list in order keeps threadIndex_ ascending, which the binary search in Find
  // relies on. With threads 2, 5 and 9 owned, threadIndex_ is {2, 5, 9} and thread 5 has place 1.
  for (std::size_t i = 0; i < threads.size(); ++i) {
    if (!OwnedThread(static_cast<std::int32_t>(i), owned)) continue;
    threads_.push_back(SearchedPart(threads[i]));
    threadIndex_.push_back(static_cast<std::int32_t>(i));
  }
  // The tables stay empty here, and Find answers by itself when threadIndex_ is empty.
  if (threads_.empty()) return;
  withChosen_ = threads_;
  // The spare last place, which Find overwrites for a chosen thread that is not owned, so that the
  // list is not copied for each search.
  withChosen_.emplace_back();
  DynamicArray<DMCColourData> qualifying;
  // The smaller count keeps j valid both in the pairs and in the blends.
  const std::int32_t count = std::min(pairs.BlendCount(), static_cast<std::int32_t>(blends.size()));
  for (std::int32_t j = 0; j < count; ++j) {
    pairs.ForEachPair(j, [&](const BlendPairs::Pair &pair) {
      if (counts(pair)) ownedPairs_.push_back(pair);
    });
    // Blend j qualifies when its pairs made ownedPairs_ grow past the last boundary. With
    // pairStart_ {0, 2}, a size still 2 skips the blend with nothing to undo; a size of 3 gives
    // {0, 2, 3}.
    if (ownedPairs_.size() == static_cast<std::size_t>(pairStart_.back())) continue;
    pairStart_.push_back(static_cast<std::int32_t>(ownedPairs_.size()));
    qualifying.push_back(SearchedPart(blends[static_cast<std::size_t>(j)]));
    blendIndex_.push_back(j);
  }
  // Place k means the same blend in blends_, blendIndex_ and pairStart_; Find and LeftOutFor
  // depend on this.
  blends_ = BlendTable(qualifying);
}

std::vector<std::uint8_t> OwnedTables::LeftOutFor(const DMCColourData &chosen,
                                                  std::int32_t chosenThread) const {
  std::vector<std::uint8_t> leftOut(static_cast<std::size_t>(blends_.Count()), 0);
  for (std::int32_t k : blends_.NumbersContaining(chosen.Number))
    leftOut[static_cast<std::size_t>(k)] = 1;
  // A blend that only the chosen thread's combinations make is no alternative.
  for (std::size_t k = 0; k < leftOut.size(); ++k) {
    // One owned pair without the chosen thread is enough to keep the blend. With thread 5 chosen,
    // pairs (5, 8) and (2, 5) leave it out, while a further pair (2, 8) would keep it. A chosen
    // thread that is not owned is in no owned pair, so this pass then leaves nothing out.
    bool without = false;
    for (std::int32_t p = pairStart_[k]; p < pairStart_[k + 1] && !without; ++p) {
      const BlendPairs::Pair &pair = ownedPairs_[static_cast<std::size_t>(p)];
      without = pair.First != chosenThread && pair.Second != chosenThread;
    }
    if (!without) leftOut[k] = 1;
  }
  return leftOut;
}

SearchResult OwnedTables::Find(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                               std::int32_t chosenThread, MatchMeasure measure,
                               std::int32_t blendCount) {
  // An index outside the list is taken as no chosen thread.
  if (chosenThread < 0 || static_cast<std::size_t>(chosenThread) >= threads.size())
    chosenThread = NoThread;
  SearchResult result;
  // Nothing can be searched, but the result still carries the colour, its components and the
  // measure asked for.
  if (threadIndex_.empty()) {
    result.Colour = colour;
    result.Target = SplitColour(colour);
    result.Measure = measure;
    return result;
  }

  // The chosen thread takes its place among the owned ones when it is owned.
  // Otherwise it joins them at the end, only to be left out as the full search
  // leaves it out: there is always an owned thread before it, so it is never
  // the nearest, and the blends holding its number are excluded all the same.
  const DynamicArray<DMCColourData> *searched = &threads_;
  std::int32_t chosen = NoThread;
  // Declared outside the branch because choice keeps a pointer to it, which must stay valid until
  // FindMatches returns.
  std::vector<std::uint8_t> leftOut;
  BlendChoice choice{blendCount, nullptr};
  if (chosenThread != NoThread) {
    const DMCColourData &chosenRecord = threads[static_cast<std::size_t>(chosenThread)];
    // Turns the whole list's index into a place among the owned threads. With threadIndex_ {2, 5,
    // 9}, thread 5 is found at place 1; thread 6 stops at 9, is not equal, and goes to the spare
    // place 3.
    const auto at = std::lower_bound(threadIndex_.begin(), threadIndex_.end(), chosenThread);
    if (at != threadIndex_.end() && *at == chosenThread) {
      chosen = static_cast<std::int32_t>(at - threadIndex_.begin());
    } else {
      withChosen_.back() = SearchedPart(chosenRecord);
      chosen = static_cast<std::int32_t>(threads_.size());
      searched = &withChosen_;
    }
    // The pairs hold indexes of the whole list, so chosenThread is passed and not the place in
    // chosen.
    leftOut = LeftOutFor(chosenRecord, chosenThread);
    choice.LeftOut = &leftOut;
  }

  result = FindMatches(*searched, blends_, colour, chosen, measure, choice);
  // The full search keeps the chosen thread when it is the only one; here it
  // is no alternative to itself.
  if (chosen != NoThread && result.Nearest == chosen) {
    result.Nearest = NoThread;
    result.NearestRms = 0;
    result.NearestDeltaE = 0;
  }
  // The index is translated only after the comparison with chosen, which is a place in the reduced
  // list. That comparison also ensures that Nearest is not the spare place, for which threadIndex_
  // has no entry.
  if (result.Nearest != NoThread)
    result.Nearest = threadIndex_[static_cast<std::size_t>(result.Nearest)];
  for (nearestcolour &entry : result.Ranking)
    entry.Index = blendIndex_[static_cast<std::size_t>(entry.Index)];
  return result;
}

// ---- OwnedSelection ----

void OwnedSelection::Reset(const DynamicArray<DMCColourData> &threads,
                           const DynamicArray<DMCColourData> &blends) {
  threads_ = &threads;
  blends_ = &blends;
  numbers_.clear();
  // One zero flag for each thread, so SetOwned with an empty set right after Reset finds nothing
  // to change.
  flags_.assign(threads.size(), 0);
  anyOwned_ = false;
  // The spread limit belongs to the old range's threads, so it has to be set again for the new
  // range.
  spreads_ = nullptr;
  spreadsId_ = 0;
  maxSpread_ = 0;
  pairs_.reset();
  search_.reset();
}

void OwnedSelection::SetOwned(std::set<std::string> numbers) {
  // A list read again unchanged keeps its tables.
  if (numbers == numbers_ && flags_.size() == (threads_ ? threads_->size() : 0)) return;
  numbers_ = std::move(numbers);
  flags_ = OwnedFlags(threads_ ? *threads_ : NoRecords, numbers_);
  anyOwned_ = std::find(flags_.begin(), flags_.end(), 1) != flags_.end();
  // The pairs stay, as they depend on the range's names and numbers and not on what is owned.
  search_.reset();
}

void OwnedSelection::SetSpread(const ThreadSpreads *spreads, double maxSpread) {
  // A null table and a limit of zero or less become one state, so going from one form of no limit
  // to the other keeps the tables.
  if (spreads == nullptr || maxSpread <= 0) {
    spreads = nullptr;
    maxSpread = 0;
  }
  const std::uint64_t id = spreads ? spreads->Id() : 0;
  if (id == spreadsId_ && maxSpread == maxSpread_) return;
  spreads_ = spreads;
  spreadsId_ = id;
  maxSpread_ = maxSpread;
  search_.reset();
}

// Keeps the order of the combinations. Without a limit, ownership alone decides.
DynamicArray<tweedcolour> OwnedSelection::Restrict(
    const DynamicArray<tweedcolour> &combinations) const {
  DynamicArray<tweedcolour> kept = OwnedCombinations(combinations, flags_);
  if (spreads_)
    std::erase_if(kept, [this](const tweedcolour &c) { return !spreads_->Within(c, maxSpread_); });
  return kept;
}

SearchResult OwnedSelection::Find(ColourValue colour, std::int32_t chosenThread,
                                  MatchMeasure measure, std::int32_t blendCount) {
  const DynamicArray<DMCColourData> &threads = threads_ ? *threads_ : NoRecords;
  if (!search_) {
    if (!anyOwned_) {
      // Default tables give the empty result, and the blend names are not read while nothing is
      // owned.
      search_.emplace();
    } else {
      const DynamicArray<DMCColourData> &blends = blends_ ? *blends_ : NoRecords;
      // Made once for a range; later changes of the owned threads or the limit reuse it.
      if (!pairs_) pairs_.emplace(threads, blends);
      search_.emplace(threads, blends, *pairs_, flags_, spreads_, maxSpread_);
    }
  }
  return search_->Find(threads, colour, chosenThread, measure, blendCount);
}

std::vector<ChartEntry> OwnedConversionChart(const DynamicArray<DMCColourData> &from,
                                             const DynamicArray<DMCColourData> &to,
                                             const std::vector<std::uint8_t> &toOwned,
                                             MatchMeasure measure) {
  // The same reduction as in OwnedTables. List order is kept, so the earlier of two equally near
  // owned threads is also the earlier in `to`.
  DynamicArray<DMCColourData> owned;
  std::vector<std::int32_t> index;
  for (std::size_t i = 0; i < to.size(); ++i) {
    if (!OwnedThread(static_cast<std::int32_t>(i), toOwned)) continue;
    owned.push_back(SearchedPart(to[i]));
    index.push_back(static_cast<std::int32_t>(i));
  }
  std::vector<ChartEntry> chart = ConversionChart(from, owned, measure);
  // Matches are places among the owned threads until translated here; an entry without a match is
  // left as it is.
  for (ChartEntry &entry : chart)
    if (entry.Match != NoThread) entry.Match = index[static_cast<std::size_t>(entry.Match)];
  return chart;
}

std::string OwnedNearestHeading(std::string_view listTitle) {
  return NearestHeading(listTitle) + " I Own";
}

}  // namespace huefinder
