// The lower bounds of CIEDE2000 that let the perceived search skip blends
// without computing their difference: for a box of blends, and for one blend.
// Only PerceivedIndex.cpp, PerceivedBounds.cpp, StrandSearch.cpp (for boxes
// of 8-bit colours) and their tests include this. The bounds the search
// computes once a blend are inline so that its loop keeps them inlined.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

#include "match/ColourDifference.h"
#include "match/PerceivedIndex.h"

namespace huefinder::perceived {

// Why blends can be skipped without computing their difference
// ------------------------------------------------------------
// In the notation of Sharma, Wu and Dalal (2005), for the target 1 and a
// blend 2: C = sqrt(a^2 + b^2), C-bar their mean, w(c) = c^7 / (c^7 + 25^7),
// G = (1 - sqrt(w(C-bar))) / 2 (one G for the pair), a' = (1 + G) a, P' =
// (a', b) with chroma C' and hue h'; C-bar' and h-bar' their means.
//
//   dE^2 = (dL/SL)^2 + Q,  Q = x^2 + y^2 + RT x y,  x = dC'/SC,  y = dH'/SH.
//
// (1) The cross term never makes Q negative. RT = -sin(2 dTheta) RC with
//     RC = 2 sqrt(w(C-bar')) and dTheta = 30 deg exp(-((h-bar' - 275 deg) /
//     25 deg)^2) in [0, 30 deg], so -2k <= RT <= 0 with k = sqrt(w(C-bar')) S
//     and S = |sin(2 dTheta)| <= sin(60 deg) < 1. As 2|x y| <= x^2 + y^2,
//     Q >= x^2 + y^2 - 2k|x y| >= (1 - k)(x^2 + y^2) >= 0: dE >= |dL|/SL.
// (2) T = 1 - 0.17 cos(h - 30) + 0.24 cos 2h + 0.32 cos(3h + 6) - 0.20
//     cos(4h - 63) lies in [0.36, 1.58]: sampled every 0.001 deg its extremes
//     are 0.36206 and 1.57247, and |dT/dh| <= 0.17 + 0.48 + 0.96 + 0.80 =
//     2.41 per radian moves it by less than 2e-5 between samples. So SH =
//     1 + 0.015 C-bar' T lies in [1 + 0.0054 C-bar', 1 + 0.0237 C-bar'] and
//     never exceeds SC = 1 + 0.045 C-bar'.
// (3) dC'^2 + dH'^2 = C1'^2 + C2'^2 - 2 C1' C2' cos(dh') = |P2' - P1'|^2
//     (when a chroma is 0, dH' is 0 and dC' is that distance), which is
//     (1 + G)^2 da^2 + db^2 >= da^2 + db^2.
// (4) G falls as C-bar grows; C-bar' <= (1 + G) C-bar = F(C-bar); and F
//     grows: with s = sqrt(w(C-bar)), F' = 1 + G + C-bar G' = 1.5 - 2.25 s +
//     1.75 s^3, whose least value on [0, 1] (0.518, at s = 0.655) is positive.
//     So for a blend chroma in [Cmin, Cmax], with M = (C1 + Cmax) / 2 and
//     m = (C1 + Cmin) / 2: G(M) <= G <= G(m), C-bar' <= F(M), SC <= SCmax =
//     1 + 0.045 F(M), SH <= SHmax = 1 + 0.0237 F(M), k <= sqrt(w(F(M))) S,
//     C1' lies between its values at G(M) and G(m), and C2' in [Cmin,
//     (1 + G(m)) Cmax], which bounds |dC'| by some dCmax.
// (5) dL/SL depends on L1 and L2 alone (SL on their mean), and |dL|/SL grows
//     with |L2 - L1| on either side of L1: its derivative in L2 is
//     (SL - (L2 - L1) SL'/2) / SL^2, where |SL'| <= 0.015 max (2 - v) sqrt(v)
//     = 0.015 * 1.089 < 0.017 (v = u^2 / (20 + u^2), u = L-bar - 50), and
//     |L2 - L1| <= 100, so (L2 - L1) SL'/2 < 0.85 < 1 <= SL. Over a range of
//     lightness the least |dL|/SL is at the lightness nearest L1.
// (6) The hue in S. The stretch a' = (1 + G) a turns a hue towards the a*
//     axis by atan(t) - atan(t / (1 + G)) for t = |b / a|, at most
//     2 atan(sqrt(1 + G)) - 90 deg (at t = sqrt(1 + G)), which grows with G:
//     11.54 deg at G = 1/2. So if the unprimed hues of target and blend lie in
//     arcs that, joined and widened by that turn for the largest G the pair
//     can have, fit in one arc shorter than a half turn, both primed hues lie
//     in it, and so does h-bar', the middle of the shorter arc between them
//     (when a chroma is 0, h-bar' is the other hue). h-bar' is in [0, 360),
//     so |h-bar' - 275| is at least the angle d from that arc to 275 deg, and
//     S <= sin(60 deg exp(-(d/25)^2)).
// (7) Signs. dH' has the sign of the turn from P1' to P2', a1' b2 - b1 a2' =
//     (1 + G)(a1 b2 - b1 a2). When dC' and dH' differ in sign, RT x y >= 0
//     and Q >= x^2 + y^2: k may be taken as 0.
//
// A box of blends (ranges of L*, a*, b* and chroma, hues in an arc), with
// da, db the distances of a1, b1 from its ranges and D^2 = (1 + G(M))^2 da^2
// + db^2: by (2)-(4), x^2 + y^2 >= dC'^2 / SCmax^2 + (|dP'|^2 - dC'^2) /
// SHmax^2, which falls as dC'^2 grows, so with c^2 = min(dCmax^2, D^2)
//
//   dE^2 >= (|dL|/SL at the nearest lightness)^2
//           + (1 - k) (c^2 / SCmax^2 + (D^2 - c^2) / SHmax^2),
//
// k from (4) and (6), or 0 when (7) holds for the whole box: the chroma
// ranges of (4) part, and the turn, linear in (a2, b2), has one sign at all
// four corners of the a*-b* box. A blend of the box is a box of its own:
// the same bound at its own place, with the box's range of G, SCmax, SHmax
// and k (which hold for it, as it lies in the box), costs no root.
//
// One blend: G, C', C-bar', SC, dC' and dH'^2 = |P2' - P1'|^2 - dC'^2 are
// known exactly without any angle. h-bar' is the direction halfway between
// P1' and P2' (the other one's when a chroma is 0); from its cosine and sine
// the multiple-angle formulas give T exactly, and a table of S over the
// cosine of its angle to 275 deg, rounded up, bounds S (opposite hues leave
// T to (2) and S to the box). With x, y >= 0 the magnitudes and k from that
// S, or 0 by (7), Q >= x^2 + y^2 - 2kxy, least at y = kx clamped to the range
// y can have.
//
// The search visits boxes in the order of their bound and stops at the first
// whose bound exceeds the difference of the worst blend kept so far. Bounds
// are shaved by a relative 1e-9 before any test, far more than the rounding
// of either computation, so no blend is skipped on a rounding error.

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Degree = Pi / 180.0;

inline constexpr double Shave = 1.0 - 1e-9;
inline constexpr double TMin = 0.36;
inline constexpr double TMax = 1.58;
inline constexpr double BlueHue = 275.0 * Degree;

// S for a pair whose unprimed hues lie in arcs x and y and whose G is at most
// gMax, item (6).
double HueTermBound(const PerceivedIndex::HueArc &x, const PerceivedIndex::HueArc &y, double gMax);

// The hue arc of the points of an a*-b* box, from its corners; Any when the
// box holds the origin, where every hue is near.
PerceivedIndex::HueArc BoxHues(double aMin, double aMax, double bMin, double bMax);

// atan2 by a polynomial, within Atan2CloseError of it, and BoxHues with it:
// the arc widened by that much either side. For the many small boxes of the
// three-strand search.
inline constexpr double Atan2CloseError = 1e-5;
double Atan2Close(double y, double x);
PerceivedIndex::HueArc BoxHuesClose(double aMin, double aMax, double bMin, double bMax);

struct Target {
  explicit Target(const LabColour &lab)
      : Lab(lab),
        Chroma(std::sqrt(lab.a * lab.a + lab.b * lab.b)),
        Hues{std::atan2(lab.b, lab.a), 0.0, false} {}
  LabColour Lab;
  double Chroma;
  PerceivedIndex::HueArc Hues;  // a point: the stretch is added by HueTermBound
};

inline double Distance(double v, double lo, double hi) {
  return v < lo ? lo - v : (v > hi ? v - hi : 0.0);
}

// |dL| / SL, item (5).
inline double LightnessTerm(double l1, double l2) {
  return std::fabs(l2 - l1) / de2000::LightnessScale((l1 + l2) / 2.0);
}

// What the bounds of a box's blends share, from items (4) and (6): the range
// of G, SCmax and SHmax (as 1 / S^2), k and the target's primed chroma range.
struct BoxTerms {
  double GMin, GMax, InvScMax2, InvShMax2, K, Cp1Low, Cp1High, HueTerm;
};

inline BoxTerms TermsOf(const Target &t, const PerceivedIndex::Box &box) {
  BoxTerms terms;
  const double big = (t.Chroma + box.ChromaMax) / 2.0;
  const double small = (t.Chroma + box.ChromaMin) / 2.0;
  terms.GMin = 0.5 * (1.0 - std::sqrt(de2000::ChromaWeight(big)));
  terms.GMax = 0.5 * (1.0 - std::sqrt(de2000::ChromaWeight(small)));
  terms.HueTerm = HueTermBound(t.Hues, box.Hues, terms.GMax);
  const double f = (1.0 + terms.GMin) * big;
  const double scMax = 1.0 + 0.045 * f;
  const double shMax = 1.0 + 0.015 * TMax * f;
  terms.InvScMax2 = 1.0 / (scMax * scMax);
  terms.InvShMax2 = 1.0 / (shMax * shMax);
  terms.K = std::sqrt(de2000::ChromaWeight(f)) * terms.HueTerm;
  const double a2 = t.Lab.a * t.Lab.a;
  const double b2 = t.Lab.b * t.Lab.b;
  terms.Cp1Low = std::sqrt((1.0 + terms.GMin) * (1.0 + terms.GMin) * a2 + b2);
  terms.Cp1High = std::sqrt((1.0 + terms.GMax) * (1.0 + terms.GMax) * a2 + b2);
  return terms;
}

// The chroma and hue part of the bound, (1 - k)(c^2 / SCmax^2 + (D^2 - c^2) /
// SHmax^2), for blends of the box at least da, db from the target in a* and
// b*, of chroma in [chromaLow, chromaHigh]. With the sign rule of item (7),
// k is 0: `turnLow` and `turnHigh` bound the turn a1 b2 - b1 a2 of those blends.
inline double ChromaHueTerm(const BoxTerms &terms, double da, double db, double chromaLow,
                            double chromaHigh, double turnLow, double turnHigh, double margin) {
  const double pa = (1.0 + terms.GMin) * da;
  const double d2 = pa * pa + db * db;
  const double cp2High = (1.0 + terms.GMax) * chromaHigh;
  const double dcMax = std::max(cp2High - terms.Cp1Low, terms.Cp1High - chromaLow);
  const double c2 = std::min(dcMax * dcMax, d2);
  const double part = c2 * terms.InvScMax2 + (d2 - c2) * terms.InvShMax2;
  const double apart = 1e-9 * (terms.Cp1High + cp2High);
  const bool more = chromaLow - terms.Cp1High > apart;  // dC' > 0 for all
  const bool less = terms.Cp1Low - cp2High > apart;     // dC' < 0 for all
  const bool unlike = (more && turnHigh < -margin) || (less && turnLow > margin);
  return unlike ? part : (1.0 - terms.K) * part;
}

// The bound of a box, with its terms.
inline double BoundOfBox(const Target &t, const PerceivedIndex::Box &box, const BoxTerms &terms) {
  const double lTerm = LightnessTerm(t.Lab.L, std::clamp(t.Lab.L, box.LMin, box.LMax));
  // The turn is linear in (a2, b2): the box's corners give its range.
  const double turns[] = {
      t.Lab.a * box.BMin - t.Lab.b * box.AMin, t.Lab.a * box.BMin - t.Lab.b * box.AMax,
      t.Lab.a * box.BMax - t.Lab.b * box.AMin, t.Lab.a * box.BMax - t.Lab.b * box.AMax};
  const double margin =
      1e-9 * (std::fabs(t.Lab.a) + std::fabs(t.Lab.b)) *
      (std::fabs(box.AMin) + std::fabs(box.AMax) + std::fabs(box.BMin) + std::fabs(box.BMax));
  const double rest = ChromaHueTerm(
      terms, Distance(t.Lab.a, box.AMin, box.AMax), Distance(t.Lab.b, box.BMin, box.BMax),
      box.ChromaMin, box.ChromaMax, *std::min_element(std::begin(turns), std::end(turns)),
      *std::max_element(std::begin(turns), std::end(turns)), margin);
  return std::sqrt(lTerm * lTerm + rest) * Shave;
}

inline double BoundOfBox(const Target &t, const PerceivedIndex::Box &box) {
  return BoundOfBox(t, box, TermsOf(t, box));
}

// The same for one blend of the box, at its own place: cheap, no roots.
inline double SquaredBoundInBox(const Target &t, const BoxTerms &terms, const LabColour &lab,
                                double chroma, double lTerm) {
  const double turn = t.Lab.a * lab.b - t.Lab.b * lab.a;
  const double margin =
      1e-9 * (std::fabs(t.Lab.a) + std::fabs(t.Lab.b)) * (std::fabs(lab.a) + std::fabs(lab.b));
  return (lTerm * lTerm + ChromaHueTerm(terms, std::fabs(lab.a - t.Lab.a),
                                        std::fabs(lab.b - t.Lab.b), chroma, chroma, turn, turn,
                                        margin)) *
         (Shave * Shave);
}

// S for a mean hue whose cosine of the angle to 275 deg is c: S grows with c,
// so the entry at or above c bounds it.
inline constexpr int CosineSteps = 512;
inline const std::array<double, CosineSteps + 1> &HueTermByCosine() {
  static const std::array<double, CosineSteps + 1> table = [] {
    std::array<double, CosineSteps + 1> t{};
    for (int i = 0; i <= CosineSteps; ++i) {
      const double c = std::clamp(-1.0 + 2.0 * i / CosineSteps, -1.0, 1.0);
      const double x = std::acos(c) / (25.0 * Degree);
      t[static_cast<std::size_t>(i)] = std::sin(60.0 * Degree * std::exp(-x * x)) * (1 + 1e-12);
    }
    return t;
  }();
  return table;
}

// T of a mean hue given by its cosine and sine, by the multiple-angle
// formulas: no angle functions.
inline double HueWeight(double c, double s) {
  constexpr double Cos30 = 0.86602540378443864676, Sin30 = 0.5;
  const double cos6 = std::cos(6.0 * Degree), sin6 = std::sin(6.0 * Degree);
  const double cos63 = std::cos(63.0 * Degree), sin63 = std::sin(63.0 * Degree);
  const double cos2 = c * c - s * s, sin2 = 2 * s * c;
  const double cos3 = c * (4 * c * c - 3), sin3 = s * (3 - 4 * s * s);
  const double cos4 = cos2 * cos2 - sin2 * sin2, sin4 = 2 * sin2 * cos2;
  return 1.0 - 0.17 * (c * Cos30 + s * Sin30) + 0.24 * cos2 + 0.32 * (cos3 * cos6 - sin3 * sin6) -
         0.20 * (cos4 * cos63 + sin4 * sin63);
}

// The bound of one blend; hueTerm is S for its box.
inline double BoundOfBlend(const Target &t, const LabColour &lab, double chroma, double hueTerm) {
  const double lTerm = LightnessTerm(t.Lab.L, lab.L);
  const double g = 0.5 * (1.0 - std::sqrt(de2000::ChromaWeight((t.Chroma + chroma) / 2.0)));
  const double a1 = (1.0 + g) * t.Lab.a;
  const double a2 = (1.0 + g) * lab.a;
  const double b1 = t.Lab.b;
  const double b2 = lab.b;
  const double cp1 = std::sqrt(a1 * a1 + b1 * b1);
  const double cp2 = std::sqrt(a2 * a2 + b2 * b2);
  const double dC = cp2 - cp1;
  const double da = a2 - a1;
  const double db = b2 - b1;
  const double dH = std::sqrt(std::max(0.0, da * da + db * db - dC * dC));
  const double meanC = (cp1 + cp2) / 2.0;

  // The mean hue: the direction halfway between the two (the other one's
  // when a chroma is 0). Opposite hues leave it open.
  double ux = 0, uy = 0;
  if (cp1 > 0) ux += a1 / cp1, uy += b1 / cp1;
  if (cp2 > 0) ux += a2 / cp2, uy += b2 / cp2;
  const double u = std::sqrt(ux * ux + uy * uy);
  double tMin = TMin, tMax = TMax;
  if (cp1 == 0 && cp2 == 0) {
    tMin = tMax = HueWeight(1.0, 0.0);
  } else if (u > 1e-6) {
    const double c = ux / u, s = uy / u;
    tMin = tMax = HueWeight(c, s);
    const double toBlue = c * std::cos(BlueHue) + s * std::sin(BlueHue);
    const auto at = static_cast<std::size_t>(
        std::clamp(std::ceil((toBlue + 1.0) * (CosineSteps / 2.0)), 0.0, double(CosineSteps)));
    hueTerm = std::min(hueTerm, HueTermByCosine()[at]);
  }

  // Item (7); signs too close to call count as alike.
  const double turn = a1 * b2 - b1 * a2;
  const bool unlike = (dC > 1e-9 * meanC && turn < -1e-9 * cp1 * cp2) ||
                      (dC < -1e-9 * meanC && turn > 1e-9 * cp1 * cp2);
  const double k = unlike ? 0.0 : std::sqrt(de2000::ChromaWeight(meanC)) * hueTerm;
  const double x = std::fabs(dC) / (1.0 + 0.045 * meanC);
  const double y =
      std::clamp(k * x, dH / (1.0 + 0.015 * tMax * meanC), dH / (1.0 + 0.015 * tMin * meanC));
  return std::sqrt(lTerm * lTerm + x * x + y * y - 2.0 * k * x * y) * Shave;
}

// What the mean hue h-bar' of the target and a colour of a box can be, item
// (6) taken further: while the two primed hues lie less than a half turn
// apart, h-bar' lies halfway between them, in an arc half as wide as the
// box's (widened by the stretch); when the target has no chroma it is the
// box's own hue. Over that arc: the least and largest T, from its values at
// whole degrees and its slope of item (2), and a bound of S. Without such an
// arc, T's range of (2) and S's bound for any hue.
struct MeanHueTerms {
  double TLow, THigh, HueTerm;
};
MeanHueTerms MeanHueBounds(const Target &t, const PerceivedIndex::Box &box, double gMax);

// A small box, its chroma and hue parts bounded apart. The box bound above
// takes the worst case of the cross term, |x| = |y|, which near blue (k up to
// 0.87) keeps only a seventh of x^2 + y^2. A small box knows each part:
//  - C2' = sqrt(((1 + G) a2)^2 + b2^2) lies between its values at the
//    least |a2|, |b2| and G and at the largest, so dC' = C2' - C1' lies in
//    an interval, and |dC'| in [dCmin, dCmax];
//  - |dP'|^2 = (1 + G)^2 (a2 - a1)^2 + (b2 - b1)^2 lies in [Pmin^2, Pmax^2],
//    and by (3) dH'^2 = |dP'|^2 - dC'^2, so |dH'| lies in
//    [sqrt(Pmin^2 - dCmax^2), sqrt(Pmax^2 - dCmin^2)] (0 below);
//  - C-bar' = (C1' + C2') / 2 lies in an interval, and with T's range over
//    the mean hues (MeanHueBounds) so do SC and SH;
//  - so |x| = |dC'| / SC and |y| = |dH'| / SH lie in intervals, and by (1) Q
//    >= |x|^2 + |y|^2 - 2k|x||y|, with k as in (4) and (6), or 0 by (7). That
//    is convex; its least value over the rectangle of (|x|, |y|) is at a
//    corner or where an edge meets the line of least values along it
//    (|y| = k|x| on an edge of fixed |x|, |x| = k|y| on one of fixed |y|).
// Each part is bounded on its own, as if C2' and |dP'| could take any pair of
// their values: looser than the truth, never tighter.
inline double BoundOfBoxBySides(const Target &t, const PerceivedIndex::Box &box,
                                const BoxTerms &terms) {
  const double lTerm = LightnessTerm(t.Lab.L, std::clamp(t.Lab.L, box.LMin, box.LMax));
  const double gLow = 1.0 + terms.GMin, gHigh = 1.0 + terms.GMax;
  const double aNear = Distance(0.0, box.AMin, box.AMax);
  const double bNear = Distance(0.0, box.BMin, box.BMax);
  const double aFar = std::max(std::fabs(box.AMin), std::fabs(box.AMax));
  const double bFar = std::max(std::fabs(box.BMin), std::fabs(box.BMax));
  const double cp2Low = std::sqrt(gLow * gLow * aNear * aNear + bNear * bNear);
  const double cp2High = std::sqrt(gHigh * gHigh * aFar * aFar + bFar * bFar);
  const double dcLow = cp2Low - terms.Cp1High, dcHigh = cp2High - terms.Cp1Low;
  const double dcMin = dcLow > 0 ? dcLow : (dcHigh < 0 ? -dcHigh : 0.0);
  const double dcMax = std::max(std::fabs(dcLow), std::fabs(dcHigh));
  const double daNear = Distance(t.Lab.a, box.AMin, box.AMax);
  const double dbNear = Distance(t.Lab.b, box.BMin, box.BMax);
  const double daFar = std::max(std::fabs(box.AMin - t.Lab.a), std::fabs(box.AMax - t.Lab.a));
  const double dbFar = std::max(std::fabs(box.BMin - t.Lab.b), std::fabs(box.BMax - t.Lab.b));
  const double p2Min = gLow * gLow * daNear * daNear + dbNear * dbNear;
  const double p2Max = gHigh * gHigh * daFar * daFar + dbFar * dbFar;
  const double dhMin = std::sqrt(std::max(0.0, p2Min - dcMax * dcMax));
  const double dhMax = std::sqrt(std::max(0.0, p2Max - dcMin * dcMin));
  const double meanLow = (terms.Cp1Low + cp2Low) / 2.0, meanHigh = (terms.Cp1High + cp2High) / 2.0;
  const double scLow = 1.0 + 0.045 * meanLow, scHigh = 1.0 + 0.045 * meanHigh;
  const MeanHueTerms hue = MeanHueBounds(t, box, terms.GMax);
  const double shLow = 1.0 + 0.015 * hue.TLow * meanLow;
  const double shHigh = 1.0 + 0.015 * hue.THigh * meanHigh;
  const double xLow = dcMin / scHigh, xHigh = dcMax / scLow;
  const double yLow = dhMin / shHigh, yHigh = dhMax / shLow;

  // Item (7) over the whole box, as in BoundOfBox.
  const double turns[] = {
      t.Lab.a * box.BMin - t.Lab.b * box.AMin, t.Lab.a * box.BMin - t.Lab.b * box.AMax,
      t.Lab.a * box.BMax - t.Lab.b * box.AMin, t.Lab.a * box.BMax - t.Lab.b * box.AMax};
  const double margin =
      1e-9 * (std::fabs(t.Lab.a) + std::fabs(t.Lab.b)) *
      (std::fabs(box.AMin) + std::fabs(box.AMax) + std::fabs(box.BMin) + std::fabs(box.BMax));
  const double turnLow = *std::min_element(std::begin(turns), std::end(turns));
  const double turnHigh = *std::max_element(std::begin(turns), std::end(turns));
  const double apart = 1e-9 * (terms.Cp1High + cp2High);
  const bool unlike =
      (dcLow > apart && turnHigh < -margin) || (dcHigh < -apart && turnLow > margin);
  const double k =
      unlike ? 0.0
             : std::sqrt(de2000::ChromaWeight(meanHigh)) * std::min(terms.HueTerm, hue.HueTerm);

  const auto q = [k](double x, double y) { return x * x + y * y - 2.0 * k * x * y; };
  double least = std::min({q(xLow, yLow), q(xLow, yHigh), q(xHigh, yLow), q(xHigh, yHigh)});
  least = std::min(least, q(xLow, std::clamp(k * xLow, yLow, yHigh)));
  least = std::min(least, q(xHigh, std::clamp(k * xHigh, yLow, yHigh)));
  least = std::min(least, q(std::clamp(k * yLow, xLow, xHigh), yLow));
  least = std::min(least, q(std::clamp(k * yHigh, xLow, xHigh), yHigh));
  return std::sqrt(lTerm * lTerm + std::max(0.0, least)) * Shave;
}

inline double BoundOfBoxBySides(const Target &t, const PerceivedIndex::Box &box) {
  return BoundOfBoxBySides(t, box, TermsOf(t, box));
}

inline void Grow(PerceivedIndex::Box &box, const LabColour &lab, double chroma) {
  box.LMin = std::min(box.LMin, lab.L);
  box.LMax = std::max(box.LMax, lab.L);
  box.AMin = std::min(box.AMin, lab.a);
  box.AMax = std::max(box.AMax, lab.a);
  box.BMin = std::min(box.BMin, lab.b);
  box.BMax = std::max(box.BMax, lab.b);
  box.ChromaMin = std::min(box.ChromaMin, chroma);
  box.ChromaMax = std::max(box.ChromaMax, chroma);
}

inline PerceivedIndex::Box EmptyBox() {
  constexpr double Big = std::numeric_limits<double>::max();
  return {Big, -Big, Big, -Big, Big, -Big, Big, 0.0, {}};
}

}  // namespace huefinder::perceived
