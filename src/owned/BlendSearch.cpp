/*
 * Answers a colour search by one of four routes, chosen by the strand count, by whether an owned
 * selection is given and by the spread limit. Find tries three strands first, then the owned
 * selection, then plain FindMatches, and last the tables built for a limit. Spreads, tables and
 * the index are made at first need and kept with the settings they were made for, so a later
 * search with the same settings reuses them. Reset supplies the lists and drops whatever was built
 * from the previous ones.
 */
#include "owned/BlendSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace huefinder {

namespace {

// Used in place of the lists until the first Reset. Being objects of the same type as the real
// ones, they let a conditional bind a reference without copying a list.
const DynamicArray<DMCColourData> NoRecords;
const BlendTable NoBlends;

// A line of mixes as a record of the list would be.
DMCColourData MixRecord(const MixLine &line, const DynamicArray<DMCColourData> &threads) {
  DMCColourData record;
  // The number comes from the first mix alone, the name from all of them. The line must hold at
  // least one mix, as front() of an empty vector is undefined.
  record.Number = MixNumber(line.Mixes.front(), threads);
  record.Name = MixName(line.Mixes, threads);
  record.Red = line.Colour.Red;
  record.Green = line.Colour.Green;
  record.Blue = line.Colour.Blue;
  record.Colour = MakeColour(record.Red, record.Green, record.Blue);
  // All three channels have to be 128 or less: 128, 128, 128 is dark, 129, 0, 0 is not.
  record.Dark = record.Red <= 128 && record.Green <= 128 && record.Blue <= 128;
  return record;
}

}  // namespace

BlendSearch::BlendSearch() = default;
BlendSearch::~BlendSearch() = default;

void BlendSearch::Reset(const DynamicArray<DMCColourData> &threads,
                        const DynamicArray<DMCColourData> &blends, const BlendTable &table) {
  threads_ = &threads;
  blends_ = &blends;
  table_ = &table;
  // limitedFor_ and indexSpread_ may keep their old values: Find and IndexFor test for an empty
  // optional before they compare them.
  spreads_.reset();
  pairs_.reset();
  limited_.reset();
  index_.reset();
  indexOwned_.clear();
}

void BlendSearch::SetSettings(BlendSettings settings) {
  if (settings.Strands != ThreeStrands) settings.Strands = TwoStrands;
  // Not a number, or below 0, is no limit.
  if (!(settings.MaxSpread > 0)) settings.MaxSpread = 0;
  // Nothing is rebuilt here; the next search compares this limit with the one its tables were made
  // for. A NaN kept here would differ even from itself and force a rebuild at each search.
  settings_ = settings;
}

const ThreadSpreads &BlendSearch::Spreads() {
  if (!spreads_) spreads_ = std::make_unique<ThreadSpreads>(threads_ ? *threads_ : NoRecords);
  return *spreads_;
}

const ThreadSpreads *BlendSearch::Limit() { return settings_.Limited() ? &Spreads() : nullptr; }

SearchResult BlendSearch::Find(ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                               OwnedSelection *owned, std::int32_t count) {
  const DynamicArray<DMCColourData> &threads = threads_ ? *threads_ : NoRecords;
  const BlendTable &table = table_ ? *table_ : NoBlends;
  if (settings_.Strands == ThreeStrands)
    return FindThreeStrands(colour, chosenThread, measure, owned, count);
  if (owned) {
    // Set before each search, since the selection may still hold an earlier limit.
    owned->SetSpread(Limit(), settings_.MaxSpread);
    return owned->Find(colour, chosenThread, measure, count);
  }
  if (!settings_.Limited())
    return FindMatches(threads, table, colour, chosenThread, measure, BlendChoice{count, nullptr});

  // Every thread counts as owned; only the limit leaves blends out.
  if (!limited_ || limitedFor_ != settings_.MaxSpread) {
    const DynamicArray<DMCColourData> &blends = blends_ ? *blends_ : NoRecords;
    // The pairs depend on the lists alone, so they outlast a change of limit: going from 5 to 8
    // rebuilds limited_ but reuses pairs_.
    if (!pairs_) pairs_.emplace(threads, blends);
    const std::vector<std::uint8_t> every(threads.size(), 1);
    limited_.emplace(threads, blends, *pairs_, every, &Spreads(), settings_.MaxSpread);
    limitedFor_ = settings_.MaxSpread;
  }
  SearchResult ranked = limited_->Find(threads, colour, chosenThread, measure, count);
  // The nearest thread is the full search's: the chosen thread stays the
  // nearest when it is the only one.
  SearchResult result =
      FindMatches(threads, table, colour, chosenThread, measure, BlendChoice{0, nullptr});
  result.Ranking = std::move(ranked.Ranking);
  return result;
}

const StrandIndex &BlendSearch::IndexFor(const OwnedSelection *owned) {
  static const std::vector<std::uint8_t> every;
  const std::vector<std::uint8_t> &flags = owned ? owned->Flags() : every;
  // The flags are compared by content, so a selection changed in place still rebuilds the index.
  // The chosen thread is no part of the key, because StrandIndex::Find takes it with each call.
  // The reference returned holds until the next rebuild or Reset.
  if (!index_ || indexOwned_ != flags || indexSpread_ != settings_.MaxSpread) {
    index_.emplace(threads_ ? *threads_ : NoRecords, owned ? &flags : nullptr, Limit(),
                   settings_.MaxSpread);
    indexOwned_ = flags;
    indexSpread_ = settings_.MaxSpread;
  }
  return *index_;
}

SearchResult BlendSearch::FindThreeStrands(ColourValue colour, std::int32_t chosenThread,
                                           MatchMeasure measure, OwnedSelection *owned,
                                           std::int32_t count) {
  const DynamicArray<DMCColourData> &threads = threads_ ? *threads_ : NoRecords;
  SearchResult result = owned ? owned->Find(colour, chosenThread, measure, 0)
                              : FindMatches(threads, table_ ? *table_ : NoBlends, colour,
                                            chosenThread, measure, BlendChoice{0, nullptr});
  result.Strands = ThreeStrands;
  count = std::clamp(count, std::int32_t{0}, MaxRankedBlends);
  // Leaves before IndexFor, so a search for the nearest thread alone builds no index; a negative
  // count, clamped to 0, ends here too.
  if (count == 0) return result;
  const std::vector<MixLine> lines =
      IndexFor(owned).Find(result.Target, chosenThread, measure, count);
  result.Ranking.reserve(lines.size());
  result.Mixes.reserve(lines.size());
  result.MixCombinations.reserve(lines.size());
  for (const MixLine &line : lines) {
    // The second field is the line's place in Mixes, read before the push below: 0 for the first
    // line, 1 for the second. Ranking, Mixes and MixCombinations have to grow in step.
    result.Ranking.push_back(
        {line.Error, static_cast<std::int32_t>(result.Mixes.size()), line.DeltaE});
    result.Mixes.push_back(MixRecord(line, threads));
    DynamicArray<tweedcolour> &combinations = result.MixCombinations.emplace_back();
    for (const ThreadMix &mix : line.Mixes) combinations.push_back(MixCombination(mix, threads));
  }
  return result;
}

DynamicArray<tweedcolour> BlendSearch::Allowed(const DynamicArray<tweedcolour> &combinations,
                                               const OwnedSelection *owned) const {
  if (owned) return owned->Restrict(combinations);
  // A const method cannot work the spreads out, so until something has called Spreads() the
  // combinations come back unfiltered.
  if (!settings_.Limited() || !spreads_) return combinations;
  DynamicArray<tweedcolour> kept;
  for (const tweedcolour &c : combinations)
    if (spreads_->Within(c, settings_.MaxSpread)) kept.push_back(c);
  return kept;
}

}  // namespace huefinder
