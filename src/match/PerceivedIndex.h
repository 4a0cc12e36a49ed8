// The blends' L*a*b* values and a grid over them: finds the blends that look
// nearest to a colour (CIEDE2000) while computing the difference for only a
// small part of them. Exact: the result is the one a full scan gives.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/ColourDifference.h"

namespace huefinder {

// One blend and how different it looks from the target.
struct PerceivedMatch {
  double DeltaE = 0;
  std::int32_t Index = 0;  // in list order
};

// The order of a perceived ranking: smaller difference first, and equal
// differences in list order.
inline bool PerceivedBefore(const PerceivedMatch &x, const PerceivedMatch &y) {
  return x.DeltaE < y.DeltaE || (x.DeltaE == y.DeltaE && x.Index < y.Index);
}

// What one search did, for the benchmarks.
struct PerceivedSearchCounts {
  std::int64_t Bounded = 0;   // blends tested against a bound of their own
  std::int64_t Computed = 0;  // blends whose difference was computed
};

class PerceivedIndex {
 public:
  PerceivedIndex() = default;
  // Components in list order, one array each, all of the same length; each
  // is clamped to 0..255 before conversion.
  PerceivedIndex(const std::int32_t *red, const std::int32_t *green, const std::int32_t *blue,
                 std::int32_t count);

  std::int32_t Count() const { return static_cast<std::int32_t>(lab_.size()); }
  // L*a*b* of entry i, in list order.
  const LabColour &Lab(std::int32_t i) const { return lab_[static_cast<std::size_t>(i)]; }

  // The `count` entries nearest to the target in PerceivedBefore order,
  // leaving out those whose flag in `skipped` (list order, one an entry) is
  // set; fewer when not enough are left. No flags: nothing is left out.
  std::vector<PerceivedMatch> Nearest(const LabColour &target, std::int32_t count,
                                      const std::vector<std::uint8_t> *skipped = nullptr,
                                      PerceivedSearchCounts *counts = nullptr) const;

  // The arc of hue angles (radians) that a set of colours lies in, before
  // the formula's stretch of a*; Any when it is not known to be within a
  // half turn.
  struct HueArc {
    double Centre = 0;
    double HalfWidth = 0;
    bool Any = true;
  };
  // The boxes the search walks: extremes of their members, their least and
  // largest unprimed chroma and the hue arc of the a*-b* box.
  struct Box {
    double LMin, LMax, AMin, AMax, BMin, BMax;
    double ChromaMin, ChromaMax;
    HueArc Hues;
  };
  // The box of a set of colours.
  static Box BoxOf(const std::vector<LabColour> &colours);

  // The lower bounds the search skips by: no colour of the box, nor the one
  // colour of it, differs from the target by less.
  static double BoxBound(const LabColour &target, const Box &box);
  // The bound of a small box with its chroma and hue parts taken apart.
  static double BoxBoundBySides(const LabColour &target, const Box &box);
  static double BlendBound(const LabColour &target, const LabColour &colour, const Box &box);

 private:
  struct Cell {
    Box Bounds;
    std::int32_t Begin, End;  // slots
  };
  struct Group {
    Box Bounds;
    std::int32_t FirstCell, EndCell;
  };
  struct Extent;
  struct Grid;

  // The constructor's steps: the L*a*b* values in list order, then the slots
  // in cell order, then the cells' and groups' boxes.
  Extent ConvertColours(const std::int32_t *red, const std::int32_t *green,
                        const std::int32_t *blue, std::size_t n);
  // Where each cell key's slots start, and one entry more for the end.
  std::vector<std::int32_t> SortIntoSlots(const Grid &grid);
  void MakeBoxes(const std::vector<std::int32_t> &start);

  std::vector<LabColour> lab_;  // list order
  // Slots: the entries ordered by cell, cells ordered by group.
  std::vector<LabColour> slotLab_;
  std::vector<double> slotChroma_;
  std::vector<std::int32_t> slotIndex_;
  std::vector<Cell> cells_;
  std::vector<Group> groups_;
};

}  // namespace huefinder
