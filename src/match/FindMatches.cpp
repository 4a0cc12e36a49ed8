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
  // Until a first thread is taken, NoThread marks nearestDistance as meaningless, so the first one
  // enters whatever its distance, even with ExcludedError. That is how a lone chosen thread comes
  // to be returned.
  std::int32_t nearest = NoThread;
  std::int32_t nearestDistance = 0;
  const auto count = static_cast<std::int32_t>(threads.size());
  for (std::int32_t i = 0; i < count; ++i) {
    const DMCColourData &t = threads[static_cast<std::size_t>(i)];
    const std::int32_t d =
        i == chosenThread ? ExcludedError : SquaredDistance(target, t.Red, t.Green, t.Blue);
    // The strict comparison keeps the earlier thread on a tie. Distances are capped, so two
    // threads both beyond the cap tie as well.
    if (nearest == NoThread || d < nearestDistance) {
      nearest = i;
      nearestDistance = d;
    }
  }
  return nearest;
}

// FindMatches applies this once on entry and turns a failing index into NoThread. The helpers rely
// on that and index Threads with chosenThread unchecked.
bool ValidThread(const DynamicArray<DMCColourData> &threads, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < threads.size();
}

// Fills what does not depend on the blends. With no threads, Nearest stays NoThread and both
// distances stay 0.
SearchResult StartResult(const DynamicArray<DMCColourData> &threads, ColourValue colour,
                         std::int32_t chosenThread) {
  SearchResult result;
  result.Colour = colour;
  result.Target = SplitColour(colour);
  result.Nearest = NearestThread(threads, result.Target, chosenThread);
  if (result.Nearest != NoThread) {
    const DMCColourData &nearest = threads[static_cast<std::size_t>(result.Nearest)];
    // Measured afresh from the thread's components, so a lone chosen thread shows its real
    // distance and not ExcludedError.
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
      // Skips the full formula when lightness alone rules a thread out. With target L 50, thread L
      // 60 and a best of 2.0, the scale at mean 55 is about 1.056, so the term is about 9.47 and
      // the thread is passed over. The bound is shaved slightly so that rounding cannot drop a
      // thread that would win.
      if (std::fabs(lTerm) * (1.0 - 1e-9) > nearestDeltaE) continue;
    }
    const double deltaE = DeltaE2000(target, lab);
    if (result.Nearest == NoThread || deltaE < nearestDeltaE) {
      result.Nearest = i;
      nearestDeltaE = deltaE;
    }
  }
  // Nearest is still unset here only when the loop met no thread but the chosen one, which then
  // has to serve.
  if (result.Nearest == NoThread && chosenThread != NoThread) {
    result.Nearest = chosenThread;
    nearestDeltaE = DeltaE2000(target, RecordLab(threads[static_cast<std::size_t>(chosenThread)]));
  }
  if (result.Nearest != NoThread) {
    // The RMS error uses the components as stored, while the perceived difference uses them
    // clamped to 0..255.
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

// A negative Count becomes 0, which makes both searches return before any ranking, and a larger
// one is cut to MaxRankedBlends.
std::int32_t Wanted(const BlendChoice &choice) {
  return std::clamp(choice.Count, std::int32_t{0}, MaxRankedBlends);
}

// LeftOut is indexed unchecked, so it must hold a flag for every blend of the table.
bool IsLeftOut(const BlendChoice &choice, std::int32_t j) {
  return choice.LeftOut != nullptr && (*choice.LeftOut)[static_cast<std::size_t>(j)] != 0;
}

// The index supplies the best blends that are neither excluded nor left out, already in order;
// excluded ones are appended only if places remain. chosenThread must be a valid index or
// NoThread.
SearchResult FindMatchesPerceived(const DynamicArray<DMCColourData> &threads,
                                  const BlendTable &blends, ColourValue colour,
                                  std::int32_t chosenThread, const BlendChoice &choice) {
  const LabColour target = SrgbToLab(SplitColour(colour));
  SearchResult result = StartPerceivedResult(threads, colour, chosenThread, target);
  const std::int32_t count = blends.Count();
  const std::int32_t wanted = Wanted(choice);
  if (count == 0 || wanted == 0) return result;

  // Skipped by the index: the excluded blends, which may follow the others,
  // and those left out, which may not.
  std::vector<std::uint8_t> skipped;
  // A copy, because the excluded blends are flagged in it too and the caller's flags must stay as
  // they are.
  if (choice.LeftOut) skipped = *choice.LeftOut;
  DynamicArray<std::int32_t> excluded;
  if (chosenThread != NoThread) {
    // Blends are looked up by the thread's Number, not by its position in the list.
    excluded = blends.NumbersContaining(threads[static_cast<std::size_t>(chosenThread)].Number);
    if (!excluded.empty()) {
      // Without LeftOut the vector is still empty here and needs one zero flag per blend before
      // the writes below.
      skipped.resize(static_cast<std::size_t>(count), 0);
      for (std::int32_t j : excluded) skipped[static_cast<std::size_t>(j)] = 1;
    }
  }
  const PerceivedIndex &index = blends.Perceived();
  const std::vector<PerceivedMatch> matches =
      index.Nearest(target, wanted, skipped.empty() ? nullptr : &skipped);

  const std::int32_t *red = blends.Red().data();
  const std::int32_t *green = blends.Green().data();
  const std::int32_t *blue = blends.Blue().data();
  // Excluded blends count as available and left-out ones do not. With 10 blends, 3 left out and 8
  // wanted, 7 are kept; if 2 of those 7 are excluded, the index gives 5 and the loop below adds
  // the other 2.
  std::int32_t available = count;
  if (choice.LeftOut)
    available -=
        static_cast<std::int32_t>(std::count_if(choice.LeftOut->begin(), choice.LeftOut->end(),
                                                [](std::uint8_t flag) { return flag != 0; }));
  const std::size_t kept = static_cast<std::size_t>(std::min(available, wanted));
  result.Ranking.reserve(kept);
  for (const PerceivedMatch &m : matches)
    result.Ranking.push_back(PerceivedEntry(result.Target, red[m.Index], green[m.Index],
                                            blue[m.Index], m.Index, false, m.DeltaE));
  // Too few others: the excluded blends follow, in list order.
  for (std::size_t k = 0; result.Ranking.size() < kept && k < excluded.size(); ++k) {
    const std::int32_t j = excluded[k];
    // A blend can be both excluded and left out, and being left out prevails.
    if (IsLeftOut(choice, j)) continue;
    // The index was told to skip this blend and returned no difference for it, so it is computed
    // here.
    result.Ranking.push_back(PerceivedEntry(result.Target, red[j], green[j], blue[j], j, true,
                                            DeltaE2000(target, index.Lab(j))));
  }
  return result;
}

}  // namespace

SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread, MatchMeasure measure) {
  return FindMatches(threads, blends, colour, chosenThread, measure, BlendChoice{});
}

// By RGB distance, each blend gets one sort key holding its error and its list index. The keys of
// excluded and left-out blends are then overwritten, just the front of the array is sorted, and
// the surviving keys are unpacked into ranking entries.
SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread, MatchMeasure measure,
                         const BlendChoice &choice) {
  // Must precede both searches, since each uses chosenThread as an index whenever it is not
  // NoThread.
  if (!ValidThread(threads, chosenThread)) chosenThread = NoThread;
  if (measure == MatchMeasure::PerceivedDifference)
    return FindMatchesPerceived(threads, blends, colour, chosenThread, choice);
  SearchResult result = StartResult(threads, colour, chosenThread);

  const std::int32_t count = blends.Count();
  const std::int32_t wanted = Wanted(choice);
  if (count == 0 || wanted == 0) return result;
  // Every key is written below; no need to clear them first.
  const auto keys = std::make_unique_for_overwrite<RankKey[]>(static_cast<std::size_t>(count));
  RankKey *e = keys.get();
  const std::int32_t *red = blends.Red().data();
  const std::int32_t *green = blends.Green().data();
  const std::int32_t *blue = blends.Blue().data();
  const rgbcolour &t = result.Target;

  // Both branches give equal errors for byte components, as 3 * 255^2 = 195075 lies far below the
  // cap. Components outside that range could overflow the plain products, so they go through
  // SquaredDistance.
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

  // Has to follow the loops above, which would otherwise overwrite these keys with true distances.
  if (chosenThread != NoThread)
    for (std::int32_t j :
         blends.NumbersContaining(threads[static_cast<std::size_t>(chosenThread)].Number))
      e[j] = MakeRankKey(ExcludedError, j);

  // Blends left out stay in their places and sort as excluded ones, so that
  // ties among the others fall as in the full ranking; enough more places
  // are sorted that dropping them leaves `wanted`.
  std::int32_t sorted = wanted;
  // With 10 wanted and 3 left out, 13 places are sorted: even if all 3 land among them, 10 others
  // remain.
  if (choice.LeftOut) {
    for (std::int32_t j = 0; j < count; ++j) {
      if (!IsLeftOut(choice, j)) continue;
      e[j] = MakeRankKey(ExcludedError, j);
      ++sorted;
    }
  }
  // There are no more than `count` keys, however many places were asked for.
  sorted = std::min(count, sorted);

  // The bounds are inclusive, hence count - 1. The loop below reads no key past the first
  // `sorted`.
  SortRankKeysPrefix(e, 0, count - 1, sorted);
  result.Ranking.reserve(static_cast<std::size_t>(std::min(count, wanted)));
  const LabColour target = SrgbToLab(result.Target);
  for (std::int32_t k = 0; k < sorted && result.Ranking.size() < static_cast<std::size_t>(wanted);
       ++k) {
    nearestcolour entry = RankKeyEntry(e[k]);
    // Left-out and excluded blends carry the same error by now, so the flag itself has to be
    // checked to tell them apart.
    if (IsLeftOut(choice, entry.Index)) continue;
    // Computed for the kept entries alone, once the order is settled; it is reported with the
    // entry and does not affect its rank.
    entry.DeltaE =
        DeltaE2000(target, ComponentsLab(red[entry.Index], green[entry.Index], blue[entry.Index]));
    result.Ranking.push_back(entry);
  }
  return result;
}

}  // namespace huefinder
