/*
 * Ranks blends against a target colour by scoring them all and sorting the full list. Both
 * searches first settle the chosen thread, then take the target and the nearest-thread part of the
 * result from FindMatches run on an empty table, and fill in Ranking themselves. One orders by
 * squared RGB distance and adds DeltaE to the entries it keeps; the other orders by DeltaE and
 * adds the squared distance after the cut. Both cut the list to MaxRankedBlends only once it is
 * sorted.
 */
#include "reference/LiteralSearch.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace huefinder::reference {

namespace {

// The thread the search takes as chosen: none for an index outside threads.
std::int32_t ChosenOf(const DynamicArray<DMCColourData> &threads, std::int32_t chosenThread) {
  // With three threads, 2 stays 2, while 3 and -1 both become NoThread.
  const bool valid = chosenThread >= 0 && static_cast<std::size_t>(chosenThread) < threads.size();
  return valid ? chosenThread : NoThread;
}

// The nearest thread is not what these references check: the search with no
// blends gives it, as the conversion chart does.
SearchResult NearestThreadOnly(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                               std::int32_t chosenThread, MatchMeasure measure) {
  static const BlendTable noBlends;
  return FindMatches(threads, noBlends, colour, chosenThread, measure);
}

// The number whose blends thread mode excludes; empty in component mode.
std::string_view ChosenNumber(const DynamicArray<DMCColourData> &threads,
                              std::int32_t chosenThread) {
  // The index is not range-checked here, so it must have been through ChosenOf. The view copies no
  // text and holds only while `threads` is unchanged.
  return chosenThread == NoThread ? std::string_view()
                                  : threads[static_cast<std::size_t>(chosenThread)].Number;
}

// A substring test: a chosen "31" also excludes a blend whose Number holds "310". The empty check
// is needed because find() locates an empty string in any text, which would exclude every blend.
bool Excluded(const DMCColourData &blend, std::string_view chosenNumber) {
  return !chosenNumber.empty() &&
         std::string_view(blend.Number).find(chosenNumber) != std::string_view::npos;
}

}  // namespace

SearchResult FindMatchesLiteral(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends, ColourValue colour,
                                std::int32_t chosenThread) {
  chosenThread = ChosenOf(threads, chosenThread);
  SearchResult result = NearestThreadOnly(threads, colour, chosenThread, MatchMeasure::RgbDistance);
  const std::string_view chosenNumber = ChosenNumber(threads, chosenThread);
  DynamicArray<nearestcolour> &ranking = result.Ranking;
  ranking.resize(blends.size());
  for (std::size_t j = 0; j < blends.size(); ++j) {
    const DMCColourData &b = blends[j];
    ranking[j].Error = SquaredDistance(result.Target, b.Red, b.Green, b.Blue);
    ranking[j].Index = static_cast<std::int32_t>(j);
    if (Excluded(b, chosenNumber)) ranking[j].Error = ExcludedError;
  }
  // The sort takes an inclusive last index, which would be -1 for an empty list.
  if (ranking.empty()) return result;
  SortBlendRanking(ranking, 0, static_cast<std::int32_t>(ranking.size()) - 1);
  if (ranking.size() > static_cast<std::size_t>(MaxRankedBlends)) ranking.resize(MaxRankedBlends);
  const LabColour target = SrgbToLab(result.Target);
  // DeltaE plays no part in this order, so only the kept entries pay for it. Sorting moved them,
  // so Index leads back to the blend.
  for (nearestcolour &entry : ranking)
    entry.DeltaE = DeltaE2000(target, RecordLab(blends[static_cast<std::size_t>(entry.Index)]));
  return result;
}

SearchResult FindMatchesPerceivedLiteral(const DynamicArray<DMCColourData> &threads,
                                         const DynamicArray<DMCColourData> &blends,
                                         ColourValue colour, std::int32_t chosenThread) {
  chosenThread = ChosenOf(threads, chosenThread);
  SearchResult result =
      NearestThreadOnly(threads, colour, chosenThread, MatchMeasure::PerceivedDifference);
  const LabColour target = SrgbToLab(result.Target);
  const std::string_view chosenNumber = ChosenNumber(threads, chosenThread);
  // The flag stands apart from the match because an excluded blend keeps its real DeltaE here.
  struct Scored {
    bool Excluded;
    PerceivedMatch Match;
  };
  std::vector<Scored> all;
  all.reserve(blends.size());
  for (std::size_t j = 0; j < blends.size(); ++j) {
    const DMCColourData &b = blends[j];
    all.push_back({Excluded(b, chosenNumber),
                   {DeltaE2000(target, RecordLab(b)), static_cast<std::int32_t>(j)}});
  }
  std::sort(all.begin(), all.end(), [](const Scored &x, const Scored &y) {
    // True exactly when y is the excluded one: x at 9.0 still precedes an excluded y at 1.0.
    if (x.Excluded != y.Excluded) return y.Excluded;
    // Excluded blends keep list order among themselves.
    if (x.Excluded) return x.Match.Index < y.Match.Index;
    return PerceivedBefore(x.Match, y.Match);
  });
  if (all.size() > static_cast<std::size_t>(MaxRankedBlends)) all.resize(MaxRankedBlends);
  for (const Scored &s : all) {
    const DMCColourData &b = blends[static_cast<std::size_t>(s.Match.Index)];
    const std::int32_t error =
        s.Excluded ? ExcludedError : SquaredDistance(result.Target, b.Red, b.Green, b.Blue);
    // Appending relies on the search without blends having left Ranking empty.
    result.Ranking.push_back({error, s.Match.Index, s.Match.DeltaE});
  }
  return result;
}

}  // namespace huefinder::reference
