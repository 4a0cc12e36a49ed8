/*
 * Tries every allowed mix of three strands and keeps the best lines, one for each colour made. It
 * first gathers the usable thread indices and converts each thread once, then a triple loop feeds
 * the mixes to take, which holds an ordered map of at most count lines. A second map leads from a
 * colour to its line's key, and the two must change together.
 */
#include "reference/MixScan.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>

namespace huefinder::reference {

std::vector<MixLine> ScanMixes(const DynamicArray<DMCColourData> &threads,
                               const std::vector<std::uint8_t> *allowed, double maxSpread,
                               std::int32_t chosenThread, const rgbcolour &target,
                               MatchMeasure measure, std::int32_t count) {
  std::vector<std::int32_t> used;
  for (std::size_t i = 0; i < threads.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if ((allowed == nullptr || (*allowed)[i] != 0) && index != chosenThread) used.push_back(index);
  }
  std::vector<LinearColour> linear;
  std::vector<LabColour> lab;
  // Covers all threads, not just the used ones, so both lists can be indexed by a thread's place
  // in threads.
  for (const DMCColourData &t : threads) {
    linear.push_back(LinearOf(t));
    lab.push_back(RecordLab(t));
  }
  const auto within = [&](std::int32_t i, std::int32_t j) {
    if (maxSpread <= 0 || i == j) return true;
    // The smaller index goes first, so a pair is measured with its arguments in one order
    // whichever way it is asked for.
    const auto [p, q] = std::minmax(i, j);
    return DeltaE2000(lab[static_cast<std::size_t>(p)], lab[static_cast<std::size_t>(q)]) <=
           maxSpread;
  };
  const LabColour aim = SrgbToLab(target);
  const bool perceived = measure == MatchMeasure::PerceivedDifference;

  // A line is known by its error and first mix; met in ThreadMix order, a
  // colour's first mix is the first met, so a line once pushed out by better
  // ones never comes back.
  using Key = std::pair<double, ThreadMix>;
  std::map<Key, MixLine> kept;
  std::unordered_map<ColourValue, Key> keyOf;
  const auto take = [&](const ThreadMix &mix) {
    const rgbcolour colour = MixColour(mix, linear.data());
    const ColourValue value = MakeColour(colour.Red, colour.Green, colour.Blue);
    if (const auto known = keyOf.find(value); known != keyOf.end()) {
      kept[known->second].Mixes.push_back(mix);
      return;
    }
    const double error = perceived ? DeltaE2000(aim, SrgbToLab(colour))
                                   : SquaredDistance(target, colour.Red, colour.Green, colour.Blue);
    const Key key{error, mix};
    // A full map takes only a line that beats its last one. There must be a last one to compare
    // with, so count has to be at least 1.
    if (kept.size() == static_cast<std::size_t>(count) && !(key < std::prev(kept.end())->first))
      return;
    MixLine &line = kept[key];
    line.Colour = colour;
    line.Mixes.push_back(mix);
    keyOf.emplace(value, key);
    if (kept.size() > static_cast<std::size_t>(count)) {
      const auto last = std::prev(kept.end());
      const rgbcolour &gone = last->second.Colour;
      // The pushed-out colour leaves both maps; if it stayed in keyOf, its next mix would make
      // kept grow a new line with no colour or error.
      keyOf.erase(MakeColour(gone.Red, gone.Green, gone.Blue));
      kept.erase(last);
    }
  };

  const std::size_t n = used.size();
  for (std::size_t x = 0; x < n; ++x) {
    for (std::size_t y = x; y < n; ++y) {
      for (std::size_t z = y; z < n; ++z) {
        // With x <= y <= z, equal ends mean all three are the same: used threads 0 and 1 leave
        // 0,0,1 and 0,1,1.
        if (x == z) continue;  // one thread alone is no mix
        const std::int32_t p = used[x], q = used[y], r = used[z];
        if (!within(p, q) || !within(p, r) || !within(q, r)) continue;
        take(ThreadMix{{p, q, r}});
      }
    }
  }

  std::vector<MixLine> lines;
  for (auto &[key, line] : kept) {
    line.Error = SquaredDistance(target, line.Colour.Red, line.Colour.Green, line.Colour.Blue);
    line.DeltaE = DeltaE2000(aim, SrgbToLab(line.Colour));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace huefinder::reference
