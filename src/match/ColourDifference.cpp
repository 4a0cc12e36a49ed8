#include "match/ColourDifference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>

#include "data/Srgb.h"

namespace huefinder {
namespace {

// The sRGB primaries (0.64, 0.33), (0.30, 0.60), (0.15, 0.06) scaled so that
// their sum is D65White exactly: the rows sum to its X, Y and Z.
constexpr double ToXyz[3][3] = {
    {0.4124564390896921, 0.35757607764390897, 0.18043748326639894},
    {0.21267285140562248, 0.71515215528781795, 0.072174993306559576},
    {0.019333895582329317, 0.119192025881303, 0.95030407853636767},
};

// The cube root with the CIE's linear piece near black: (6/29)^3 and
// t / (3 (6/29)^2) + 4/29.
constexpr double Epsilon = 216.0 / 24389.0;
double LabCurve(double t) { return t > Epsilon ? std::cbrt(t) : t * (841.0 / 108.0) + 4.0 / 29.0; }

// The same for the bounds of boxes, which allow for far more than its error:
// the cube root by Halley's steps from a first guess within some 4% that the
// bits of t give. Each step cubes the relative error (and adds rounding):
// below 1e-4 after one, 1e-12 after two. For t in (Epsilon, 2].
double LabCurveClose(double t) {
  if (t <= Epsilon) return t * (841.0 / 108.0) + 4.0 / 29.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &t, sizeof bits);
  bits = bits / 3 + 0x2A9F7893782DA1CEull;
  double y = 0;
  std::memcpy(&y, &bits, sizeof y);
  for (int step = 0; step < 2; ++step) {
    const double y3 = y * y * y;
    y *= (y3 + 2.0 * t) / (2.0 * y3 + t);
  }
  return y;
}

// Its slope at t, given its value there: it meets the linear piece's at
// Epsilon and falls above it.
double LabSlope(double t, double curve) {
  return t <= Epsilon ? 841.0 / 108.0 : 1.0 / (3.0 * curve * curve);
}

constexpr double Pi = std::numbers::pi;
constexpr double Radians(double degrees) { return degrees * (Pi / 180.0); }
// Hue angle in [0, 2 pi); 0 for the origin.
double Hue(double a, double b) {
  if (a == 0 && b == 0) return 0;
  const double h = std::atan2(b, a);
  return h < 0 ? h + 2 * Pi : h;
}

}  // namespace

XyzColour SrgbToXyz(const rgbcolour &colour) {
  const double r = SrgbToLinear(colour.Red);
  const double g = SrgbToLinear(colour.Green);
  const double b = SrgbToLinear(colour.Blue);
  return {ToXyz[0][0] * r + ToXyz[0][1] * g + ToXyz[0][2] * b,
          ToXyz[1][0] * r + ToXyz[1][1] * g + ToXyz[1][2] * b,
          ToXyz[2][0] * r + ToXyz[2][1] * g + ToXyz[2][2] * b};
}

LabColour XyzToLab(const XyzColour &xyz) {
  const double fx = LabCurve(xyz.X / D65White.X);
  const double fy = LabCurve(xyz.Y / D65White.Y);
  const double fz = LabCurve(xyz.Z / D65White.Z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

LabColour SrgbToLab(const rgbcolour &colour) { return XyzToLab(SrgbToXyz(colour)); }

LabRange SrgbBoxLab(const rgbcolour &low, const rgbcolour &high) {
  const double linearLo[3] = {SrgbToLinear(low.Red), SrgbToLinear(low.Green),
                              SrgbToLinear(low.Blue)};
  const double linearHi[3] = {SrgbToLinear(high.Red), SrgbToLinear(high.Green),
                              SrgbToLinear(high.Blue)};
  constexpr double White[3] = {D65White.X, D65White.Y, D65White.Z};
  // Every matrix entry is positive and every step rises with its input, so
  // the low corner gives the least X, Y and Z and the high corner the
  // largest: L* follows Y alone, and a* and b* are differences of two.
  double fLo[3], fHi[3], slope[3][2], centre[3], half[3], fCentre[3];
  for (std::size_t i = 0; i < 3; ++i) {
    centre[i] = (linearLo[i] + linearHi[i]) / 2.0;
    half[i] = (linearHi[i] - linearLo[i]) / 2.0;
  }
  for (std::size_t row = 0; row < 3; ++row) {
    const auto of = [row](const double *v) {
      return ToXyz[row][0] * v[0] + ToXyz[row][1] * v[1] + ToXyz[row][2] * v[2];
    };
    const double tLo = of(linearLo) / White[row], tHi = of(linearHi) / White[row];
    fLo[row] = LabCurveClose(tLo);
    fHi[row] = LabCurveClose(tHi);
    // The curve's slope falls as its input grows (and is flat on the linear
    // piece near black): least at the largest input, largest at the least.
    slope[row][0] = LabSlope(tHi, fHi[row]) / White[row];
    slope[row][1] = LabSlope(tLo, fLo[row]) / White[row];
    fCentre[row] = LabCurveClose(of(centre) / White[row]);
  }
  LabRange range{{116.0 * fLo[1] - 16.0, 500.0 * (fLo[0] - fHi[1]), 200.0 * (fLo[1] - fHi[2])},
                 {116.0 * fHi[1] - 16.0, 500.0 * (fHi[0] - fLo[1]), 200.0 * (fHi[1] - fLo[2])}};

  // X and Y rise and fall together, so a* (and b*) vary far less than those
  // bounds allow. By the mean value theorem a* lies within its value at the
  // box's centre (in linear light) plus, for each component, the most its
  // slope can be over the box times half the box's width; the slopes at the
  // least and largest X, Y and Z bound the curve's slope between.
  const auto reach = [&](std::size_t up, std::size_t down, double scale) {
    double most = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double least = slope[up][0] * ToXyz[up][i] - slope[down][1] * ToXyz[down][i];
      const double largest = slope[up][1] * ToXyz[up][i] - slope[down][0] * ToXyz[down][i];
      most += std::max(std::fabs(least), std::fabs(largest)) * half[i];
    }
    return scale * most;
  };
  const double a = 500.0 * (fCentre[0] - fCentre[1]), aReach = reach(0, 1, 500.0);
  const double b = 200.0 * (fCentre[1] - fCentre[2]), bReach = reach(1, 2, 200.0);
  range.Min.a = std::max(range.Min.a, a - aReach);
  range.Max.a = std::min(range.Max.a, a + aReach);
  range.Min.b = std::max(range.Min.b, b - bReach);
  range.Max.b = std::min(range.Max.b, b + bReach);

  // A margin far above rounding and the close curve's error covers the two
  // pieces of the curve meeting and a compiler fusing steps.
  constexpr double Margin = 1e-9;
  for (auto [min, max] :
       {std::pair{&range.Min.L, &range.Max.L}, std::pair{&range.Min.a, &range.Max.a},
        std::pair{&range.Min.b, &range.Max.b}}) {
    *min -= Margin * (1.0 + std::fabs(*min));
    *max += Margin * (1.0 + std::fabs(*max));
  }
  return range;
}

double DeltaE2000(const LabColour &first, const LabColour &second) {
  // Sharma, Wu and Dalal's reading of the formula, in radians.
  const double c1 = std::sqrt(first.a * first.a + first.b * first.b);
  const double c2 = std::sqrt(second.a * second.a + second.b * second.b);
  const double g = 0.5 * (1.0 - std::sqrt(de2000::ChromaWeight((c1 + c2) / 2.0)));
  const double a1 = (1.0 + g) * first.a;
  const double a2 = (1.0 + g) * second.a;
  const double cp1 = std::sqrt(a1 * a1 + first.b * first.b);
  const double cp2 = std::sqrt(a2 * a2 + second.b * second.b);
  const double hp1 = Hue(a1, first.b);
  const double hp2 = Hue(a2, second.b);

  const double dL = second.L - first.L;
  const double dC = cp2 - cp1;
  const double chromaProduct = cp1 * cp2;
  double dh = 0;
  if (chromaProduct != 0) {
    dh = hp2 - hp1;
    if (dh > Pi)
      dh -= 2 * Pi;
    else if (dh < -Pi)
      dh += 2 * Pi;
  }
  const double dH = 2.0 * std::sqrt(chromaProduct) * std::sin(dh / 2.0);

  const double meanL = (first.L + second.L) / 2.0;
  const double meanC = (cp1 + cp2) / 2.0;
  double meanH = hp1 + hp2;
  if (chromaProduct != 0) {
    if (std::fabs(hp1 - hp2) <= Pi)
      meanH /= 2.0;
    else if (meanH < 2 * Pi)
      meanH = (meanH + 2 * Pi) / 2.0;
    else
      meanH = (meanH - 2 * Pi) / 2.0;
  }

  const double t = 1.0 - 0.17 * std::cos(meanH - Radians(30)) + 0.24 * std::cos(2 * meanH) +
                   0.32 * std::cos(3 * meanH + Radians(6)) -
                   0.20 * std::cos(4 * meanH - Radians(63));
  const double hueFromBlue = (meanH - Radians(275)) / Radians(25);
  const double dTheta = Radians(30) * std::exp(-hueFromBlue * hueFromBlue);
  const double rc = 2.0 * std::sqrt(de2000::ChromaWeight(meanC));
  const double sl = de2000::LightnessScale(meanL);
  const double sc = 1.0 + 0.045 * meanC;
  const double sh = 1.0 + 0.015 * meanC * t;
  const double rt = -std::sin(2 * dTheta) * rc;

  const double l = dL / sl;
  const double c = dC / sc;
  const double h = dH / sh;
  const double sum = l * l + c * c + h * h + rt * c * h;
  return std::sqrt(sum > 0 ? sum : 0);
}

std::string DeltaEText(double deltaE) {
  char text[32];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, deltaE, std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(text, end) : std::string("-");
}

}  // namespace huefinder
