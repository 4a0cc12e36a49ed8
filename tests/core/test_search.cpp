// The nearest-thread search, the blend ranking and its tie order, distances
// and RMS errors, and the equality of the fast ranking with the literal one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ResultChecks.h"
#include "ThreadFixtures.h"
#include "data/ListFiles.h"
#include "match/Search.h"
#include "reference/LiteralSearch.h"

using namespace huefinder;

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// The errors alone, in ranking order, for tests where the indexes of tied entries are of no
// interest.
std::vector<std::int32_t> Errors(const DynamicArray<nearestcolour> &ranking) {
  std::vector<std::int32_t> out;
  for (const auto &e : ranking) out.push_back(e.Error);
  return out;
}

// Each entry's Index is its place in the input, so after a sort the indexes show how entries with
// equal errors were moved.
DynamicArray<nearestcolour> RankingOf(const std::vector<std::int32_t> &errors) {
  DynamicArray<nearestcolour> ranking;
  for (std::size_t i = 0; i < errors.size(); ++i)
    ranking.push_back({errors[i], static_cast<std::int32_t>(i)});
  return ranking;
}

// Both searches over the same lists; every check below holds for either.
struct Both {
  // Fast comes from FindMatches over a BlendTable, Literal from the reference search over the
  // plain list.
  SearchResult Fast, Literal;
};
// Builds a new BlendTable on every call, which suits the short lists here; the random tests below
// build one table and use it for many colours.
Both Search(const DynamicArray<DMCColourData> &threads, const DynamicArray<DMCColourData> &blends,
            ColourValue colour, std::int32_t chosen) {
  return {FindMatches(threads, BlendTable(blends), colour, chosen),
          reference::FindMatchesLiteral(threads, blends, colour, chosen)};
}

}  // namespace

// ---- Sort and tie order ----

struct TieCase {
  // Errors is the input and Order the input positions expected after sorting. For 5, 3, 5, 3 the
  // order 3, 1, 0, 2 puts the later 3 first but keeps the two 5s as they were, so neither a stable
  // sort nor a tie-break by index would pass.
  std::vector<std::int32_t> Errors;
  std::vector<std::int32_t> Order;
};

class TieOrder : public ::testing::TestWithParam<TieCase> {};

// Both bounds are inclusive, hence the size less one.
TEST_P(TieOrder, SortBlendRankingGivesTheQuicksortOrder) {
  auto ranking = RankingOf(GetParam().Errors);
  SortBlendRanking(ranking, 0, static_cast<std::int32_t>(ranking.size()) - 1);
  EXPECT_EQ(Indexes(ranking), GetParam().Order);
}

// These lists hold at most five entries, fewer than MaxRankedBlends, so the sorted prefix covers
// the whole list and the full order can be compared.
TEST_P(TieOrder, PrefixSortGivesTheSameOrder) {
  auto ranking = RankingOf(GetParam().Errors);
  SortBlendRankingPrefix(ranking, 0, static_cast<std::int32_t>(ranking.size()) - 1,
                         MaxRankedBlends);
  EXPECT_EQ(Indexes(ranking), GetParam().Order);
}

INSTANTIATE_TEST_SUITE_P(Ties, TieOrder,
                         ::testing::Values(TieCase{{5, 3, 5, 3}, {3, 1, 0, 2}},
                                           TieCase{{7, 7, 7}, {2, 1, 0}},
                                           TieCase{{4, 4, 1, 4, 4}, {2, 3, 4, 1, 0}},
                                           TieCase{{9}, {0}}));

// The same tie orders reached through whole searches: blends at squared
// distances 5, 3, 5, 3 (and so on) from black.
TEST(Search, BlendTiesKeepTheQuicksortOrder) {
  // The target is black, so a blend's error is the sum of its squared components: (1, 2, 0) gives
  // 5 and (1, 1, 1) gives 3, which makes the first case the 5, 3, 5, 3 of TieOrder. The one thread
  // plays no part in the ranking.
  const DynamicArray<DMCColourData> threads = {Record("1", 0, 0, 0)};
  struct Case {
    DynamicArray<DMCColourData> Blends;
    std::vector<std::int32_t> Order;
  };
  const std::vector<Case> cases = {
      {{Record("a", 1, 2, 0), Record("b", 1, 1, 1), Record("c", 0, 1, 2), Record("d", 1, 1, 1)},
       {3, 1, 0, 2}},
      {{Record("a", 9, 9, 9), Record("b", 9, 9, 9), Record("c", 9, 9, 9)}, {2, 1, 0}},
      {{Record("a", 2, 0, 0), Record("b", 0, 2, 0), Record("c", 1, 0, 0), Record("d", 0, 0, 2),
        Record("e", 2, 0, 0)},
       {2, 3, 4, 1, 0}},
  };
  for (const auto &c : cases) {
    const Both r = Search(threads, c.Blends, MakeColour(0, 0, 0), NoThread);
    EXPECT_EQ(Indexes(r.Fast.Ranking), c.Order);
    EXPECT_EQ(Indexes(r.Literal.Ranking), c.Order);
  }
}

// ---- Nearest thread ----

TEST(Search, EarlierThreadWinsATie) {
  // Threads 1, 2 and 3 all lie at squared distance 9, so a later thread may replace the best one
  // only when it is strictly nearer.
  const DynamicArray<DMCColourData> threads = {Record("far", 50, 0, 0), Record("a", 3, 0, 0),
                                               Record("b", 0, 3, 0), Record("c", 0, 0, 3)};
  const Both r = Search(threads, {}, MakeColour(0, 0, 0), NoThread);
  EXPECT_EQ(r.Fast.Nearest, 1);
  EXPECT_EQ(r.Fast.NearestRms, 3);
  ExpectSameResult(r.Fast, r.Literal);
}

// Without the exclusion thread 0 wins at distance 0. With it, thread 2 is 7 away in green and
// thread 1 is 80 away in red, so the answer is 2 with an RMS of 7.
TEST(Search, ChosenThreadIsLeftOutAndOthersKeepTheirTrueRms) {
  // Thread 0 is the colour itself; in thread mode the next best is thread 2.
  const DynamicArray<DMCColourData> threads = {Record("310", 10, 20, 30), Record("x", 90, 20, 30),
                                               Record("y", 10, 27, 30)};
  const ColourValue colour = MakeColour(10, 20, 30);

  const Both component = Search(threads, {}, colour, NoThread);
  EXPECT_EQ(component.Fast.Nearest, 0);
  EXPECT_EQ(component.Fast.NearestRms, 0);

  const Both thread = Search(threads, {}, colour, 0);
  EXPECT_EQ(thread.Fast.Nearest, 2);
  EXPECT_EQ(thread.Fast.NearestRms, 7);
  ExpectSameResult(thread.Fast, thread.Literal);
}

// Exclusion gives the chosen thread a large error but does not remove it, so it still wins when
// there is no other. The RMS is then worked out afresh from the components: 9 + 16 = 25, root 5,
// where the root of ExcludedError would be 4243.
TEST(Search, SingleChosenThreadIsStillTheNearestWithItsTrueRms) {
  const DynamicArray<DMCColourData> threads = {Record("310", 3, 4, 0)};
  const Both r = Search(threads, {}, MakeColour(0, 0, 0), 0);
  EXPECT_EQ(r.Fast.Nearest, 0);
  EXPECT_EQ(r.Fast.NearestRms, 5);  // not the root of the excluded error
  ExpectSameResult(r.Fast, r.Literal);
}

// An empty thread list is valid input: the nearest is NoThread with an RMS of 0, and the blends
// are ranked regardless, here 1 before 81.
TEST(Search, NoThreadsGivesNoNearestButBlendsAreRanked) {
  const DynamicArray<DMCColourData> blends = {Record("a", 9, 0, 0), Record("b", 1, 0, 0)};
  const Both r = Search({}, blends, MakeColour(0, 0, 0), NoThread);
  EXPECT_EQ(r.Fast.Nearest, NoThread);
  EXPECT_EQ(r.Fast.NearestRms, 0);
  EXPECT_EQ(Indexes(r.Fast.Ranking), (std::vector<std::int32_t>{1, 0}));
  ExpectSameResult(r.Fast, r.Literal);
}

// Index 1 is just past the end, 7 well past it and -5 negative. The blend's number holds the only
// thread's number, so an index wrongly taken as thread 0 would show as ExcludedError in place of
// 0.
TEST(Search, ChosenIndexOutsideThreadsExcludesNothing) {
  const DynamicArray<DMCColourData> threads = {Record("1", 0, 0, 0)};
  const DynamicArray<DMCColourData> blends = {Record("1+2", 0, 0, 0)};
  for (std::int32_t chosen : {1, 7, -5}) {
    const Both r = Search(threads, blends, MakeColour(0, 0, 0), chosen);
    EXPECT_EQ(r.Fast.Nearest, 0);
    EXPECT_EQ(Errors(r.Fast.Ranking), (std::vector<std::int32_t>{0}));
    ExpectSameResult(r.Fast, r.Literal);
  }
}

// The bits above the three components stay in the result's Colour, but must not leak into Target.
TEST(Search, ResultCarriesTheColourAndItsComponents) {
  const ColourValue colour = MakeColour(240, 128, 16) | static_cast<std::int32_t>(0x7F000000);
  const SearchResult r = FindMatches({}, BlendTable(), colour, NoThread);
  EXPECT_EQ(r.Colour, colour);
  EXPECT_EQ(r.Target.Red, 240);
  EXPECT_EQ(r.Target.Green, 128);
  EXPECT_EQ(r.Target.Blue, 16);
  EXPECT_EQ(ComponentText(r.Target), "R:240 G:128 B:16");
}

// ---- Blend exclusion in thread mode ----

TEST(Search, BlendsHoldingTheChosenNumberSortLast) {
  // Thread 0 supplies the number "31" and thread 1 supplies "A1"; their colours do not matter to
  // the ranking.
  const DynamicArray<DMCColourData> threads = {Record("31", 0, 0, 0), Record("A1", 0, 0, 0)};
  // All blends sit at the target but at different distances; those holding
  // "31" anywhere must drop behind the rest.
  const DynamicArray<DMCColourData> blends = {Record("310+311", 0, 0, 0), Record("3+1", 1, 0, 0),
                                              Record("231", 0, 0, 1),     Record("31", 0, 0, 0),
                                              Record("a1+b2", 2, 0, 0),   Record("X31x", 0, 2, 0),
                                              Record("13", 3, 0, 0)};
  const ColourValue black = MakeColour(0, 0, 0);

  const Both component = Search(threads, blends, black, NoThread);
  EXPECT_EQ(component.Fast.Ranking.front().Index, 3);  // 310+311 and 31 tie at 0
  ExpectSameResult(component.Fast, component.Literal);

  // Blends 1, 4 and 6 do not contain "31" and keep their errors of 1, 4 and 9. The other four
  // contain it, even inside a longer number such as "231".
  const Both thread = Search(threads, blends, black, 0);
  const auto &ranking = thread.Fast.Ranking;
  // A fatal check, because the loop below indexes the ranking up to entry 6.
  ASSERT_EQ(ranking.size(), 7u);
  EXPECT_EQ(Indexes(ranking).at(0), 1);
  EXPECT_EQ(Indexes(ranking).at(1), 4);
  EXPECT_EQ(Indexes(ranking).at(2), 6);
  // Excluded blends stay in the ranking, all with the same error, and fill the places after the
  // others.
  for (std::size_t k = 3; k < 7; ++k) EXPECT_EQ(ranking[k].Error, ExcludedError);
  ExpectSameResult(thread.Fast, thread.Literal);

  // "A1" chosen: the comparison is case-sensitive, so "a1+b2" stays in.
  const Both caseSensitive = Search(threads, blends, black, 1);
  // No blend contains a capital "A1", so no entry may carry the excluded error.
  for (const auto &e : caseSensitive.Fast.Ranking) EXPECT_NE(e.Error, ExcludedError);
  ExpectSameResult(caseSensitive.Fast, caseSensitive.Literal);
}

// A plain substring search finds the empty string in every number, which would exclude all blends.
// The empty number is therefore treated as matching none, and the errors stay 0 and 1.
TEST(Search, EmptyChosenNumberExcludesNothing) {
  const DynamicArray<DMCColourData> threads = {Record("", 0, 0, 0)};
  const DynamicArray<DMCColourData> blends = {Record("1+2", 1, 0, 0), Record("", 0, 0, 0)};
  const Both r = Search(threads, blends, MakeColour(0, 0, 0), 0);
  EXPECT_EQ(Errors(r.Fast.Ranking), (std::vector<std::int32_t>{0, 1}));
  ExpectSameResult(r.Fast, r.Literal);
}

// The result lists blend indexes in ascending order, without repeats: "310+310" holds the needle
// twice but appears once. "3101" would match only if the first number ran straight on into the
// second, "1".
TEST(BlendTable, NumbersContainingFindsEachNumberOnce) {
  const BlendTable table({Record("310+310", 0, 0, 0), Record("1", 0, 0, 0), Record("310", 0, 0, 0),
                          Record("", 0, 0, 0), Record("x310", 0, 0, 0)});
  EXPECT_EQ(table.NumbersContaining("310"), (std::vector<std::int32_t>{0, 2, 4}));
  EXPECT_EQ(table.NumbersContaining("1"), (std::vector<std::int32_t>{0, 1, 2, 4}));
  EXPECT_TRUE(table.NumbersContaining("").empty());
  EXPECT_TRUE(table.NumbersContaining("3101").empty());
  EXPECT_EQ(table.Number(4), "x310");
  EXPECT_EQ(table.Number(3), "");
}

// The s suffix keeps the embedded NULs, where a plain literal converted to a string would end at
// the first one. Numbers are joined with a NUL between them, so a needle that holds one could
// match over a boundary, and such a hit must be rejected.
TEST(BlendTable, NeedleWithNulNeverMatchesAcrossNumbers) {
  using namespace std::string_literals;
  const BlendTable table({Record("ab"s, 0, 0, 0), Record("cd"s, 0, 0, 0), Record("x\0y"s, 0, 0, 0),
                          Record("y\0"s, 0, 0, 0)});
  EXPECT_TRUE(table.NumbersContaining("b\0c"s).empty());  // only the separator joins them
  EXPECT_EQ(table.NumbersContaining("x\0y"s), (std::vector<std::int32_t>{2}));
  // A needle of a single NUL matches every separator too, yet only numbers 2 and 3 have one of
  // their own.
  EXPECT_EQ(table.NumbersContaining("\0"s), (std::vector<std::int32_t>{2, 3}));
  // Without a NUL in the needle, a number holding one still maps back to itself.
  EXPECT_EQ(table.NumbersContaining("y"s), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(table.Number(2), "x\0y"s);
}

// ---- Ranking length ----

TEST(Search, RankingKeepsAtMostOneHundredEntries) {
  // The counts sit on both sides of the limit of 100 and include the empty list.
  const DynamicArray<DMCColourData> threads = {Record("1", 0, 0, 0)};
  // Red runs through i * 37 modulo 256, so the blends do not arrive in order of distance and the
  // ranking has real sorting to do.
  for (std::size_t count : {0u, 1u, 40u, 99u, 100u, 101u, 250u}) {
    DynamicArray<DMCColourData> blends;
    for (std::size_t i = 0; i < count; ++i)
      blends.push_back(Record(std::to_string(i), static_cast<std::int32_t>((i * 37) % 256),
                              static_cast<std::int32_t>(i % 7), 0));
    const Both r = Search(threads, blends, MakeColour(100, 3, 0), NoThread);
    EXPECT_EQ(r.Fast.Ranking.size(), std::min<std::size_t>(count, 100)) << count << " blends";
    for (std::size_t k = 1; k < r.Fast.Ranking.size(); ++k)
      EXPECT_LE(r.Fast.Ranking[k - 1].Error, r.Fast.Ranking[k].Error);
    ExpectSameResult(r.Fast, r.Literal);
  }
}

TEST(Search, OneHundredNearestOfTwoHundredFifty) {
  // Blend i lies at squared distance i (along red); the farthest 150 are cut.
  DynamicArray<DMCColourData> blends;
  // Filling from the farthest down puts red i at index 249 - i. Entry k of the ranking is then red
  // k: the last one kept, k = 99, has error 9801 and index 150.
  for (std::int32_t i = 249; i >= 0; --i) blends.push_back(Record("b", i, 0, 0));
  const SearchResult r = FindMatches({}, BlendTable(blends), MakeColour(0, 0, 0), NoThread);
  ASSERT_EQ(r.Ranking.size(), 100u);
  for (std::int32_t k = 0; k < 100; ++k) {
    EXPECT_EQ(r.Ranking[static_cast<std::size_t>(k)].Error, k * k);
    EXPECT_EQ(r.Ranking[static_cast<std::size_t>(k)].Index, 249 - k);
  }
}

// ---- Distances and RMS ----

TEST(Distance, RmsIsTheCeilingOfTheSquareRoot) {
  // The root is rounded up, never to the nearest: 49 gives 7 but 50 already gives 8. The largest
  // results do not fit 32 bits, hence the 64-bit Rms.
  struct Case {
    std::uint64_t Squared;
    std::int64_t Rms;
  };
  // The square of this value and its two neighbours all round to the same double, so a root taken
  // in floating point alone cannot tell them apart. Only the one above the square may go up to
  // 4294967296.
  const std::uint64_t max32 = 0xFFFFFFFFull;
  for (const Case c : std::vector<Case>{{0, 0},
                                        {1, 1},
                                        {2, 2},
                                        {49, 7},
                                        {50, 8},
                                        {3 * 255 * 255, 442},
                                        {ExcludedError, 4243},
                                        {max32 * max32, 4294967295},
                                        {max32 * max32 + 1, 4294967296},
                                        {max32 * max32 - 1, 4294967295},
                                        {std::numeric_limits<std::uint64_t>::max(), 4294967296}})
    EXPECT_EQ(RmsFromDistance(c.Squared), c.Rms) << c.Squared;
}

// The cap is Int32Max, 2147483647. 46340 squared is 2147395600 and fits, while 46341 squared is
// 2147488281 and does not. The rows with Int32Min also need the difference itself taken in more
// than 32 bits: 255 less Int32Min is 2147483903.
TEST(Distance, SquaredDistanceIsCappedInsteadOfOverflowing) {
  const rgbcolour black{0, 0, 0};
  const rgbcolour white{255, 255, 255};
  struct Case {
    rgbcolour Target;
    std::int32_t R, G, B;
    std::int32_t Expected;
  };
  for (const Case c : std::vector<Case>{
           {black, 3, 4, 0, 25},
           {white, 0, 0, 0, 3 * 255 * 255},
           {black, 46340, 0, 0, 46340 * 46340},  // the largest square below the cap
           {black, 46341, 0, 0, Int32Max},
           {black, -46341, 0, 0, Int32Max},
           {black, 46340, 46340, 0, Int32Max},        // two squares that fit, whose sum does not
           {black, 30000, 30000, 10000, 1900000000},  // large, still below the cap
           {black, 30000, 30000, 20000, Int32Max},
           {white, Int32Min, Int32Min, Int32Min, Int32Max},
           {black, Int32Max, Int32Max, Int32Max, Int32Max},
           {rgbcolour{Int32Min, 0, 0}, Int32Max, 0, 0, Int32Max},
       })
    EXPECT_EQ(SquaredDistance(c.Target, c.R, c.G, c.B), c.Expected)
        << c.R << "," << c.G << "," << c.B;
}

// Unlike SquaredDistance this one works in 64 unsigned bits. In the first check the red difference
// is 2147483903, whose square is the expected number. In the third each difference is 4294967295;
// one square fits, three do not, and the sum stops at the largest value.
TEST(Distance, TrueDistanceIsExactForAnyComponents) {
  EXPECT_EQ(TrueSquaredDistance({255, 0, 0}, Int32Min, 0, 0), 4611687113644113409ull);
  EXPECT_EQ(TrueSquaredDistance({0, 0, 0}, 46341, 46341, 46341), 3ull * 46341 * 46341);
  // Only a target far outside 0..255 can push the sum past 64 bits.
  EXPECT_EQ(TrueSquaredDistance({Int32Min, Int32Min, Int32Min}, Int32Max, Int32Max, Int32Max),
            std::numeric_limits<std::uint64_t>::max());
  // The squared distance here is 10000000000, past the 32-bit cap. An RMS taken from the capped
  // distance would be 46341.
  EXPECT_EQ(RmsError({0, 0, 0}, Record("x", 100000, 0, 0)), 100000);
}

// The threads "huge" and "neg" both reach the cap, so "near" wins with 62500. Among the blends the
// two capped ones tie at Int32Max and are still ranked, behind white at 195075.
TEST(Search, OutOfRangeComponentsRankBehindAndKeepTheirTrueRms) {
  const DynamicArray<DMCColourData> threads = {
      Record("huge", 1000000, 0, 0), Record("neg", 0, -70000, 0), Record("near", 250, 0, 0)};
  const DynamicArray<DMCColourData> blends = {Record("huge", Int32Max, Int32Max, Int32Max),
                                              Record("neg", Int32Min, 0, 0),
                                              Record("ok", 255, 255, 255)};
  const Both r = Search(threads, blends, MakeColour(0, 0, 0), NoThread);
  EXPECT_EQ(r.Fast.Nearest, 2);
  EXPECT_EQ(r.Fast.NearestRms, 250);
  EXPECT_EQ(Errors(r.Fast.Ranking), (std::vector<std::int32_t>{3 * 255 * 255, Int32Max, Int32Max}));
  ExpectSameResult(r.Fast, r.Literal);
}

// This order depends on ExcludedError being less than Int32Max. The RMS of 5 comes from 9 + 16 and
// not from the error used in the comparison.
TEST(Search, ChosenThreadBeatsThreadsWhoseDistanceIsCapped) {
  // The excluded distance is below the cap, so the chosen thread is nearer than
  // a thread with absurd components; its RMS stays the true one.
  const DynamicArray<DMCColourData> threads = {Record("huge", 1000000, 0, 0),
                                               Record("310", 0, 0, 0)};
  const Both r = Search(threads, {}, MakeColour(3, 4, 0), 1);
  EXPECT_EQ(r.Fast.Nearest, 1);
  EXPECT_EQ(r.Fast.NearestRms, 5);
  ExpectSameResult(r.Fast, r.Literal);
}

// ---- Hints ----

TEST(Hints, TextsOfSwatchesAndColour) {
  // Empty fields keep their separating spaces, which is why the second hint starts with two.
  // Components outside 0..255 are printed as they are, not clamped.
  EXPECT_EQ(ThreadHint(Record("12", 200, 10, 20, "Test Red")), "12 Test Red R:200 G:10 B:20");
  EXPECT_EQ(ThreadHint(Record("", -5, 0, 300, "")), "  R:-5 G:0 B:300");
  EXPECT_EQ(MissingThreadHint("a1"), "a1 not in this range");
  EXPECT_EQ(MissingThreadHint(""), " not in this range");
  EXPECT_EQ(ComponentText({0, 7, 255}), "R:0 G:7 B:255");
}

// ---- The fast ranking against the literal one ----

namespace {

// A range shaped like the real ones: numbered threads, blends named after two
// of them, so thread mode excludes a realistic share.
struct Range {
  // The blends are kept as a plain list, since the literal search takes that form; each test makes
  // the BlendTable from it.
  DynamicArray<DMCColourData> Threads, Blends;
};

// Needs at least one thread, because the blends pick theirs from 0 to threadCount - 1. The same
// seed may give other values with another standard library, which does no harm: both searches are
// always handed the same range.
Range RandomRange(std::mt19937 &rng, int threadCount, int blendCount,
                  std::uniform_int_distribution<std::int32_t> component) {
  Range range;
  std::uniform_int_distribution<int> numberDigits(1, 4000);
  for (int i = 0; i < threadCount; ++i)
    range.Threads.push_back(
        Record(std::to_string(numberDigits(rng)), component(rng), component(rng), component(rng)));
  std::uniform_int_distribution<int> pick(0, threadCount - 1);
  for (int j = 0; j < blendCount; ++j) {
    // Both halves may name the same thread, as in "12+12". Thread numbers may repeat, and a short
    // one such as "7" is also found inside longer numbers, so one chosen thread can exclude many
    // blends.
    const std::string number = range.Threads[static_cast<std::size_t>(pick(rng))].Number + "+" +
                               range.Threads[static_cast<std::size_t>(pick(rng))].Number;
    range.Blends.push_back(Record(number, component(rng), component(rng), component(rng)));
  }
  return range;
}

// The thread list must not be empty, as the index distribution runs up to its size less one. The
// table is built once and serves every colour.
void ExpectFastEqualsLiteral(const Range &range, std::mt19937 &rng, int colours) {
  const BlendTable table(range.Blends);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  std::uniform_int_distribution<std::int32_t> thread(
      0, static_cast<std::int32_t>(range.Threads.size()) - 1);
  for (int n = 0; n < colours; ++n) {
    const ColourValue colour = MakeColour(byte(rng), byte(rng), byte(rng));
    // Thread mode on every other colour; the window would search the chosen
    // thread's own colour, but any colour is a fair test of the ranking.
    const std::int32_t chosen = n % 2 == 0 ? NoThread : thread(rng);
    const SearchResult fast = FindMatches(range.Threads, table, colour, chosen);
    const SearchResult literal =
        reference::FindMatchesLiteral(range.Threads, range.Blends, colour, chosen);
    // Names the colour and the chosen index in any failure, so that one search can be repeated by
    // itself.
    SCOPED_TRACE("colour " + std::to_string(colour) + " chosen " + std::to_string(chosen));
    ExpectSameResult(fast, literal);
    // Stops at the first colour that differs, so a single mistake does not report thousands of
    // times. HasFailure looks at the whole test, so later calls in the same test also end after
    // one colour.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace

// The seed is fixed, so that a failure comes back on the next run.
TEST(FastRanking, EqualsLiteralOnRandomColours) {
  std::mt19937 rng(20240611);
  const Range range =
      RandomRange(rng, 120, 3000, std::uniform_int_distribution<std::int32_t>(0, 255));
  ExpectFastEqualsLiteral(range, rng, 3000);
}

TEST(FastRanking, EqualsLiteralWithManyTies) {
  // Components in 0..2 give only a handful of distinct distances, and numbers
  // from few threads exclude large groups in thread mode.
  std::mt19937 rng(7);
  // The counts lie around the ranking length of 100, where cutting the list starts. With six
  // threads there are 36 ordered pairs, and 11 of them hold any given thread, so about a third of
  // the blends or more are excluded in thread mode.
  for (int blendCount : {1, 2, 99, 100, 101, 150, 2000}) {
    const Range range =
        RandomRange(rng, 6, blendCount, std::uniform_int_distribution<std::int32_t>(0, 2));
    SCOPED_TRACE(std::to_string(blendCount) + " blends");
    ExpectFastEqualsLiteral(range, rng, 200);
  }
}

TEST(FastRanking, EqualsLiteralWithOutOfRangeComponents) {
  // The three spreads reach different regions. With -300 to 600 no squared distance exceeds
  // 1080000, well below the excluded error. With 50000 either way, distances fall on both sides of
  // ExcludedError and some reach the cap, so excluded blends land amid the others. Over the full
  // 32 bits nearly all distances are capped and tie.
  std::mt19937 rng(99);
  for (auto component : {std::uniform_int_distribution<std::int32_t>(-300, 600),
                         std::uniform_int_distribution<std::int32_t>(-50000, 50000),
                         std::uniform_int_distribution<std::int32_t>(Int32Min, Int32Max)}) {
    const Range range = RandomRange(rng, 40, 1500, component);
    ExpectFastEqualsLiteral(range, rng, 300);
  }
}

TEST(FastRanking, PrefixSortAgreesBelowKeepForEveryKeep) {
  // Lengths past a few hundred take the block-wise partition; narrow error
  // ranges give long runs of ties, negative errors test the key order.
  std::mt19937 rng(3);
  const std::vector<std::uniform_int_distribution<std::int32_t>> errorRanges = {
      std::uniform_int_distribution<std::int32_t>(0, 1),
      std::uniform_int_distribution<std::int32_t>(0, 20),
      std::uniform_int_distribution<std::int32_t>(0, 1000000),
      std::uniform_int_distribution<std::int32_t>(Int32Min, Int32Max)};
  // Even rounds draw up to 300 entries and odd rounds up to 3000, while the error range changes
  // with the round modulo 4. Short lists thus get the first and third ranges, long lists the
  // second and fourth.
  for (int round = 0; round < 400; ++round) {
    auto error = errorRanges[static_cast<std::size_t>(round) % errorRanges.size()];
    std::vector<std::int32_t> errors(1 + rng() % (round % 2 == 0 ? 300 : 3000));
    for (auto &e : errors) e = error(rng);
    // Runs from 0 to one more than the length, so keeping nothing, keeping all and asking for more
    // than there are all occur.
    const auto keep = static_cast<std::int32_t>(rng() % (errors.size() + 2));
    auto full = RankingOf(errors);
    // Copied before either sort, so both start from the same arrangement; the order of ties
    // depends on it.
    auto prefix = full;
    const auto hi = static_cast<std::int32_t>(errors.size()) - 1;
    SortBlendRanking(full, 0, hi);
    SortBlendRankingPrefix(prefix, 0, hi, keep);
    // Only the first keep entries are promised in order, so the rest are not compared. The bound
    // also stops at the end of the list when keep is larger.
    for (std::int32_t k = 0; k < std::min(keep, hi + 1); ++k) {
      ASSERT_EQ(prefix[static_cast<std::size_t>(k)].Index, full[static_cast<std::size_t>(k)].Index)
          << "round " << round << " keep " << keep << " entry " << k;
      ASSERT_EQ(prefix[static_cast<std::size_t>(k)].Error, full[static_cast<std::size_t>(k)].Error);
    }
  }
}

// The generated DMC range, when it has been built beside the tests.
TEST(FastRanking, EqualsLiteralOnTheDmcRange) {
  // Both list paths are derived from this stem, and the test is skipped unless both files exist.
  const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
  if (!std::filesystem::exists(BlendListPath(stem)) ||
      !std::filesystem::exists(ThreadListPath(stem)))
    GTEST_SKIP() << "no generated DMC lists in " << HUEFINDER_BINARY_DIR;
  Range range;
  range.Threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads).Records;
  range.Blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends).Records;
  // ExpectFastEqualsLiteral draws a thread index and so needs at least one thread.
  ASSERT_FALSE(range.Threads.empty());
  std::mt19937 rng(310);
  ExpectFastEqualsLiteral(range, rng, 40);
}

// ---- Fewer blends, and blends left out ----

// Asking for k blends gives the first k of the full ranking, ties and all;
// none asked, none ranked, and the nearest thread all the same.
TEST(BlendChoice, FewerBlendsAreTheFirstOfTheFullRanking) {
  // Blend components of 0 to 2 and targets of 0 to 3 leave few distinct distances among 400
  // blends, so most cuts fall inside a run of ties.
  std::mt19937 rng(12);
  const Range range = RandomRange(rng, 6, 400, std::uniform_int_distribution<std::int32_t>(0, 2));
  const BlendTable table(range.Blends);
  std::uniform_int_distribution<std::int32_t> byte(0, 3);
  for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference})
    for (std::int32_t chosen : {NoThread, 0, 3})
      for (std::int32_t count : {0, 1, 7, 99, 100, 150}) {
        SCOPED_TRACE(::testing::Message()
                     << MeasureName(measure) << ", chosen " << chosen << ", " << count << " asked");
        const ColourValue colour = MakeColour(byte(rng), byte(rng), byte(rng));
        // Without a BlendChoice no blend is left out and the ranking has its usual length of up to
        // 100.
        const SearchResult full = FindMatches(range.Threads, table, colour, chosen, measure);
        SearchResult fewer =
            FindMatches(range.Threads, table, colour, chosen, measure, BlendChoice{count, nullptr});
        // Asking for more than the limit gives the limit: 150 asked yields 100, 7 asked yields 7.
        const std::size_t kept = std::min<std::size_t>(std::size_t(std::min(count, 100)), 400);
        ASSERT_EQ(fewer.Ranking.size(), kept);
        // Only the ranking is shortened, so the comparison still covers the nearest thread, even
        // with no blends asked for.
        SearchResult cut = full;
        cut.Ranking.resize(kept);
        ExpectSameResult(fewer, cut);
      }
}

// A blend left out takes no place, not even last. By perceived difference
// the ranking is the one over the other blends alone; by RGB distance, too,
// and ties among the others fall as in the full ranking.
TEST(BlendChoice, LeftOutBlendsTakeNoPlace) {
  std::mt19937 rng(31);
  for (auto component : {std::uniform_int_distribution<std::int32_t>(0, 255),
                         std::uniform_int_distribution<std::int32_t>(0, 2)}) {
    // The chosen indexes 1 and 5 used below are valid because there are eight threads.
    const Range range = RandomRange(rng, 8, 600, component);
    const BlendTable table(range.Blends);
    // At 0 the draw below leaves out no blend and at 100 it leaves out every one, so the second
    // table is empty. At 99 only about six of the 600 remain, far fewer than the ranking could
    // hold.
    for (int share : {0, 3, 50, 99, 100}) {  // percent left out
      // One byte for each blend, at the same index as in range.Blends; anything but 0 leaves that
      // blend out.
      std::vector<std::uint8_t> leftOut(range.Blends.size(), 0);
      DynamicArray<DMCColourData> others;
      std::vector<std::int32_t> otherIndex;
      for (std::size_t j = 0; j < range.Blends.size(); ++j) {
        leftOut[j] = int(rng() % 100) < share ? 1 : 0;
        if (leftOut[j]) continue;
        others.push_back(range.Blends[j]);
        // Maps a position in the shortened list back to the full one. If blend 0 is left out,
        // position 0 stands for blend 1.
        otherIndex.push_back(std::int32_t(j));
      }
      const BlendTable otherTable(others);
      for (std::int32_t chosen : {NoThread, 1, 5}) {
        SCOPED_TRACE(::testing::Message() << share << "% left out, chosen " << chosen);
        const ColourValue colour = MakeColour(component(rng), component(rng), component(rng));
        // Holds a pointer to leftOut, which therefore has to stay alive and unchanged through the
        // searches below.
        const BlendChoice choice{MaxRankedBlends, &leftOut};

        const SearchResult perceived = FindMatches(range.Threads, table, colour, chosen,
                                                   MatchMeasure::PerceivedDifference, choice);
        SearchResult alone = FindMatches(range.Threads, otherTable, colour, chosen,
                                         MatchMeasure::PerceivedDifference);
        // The separate table numbers its blends from 0 without gaps, so its indexes are turned
        // back into those of the full list before comparing.
        for (nearestcolour &e : alone.Ranking) e.Index = otherIndex[std::size_t(e.Index)];
        ExpectSameResult(perceived, alone);

        // The whole ranking sorted, the excluded and the left out last; then
        // the left out dropped.
        const SearchResult rgb =
            FindMatches(range.Threads, table, colour, chosen, MatchMeasure::RgbDistance, choice);
        const SearchResult full = FindMatches(range.Threads, table, colour, chosen);
        // Leaving out blends must not affect the nearest thread.
        EXPECT_EQ(rgb.Nearest, full.Nearest);
        // Starts from the blends left out and, in thread mode, adds those holding the chosen
        // number. Both kinds get ExcludedError in the sort and are told apart only afterwards.
        std::vector<std::uint8_t> last = leftOut;
        if (chosen != NoThread)
          for (std::int32_t j : table.NumbersContaining(range.Threads[std::size_t(chosen)].Number))
            last[std::size_t(j)] = 1;
        DynamicArray<nearestcolour> all;
        const rgbcolour target = SplitColour(colour);
        for (std::size_t j = 0; j < range.Blends.size(); ++j) {
          const DMCColourData &b = range.Blends[j];
          all.push_back({last[j] ? ExcludedError : SquaredDistance(target, b.Red, b.Green, b.Blue),
                         std::int32_t(j)});
        }
        // The left out blends must still be in the list at this point. Where ties end up depends
        // on all the entries being sorted, so dropping some beforehand could change the order of
        // the others.
        SortBlendRanking(all, 0, std::int32_t(all.size()) - 1);
        DynamicArray<nearestcolour> want;
        // Drops only what leftOut marks. Blends excluded for the chosen number stay, with
        // ExcludedError, and take up places if fewer than 100 others come before them.
        for (const nearestcolour &e : all)
          if (!leftOut[std::size_t(e.Index)] && want.size() < std::size_t(MaxRankedBlends))
            want.push_back(e);
        // Indexes and errors are both compared: the indexes show the order of ties, the errors
        // that excluded blends carry ExcludedError.
        EXPECT_EQ(Indexes(rgb.Ranking), Indexes(want));
        EXPECT_EQ(Errors(rgb.Ranking), Errors(want));
      }
    }
  }
}
