// How different two colours look: 8-bit sRGB to CIE L*a*b* under D65, and
// the CIEDE2000 colour difference between two L*a*b* colours.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "data/Stitchstructures.h"

namespace huefinder {

struct XyzColour {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

struct LabColour {
  double L = 0;
  double a = 0;
  double b = 0;
  bool operator==(const LabColour &) const = default;
};

// The reference white of the conversion: D65, Y scaled to 1.
inline constexpr XyzColour D65White{0.95047, 1.0, 1.08883};

// An 8-bit sRGB colour as XYZ: each component clamped to 0..255 and decoded
// by the sRGB curve, then the sRGB primaries' matrix for the D65 white above
// (white maps to that white, greys to its multiples).
XyzColour SrgbToXyz(const rgbcolour &colour);
// CIE L*a*b* relative to the D65 white.
LabColour XyzToLab(const XyzColour &xyz);
LabColour SrgbToLab(const rgbcolour &colour);

// The L*, a* and b* that the 8-bit colours of a box of components (`low` to
// `high` in each, inclusive, within 0..255) can have: every SrgbToLab of the
// box lies between Min and Max. Wider than the colours' own extremes, as
// X, Y and Z are bounded one by one, and a little more for rounding.
struct LabRange {
  LabColour Min;
  LabColour Max;
};
LabRange SrgbBoxLab(const rgbcolour &low, const rgbcolour &high);

// CIEDE2000 with kL = kC = kH = 1. Symmetric, 0 for equal colours.
double DeltaE2000(const LabColour &first, const LabColour &second);

// The pieces of CIEDE2000 that the search's lower bounds are built from.
namespace de2000 {
// C^7 / (C^7 + 25^7): the weight that G and RC are made of.
inline double ChromaWeight(double chroma) {
  const double c2 = chroma * chroma;
  const double c7 = c2 * c2 * c2 * chroma;
  return c7 / (c7 + 6103515625.0);  // 25^7
}
// SL for a mean lightness.
inline double LightnessScale(double meanLightness) {
  const double d = meanLightness - 50.0;
  return 1.0 + 0.015 * d * d / std::sqrt(20.0 + d * d);
}
}  // namespace de2000

// A difference with one decimal, "2.3", whatever the locale.
std::string DeltaEText(double deltaE);

}  // namespace huefinder
