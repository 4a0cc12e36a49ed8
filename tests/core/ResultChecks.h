// Checks on search results shared by the search tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "match/Search.h"

namespace huefinder {

// The blend indexes of a ranking, in its order.
inline std::vector<std::int32_t> Indexes(const DynamicArray<nearestcolour> &ranking) {
  std::vector<std::int32_t> out;
  for (const auto &e : ranking) out.push_back(e.Index);
  return out;
}

// Two searches agree to the bit: the nearest thread with its errors, and every
// entry of the ranking.
inline void ExpectSameResult(const SearchResult &got, const SearchResult &want) {
  EXPECT_EQ(got.Nearest, want.Nearest);
  EXPECT_EQ(got.NearestRms, want.NearestRms);
  EXPECT_EQ(got.NearestDeltaE, want.NearestDeltaE);
  ASSERT_EQ(got.Ranking.size(), want.Ranking.size());
  for (std::size_t k = 0; k < got.Ranking.size(); ++k) {
    ASSERT_EQ(got.Ranking[k].Index, want.Ranking[k].Index) << "entry " << k;
    ASSERT_EQ(got.Ranking[k].Error, want.Ranking[k].Error) << "entry " << k;
    ASSERT_EQ(got.Ranking[k].DeltaE, want.Ranking[k].DeltaE) << "entry " << k;
  }
}

}  // namespace huefinder
