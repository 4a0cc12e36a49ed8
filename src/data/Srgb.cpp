#include "data/Srgb.h"

#include <array>
#include <cmath>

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

}  // namespace

double SrgbToLinear(std::int32_t component) {
  return DecodedComponents()[static_cast<std::size_t>(ClampComponent(component))];
}

std::int32_t LinearToSrgb(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  const long rounded = std::lround(c * 255.0);
  return static_cast<std::int32_t>(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

}  // namespace huefinder
