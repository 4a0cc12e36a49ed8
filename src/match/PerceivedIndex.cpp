// The grid over the blends' L*a*b* values, and the search that walks it
// nearest box first. The bounds it skips by are in PerceivedBounds.h.
#include "match/PerceivedIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <queue>

#include "match/PerceivedBounds.h"

namespace huefinder {

using perceived::BoundOfBlend;
using perceived::BoundOfBox;
using perceived::BoxHues;
using perceived::BoxTerms;
using perceived::EmptyBox;
using perceived::Grow;
using perceived::LightnessTerm;
using perceived::Shave;
using perceived::SquaredBoundInBox;
using perceived::Target;
using perceived::TermsOf;

namespace {

// Cell sizes in L*, a* and b* units, and cells per group along each axis.
constexpr double CellL = 4.0;
constexpr double CellA = 6.0;
constexpr double CellB = 6.0;
constexpr std::int32_t GroupSpan = 3;
constexpr std::int32_t CellsPerGroup = GroupSpan * GroupSpan * GroupSpan;

std::int32_t CellsAlong(double extent, double size) {
  return static_cast<std::int32_t>(extent / size) + 1;
}

std::int32_t CellOf(double v, double size, std::int32_t cells) {
  return std::clamp(static_cast<std::int32_t>(v / size), 0, cells - 1);
}

// The best matches so far, as a heap with the worst on top.
class Kept {
 public:
  explicit Kept(std::size_t wanted) : wanted_(wanted) { heap_.reserve(wanted); }

  // The difference a blend must not exceed to be kept: unbounded while fewer
  // than wanted are kept.
  double Limit() const {
    return heap_.size() == wanted_ ? heap_.front().DeltaE : std::numeric_limits<double>::infinity();
  }

  // Keeps the match if it is among the best so far; the limit after it.
  double Offer(const PerceivedMatch &match) {
    if (heap_.size() < wanted_) {
      heap_.push_back(match);
      std::push_heap(heap_.begin(), heap_.end(), PerceivedBefore);
    } else if (PerceivedBefore(match, heap_.front())) {
      std::pop_heap(heap_.begin(), heap_.end(), PerceivedBefore);
      heap_.back() = match;
      std::push_heap(heap_.begin(), heap_.end(), PerceivedBefore);
    }
    return Limit();
  }

  // The matches kept, best first.
  std::vector<PerceivedMatch> Sorted() {
    std::sort_heap(heap_.begin(), heap_.end(), PerceivedBefore);
    return std::move(heap_);
  }

 private:
  std::size_t wanted_;
  std::vector<PerceivedMatch> heap_;
};

// A box to visit: a group (Id >= 0) or a cell (~Id), with its bound.
struct PendingBox {
  double Bound;
  std::int32_t Id;
  bool operator>(const PendingBox &other) const { return Bound > other.Bound; }
};

// Boxes to visit, smallest bound first.
using PendingBoxes = std::priority_queue<PendingBox, std::vector<PendingBox>, std::greater<>>;

PendingBoxes PendingBoxesWithRoom(std::size_t room) {
  std::vector<PendingBox> store;
  store.reserve(room);
  return PendingBoxes(std::greater<>(), std::move(store));
}

}  // namespace

// The least and largest a* and b*, and the largest L*, of the entries.
struct PerceivedIndex::Extent {
  double AMin = std::numeric_limits<double>::max();
  double BMin = std::numeric_limits<double>::max();
  double AMax = std::numeric_limits<double>::lowest();
  double BMax = std::numeric_limits<double>::lowest();
  double LMax = std::numeric_limits<double>::lowest();
};

// Cells along each axis from the extent's low end (from 0 along L*), grouped
// GroupSpan by GroupSpan by GroupSpan. A key orders cells by group first, so
// that a group's cells lie together.
struct PerceivedIndex::Grid {
  explicit Grid(const Extent &extent)
      : AMin(extent.AMin),
        BMin(extent.BMin),
        CellsL(CellsAlong(std::max(extent.LMax, 0.0), CellL)),
        CellsA(CellsAlong(extent.AMax - extent.AMin, CellA)),
        CellsB(CellsAlong(extent.BMax - extent.BMin, CellB)),
        GroupsA((CellsA + GroupSpan - 1) / GroupSpan),
        GroupsB((CellsB + GroupSpan - 1) / GroupSpan),
        Keys((CellsL + GroupSpan - 1) / GroupSpan * GroupsA * GroupsB * CellsPerGroup) {}

  std::int32_t KeyOf(const LabColour &lab) const {
    const std::int32_t cl = CellOf(std::max(lab.L, 0.0), CellL, CellsL);
    const std::int32_t ca = CellOf(lab.a - AMin, CellA, CellsA);
    const std::int32_t cb = CellOf(lab.b - BMin, CellB, CellsB);
    const std::int32_t group =
        ((cl / GroupSpan) * GroupsA + ca / GroupSpan) * GroupsB + cb / GroupSpan;
    const std::int32_t local =
        ((cl % GroupSpan) * GroupSpan + ca % GroupSpan) * GroupSpan + cb % GroupSpan;
    return group * CellsPerGroup + local;
  }

  double AMin, BMin;
  std::int32_t CellsL, CellsA, CellsB;
  std::int32_t GroupsA, GroupsB;
  std::int32_t Keys;  // every cell of every group, empty or not
};

PerceivedIndex::PerceivedIndex(const std::int32_t *red, const std::int32_t *green,
                               const std::int32_t *blue, std::int32_t count) {
  if (count <= 0) return;
  const Grid grid(ConvertColours(red, green, blue, static_cast<std::size_t>(count)));
  MakeBoxes(SortIntoSlots(grid));
}

PerceivedIndex::Extent PerceivedIndex::ConvertColours(const std::int32_t *red,
                                                      const std::int32_t *green,
                                                      const std::int32_t *blue, std::size_t n) {
  lab_.resize(n);
  // Locals rather than the struct's fields, so that they stay in registers.
  Extent e;
  double aMin = e.AMin, bMin = e.BMin, aMax = e.AMax, bMax = e.BMax, lMax = e.LMax;
  for (std::size_t i = 0; i < n; ++i) {
    const LabColour lab =
        SrgbToLab({ClampComponent(red[i]), ClampComponent(green[i]), ClampComponent(blue[i])});
    lab_[i] = lab;
    aMin = std::min(aMin, lab.a);
    aMax = std::max(aMax, lab.a);
    bMin = std::min(bMin, lab.b);
    bMax = std::max(bMax, lab.b);
    lMax = std::max(lMax, lab.L);
  }
  return {aMin, bMin, aMax, bMax, lMax};
}

std::vector<std::int32_t> PerceivedIndex::SortIntoSlots(const Grid &grid) {
  const std::size_t n = lab_.size();
  std::vector<std::int32_t> key(n);
  const Grid local = grid;  // a copy the loop can keep in registers
  for (std::size_t i = 0; i < n; ++i) key[i] = local.KeyOf(lab_[i]);

  // A counting sort, which keeps list order within a cell.
  std::vector<std::int32_t> start(static_cast<std::size_t>(grid.Keys) + 1, 0);
  for (std::size_t i = 0; i < n; ++i) ++start[static_cast<std::size_t>(key[i]) + 1];
  for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  slotLab_.resize(n);
  slotChroma_.resize(n);
  slotIndex_.resize(n);
  std::vector<std::int32_t> next(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    const auto slot = static_cast<std::size_t>(next[static_cast<std::size_t>(key[i])]++);
    slotLab_[slot] = lab_[i];
    slotChroma_[slot] = std::sqrt(lab_[i].a * lab_[i].a + lab_[i].b * lab_[i].b);
    slotIndex_[slot] = static_cast<std::int32_t>(i);
  }
  return start;
}

void PerceivedIndex::MakeBoxes(const std::vector<std::int32_t> &start) {
  // The boxes hold their members' own extremes, tighter than the grid lines.
  const auto keys = static_cast<std::int32_t>(start.size()) - 1;
  std::int32_t lastGroup = -1;
  for (std::int32_t k = 0; k < keys; ++k) {
    const std::int32_t begin = start[static_cast<std::size_t>(k)];
    const std::int32_t end = start[static_cast<std::size_t>(k) + 1];
    if (begin == end) continue;
    Cell cell{EmptyBox(), begin, end};
    for (std::int32_t s = begin; s < end; ++s)
      Grow(cell.Bounds, slotLab_[static_cast<std::size_t>(s)],
           slotChroma_[static_cast<std::size_t>(s)]);
    cell.Bounds.Hues =
        BoxHues(cell.Bounds.AMin, cell.Bounds.AMax, cell.Bounds.BMin, cell.Bounds.BMax);
    const std::int32_t group = k / CellsPerGroup;
    if (group != lastGroup) {
      groups_.push_back({EmptyBox(), static_cast<std::int32_t>(cells_.size()), 0});
      lastGroup = group;
    }
    Box &g = groups_.back().Bounds;
    Grow(g, {cell.Bounds.LMin, cell.Bounds.AMin, cell.Bounds.BMin}, cell.Bounds.ChromaMin);
    Grow(g, {cell.Bounds.LMax, cell.Bounds.AMax, cell.Bounds.BMax}, cell.Bounds.ChromaMax);
    cells_.push_back(cell);
    groups_.back().EndCell = static_cast<std::int32_t>(cells_.size());
  }
  for (Group &group : groups_)
    group.Bounds.Hues =
        BoxHues(group.Bounds.AMin, group.Bounds.AMax, group.Bounds.BMin, group.Bounds.BMax);
}

std::vector<PerceivedMatch> PerceivedIndex::Nearest(const LabColour &target, std::int32_t count,
                                                    const std::vector<std::uint8_t> *skipped,
                                                    PerceivedSearchCounts *counts) const {
  if (count <= 0 || lab_.empty()) return {};
  Kept best(static_cast<std::size_t>(count));
  double limit = best.Limit();
  const Target t(target);
  PerceivedSearchCounts done;

  PendingBoxes pending = PendingBoxesWithRoom(groups_.size() + 256);
  for (std::size_t g = 0; g < groups_.size(); ++g)
    pending.push({BoundOfBox(t, groups_[g].Bounds), static_cast<std::int32_t>(g)});

  while (!pending.empty()) {
    const PendingBox next = pending.top();
    pending.pop();
    if (next.Bound > limit) break;
    if (next.Id >= 0) {
      const Group &group = groups_[static_cast<std::size_t>(next.Id)];
      for (std::int32_t c = group.FirstCell; c < group.EndCell; ++c) {
        const double bound = BoundOfBox(t, cells_[static_cast<std::size_t>(c)].Bounds);
        if (bound <= limit) pending.push({bound, ~c});
      }
      continue;
    }
    // Each blend of the cell: its lightness term, then the cell's bound at
    // its own place, then its own bound, and only then its difference.
    const std::int32_t cellIndex = ~next.Id;
    const Cell &cell = cells_[static_cast<std::size_t>(cellIndex)];
    const BoxTerms terms = TermsOf(t, cell.Bounds);
    for (std::int32_t s = cell.Begin; s < cell.End; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      const std::int32_t index = slotIndex_[slot];
      if (skipped && (*skipped)[static_cast<std::size_t>(index)]) continue;
      const LabColour &lab = slotLab_[slot];
      ++done.Bounded;
      const double lTerm = LightnessTerm(target.L, lab.L);
      if (lTerm * Shave > limit) continue;
      if (SquaredBoundInBox(t, terms, lab, slotChroma_[slot], lTerm) > limit * limit) continue;
      if (BoundOfBlend(t, lab, slotChroma_[slot], terms.HueTerm) > limit) continue;
      ++done.Computed;
      limit = best.Offer({DeltaE2000(target, lab), index});
    }
  }
  if (counts) *counts = done;
  return best.Sorted();
}

}  // namespace huefinder
