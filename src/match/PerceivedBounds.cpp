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

// T at every whole degree of hue. Between two of them T moves by at most
// 2.41 per radian (item (2)), 0.0421 per degree.
const std::array<double, 360> &HueWeights() {
  static const std::array<double, 360> table = [] {
    std::array<double, 360> t{};
    for (int d = 0; d < 360; ++d)
      t[static_cast<std::size_t>(d)] = HueWeight(std::cos(d * Degree), std::sin(d * Degree));
    return t;
  }();
  return table;
}
constexpr double HueWeightStep = 0.0421;

}  // namespace

MeanHueTerms MeanHueBounds(const Target &t, const PerceivedIndex::Box &box, double gMax) {
  MeanHueTerms out{TMin, TMax, HueTermBounds()[0]};
  if (box.Hues.Any) return out;
  const double turn = StretchTurn(gMax);
  double centre = 0, half = 0;
  if (t.Chroma == 0) {
    // The mean hue is the box's own.
    centre = box.Hues.Centre;
    half = box.Hues.HalfWidth + turn;
  } else {
    // Primed, the target's hue lies within `turn` of its own and the box's
    // within its arc widened by `turn`; while any two lie less than a half
    // turn apart, their mean along the shorter arc lies halfway between.
    const double delta = Wrapped(box.Hues.Centre - t.Hues.Centre);
    if (std::fabs(delta) + box.Hues.HalfWidth + 2 * turn >= Pi - Degree) return out;
    centre = t.Hues.Centre + delta / 2;
    half = box.Hues.HalfWidth / 2 + turn;
  }
  if (half >= Pi / 2) return out;
  const double fromBlue = std::max(0.0, std::fabs(Wrapped(BlueHue - centre)) - half);
  out.HueTerm =
      HueTermBounds()[static_cast<std::size_t>(std::min(180.0, std::floor(fromBlue / Degree)))];
  // T over a wide arc is hardly narrower than its whole range.
  if (half > 30 * Degree) return out;
  const auto first = static_cast<int>(std::floor((centre - half) / Degree));
  const auto last = static_cast<int>(std::ceil((centre + half) / Degree));
  double low = TMax, high = TMin;
  for (int d = first; d <= last; ++d) {
    const double weight = HueWeights()[static_cast<std::size_t>(((d % 360) + 360) % 360)];
    low = std::min(low, weight);
    high = std::max(high, weight);
  }
  out.TLow = std::max(TMin, low - HueWeightStep);
  out.THigh = std::min(TMax, high + HueWeightStep);
  return out;
}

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

double Atan2Close(double y, double x) {
  const double ax = std::fabs(x), ay = std::fabs(y);
  if (ax == 0 && ay == 0) return 0;
  const bool steep = ay > ax;
  const double z = steep ? ax / ay : ay / ax;
  const double z2 = z * z;
  double angle =
      z * (0.99997726 +
           z2 * (-0.33262347 +
                 z2 * (0.19354346 + z2 * (-0.11643287 + z2 * (0.05265332 + z2 * -0.01172120)))));
  if (steep) angle = Pi / 2 - angle;
  if (x < 0) angle = Pi - angle;
  return y < 0 ? -angle : angle;
}

PerceivedIndex::HueArc BoxHuesClose(double aMin, double aMax, double bMin, double bMax) {
  PerceivedIndex::HueArc arc;
  if (aMin <= 0 && aMax >= 0 && bMin <= 0 && bMax >= 0) return arc;
  const double centre = Atan2Close((bMin + bMax) / 2, (aMin + aMax) / 2);
  double lo = 0, hi = 0;
  for (double a : {aMin, aMax}) {
    for (double b : {bMin, bMax}) {
      const double off = Wrapped(Atan2Close(b, a) - centre);
      lo = std::min(lo, off);
      hi = std::max(hi, off);
    }
  }
  lo -= Atan2CloseError;
  hi += Atan2CloseError;
  if (hi - lo >= Pi) return arc;
  arc.Centre = centre + (lo + hi) / 2;
  arc.HalfWidth = (hi - lo) / 2;
  arc.Any = false;
  return arc;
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

double PerceivedIndex::BoxBoundBySides(const LabColour &target, const Box &box) {
  return perceived::BoundOfBoxBySides(perceived::Target(target), box);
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
