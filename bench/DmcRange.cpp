/*
 * Reads the thread and blend lists, draws search colours and looks up thread 310, then hands
 * callers one shared constant result.
 */
#include "DmcRange.h"

#include <algorithm>
#include <random>
#include <string>

#include "data/ListFiles.h"

namespace huefinder::bench {

namespace {

DmcRange Read() {
  DmcRange r;
  const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
  ListFileContents threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads);
  ListFileContents blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends);
  // Either list failing leaves both empty and Loaded false.
  if (threads.Status != ListFileStatus::Loaded || blends.Status != ListFileStatus::Loaded) return r;
  r.Threads = std::move(threads.Records);
  r.Blends = std::move(blends.Records);
  std::mt19937 rng(2020);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  for (int i = 0; i < 64; ++i) r.Colours.push_back(MakeColour(byte(rng), byte(rng), byte(rng)));
  const auto found = std::find_if(r.Threads.begin(), r.Threads.end(),
                                  [](const DMCColourData &t) { return t.Number == "310"; });
  // Here the lists and colours are already filled, so callers must test Loaded, not emptiness.
  if (found == r.Threads.end()) return r;
  r.Chosen = static_cast<std::int32_t>(found - r.Threads.begin());
  // Components outside a byte are pulled to its ends: 300 becomes 255, -5 becomes 0.
  r.ChosenColour = MakeColour(std::clamp(found->Red, 0, 255), std::clamp(found->Green, 0, 255),
                              std::clamp(found->Blue, 0, 255));
  r.Loaded = true;
  return r;
}

}  // namespace

const DmcRange &Dmc() {
  // Initialised once, even under concurrent first calls; a failed read is kept, not retried.
  static const DmcRange range = Read();
  return range;
}

}  // namespace huefinder::bench
