// The bounds' angle work, done once a box, and the bounds as PerceivedIndex
// offers them to the tests.
#include "match/PerceivedBounds.h"

namespace huefinder {

namespace perceived {

namespace {

// S for mean hues at least d whole degrees from 275 deg, d = 0..180. S falls
// as d grows, so the entry of the whole degrees below an angle bounds it.
const std::array<double, 181> &HueTermBounds() {
  static const std::array<double, 181> table = [] {
    std::array<double, 181> t{};
    for (int d = 0; d <= 180; ++d) {
      const double x = d / 25.0;
      t[static_cast<std::size_t>(d)] = std::sin(60.0 * Degree * std::exp(-x * x)) * (1 + 1e-12);
    }
    return t;
  }();
  return table;
}

// An angle in (-pi, pi].
double Wrapped(double angle) {
  while (angle > Pi) angle -= 2 * Pi;
  while (angle <= -Pi) angle += 2 * Pi;
  return angle;
}

// The most that a' = (1 + G) a turns a hue, for G at most gMax, item (6),
// with a little to spare for rounding.
double StretchTurn(double gMax) { return 2.0 * std::atan(std::sqrt(1.0 + gMax)) - Pi / 2 + 1e-9; }

}  // namespace

double HueTermBound(const PerceivedIndex::HueArc &x, const PerceivedIndex::HueArc &y, double gMax) {
  const auto &table = HueTermBounds();
  if (x.Any || y.Any) return table[0];
  // Both arcs, joined and widened, as [lo, hi] from x's centre. As lo < 0 <
  // hi and hi - lo is less than a half turn, it lies within (-pi, pi).
  const double delta = Wrapped(y.Centre - x.Centre);
  const double turn = StretchTurn(gMax);
  const double lo = std::min(-x.HalfWidth, delta - y.HalfWidth) - turn;
  const double hi = std::max(x.HalfWidth, delta + y.HalfWidth) + turn;
  if (hi - lo >= Pi - Degree) return table[0];
  const double blue = Wrapped(BlueHue - x.Centre);
  if (blue >= lo && blue <= hi) return table[0];
  const double d = std::min(std::fabs(Wrapped(blue - lo)), std::fabs(Wrapped(blue - hi)));
  const auto whole = static_cast<std::size_t>(std::min(180.0, std::floor(d / Degree)));
  return table[whole];
}

PerceivedIndex::HueArc BoxHues(double aMin, double aMax, double bMin, double bMax) {
  PerceivedIndex::HueArc arc;
  if (aMin <= 0 && aMax >= 0 && bMin <= 0 && bMax >= 0) return arc;
  const double centre = std::atan2((bMin + bMax) / 2, (aMin + aMax) / 2);
  double lo = 0, hi = 0;
  for (double a : {aMin, aMax}) {
    for (double b : {bMin, bMax}) {
      const double off = Wrapped(std::atan2(b, a) - centre);
      lo = std::min(lo, off);
      hi = std::max(hi, off);
    }
  }
  // A box without the origin spans less than a half turn seen from it.
  if (hi - lo >= Pi) return arc;
  arc.Centre = centre + (lo + hi) / 2;
  arc.HalfWidth = (hi - lo) / 2;
  arc.Any = false;
  return arc;
}

}  // namespace perceived

PerceivedIndex::Box PerceivedIndex::BoxOf(const std::vector<LabColour> &colours) {
  Box box = perceived::EmptyBox();
  for (const LabColour &c : colours) perceived::Grow(box, c, std::sqrt(c.a * c.a + c.b * c.b));
  box.Hues = perceived::BoxHues(box.AMin, box.AMax, box.BMin, box.BMax);
  return box;
}

double PerceivedIndex::BoxBound(const LabColour &target, const Box &box) {
  return perceived::BoundOfBox(perceived::Target(target), box);
}

double PerceivedIndex::BlendBound(const LabColour &target, const LabColour &colour,
                                  const Box &box) {
  const perceived::Target t(target);
  const perceived::BoxTerms terms = perceived::TermsOf(t, box);
  const double chroma = std::sqrt(colour.a * colour.a + colour.b * colour.b);
  const double inBox = std::sqrt(perceived::SquaredBoundInBox(
      t, terms, colour, chroma, perceived::LightnessTerm(t.Lab.L, colour.L)));
  return std::max(inBox, perceived::BoundOfBlend(t, colour, chroma, terms.HueTerm));
}

}  // namespace huefinder
