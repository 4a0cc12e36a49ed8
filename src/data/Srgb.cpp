#include "data/Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/Stitchstructures.h"

namespace huefinder {
namespace {

double DecodeCurve(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// 256 values: decoding is on every path that converts colours in bulk.
const std::array<double, 256> &DecodedComponents() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = DecodeCurve(i / 255.0);
    return t;
  }();
  return table;
}

// Edge[v]: the least double that LinearToSrgb takes to v or above, by
// bisection on the doubles themselves; Edge[0] and Edge[256] stand for the
// ends. Fine[k] is the component at the start of the k-th of FineSteps equal
// steps of the square root of linear light, so that a lookup lands within a
// step or two of the answer.
constexpr int FineSteps = 4096;
struct Steps {
  std::array<double, 257> Edge{};
  std::array<std::uint8_t, FineSteps + 1> Fine{};
};

double LeastReaching(std::int32_t component) {
  double lo = 0.0;  // LinearToSrgb(lo) < component
  double hi = 1.0;  // LinearToSrgb(hi) >= component
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) return hi;
    (LinearToSrgb(mid) >= component ? hi : lo) = mid;
  }
}

const Steps &StepTable() {
  static const Steps steps = [] {
    Steps s;
    s.Edge[0] = -std::numeric_limits<double>::infinity();
    for (int v = 1; v < 256; ++v) s.Edge[static_cast<std::size_t>(v)] = LeastReaching(v);
    s.Edge[256] = std::numeric_limits<double>::infinity();
    int v = 0;
    for (int k = 0; k <= FineSteps; ++k) {
      const double at = static_cast<double>(k) / FineSteps;
      const double linear = at * at;
      while (v < 255 && linear >= s.Edge[static_cast<std::size_t>(v) + 1]) ++v;
      s.Fine[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
    }
    return s;
  }();
  return steps;
}

}  // namespace

double SrgbToLinear(std::int32_t component) {
  return DecodedComponents()[static_cast<std::size_t>(ClampComponent(component))];
}

std::int32_t LinearToSrgb(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  const long rounded = std::lround(c * 255.0);
  return static_cast<std::int32_t>(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

std::int32_t EncodeLinear(double linear) {
  const Steps &s = StepTable();
  if (!(linear > 0.0)) return LinearToSrgb(linear);  // zero, below, or not a number
  if (linear >= 1.0) return LinearToSrgb(linear);
  // The step the square root falls in starts at or below the answer.
  auto v =
      static_cast<std::size_t>(s.Fine[static_cast<std::size_t>(std::sqrt(linear) * FineSteps)]);
  while (v < 255 && linear >= s.Edge[v + 1]) ++v;
  // The curve is rounded once per component; a value this near an edge is
  // left to it, so that the table can never disagree with it.
  constexpr double Near = 1e-12;
  if (linear - s.Edge[v] < Near * s.Edge[v] || (v < 255 && s.Edge[v + 1] - linear < Near * linear))
    return LinearToSrgb(linear);
  return static_cast<std::int32_t>(v);
}

double LinearStepEdge(std::int32_t component) {
  return StepTable().Edge[static_cast<std::size_t>(std::clamp(component, 0, 256))];
}

}  // namespace huefinder
