#include "match/ColourDifference.h"

#include <charconv>
#include <cmath>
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
double LabCurve(double t) {
  constexpr double Epsilon = 216.0 / 24389.0;
  return t > Epsilon ? std::cbrt(t) : t * (841.0 / 108.0) + 4.0 / 29.0;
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
  // Every matrix entry is positive and every step rises with its input, so
  // the low corner gives the least X, Y and Z and the high corner the largest;
  // a* and b* are differences of two of them.
  const XyzColour lo = SrgbToXyz(low);
  const XyzColour hi = SrgbToXyz(high);
  const double fxLo = LabCurve(lo.X / D65White.X), fxHi = LabCurve(hi.X / D65White.X);
  const double fyLo = LabCurve(lo.Y / D65White.Y), fyHi = LabCurve(hi.Y / D65White.Y);
  const double fzLo = LabCurve(lo.Z / D65White.Z), fzHi = LabCurve(hi.Z / D65White.Z);
  LabRange range{{116.0 * fyLo - 16.0, 500.0 * (fxLo - fyHi), 200.0 * (fyLo - fzHi)},
                 {116.0 * fyHi - 16.0, 500.0 * (fxHi - fyLo), 200.0 * (fyHi - fzLo)}};
  // The same steps on one colour round alike; a margin far above rounding
  // covers the two pieces of the curve meeting and a compiler fusing steps.
  constexpr double Margin = 1e-9;
  for (auto [min, max] : {std::pair{&range.Min.L, &range.Max.L},
                          std::pair{&range.Min.a, &range.Max.a},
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
