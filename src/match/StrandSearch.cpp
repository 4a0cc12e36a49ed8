// The three-strand search: the index, the boxes of linear light a mix must
// fall in, and the lines kept.
#include "match/StrandSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "data/Srgb.h"
#include "match/PerceivedBounds.h"

namespace huefinder {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Cells along each axis: pair sums lie in [0, 2], a thread's light in [0, 1].
constexpr std::int32_t PairCells = 40;
constexpr std::int32_t ThreadCells = 12;

// Slack added to every box of sums: the stored points are floats, the
// edges doubles. Far above either's rounding; a mix let in by it is only
// rounded and measured like any other.
constexpr double Slack = 1e-6;

using Grid = StrandIndex::Grid;

// Sorts the points into cells; the points come as X, Y, Z, A, B by point.
void Fill(Grid &grid) {
  const std::size_t n = grid.X.size();
  const auto cells = static_cast<std::size_t>(grid.Cells);
  std::vector<std::int32_t> key(n);
  for (std::size_t i = 0; i < n; ++i)
    key[i] = static_cast<std::int32_t>(
        (static_cast<std::size_t>(grid.CellOf(grid.X[i])) * cells +
         static_cast<std::size_t>(grid.CellOf(grid.Y[i]))) *
            cells +
        static_cast<std::size_t>(grid.CellOf(grid.Z[i])));
  grid.Start.assign(cells * cells * cells + 1, 0);
  for (std::size_t i = 0; i < n; ++i) ++grid.Start[static_cast<std::size_t>(key[i]) + 1];
  for (std::size_t k = 1; k < grid.Start.size(); ++k) grid.Start[k] += grid.Start[k - 1];
  std::vector<std::int32_t> next(grid.Start.begin(), grid.Start.end() - 1);
  Grid sorted;
  sorted.X.resize(n);
  sorted.Y.resize(n);
  sorted.Z.resize(n);
  sorted.A.resize(n);
  sorted.B.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto slot = static_cast<std::size_t>(next[static_cast<std::size_t>(key[i])]++);
    sorted.X[slot] = grid.X[i];
    sorted.Y[slot] = grid.Y[i];
    sorted.Z[slot] = grid.Z[i];
    sorted.A[slot] = grid.A[i];
    sorted.B[slot] = grid.B[i];
  }
  grid.X = std::move(sorted.X);
  grid.Y = std::move(sorted.Y);
  grid.Z = std::move(sorted.Z);
  grid.A = std::move(sorted.A);
  grid.B = std::move(sorted.B);
}

// Calls use(slot) for every point of the grid inside the box lo..hi.
template <typename Use>
void ForEachInBox(const Grid &grid, const double (&lo)[3], const double (&hi)[3],
                  std::int64_t &tested, Use &&use) {
  std::int32_t from[3], to[3];
  for (std::size_t k = 0; k < 3; ++k) {
    if (hi[k] < 0 || lo[k] > grid.Span || lo[k] > hi[k]) return;
    from[k] = grid.CellOf(lo[k]);
    to[k] = grid.CellOf(hi[k]);
  }
  const std::int32_t cells = grid.Cells;
  for (std::int32_t x = from[0]; x <= to[0]; ++x) {
    for (std::int32_t y = from[1]; y <= to[1]; ++y) {
      const std::int32_t row = (x * cells + y) * cells;
      const std::int32_t begin = grid.Start[static_cast<std::size_t>(row + from[2])];
      const std::int32_t end = grid.Start[static_cast<std::size_t>(row + to[2]) + 1];
      tested += end - begin;
      for (std::int32_t s = begin; s < end; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const double px = grid.X[slot], py = grid.Y[slot], pz = grid.Z[slot];
        if (px < lo[0] || px > hi[0] || py < lo[1] || py > hi[1] || pz < lo[2] || pz > hi[2])
          continue;
        use(slot);
      }
    }
  }
}

// A box of 8-bit colours, each component from Lo to Hi.
struct ColourBox {
  std::int32_t Lo[3] = {0, 0, 0};
  std::int32_t Hi[3] = {255, 255, 255};
  bool Empty = false;
};

// The colours that may lie within a CIEDE2000 limit of the target: the
// blocks of 4 by 4 by 4 colours whose L*a*b* box the perceived bounds do not
// rule out, found by halving the cube of colours down to blocks of a size
// that grows with the limit, and the box round them.
class PerceivedRegion {
 public:
  double Limit() const { return limit_; }
  const ColourBox &Box() const { return box_; }

  // Every colour, as long as no limit is known.
  void MakeAll() {
    all_ = true;
    limit_ = Infinity;
    box_ = ColourBox();
  }

  void Make(const perceived::Target &target, double limit) {
    all_ = false;
    limit_ = limit;
    bits_.assign(BlocksPerSide * BlocksPerSide * BlocksPerSide / 64, 0);
    box_ = ColourBox();
    for (std::size_t k = 0; k < 3; ++k) {
      box_.Lo[k] = 255;
      box_.Hi[k] = 0;
    }
    box_.Empty = true;
    const std::int32_t leaf = limit <= 5 ? 4 : (limit <= 12 ? 8 : (limit <= 30 ? 16 : 32));
    struct Node {
      std::int32_t R, G, B, Side;
    };
    std::vector<Node> pending{{0, 0, 0, 256}};
    while (!pending.empty()) {
      const Node node = pending.back();
      pending.pop_back();
      const std::int32_t last = node.Side - 1;
      const LabRange lab =
          SrgbBoxLab({node.R, node.G, node.B}, {node.R + last, node.G + last, node.B + last});
      if (perceived::BoundOfBox(target, BoxOf(lab)) > limit) continue;
      if (node.Side > leaf) {
        const std::int32_t half = node.Side / 2;
        for (std::int32_t k = 0; k < 8; ++k)
          pending.push_back({node.R + (k & 1 ? half : 0), node.G + (k & 2 ? half : 0),
                             node.B + (k & 4 ? half : 0), half});
        continue;
      }
      Mark(node.R, node.G, node.B, node.Side);
    }
  }

  bool Holds(const rgbcolour &c) const {
    if (all_) return true;
    const auto bit = static_cast<std::size_t>(
        ((c.Red >> 2) * BlocksPerSide + (c.Green >> 2)) * BlocksPerSide + (c.Blue >> 2));
    return (bits_[bit / 64] >> (bit % 64) & 1u) != 0;
  }

 private:
  static constexpr std::int32_t BlocksPerSide = 64;

  static PerceivedIndex::Box BoxOf(const LabRange &lab) {
    PerceivedIndex::Box box{};
    box.LMin = lab.Min.L;
    box.LMax = lab.Max.L;
    box.AMin = lab.Min.a;
    box.AMax = lab.Max.a;
    box.BMin = lab.Min.b;
    box.BMax = lab.Max.b;
    // The least chroma is the rectangle's nearest point to the origin, the
    // largest its farthest corner.
    const double da = perceived::Distance(0.0, box.AMin, box.AMax);
    const double db = perceived::Distance(0.0, box.BMin, box.BMax);
    box.ChromaMin = std::sqrt(da * da + db * db);
    const double fa = std::max(std::fabs(box.AMin), std::fabs(box.AMax));
    const double fb = std::max(std::fabs(box.BMin), std::fabs(box.BMax));
    box.ChromaMax = std::sqrt(fa * fa + fb * fb);
    box.Hues = perceived::BoxHues(box.AMin, box.AMax, box.BMin, box.BMax);
    return box;
  }

  void Mark(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t side) {
    const std::int32_t blocks = side / 4;
    for (std::int32_t x = r / 4; x < r / 4 + blocks; ++x)
      for (std::int32_t y = g / 4; y < g / 4 + blocks; ++y)
        for (std::int32_t z = b / 4; z < b / 4 + blocks; ++z) {
          const auto bit = static_cast<std::size_t>((x * BlocksPerSide + y) * BlocksPerSide + z);
          bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    const std::int32_t at[3] = {r, g, b};
    for (std::size_t k = 0; k < 3; ++k) {
      box_.Lo[k] = std::min(box_.Lo[k], at[k]);
      box_.Hi[k] = std::max(box_.Hi[k], at[k] + side - 1);
    }
    box_.Empty = false;
  }

  bool all_ = true;
  double limit_ = Infinity;
  ColourBox box_;
  std::vector<std::uint64_t> bits_;
};

// A mix whose colour lies within the limit when it was met.
struct Candidate {
  double Error;  // by the measure
  ColourValue Colour;
  ThreadMix Mix;  // local indexes
};

// The errors of the `wanted` best colours met so far, each colour once: the
// largest of them is the limit that a mix must not exceed to count.
class BestColours {
 public:
  explicit BestColours(std::size_t wanted) : wanted_(wanted) { heap_.reserve(wanted); }

  double Limit() const { return heap_.size() < wanted_ ? Infinity : heap_.front().first; }

  // A colour within the limit.
  void Offer(double error, ColourValue colour) {
    if (colours_.count(colour) != 0) return;
    if (heap_.size() == wanted_) {
      // An equal error would leave the limit as it is.
      if (!(error < heap_.front().first)) return;
      std::pop_heap(heap_.begin(), heap_.end());
      colours_.erase(heap_.back().second);
      heap_.pop_back();
    }
    heap_.emplace_back(error, colour);
    std::push_heap(heap_.begin(), heap_.end());
    colours_.insert(colour);
  }

 private:
  std::size_t wanted_;
  std::vector<std::pair<double, ColourValue>> heap_;  // the worst on top
  std::unordered_set<ColourValue> colours_;
};

}  // namespace

std::int32_t StrandIndex::Grid::CellOf(double v) const {
  if (!(v > 0)) return 0;
  const double at = std::sqrt(v / Span) * Cells;
  return at >= Cells ? Cells - 1 : static_cast<std::int32_t>(at);
}

StrandIndex::StrandIndex(const DynamicArray<DMCColourData> &threads,
                         const std::vector<std::uint8_t> *allowed, const ThreadSpreads *spreads,
                         double maxSpread) {
  for (std::size_t i = 0; i < threads.size(); ++i) {
    if (allowed && (i >= allowed->size() || (*allowed)[i] == 0)) continue;
    thread_.push_back(static_cast<std::int32_t>(i));
    linear_.push_back(LinearOf(threads[i]));
  }
  const std::size_t n = thread_.size();
  const bool limited = spreads != nullptr && maxSpread > 0;
  if (limited) {
    near_.assign((n * n + 63) / 64, 0);
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b)
        if (a != b && spreads->Within(thread_[a], thread_[b], maxSpread)) {
          const std::size_t bit = a * n + b;
          near_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
  }
  const auto nearTo = [&](std::size_t a, std::size_t b) {
    const std::size_t bit = a * n + b;
    return !limited || (near_[bit / 64] >> (bit % 64) & 1u) != 0;
  };

  threads_.Cells = ThreadCells;
  threads_.Span = 1.0;
  for (std::size_t a = 0; a < n; ++a) {
    threads_.X.push_back(static_cast<float>(linear_[a][0]));
    threads_.Y.push_back(static_cast<float>(linear_[a][1]));
    threads_.Z.push_back(static_cast<float>(linear_[a][2]));
    threads_.A.push_back(static_cast<std::int32_t>(a));
    threads_.B.push_back(-1);
  }
  Fill(threads_);

  pairs_.Cells = PairCells;
  pairs_.Span = 2.0;
  for (std::size_t b = 1; b < n; ++b) {
    for (std::size_t a = 0; a < b; ++a) {
      if (!nearTo(a, b)) continue;
      pairs_.X.push_back(static_cast<float>(linear_[a][0] + linear_[b][0]));
      pairs_.Y.push_back(static_cast<float>(linear_[a][1] + linear_[b][1]));
      pairs_.Z.push_back(static_cast<float>(linear_[a][2] + linear_[b][2]));
      pairs_.A.push_back(static_cast<std::int32_t>(a));
      pairs_.B.push_back(static_cast<std::int32_t>(b));
    }
  }
  Fill(pairs_);
}

// One search: the limit as it falls, the region of colours within it, the
// mixes met within it.
class StrandSearch {
 public:
  StrandSearch(const StrandIndex &index, const rgbcolour &target, std::int32_t chosen,
               MatchMeasure measure, std::int32_t count)
      : ix_(index),
        target_(target),
        targetLab_(SrgbToLab(target)),
        perceivedTarget_(targetLab_),
        perceived_(measure == MatchMeasure::PerceivedDifference),
        chosen_(chosen),
        best_(static_cast<std::size_t>(count)) {
    region_.MakeAll();
  }

  // The 2 + 1 mixes with local thread a doubled.
  void Doubled(std::int32_t a) {
    double lo[3], hi[3];
    if (!SumBox(ix_.linear_[static_cast<std::size_t>(a)], 2.0, lo, hi)) return;
    ++counts_.Queries;
    ForEachInBox(ix_.threads_, lo, hi, counts_.Tested, [&](std::size_t slot) {
      const std::int32_t b = ix_.threads_.A[slot];
      if (b == a || b == chosen_ || !Near(a, b)) return;
      Offer(a < b ? ThreadMix{{a, a, b}} : ThreadMix{{b, a, a}});
    });
  }

  // The 1 + 1 + 1 mixes whose last thread in list order is local thread c.
  void Third(std::int32_t c) {
    double lo[3], hi[3];
    if (!SumBox(ix_.linear_[static_cast<std::size_t>(c)], 1.0, lo, hi)) return;
    ++counts_.Queries;
    ForEachInBox(ix_.pairs_, lo, hi, counts_.Tested, [&](std::size_t slot) {
      const std::int32_t b = ix_.pairs_.B[slot];
      if (b >= c) return;
      const std::int32_t a = ix_.pairs_.A[slot];
      if (a == chosen_ || b == chosen_ || !Near(a, c) || !Near(b, c)) return;
      Offer(ThreadMix{{a, b, c}});
    });
  }

  // The lines, best first.
  std::vector<MixLine> Lines(std::int32_t count, MixSearchCounts *counts) {
    const double last = best_.Limit();
    std::erase_if(found_, [last](const Candidate &f) { return f.Error > last; });
    std::sort(found_.begin(), found_.end(), [](const Candidate &x, const Candidate &y) {
      if (x.Error != y.Error) return x.Error < y.Error;
      if (x.Colour != y.Colour) return x.Colour < y.Colour;
      return x.Mix < y.Mix;
    });
    std::vector<MixLine> lines;
    std::vector<double> errors;
    for (std::size_t k = 0; k < found_.size(); ++k) {
      if (k == 0 || found_[k].Colour != found_[k - 1].Colour) {
        lines.emplace_back().Colour = SplitColour(found_[k].Colour);
        errors.push_back(found_[k].Error);
      }
      ThreadMix mix = found_[k].Mix;
      for (std::int32_t &t : mix.Thread) t = ix_.thread_[static_cast<std::size_t>(t)];
      lines.back().Mixes.push_back(mix);
    }
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
      if (errors[x] != errors[y]) return errors[x] < errors[y];
      return lines[x].Mixes.front() < lines[y].Mixes.front();
    });
    std::vector<MixLine> ranked;
    for (std::size_t k = 0; k < order.size() && ranked.size() < static_cast<std::size_t>(count);
         ++k) {
      MixLine &line = lines[order[k]];
      line.Error = SquaredDistance(target_, line.Colour.Red, line.Colour.Green, line.Colour.Blue);
      line.DeltaE = perceived_ ? errors[order[k]] : DeltaE2000(targetLab_, SrgbToLab(line.Colour));
      ranked.push_back(std::move(line));
    }
    if (counts) *counts = counts_;
    return ranked;
  }

 private:
  bool Near(std::int32_t a, std::int32_t b) const {
    if (ix_.near_.empty()) return true;
    const std::size_t bit =
        static_cast<std::size_t>(a) * ix_.linear_.size() + static_cast<std::size_t>(b);
    return (ix_.near_[bit / 64] >> (bit % 64) & 1u) != 0;
  }

  // The colours a mix may round to and still count.
  ColourBox Allowed() {
    const double limit = best_.Limit();
    if (limit == Infinity) return ColourBox();
    if (perceived_) {
      // Made again once the limit has fallen well below the one it was made for.
      if (region_.Limit() == Infinity || limit < 0.6 * region_.Limit())
        region_.Make(perceivedTarget_, limit);
      return region_.Box();
    }
    auto r = static_cast<std::int32_t>(std::sqrt(limit));
    while (static_cast<double>(r + 1) * (r + 1) <= limit) ++r;
    while (r > 0 && static_cast<double>(r) * r > limit) --r;
    ColourBox box;
    const std::int32_t t[3] = {target_.Red, target_.Green, target_.Blue};
    for (std::size_t k = 0; k < 3; ++k) {
      box.Lo[k] = std::max(0, t[k] - r);
      box.Hi[k] = std::min(255, t[k] + r);
    }
    return box;
  }

  // The box the rest of a mix's sum must lie in when `weight` strands of
  // light `fixed` are in it already: three times the allowed means, less
  // those strands. False when no colour is allowed.
  bool SumBox(const LinearColour &fixed, double weight, double (&lo)[3], double (&hi)[3]) {
    const ColourBox box = Allowed();
    if (box.Empty) return false;
    for (std::size_t k = 0; k < 3; ++k) {
      lo[k] = 3.0 * LinearStepEdge(box.Lo[k]) - weight * fixed[k] - Slack;
      hi[k] = 3.0 * LinearStepEdge(box.Hi[k] + 1) - weight * fixed[k] + Slack;
    }
    return true;
  }

  void Offer(const ThreadMix &mix) {
    ++counts_.Rounded;
    const rgbcolour colour = MixColour(mix, ix_.linear_.data());
    const double limit = best_.Limit();
    double error = 0;
    if (perceived_) {
      if (!region_.Holds(colour)) return;
      ++counts_.Measured;
      error = DeltaE2000(targetLab_, SrgbToLab(colour));
    } else {
      error = SquaredDistance(target_, colour.Red, colour.Green, colour.Blue);
    }
    if (error > limit) return;
    const ColourValue value = MakeColour(colour.Red, colour.Green, colour.Blue);
    found_.push_back({error, value, mix});
    best_.Offer(error, value);
    // Mixes met while the limit was looser go from time to time.
    if (found_.size() >= pruneAt_) {
      const double now = best_.Limit();
      std::erase_if(found_, [now](const Candidate &f) { return f.Error > now; });
      pruneAt_ = std::max<std::size_t>(4096, 2 * found_.size());
    }
  }

  const StrandIndex &ix_;
  rgbcolour target_;
  LabColour targetLab_;
  perceived::Target perceivedTarget_;
  bool perceived_;
  std::int32_t chosen_;  // local index, -1 for none
  BestColours best_;
  PerceivedRegion region_;
  std::vector<Candidate> found_;
  std::size_t pruneAt_ = 4096;
  MixSearchCounts counts_;
};

std::vector<MixLine> StrandIndex::Find(const rgbcolour &target, std::int32_t chosenThread,
                                       MatchMeasure measure, std::int32_t count,
                                       MixSearchCounts *counts) const {
  if (count <= 0 || thread_.size() < 2) {
    if (counts) *counts = {};
    return {};
  }
  std::int32_t chosen = -1;
  const auto at = std::lower_bound(thread_.begin(), thread_.end(), chosenThread);
  if (at != thread_.end() && *at == chosenThread)
    chosen = static_cast<std::int32_t>(at - thread_.begin());
  const rgbcolour clamped{ClampComponent(target.Red), ClampComponent(target.Green),
                          ClampComponent(target.Blue)};
  StrandSearch search(*this, clamped, chosen, measure, count);

  // Threads nearest the target in linear light first: their mixes set a
  // tight limit soonest, and every box after is smaller for it.
  const LinearColour aim{SrgbToLinear(clamped.Red), SrgbToLinear(clamped.Green),
                         SrgbToLinear(clamped.Blue)};
  std::vector<std::pair<double, std::int32_t>> order;
  order.reserve(thread_.size());
  for (std::size_t a = 0; a < thread_.size(); ++a) {
    double d = 0;
    for (std::size_t k = 0; k < 3; ++k) d += (linear_[a][k] - aim[k]) * (linear_[a][k] - aim[k]);
    order.emplace_back(d, static_cast<std::int32_t>(a));
  }
  std::sort(order.begin(), order.end());
  for (const auto &[d, a] : order)
    if (a != chosen) search.Doubled(a);
  for (const auto &[d, c] : order)
    if (c != chosen) search.Third(c);
  return search.Lines(count, counts);
}

}  // namespace huefinder
