// Matching by perceived difference: the colour conversion, CIEDE2000 on the
// published test pairs, and the fast search against two full scans - the
// program's own (exactly) and Little CMS's (independently).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ResultChecks.h"
#include "ThreadFixtures.h"
#include "data/ListFiles.h"
#include "match/ColourDifference.h"
#include "match/Search.h"
#include "reference/LcmsRanking.h"
#include "reference/LiteralSearch.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

// Two computations of CIEDE2000 may differ in rounding; differences closer
// than this count as equal.
constexpr double Tolerance = 1e-9;

}  // namespace

// ---- The formula ----

// Sharma, Wu and Dalal (2005), table 1: L*a*b* of two colours and their
// CIEDE2000 difference to four decimals.
struct PublishedPair {
  LabColour First, Second;
  // The value is rounded to four decimals, so the exact difference can lie up to 0.00005 to either
  // side of it.
  double DeltaE;
};

class PublishedPairs : public ::testing::TestWithParam<PublishedPair> {};

// Each pair is asked three ways. Swapping the colours must change nothing, because a user's colour
// and a thread can arrive in either order, and the third check compares with Little CMS far more
// closely than four printed decimals can.
TEST_P(PublishedPairs, DifferenceToFourDecimalsEitherWayRound) {
  const PublishedPair &p = GetParam();
  // 5e-5 is half a unit of the fourth decimal: for 2.0425 any result from 2.04245 to 2.04255
  // passes.
  EXPECT_NEAR(DeltaE2000(p.First, p.Second), p.DeltaE, 5e-5);
  EXPECT_NEAR(DeltaE2000(p.Second, p.First), p.DeltaE, 5e-5);
  // An error in the sixth decimal would pass the two checks above; this one catches it, since it
  // allows only 1e-9 between two separate computations.
  EXPECT_NEAR(DeltaE2000(p.First, p.Second), reference::LcmsDeltaE(p.First, p.Second), Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    SharmaWuDalal, PublishedPairs,
    ::testing::Values(
        PublishedPair{{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        PublishedPair{{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        PublishedPair{{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        PublishedPair{{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        PublishedPair{{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        PublishedPair{{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        PublishedPair{{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        PublishedPair{{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        PublishedPair{{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        PublishedPair{{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        PublishedPair{{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        PublishedPair{{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        PublishedPair{{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        PublishedPair{{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        PublishedPair{{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        PublishedPair{{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        PublishedPair{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        PublishedPair{{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        PublishedPair{{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        PublishedPair{{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        PublishedPair{{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        PublishedPair{{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        PublishedPair{{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        PublishedPair{{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        PublishedPair{{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        PublishedPair{{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082}));

// The comparison is exact, without a tolerance. The search relies on equal colours tying at
// precisely zero, and a leftover rounding error would upset the list order among them.
TEST(DeltaE2000, EqualColoursDifferByNothing) {
  // Black has a and b of zero and so no hue at all; it checks that the undefined angle does not
  // turn the result into something other than zero. The other two colours have one and two
  // non-zero colour axes.
  for (const LabColour &c : {LabColour{0, 0, 0}, LabColour{50, 2.5, 0}, LabColour{71.3, -40, 55}})
    EXPECT_EQ(DeltaE2000(c, c), 0.0);
}

// ---- sRGB to L*a*b* ----

struct KnownColour {
  rgbcolour Srgb;
  // Because these values are rounded to two decimals, the test below allows half a unit of the
  // last one, 0.005.
  LabColour Lab;  // to two decimals
};

class KnownColours : public ::testing::TestWithParam<KnownColour> {};

// Goes through the whole conversion, from 8-bit components to L*a*b*, and checks the three
// coordinates separately so that a failure shows which axis is off.
TEST_P(KnownColours, ConvertToTheirLabValues) {
  const KnownColour &c = GetParam();
  const LabColour lab = SrgbToLab(c.Srgb);
  EXPECT_NEAR(lab.L, c.Lab.L, 0.005);
  EXPECT_NEAR(lab.a, c.Lab.a, 0.005);
  EXPECT_NEAR(lab.b, c.Lab.b, 0.005);
}

// The white row must come out without colour, and the last row must equal the pure red row: 300
// counts as 255 and -20 as 0.
INSTANTIATE_TEST_SUITE_P(
    Srgb, KnownColours,
    ::testing::Values(KnownColour{{0, 0, 0}, {0, 0, 0}}, KnownColour{{255, 255, 255}, {100, 0, 0}},
                      KnownColour{{119, 119, 119}, {50.03, 0, 0}},
                      KnownColour{{255, 0, 0}, {53.24, 80.09, 67.20}},
                      KnownColour{{0, 255, 0}, {87.73, -86.18, 83.18}},
                      KnownColour{{0, 0, 255}, {32.30, 79.19, -107.86}},
                      // Components outside 0..255 are taken as the nearest ends.
                      KnownColour{{300, -20, 0}, {53.24, 80.09, 67.20}}));

TEST(SrgbToLab, GreysHaveNoColourAndTheWhiteIsD65) {
  // L*a*b* is worked out relative to the white point, so the conversion to XYZ has to land on that
  // same white. If the two disagreed, greys would gain a slight tint and the loop below would fail
  // as well.
  const XyzColour white = SrgbToXyz({255, 255, 255});
  EXPECT_NEAR(white.X, D65White.X, 1e-12);
  EXPECT_NEAR(white.Y, D65White.Y, 1e-12);
  EXPECT_NEAR(white.Z, D65White.Z, 1e-12);
  // Steps of 17 reach both ends, since 15 times 17 is 255; sixteen greys are tried.
  for (std::int32_t v = 0; v < 256; v += 17) {
    const LabColour grey = SrgbToLab({v, v, v});
    EXPECT_NEAR(grey.a, 0.0, 1e-9) << v;
    EXPECT_NEAR(grey.b, 0.0, 1e-9) << v;
  }
}

// Takes 18 values for each component, 0 to 255 in steps of 15, which makes 5832 colours. Both
// sides start from the same XYZ value, so this judges the step from XYZ to L*a*b*; the known
// colours above cover the step before it.
TEST(SrgbToLab, AgreesWithLittleCms) {
  // The white is handed over explicitly because Little CMS otherwise assumes D50, which would
  // shift every colour that is compared.
  const cmsCIEXYZ white{D65White.X, D65White.Y, D65White.Z};
  for (std::int32_t r = 0; r < 256; r += 15)
    for (std::int32_t g = 0; g < 256; g += 15)
      for (std::int32_t b = 0; b < 256; b += 15) {
        const XyzColour xyz = SrgbToXyz({r, g, b});
        const cmsCIEXYZ in{xyz.X, xyz.Y, xyz.Z};
        cmsCIELab expected;
        cmsXYZ2Lab(&white, &expected, &in);
        const LabColour lab = XyzToLab(xyz);
        // ASSERT leaves the test at the first colour that differs, where EXPECT could print
        // thousands of lines for one wrong constant.
        ASSERT_NEAR(lab.L, expected.L, Tolerance) << r << " " << g << " " << b;
        ASSERT_NEAR(lab.a, expected.a, Tolerance) << r << " " << g << " " << b;
        ASSERT_NEAR(lab.b, expected.b, Tolerance) << r << " " << g << " " << b;
      }
}

TEST(DeltaEText, OneDecimalWithAPoint) {
  // The values lie on both sides of a rounding step: 0.04 falls to 0.0 and 0.06 rises to 0.1.
  // 104.96 carries over into the whole number and still keeps its decimal, giving 105.0.
  const std::pair<double, const char *> cases[] = {
      {0.0, "0.0"}, {0.04, "0.0"}, {0.06, "0.1"}, {2.36, "2.4"}, {12.0, "12.0"}, {104.96, "105.0"}};
  for (const auto &[value, text] : cases) EXPECT_EQ(DeltaEText(value), text) << value;
}

// The name must lead back to its measure, so that a name written by MeasureName can be read again
// by MeasureNamed.
TEST(Measures, NamesCaptionsAndErrorTexts) {
  struct Case {
    MatchMeasure Measure;
    const char *Name, *Caption, *Error;
  };
  // Both rows are given the same two errors, 66 and 16.2649, and each measure picks its own: the
  // first prints the whole number, the second rounds to 16.3. The caption literal is split after
  // \x94 because the letter E is a hex digit and would otherwise join the escape.
  const Case cases[] = {{MatchMeasure::RgbDistance, "rgb", "Error RMS", "66"},
                        {MatchMeasure::PerceivedDifference, "de2000",
                         "\xCE\x94"
                         "E 2000",
                         "16.3"}};
  for (const Case &c : cases) {
    EXPECT_EQ(MeasureName(c.Measure), c.Name);
    EXPECT_EQ(MeasureNamed(c.Name), c.Measure);
    EXPECT_EQ(ErrorCaption(c.Measure), c.Caption);
    EXPECT_EQ(ErrorText(c.Measure, 66, 16.2649), c.Error);
  }
  // Names must match exactly. Upper case, a trailing space and the empty text give no measure
  // instead of falling back to a default.
  for (const char *other : {"", "RGB", "de2000 ", "cie2000", "lab"})
    EXPECT_FALSE(MeasureNamed(other).has_value()) << other;
}

// ---- The lower bounds the search skips by ----

// No colour of a box differs from a target by less than the box's bound, nor
// by less than its own bound: on boxes of every size and place, near the
// grey axis, in the blues where the cross term is largest, and at the edge of
// the colours an 8-bit sRGB value can have.
TEST(PerceivedBounds, NeverAboveTheDifference) {
  // The fixed seed makes a failing round come up again on the next run, so the round number in the
  // message is enough to find it.
  std::mt19937 rng(275);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The colours are drawn as 8-bit sRGB and then converted, which keeps the targets within what a
  // user can really ask for. Drawing L, a and b directly would mostly test impossible colours.
  const auto randomLab = [&] { return SrgbToLab({byte(rng), byte(rng), byte(rng)}); };
  for (int round = 0; round < 20000; ++round) {
    // A target, and a box of colours around a centre at some distance.
    const LabColour target =
        round % 7 == 0 ? SrgbToLab({byte(rng) % 8 + 100, 108, 108}) : randomLab();
    // In every third round the box lies around the target itself, where the true difference can
    // come close to zero and a bound has the least room. Every seventh round takes a target with
    // red 100 to 107 beside 108 and 108, so it is almost grey and its hue turns quickly.
    const LabColour centre = round % 3 == 0 ? target : randomLab();
    // The exponent is drawn evenly, not the size, so tiny boxes get as many rounds as large ones.
    // The value is half a side: colours lie up to this far from the centre on each axis.
    const double size = std::pow(10.0, 2.5 * unit(rng) - 1.5);  // 0.03 .. 10
    std::vector<LabColour> colours;
    // One to eight colours go into a box; with one, the box shrinks to a point. Lightness is
    // clamped to 0..100, while a and b may run a little past what sRGB can show, which only makes
    // the test harder.
    for (int i = 0, n = 1 + static_cast<int>(rng() % 8); i < n; ++i)
      colours.push_back({std::clamp(centre.L + size * (2 * unit(rng) - 1), 0.0, 100.0),
                         centre.a + size * (2 * unit(rng) - 1),
                         centre.b + size * (2 * unit(rng) - 1)});
    // The box is made from exactly the colours checked below, so each of them lies inside it and
    // the bound has to hold for each.
    const PerceivedIndex::Box box = PerceivedIndex::BoxOf(colours);
    const double boxBound = PerceivedIndex::BoxBound(target, box);
    // The comparisons carry no tolerance on purpose. The search skips what a bound rules out, so a
    // bound that is too high by a single rounding step could drop a blend that the full scan
    // keeps.
    for (const LabColour &c : colours) {
      const double deltaE = DeltaE2000(target, c);
      ASSERT_LE(boxBound, deltaE) << "round " << round;
      ASSERT_LE(PerceivedIndex::BoxBoundBySides(target, box), deltaE) << "round " << round;
      // This bound is for a single blend and takes the blend's own colour along with its box, so
      // it can differ from one colour to the next within a box.
      ASSERT_LE(PerceivedIndex::BlendBound(target, c, box), deltaE) << "round " << round;
    }
  }
  // And they are no empty promise: black against white is all lightness.
  const LabColour black{0, 0, 0}, white{100, 0, 0};
  // A bound of zero would pass every check above and skip nothing. Here the mean lightness is 50,
  // where the formula's lightness weight is 1, so the difference is the full 100 and the bound has
  // to reach it.
  EXPECT_NEAR(PerceivedIndex::BoxBound(black, PerceivedIndex::BoxOf({white})), 100.0, 1e-6);
}

// ---- The search: exclusions and ties ----

namespace {

// Builds a blend table for this one call, which suits the short lists below. Tests that ask many
// colours of one list build the table once and pass it on.
SearchResult Perceived(const DynamicArray<DMCColourData> &threads,
                       const DynamicArray<DMCColourData> &blends, ColourValue colour,
                       std::int32_t chosen) {
  return FindMatches(threads, BlendTable(blends), colour, chosen,
                     MatchMeasure::PerceivedDifference);
}

// The fast search and the program's full scan give the same bits.
void ExpectSameAsFullScan(const DynamicArray<DMCColourData> &threads,
                          const DynamicArray<DMCColourData> &blends, const BlendTable &table,
                          ColourValue colour, std::int32_t chosen) {
  // The table must have been built from the same blends that are passed beside it: the fast search
  // reads the table, the scan reads the list, and indexes from both are compared.
  const SearchResult fast =
      FindMatches(threads, table, colour, chosen, MatchMeasure::PerceivedDifference);
  const SearchResult scan = reference::FindMatchesPerceivedLiteral(threads, blends, colour, chosen);
  // Adds the colour and the chosen thread to any failure reported inside the comparison, which
  // knows neither of them.
  SCOPED_TRACE("colour " + std::to_string(colour) + " chosen " + std::to_string(chosen));
  ExpectSameResult(fast, scan);
}

}  // namespace

// Exclusion goes by the text of the number, not by colour. With "31" chosen, "310+311", "231",
// "31" and "X31x" hold that text and are put last, while "3+1" and "13" hold the same digits but
// not in a row, and stay.
TEST(PerceivedSearch, ThreadModeLeavesOutTheChosenThreadAndItsBlends) {
  const DynamicArray<DMCColourData> threads = {Record("31", 40, 40, 40), Record("A1", 45, 40, 40),
                                               Record("7", 200, 200, 200)};
  // Every blend near the chosen colour; those holding "31" drop behind the
  // rest, in list order, and keep their true difference.
  const DynamicArray<DMCColourData> blends = {
      Record("310+311", 40, 40, 40), Record("3+1", 41, 40, 40),   Record("231", 40, 40, 41),
      Record("31", 40, 40, 40),      Record("a1+b2", 50, 40, 40), Record("X31x", 40, 50, 40),
      Record("13", 60, 40, 40)};
  const ColourValue colour = MakeColour(40, 40, 40);

  struct Case {
    std::int32_t Chosen;
    std::int32_t Nearest;
    std::vector<std::int32_t> Order;
    // Goes by place in the ranking, like Order, and not by blend index.
    std::vector<bool> Excluded;
  };
  // With thread 0 chosen, the free blends 1, 4 and 6 come first by difference; 0, 2, 3 and 5
  // follow in list order although blends 0 and 3 match the colour exactly. The nearest thread
  // moves to index 1, since the chosen one may not suggest itself.
  const Case cases[] = {
      // Component mode: the two blends at the colour itself tie, in list order.
      {NoThread, 0, {0, 3, 1, 2, 4, 5, 6}, {false, false, false, false, false, false, false}},
      {0, 1, {1, 4, 6, 0, 2, 3, 5}, {false, false, false, true, true, true, true}},
      // Case-sensitive: "A1" leaves "a1+b2" in.
      {1, 0, {0, 3, 1, 2, 4, 5, 6}, {false, false, false, false, false, false, false}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("chosen " + std::to_string(c.Chosen));
    const SearchResult r = Perceived(threads, blends, colour, c.Chosen);
    EXPECT_EQ(r.Measure, MatchMeasure::PerceivedDifference);
    EXPECT_EQ(r.Nearest, c.Nearest);
    EXPECT_EQ(Indexes(r.Ranking), c.Order);
    for (std::size_t k = 0; k < r.Ranking.size(); ++k) {
      const nearestcolour &e = r.Ranking[k];
      // The mark of an excluded blend is the special value in Error; DeltaE is left as computed,
      // so the next check holds for excluded entries too.
      EXPECT_EQ(e.Error == ExcludedError, c.Excluded[k]) << "entry " << k;
      // Equality is exact, so the search must get its stored differences from the same conversion
      // and formula as this line, operation for operation.
      EXPECT_EQ(e.DeltaE, DeltaE2000(SrgbToLab({40, 40, 40}),
                                     RecordLab(blends[static_cast<std::size_t>(e.Index)])));
    }
    ExpectSameAsFullScan(threads, blends, BlendTable(blends), colour, c.Chosen);
  }
}

TEST(PerceivedSearch, NearestThreadEdgeCases) {
  const DynamicArray<DMCColourData> twins = {Record("far", 250, 0, 0), Record("a", 10, 20, 30),
                                             Record("b", 10, 20, 30)};
  // Equal differences: the earlier thread.
  EXPECT_EQ(Perceived(twins, {}, MakeColour(12, 20, 30), NoThread).Nearest, 1);
  // The chosen thread is left out, so its twin wins at difference 0.
  const SearchResult alternative = Perceived(twins, {}, MakeColour(10, 20, 30), 1);
  EXPECT_EQ(alternative.Nearest, 2);
  EXPECT_EQ(alternative.NearestDeltaE, 0.0);
  // A lone chosen thread is still the nearest, with its true difference.
  const DynamicArray<DMCColourData> lone = {Record("310", 0, 0, 0)};
  // Leaving out the only thread would leave no answer, so the exclusion gives way when the list
  // has one entry.
  const SearchResult single = Perceived(lone, {}, MakeColour(255, 255, 255), 0);
  EXPECT_EQ(single.Nearest, 0);
  EXPECT_NEAR(single.NearestDeltaE, 100.0, 1e-9);
  // The distance in RGB is the root of 3 times 255 squared, 441.67, and is rounded to 442.
  EXPECT_EQ(single.NearestRms, 442);
  // No threads, no blends.
  const SearchResult none = Perceived({}, {}, MakeColour(1, 2, 3), NoThread);
  EXPECT_EQ(none.Nearest, NoThread);
  EXPECT_TRUE(none.Ranking.empty());
}

TEST(PerceivedSearch, KeepsTheHundredNearest) {
  DynamicArray<DMCColourData> blends;
  // The greys run from dark to light and the target is black, so a blend's index is also its place
  // by difference. That lets the loop below compare the place with the index directly.
  for (std::int32_t v = 0; v < 250; ++v) blends.push_back(Record(std::to_string(v), v, v, v));
  const SearchResult r = Perceived({Record("1", 0, 0, 0)}, blends, MakeColour(0, 0, 0), NoThread);
  // ASSERT is needed because the next loop indexes a hundred entries and would read past the end
  // of a shorter ranking.
  ASSERT_EQ(r.Ranking.size(), 100u);
  for (std::int32_t k = 0; k < 100; ++k) EXPECT_EQ(r.Ranking[static_cast<std::size_t>(k)].Index, k);
}

TEST(PerceivedSearch, EqualsTheFullScanWithManyTies) {
  // Components in a few values give many blends of one colour and long runs
  // of equal differences; numbers from few threads exclude large groups.
  std::mt19937 rng(11);
  std::uniform_int_distribution<std::int32_t> few(0, 2);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  // 99, 100 and 101 lie around the length of the ranking, where filling it ends and replacing
  // entries begins. 3000 blends share at most 27 colours, so more than a hundred can tie for the
  // last places.
  for (int blendCount : {1, 2, 99, 100, 101, 150, 3000}) {
    DynamicArray<DMCColourData> threads, blends;
    // Six threads take their components from 0, 100 and 200, the blends from 0, 120 and 240, so
    // the two lists meet only at black.
    for (int i = 0; i < 6; ++i)
      threads.push_back(Record(std::to_string(i), 100 * few(rng), 100 * few(rng), 100 * few(rng)));
    for (int j = 0; j < blendCount; ++j)
      blends.push_back(Record(std::to_string(j % 6) + "+" + std::to_string(j % 5), 120 * few(rng),
                              120 * few(rng), 120 * few(rng)));
    const BlendTable table(blends);
    for (int n = 0; n < 60; ++n) {
      // Every third target comes from the blends' own values and can hit a whole group at
      // difference zero; the others fall anywhere.
      const ColourValue colour = n % 3 == 0
                                     ? MakeColour(120 * few(rng), 120 * few(rng), 120 * few(rng))
                                     : MakeColour(byte(rng), byte(rng), byte(rng));
      // An odd n chooses thread 1, 3 or 5. Number 1 appears in about a third of the blends, from
      // either half of the name, but 5 in a sixth, because the second half runs only to 4.
      ExpectSameAsFullScan(threads, blends, table, colour, n % 2 == 0 ? NoThread : n % 6);
      // A fatal failure inside a helper leaves that helper alone, so the loop has to stop itself
      // or it would repeat the same report for each later colour.
      if (HasFatalFailure()) return;
    }
  }
}

// ---- Every shipped range against Little CMS ----

namespace {

struct ShippedRange {
  // Names the range in failure messages, as the lists themselves do not say where they came from.
  std::string Stem;
  DynamicArray<DMCColourData> Threads, Blends;
};

// The thread lists in data/, with the blend lists the build made of them.
std::vector<ShippedRange> ShippedRanges() {
  std::vector<ShippedRange> ranges;
  // The source folder only tells which ranges exist. The lists are read from the build folder
  // under the same stem, so the blend list that is tested is the one the build produced.
  for (const auto &entry : fs::directory_iterator(fs::path(HUEFINDER_SOURCE_DIR) / "data")) {
    if (entry.path().extension() != ".csv") continue;
    ShippedRange range;
    range.Stem = entry.path().stem().string();
    const std::string built = std::string(HUEFINDER_BINARY_DIR) + "/" + range.Stem;
    range.Threads = ReadListFile(ThreadListPath(built), ListFileKind::Threads).Records;
    range.Blends = ReadListFile(BlendListPath(built), ListFileKind::Blends).Records;
    ranges.push_back(std::move(range));
  }
  return ranges;
}

// The search equals the full sort of Little CMS's differences: every entry
// carries its blend's difference, the k-th entry's difference is the k-th
// smallest, and where that value is apart from its neighbours the blend is
// the same one. Only blends whose differences agree to within Tolerance may
// trade places, which no two computations of CIEDE2000 can decide.
void ExpectSameAsLittleCms(const ShippedRange &range, const BlendTable &table, ColourValue colour,
                           std::int32_t chosen) {
  // The stem is part of the trace because the same colours are asked of several ranges.
  SCOPED_TRACE(range.Stem + " colour " + std::to_string(colour) + " chosen " +
               std::to_string(chosen));
  const SearchResult r =
      FindMatches(range.Threads, table, colour, chosen, MatchMeasure::PerceivedDifference);
  const LabColour target = SrgbToLab(SplitColour(colour));

  // The colours are converted by the program itself, on both the target's and the threads' side.
  // What this check judges independently is therefore the difference and the ranking, not the
  // conversion.
  std::vector<LabColour> threadLab;
  for (const auto &t : range.Threads) threadLab.push_back(RecordLab(t));
  std::vector<bool> chosenOnly(range.Threads.size(), false);
  // A lone thread is not marked even when chosen, in line with the search, which still returns it.
  if (chosen != NoThread && range.Threads.size() > 1)
    chosenOnly[static_cast<std::size_t>(chosen)] = true;
  const auto threadDifferences = reference::LcmsDifferences(target, threadLab);
  // Two entries are asked for so that the second can tell whether the first is a clear winner.
  const auto nearest = reference::LcmsRanking(threadDifferences, chosenOnly, 2);
  ASSERT_FALSE(nearest.empty());
  // First the stored difference must belong to the thread that was returned, then it must be the
  // smallest one. Either check alone would let a wrong index or a wrong value through.
  EXPECT_NEAR(r.NearestDeltaE, threadDifferences[static_cast<std::size_t>(r.Nearest)], Tolerance);
  EXPECT_NEAR(r.NearestDeltaE, nearest[0].DeltaE, Tolerance);
  if (nearest.size() < 2 || nearest[1].DeltaE - nearest[0].DeltaE > Tolerance) {
    EXPECT_EQ(r.Nearest, nearest[0].Index);
  }

  std::vector<LabColour> blendLab;
  for (const auto &b : range.Blends) blendLab.push_back(RecordLab(b));
  std::vector<bool> excluded(range.Blends.size(), false);
  // Which blends are excluded is taken from the table, as the search does; the test with
  // written-out rankings above covers that rule itself.
  if (chosen != NoThread) {
    const std::string &number = range.Threads[static_cast<std::size_t>(chosen)].Number;
    for (std::int32_t j : table.NumbersContaining(number))
      excluded[static_cast<std::size_t>(j)] = true;
  }
  const auto differences = reference::LcmsDifferences(target, blendLab);
  // One entry more than the ranking keeps is asked for, so the last kept entry also has a
  // neighbour behind it to be compared with.
  const auto expected =
      reference::LcmsRanking(differences, excluded, static_cast<std::size_t>(MaxRankedBlends) + 1);

  const std::size_t kept = std::min<std::size_t>(expected.size(), MaxRankedBlends);
  ASSERT_EQ(r.Ranking.size(), kept);
  // With near-equal differences, the same blend listed twice could pass each check by value; the
  // set makes every index count once.
  std::set<std::int32_t> seen;
  for (std::size_t k = 0; k < kept; ++k) {
    const nearestcolour &e = r.Ranking[k];
    const auto j = static_cast<std::size_t>(e.Index);
    ASSERT_TRUE(seen.insert(e.Index).second) << "blend " << e.Index << " twice";
    EXPECT_NEAR(e.DeltaE, differences[j], Tolerance) << "entry " << k;
    EXPECT_EQ(e.Error == ExcludedError, bool(excluded[j])) << "entry " << k;
    // The k-th smallest difference is compared for free blends only, since excluded ones stand in
    // list order and their differences may go up and down.
    if (!excluded[j]) {
      EXPECT_NEAR(differences[j], expected[k].DeltaE, Tolerance) << "entry " << k;
    }
    // Suppose entries 4, 5 and 6 have differences 2.1, 2.3 and 2.3 plus 1e-12. Entry 4 is apart
    // from entry 5 and its index is checked, if entry 3 is clear of it too, while 5 and 6 may
    // stand either way round.
    const bool apart =
        (k == 0 || expected[k].DeltaE - expected[k - 1].DeltaE > Tolerance) &&
        (k + 1 >= expected.size() || expected[k + 1].DeltaE - expected[k].DeltaE > Tolerance);
    // For an excluded blend the place follows from list order, where no rounding plays a part, so
    // its index must match in any case.
    if (apart || excluded[j]) {
      EXPECT_EQ(e.Index, expected[k].Index) << "entry " << k;
    }
  }
}

}  // namespace

TEST(PerceivedSearch, EqualsLittleCmsOnEveryShippedRange) {
  const std::vector<ShippedRange> ranges = ShippedRanges();
  // Without this a wrong folder would give an empty list, the loop would run zero times and the
  // test would pass having checked nothing.
  ASSERT_GE(ranges.size(), 4u);
  std::mt19937 rng(2005);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  // Black, white and middle grey have no hue, while the saturated colours lie at the edge of sRGB,
  // where differences are large and few blends are near.
  const ColourValue corners[] = {MakeColour(0, 0, 0),       MakeColour(255, 255, 255),
                                 MakeColour(255, 0, 0),     MakeColour(0, 0, 255),
                                 MakeColour(128, 128, 128), MakeColour(255, 0, 255)};
  for (const ShippedRange &range : ranges) {
    ASSERT_FALSE(range.Threads.empty()) << range.Stem << ": run the build first";
    ASSERT_FALSE(range.Blends.empty()) << range.Stem << ": the build makes its blend list";
    const BlendTable table(range.Blends);
    // Both ends are inclusive, hence the minus one. The assertion on Threads has to come first,
    // because an empty list would give a range from 0 to -1.
    std::uniform_int_distribution<std::int32_t> thread(
        0, static_cast<std::int32_t>(range.Threads.size()) - 1);
    for (ColourValue colour : corners) ExpectSameAsLittleCms(range, table, colour, NoThread);
    for (int n = 0; n < 12; ++n)
      ExpectSameAsLittleCms(range, table, MakeColour(byte(rng), byte(rng), byte(rng)), NoThread);
    // Thread mode searches the chosen thread's own colour.
    for (int n = 0; n < 4; ++n) {
      const std::int32_t chosen = thread(rng);
      const DMCColourData &t = range.Threads[static_cast<std::size_t>(chosen)];
      // A list may hold components outside 0..255; they are clamped as the conversion does it
      // before they are packed into one colour value. The chosen thread then lies at about zero
      // and would win if it were not left out.
      const ColourValue own = MakeColour(std::clamp(t.Red, 0, 255), std::clamp(t.Green, 0, 255),
                                         std::clamp(t.Blue, 0, 255));
      ExpectSameAsLittleCms(range, table, own, chosen);
    }
    // HasFailure also sees the EXPECT failures, so a range that differs ends the test before the
    // next one adds its own reports.
    if (HasFailure()) return;
  }
}

// Asks for identical bits on a real list, where the Little CMS test has to allow for rounding. Ten
// of the thirty rounds choose a thread, with a target colour that has nothing to do with it.
TEST(PerceivedSearch, EqualsTheFullScanOnTheDmcRange) {
  const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
  const auto threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads).Records;
  const auto blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends).Records;
  ASSERT_FALSE(blends.empty()) << "the build makes " << BlendListPath(stem);
  const BlendTable table(blends);
  std::mt19937 rng(1931);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  std::uniform_int_distribution<std::int32_t> thread(0,
                                                     static_cast<std::int32_t>(threads.size()) - 1);
  for (int n = 0; n < 30; ++n) {
    ExpectSameAsFullScan(threads, blends, table, MakeColour(byte(rng), byte(rng), byte(rng)),
                         n % 3 == 0 ? thread(rng) : NoThread);
    if (HasFatalFailure()) return;
  }
}
