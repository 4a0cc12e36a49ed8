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
constexpr std::int32_t PairCells = 24;
constexpr std::int32_t ThreadCells = 12;

// The threads nearest the target whose mixes give a limit to start from.
constexpr std::size_t SeedThreads = 24;

// S for any mean hue (item (6) of the perceived bounds): sin 60 degrees, and
// a hair more.
constexpr double AnyHueTerm = 0.8660254037844387 * (1 + 1e-12);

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
    key[i] = static_cast<std::int32_t>((static_cast<std::size_t>(grid.CellOf(grid.X[i])) * cells +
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

// Components from Lo to Hi, inclusive; empty when Lo > Hi.
struct Span {
  std::int32_t Lo = 0;
  std::int32_t Hi = 255;
  bool Empty() const { return Lo > Hi; }
};

Span Meet(const Span &x, const Span &y) { return {std::max(x.Lo, y.Lo), std::min(x.Hi, y.Hi)}; }

// The largest whole number whose square is at most v (v >= 0).
std::int32_t RootBelow(double v) {
  auto r = static_cast<std::int32_t>(std::sqrt(v));
  while (static_cast<double>(r + 1) * (r + 1) <= v) ++r;
  while (r > 0 && static_cast<double>(r) * r > v) --r;
  return r;
}

// How far a component lies from a span of them.
std::int32_t Away(std::int32_t v, const Span &s) {
  return v < s.Lo ? s.Lo - v : (v > s.Hi ? v - s.Hi : 0);
}

// The colours that may lie within a CIEDE2000 limit of the target: the
// blocks of 4 by 4 by 4 colours whose L*a*b* box the perceived bounds do not
// rule out, found by halving the cube of colours down to blocks of a size
// that grows with the limit, each with its bound, so that a limit fallen
// since rules out more; and, for the search's channel-by-channel walk, the
// greens and blues of each slab of reds and the blues of each row.
class PerceivedRegion {
 public:
  double Limit() const { return limit_; }
  bool Any() const { return all_ || !reds_.Empty(); }

  // Every colour, as long as no limit is known.
  void MakeAll() {
    all_ = true;
    limit_ = Infinity;
  }

  void Make(const perceived::Target &target, double limit) {
    all_ = false;
    limit_ = limit;
    bound_.assign(Side * Side * Side, std::numeric_limits<float>::infinity());
    slabs_.assign(Blocks, Slab{});
    rows_.assign(Side * Side, Span{1, 0});
    reds_ = Span{1, 0};
    const std::int32_t leaf = limit <= 20 ? 4 : (limit <= 40 ? 8 : 16);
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
      const PerceivedIndex::Box box = BoxOf(lab);
      const perceived::BoxTerms terms = perceived::TermsOf(target, box);
      double bound = perceived::BoundOfBox(target, box, terms);
      if (bound > limit) continue;
      // Taking the parts apart pays where the cross term can be large.
      if (terms.K > 0.3) {
        bound = std::max(bound, perceived::BoundOfBoxBySides(target, box, terms));
        if (bound > limit) continue;
      }
      if (node.Side > leaf) {
        const std::int32_t half = node.Side / 2;
        for (std::int32_t k = 0; k < 8; ++k)
          pending.push_back({node.R + (k & 1 ? half : 0), node.G + (k & 2 ? half : 0),
                             node.B + (k & 4 ? half : 0), half});
        continue;
      }
      Mark(node.R / 4, node.G / 4, node.B / 4, node.Side / 4, bound);
    }
    // runs_[k][r, g]: the blues of rows g .. g + 2^k - 1 of slab r.
    runs_.resize(RunLevels);
    runs_[0] = rows_;
    for (std::size_t k = 1; k < RunLevels; ++k) {
      const std::int32_t half = 1 << (k - 1);
      std::vector<Span> &runs = runs_[k];
      runs.assign(Side * Side, Span{1, 0});
      for (std::int32_t r = 0; r < Blocks; ++r)
        for (std::int32_t g = 0; g + 2 * half <= Blocks; ++g) {
          const std::size_t at = Row(r, g);
          runs[at] = Join(runs_[k - 1][at], runs_[k - 1][at + static_cast<std::size_t>(half)]);
        }
    }
  }

  // False when no colour of c's block lies within the limit, which may have
  // fallen since the region was made.
  bool Holds(const rgbcolour &c, double limit) const {
    if (all_) return true;
    const auto block = Block(c.Red >> 2, c.Green >> 2, c.Blue >> 2);
    return bound_[block] <= limit;
  }

  // The reds of the region.
  Span Reds() const { return all_ ? Span() : Scaled(reds_); }
  // Its greens among some reds.
  Span Greens(const Span &reds) const {
    if (all_) return Span();
    Span greens{1, 0};
    for (std::int32_t r = reds.Lo / 4; r <= reds.Hi / 4; ++r)
      greens = Join(greens, slabs_[static_cast<std::size_t>(r)].Greens);
    return Scaled(greens);
  }
  // Its blues among some reds and greens.
  Span Blues(const Span &reds, const Span &greens) const {
    if (all_) return Span();
    Span blues{1, 0};
    const std::int32_t r0 = reds.Lo / 4, r1 = reds.Hi / 4;
    const std::int32_t g0 = greens.Lo / 4, g1 = greens.Hi / 4;
    // The rows of a slab joined two runs at a time, from the table of runs
    // whose lengths are powers of two.
    std::int32_t level = 0;
    while ((2 << level) <= g1 - g0 + 1) ++level;
    const std::int32_t from = g0, to = g1 + 1 - (1 << level);
    for (std::int32_t r = r0; r <= r1; ++r) {
      const std::vector<Span> &runs = runs_[static_cast<std::size_t>(level)];
      blues = Join(blues, runs[Row(r, from)]);
      blues = Join(blues, runs[Row(r, to)]);
    }
    return Scaled(blues);
  }

 private:
  static constexpr std::int32_t Blocks = 64;  // along each side, of 4 colours each
  static constexpr std::size_t Side = Blocks;
  static std::size_t Row(std::int32_t r, std::int32_t g) {
    return static_cast<std::size_t>(r) * Side + static_cast<std::size_t>(g);
  }
  static std::size_t Block(std::int32_t r, std::int32_t g, std::int32_t b) {
    return Row(r, g) * Side + static_cast<std::size_t>(b);
  }
  struct Slab {
    Span Greens{1, 0};
    Span Blues{1, 0};
  };

  static Span Join(const Span &x, const Span &y) {
    if (x.Empty()) return y;
    if (y.Empty()) return x;
    return {std::min(x.Lo, y.Lo), std::max(x.Hi, y.Hi)};
  }
  // Blocks to the colours they hold.
  static Span Scaled(const Span &blocks) {
    return blocks.Empty() ? blocks : Span{blocks.Lo * 4, blocks.Hi * 4 + 3};
  }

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
    box.Hues = perceived::BoxHuesClose(box.AMin, box.AMax, box.BMin, box.BMax);
    return box;
  }

  // A cube of blocks, side `side`, from block (r, g, b), that no colour
  // nearer than `bound` lies in.
  void Mark(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t side, double bound) {
    // Kept as a float, rounded down.
    const float low = std::nextafter(static_cast<float>(bound), 0.0f);
    const Span blues{b, b + side - 1};
    for (std::int32_t x = r; x < r + side; ++x) {
      Slab &slab = slabs_[static_cast<std::size_t>(x)];
      slab.Greens = Join(slab.Greens, {g, g + side - 1});
      slab.Blues = Join(slab.Blues, blues);
      for (std::int32_t y = g; y < g + side; ++y) {
        Span &row = rows_[Row(x, y)];
        row = Join(row, blues);
        for (std::int32_t z = b; z < b + side; ++z) bound_[Block(x, y, z)] = low;
      }
    }
    reds_ = Join(reds_, {r, r + side - 1});
  }

  bool all_ = true;
  double limit_ = Infinity;
  std::vector<float> bound_;                   // by block: no colour of it lies nearer
  std::vector<Slab> slabs_;                    // by block of reds
  std::vector<Span> rows_;                     // blues, by block of reds and of greens
  static constexpr std::size_t RunLevels = 7;  // runs of 1 .. 64 rows
  std::vector<std::vector<Span>> runs_;
  Span reds_{1, 0};  // in blocks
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

  double Limit() const {
    return std::min(bound_, heap_.size() < wanted_ ? Infinity : heap_.front().first);
  }

  // The limit can be no larger than this: `wanted` colours are known within it.
  void Bound(double bound) { bound_ = std::min(bound_, bound); }

  // A colour within the limit.
  void Offer(double error, ColourValue colour) {
    if (colours_.contains(colour)) return;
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
  double bound_ = Infinity;
  std::vector<std::pair<double, ColourValue>> heap_;  // the worst on top
  std::unordered_set<ColourValue> colours_;
};

}  // namespace

double StrandIndex::Grid::Edge(std::int32_t cell) const {
  const double at = static_cast<double>(cell) / Cells;
  return Extent * at * at;
}

std::int32_t StrandIndex::Grid::CellOf(double v) const {
  if (!(v > 0)) return 0;
  const double at = std::sqrt(v / Extent) * Cells;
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
  threads_.Extent = 1.0;
  for (std::size_t a = 0; a < n; ++a) {
    threads_.X.push_back(static_cast<float>(linear_[a][0]));
    threads_.Y.push_back(static_cast<float>(linear_[a][1]));
    threads_.Z.push_back(static_cast<float>(linear_[a][2]));
    threads_.A.push_back(static_cast<std::int32_t>(a));
    threads_.B.push_back(-1);
  }
  Fill(threads_);

  pairs_.Cells = PairCells;
  pairs_.Extent = 2.0;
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

  // Every mix of a few threads, to start from a limit that `count` colours
  // are known to lie within. The mixes are met again by the walk.
  void Seed(const std::vector<std::int32_t> &threads, std::size_t count) {
    std::vector<std::pair<double, ColourValue>> seen;
    const std::size_t n = threads.size();
    for (std::size_t x = 0; x < n; ++x)
      for (std::size_t y = x; y < n; ++y)
        for (std::size_t z = y; z < n; ++z) {
          std::int32_t t[3] = {threads[x], threads[y], threads[z]};
          std::sort(t, t + 3);
          if (t[0] == t[2] || !Near(t[0], t[1]) || !Near(t[0], t[2]) || !Near(t[1], t[2])) continue;
          const rgbcolour colour = MixColour(ThreadMix{{t[0], t[1], t[2]}}, ix_.linear_.data());
          seen.emplace_back(ErrorOf(colour), MakeColour(colour.Red, colour.Green, colour.Blue));
        }
    std::sort(seen.begin(), seen.end());
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < seen.size(); ++k) {
      if (k > 0 && seen[k].second == seen[k - 1].second) continue;
      if (++distinct == count) {
        best_.Bound(seen[k].first);
        return;
      }
    }
  }

  // The 2 + 1 mixes with local thread a doubled.
  void Doubled(std::int32_t a) {
    Walk(ix_.threads_, ix_.linear_[static_cast<std::size_t>(a)], 2.0, [&](std::size_t slot) {
      const std::int32_t b = ix_.threads_.A[slot];
      if (b == a || b == chosen_ || !Near(a, b)) return;
      Offer(a < b ? ThreadMix{{a, a, b}} : ThreadMix{{b, a, a}});
    });
  }

  // The 1 + 1 + 1 mixes whose last thread in list order is local thread c.
  void Third(std::int32_t c) {
    Walk(ix_.pairs_, ix_.linear_[static_cast<std::size_t>(c)], 1.0, [&](std::size_t slot) {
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

  // The colours a mix may round to and still count, channel by channel: the
  // reds; the greens among some reds; the blues among some reds and greens.
  // By RGB distance, what is left of the limit by the nearest red (and
  // green) of a span; by perceived difference, the region for the limit.
  Span Reds() {
    const double limit = best_.Limit();
    if (limit == Infinity) return Span();
    if (perceived_) {
      // Made again once the limit has fallen well below the one it was made for.
      if (region_.Limit() == Infinity || limit < 0.8 * region_.Limit())
        region_.Make(perceivedTarget_, limit);
      return region_.Reds();
    }
    return Around(target_.Red, RootBelow(limit));
  }

  Span Greens(const Span &reds) const {
    const double limit = best_.Limit();
    if (limit == Infinity) return Span();
    if (perceived_) return region_.Greens(reds);
    const double left = limit - Square(Away(target_.Red, reds));
    return left < 0 ? Span{1, 0} : Around(target_.Green, RootBelow(left));
  }

  Span Blues(const Span &reds, const Span &greens) const {
    const double limit = best_.Limit();
    if (limit == Infinity) return Span();
    if (perceived_) return region_.Blues(reds, greens);
    const double left =
        limit - Square(Away(target_.Red, reds)) - Square(Away(target_.Green, greens));
    return left < 0 ? Span{1, 0} : Around(target_.Blue, RootBelow(left));
  }

  static double Square(std::int32_t v) { return static_cast<double>(v) * v; }
  static Span Around(std::int32_t v, std::int32_t r) {
    return {std::max(0, v - r), std::min(255, v + r)};
  }

  // The sums of linear light, of the strands not yet in the mix, that give
  // means rounding into a span of components, when `weight` strands of
  // light `fixed` are in it already.
  static void SumsFor(const Span &span, double fixed, double weight, double &lo, double &hi) {
    lo = 3.0 * LinearStepEdge(span.Lo) - weight * fixed - Slack;
    hi = 3.0 * LinearStepEdge(span.Hi + 1) - weight * fixed + Slack;
  }

  // The components the means of a cell's sums round to.
  static Span CellSpan(const Grid &grid, std::int32_t cell, double fixed, double weight) {
    const double lo = (grid.Edge(cell) - Slack + weight * fixed) / 3.0;
    const double hi = (grid.Edge(cell + 1) + Slack + weight * fixed) / 3.0;
    return {EncodeLinear(lo), EncodeLinear(hi)};
  }

  // The same for the cells along one axis of one query, each worked out once:
  // the walk comes back to the same cells of greens for every cell of reds.
  class CellSpans {
   public:
    CellSpans(const Grid &grid, double fixed, double weight)
        : grid_(grid), fixed_(fixed), weight_(weight), spans_(grid.Cells, Span{1, 0}) {}
    const Span &Of(std::int32_t cell) {
      Span &span = spans_[static_cast<std::size_t>(cell)];
      if (span.Empty()) span = CellSpan(grid_, cell, fixed_, weight_);
      return span;
    }

   private:
    const Grid &grid_;
    double fixed_, weight_;
    std::vector<Span> spans_;  // empty until worked out: a cell's span never is
  };

  // Calls use(slot) for every point of the grid whose sum, with `weight`
  // strands of light `fixed`, may round to a colour that counts: the cells
  // of reds that count, in them the cells of greens that count with those
  // reds, in them the run of cells of blues that count with both.
  // The limits of a sum along each axis, with `weight` strands of light
  // `fixed` in the mix already.
  struct SumBox {
    double Lo[3];
    double Hi[3];
  };

  template <typename Use>
  void Walk(const Grid &grid, const LinearColour &fixed, double weight, Use &&use) {
    const Span reds = Reds();
    if (reds.Empty()) return;
    ++counts_.Queries;
    SumBox box{};
    SumsFor(reds, fixed[0], weight, box.Lo[0], box.Hi[0]);
    if (box.Hi[0] < 0 || box.Lo[0] > grid.Extent) return;
    const std::int32_t cells = grid.Cells;
    CellSpans greenSpans(grid, fixed[1], weight);
    for (std::int32_t x = grid.CellOf(box.Lo[0]), xEnd = grid.CellOf(box.Hi[0]); x <= xEnd; ++x) {
      // Most cells of the grid hold no sums at all.
      const auto slab = static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells);
      if (grid.Start[static_cast<std::size_t>(x) * slab] ==
          grid.Start[static_cast<std::size_t>(x + 1) * slab])
        continue;
      const Span cellReds = Meet(reds, CellSpan(grid, x, fixed[0], weight));
      if (cellReds.Empty()) continue;
      const Span greens = Greens(cellReds);
      if (greens.Empty()) continue;
      SumsFor(cellReds, fixed[0], weight, box.Lo[0], box.Hi[0]);
      SumsFor(greens, fixed[1], weight, box.Lo[1], box.Hi[1]);
      if (box.Hi[1] < 0 || box.Lo[1] > grid.Extent) continue;
      for (std::int32_t y = grid.CellOf(box.Lo[1]), yEnd = grid.CellOf(box.Hi[1]); y <= yEnd; ++y)
        WalkRow(grid, x, y, cellReds, Meet(greens, greenSpans.Of(y)), fixed, weight, box, use);
    }
  }

  // The run of cells of blues in the row of cells (x, y) that count.
  template <typename Use>
  void WalkRow(const Grid &grid, std::int32_t x, std::int32_t y, const Span &reds,
               const Span &greens, const LinearColour &fixed, double weight, SumBox box,
               Use &&use) {
    const std::int32_t cells = grid.Cells;
    const std::int32_t row = (x * cells + y) * cells;
    const auto start = [&grid](std::int32_t cell) {
      return grid.Start[static_cast<std::size_t>(cell)];
    };
    if (start(row) == start(row + cells) || greens.Empty()) return;
    const Span blues = Blues(reds, greens);
    if (blues.Empty()) return;
    SumsFor(greens, fixed[1], weight, box.Lo[1], box.Hi[1]);
    SumsFor(blues, fixed[2], weight, box.Lo[2], box.Hi[2]);
    if (box.Hi[2] < 0 || box.Lo[2] > grid.Extent) return;
    const std::int32_t begin = start(row + grid.CellOf(box.Lo[2]));
    const std::int32_t end = start(row + grid.CellOf(box.Hi[2]) + 1);
    counts_.Tested += end - begin;
    for (std::int32_t s = begin; s < end; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      const double px = grid.X[slot], py = grid.Y[slot], pz = grid.Z[slot];
      if (px < box.Lo[0] || px > box.Hi[0] || py < box.Lo[1] || py > box.Hi[1] || pz < box.Lo[2] ||
          pz > box.Hi[2])
        continue;
      use(slot);
    }
  }

  double ErrorOf(const rgbcolour &colour) const {
    return perceived_ ? DeltaE2000(targetLab_, SrgbToLab(colour))
                      : SquaredDistance(target_, colour.Red, colour.Green, colour.Blue);
  }

  void Offer(const ThreadMix &mix) {
    ++counts_.Rounded;
    const rgbcolour colour = MixColour(mix, ix_.linear_.data());
    const double limit = best_.Limit();
    double error = 0;
    if (perceived_) {
      if (!region_.Holds(colour, limit)) return;
      // The bound of one colour costs no angles; most colours near the
      // region's edge go by it.
      const LabColour lab = SrgbToLab(colour);
      const double chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
      if (perceived::BoundOfBlend(perceivedTarget_, lab, chroma, AnyHueTerm) > limit) return;
      ++counts_.Measured;
      error = DeltaE2000(targetLab_, lab);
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

  // Threads nearest the target first: the mixes of the nearest few set a
  // limit to start from, and each box after is smaller for the limit the
  // mixes before have set.
  const LabColour aim = SrgbToLab(clamped);
  const bool perceived = measure == MatchMeasure::PerceivedDifference;
  std::vector<std::pair<double, std::int32_t>> order;
  order.reserve(thread_.size());
  for (std::size_t a = 0; a < thread_.size(); ++a) {
    const rgbcolour c = {EncodeLinear(linear_[a][0]), EncodeLinear(linear_[a][1]),
                         EncodeLinear(linear_[a][2])};
    order.emplace_back(perceived ? DeltaE2000(aim, SrgbToLab(c))
                                 : SquaredDistance(clamped, c.Red, c.Green, c.Blue),
                       static_cast<std::int32_t>(a));
  }
  std::sort(order.begin(), order.end());
  std::vector<std::int32_t> nearest;
  for (std::size_t k = 0; k < order.size() && nearest.size() < SeedThreads; ++k)
    if (order[k].second != chosen) nearest.push_back(order[k].second);
  search.Seed(nearest, static_cast<std::size_t>(count));
  for (const auto &[d, a] : order)
    if (a != chosen) search.Doubled(a);
  for (const auto &[d, c] : order)
    if (c != chosen) search.Third(c);
  return search.Lines(count, counts);
}

}  // namespace huefinder
