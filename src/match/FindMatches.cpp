// The search by either measure.
#include "match/FindMatches.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace huefinder {

namespace {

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

// Ranking entry for blend j, ranked by perceived difference.
nearestcolour PerceivedEntry(const rgbcolour &target, std::int32_t red, std::int32_t green,
                             std::int32_t blue, std::int32_t j, bool excluded, double deltaE) {
  return {excluded ? ExcludedError : SquaredDistance(target, red, green, blue), j, deltaE};
}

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
      e[j] = MakeRankKey(dr * dr + dg * dg + db * db, j);
    }
  } else {
    for (std::int32_t j = 0; j < count; ++j)
      e[j] = MakeRankKey(SquaredDistance(t, red[j], green[j], blue[j]), j);
  }

  if (chosenThread != NoThread)
    for (std::int32_t j :
         blends.NumbersContaining(threads[static_cast<std::size_t>(chosenThread)].Number))
      e[j] = MakeRankKey(ExcludedError, j);

  SortRankKeysPrefix(e, 0, count - 1, MaxRankedBlends);
  const std::int32_t kept = std::min(count, MaxRankedBlends);
  result.Ranking.reserve(static_cast<std::size_t>(kept));
  const LabColour target = SrgbToLab(result.Target);
  for (std::int32_t k = 0; k < kept; ++k) {
    nearestcolour entry = RankKeyEntry(e[k]);
    entry.DeltaE =
        DeltaE2000(target, ComponentsLab(red[entry.Index], green[entry.Index], blue[entry.Index]));
    result.Ranking.push_back(entry);
  }
  return result;
}

}  // namespace huefinder
