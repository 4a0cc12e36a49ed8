// An independent perceived ranking: Little CMS's CIEDE2000 over every blend,
// on the same L*a*b* values the program computes. The tests compare the
// program's search with it; the benchmarks time it.
#pragma once

#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "match/ColourDifference.h"

namespace huefinder::reference {

inline double LcmsDeltaE(const LabColour &x, const LabColour &y) {
  const cmsCIELab p{x.L, x.a, x.b};
  const cmsCIELab q{y.L, y.a, y.b};
  return cmsCIE2000DeltaE(&p, &q, 1.0, 1.0, 1.0);
}

struct RankedBlend {
  double DeltaE = 0;
  std::int32_t Index = 0;
  bool Excluded = false;
};

// Every blend's difference from the target, in list order.
inline std::vector<double> LcmsDifferences(const LabColour &target,
                                           const std::vector<LabColour> &blends) {
  std::vector<double> out;
  out.reserve(blends.size());
  for (const LabColour &b : blends) out.push_back(LcmsDeltaE(target, b));
  return out;
}

// The ranking a full sort gives: smaller difference first, equal ones in list
// order, excluded blends after all others in list order; the first `keep`.
inline std::vector<RankedBlend> LcmsRanking(const std::vector<double> &differences,
                                            const std::vector<bool> &excluded, std::size_t keep) {
  std::vector<RankedBlend> all;
  all.reserve(differences.size());
  for (std::size_t j = 0; j < differences.size(); ++j)
    all.push_back({differences[j], static_cast<std::int32_t>(j), !excluded.empty() && excluded[j]});
  const auto before = [](const RankedBlend &x, const RankedBlend &y) {
    if (x.Excluded != y.Excluded) return y.Excluded;
    if (x.Excluded || x.DeltaE == y.DeltaE) return x.Index < y.Index;
    return x.DeltaE < y.DeltaE;
  };
  const std::size_t kept = std::min(keep, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end(),
                    before);
  all.resize(kept);
  return all;
}

}  // namespace huefinder::reference
