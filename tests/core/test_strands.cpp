// Blends of three strands and the spread limit: the mixing rule, the names,
// and the shipped search held against a scan of every mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ThreadFixtures.h"
#include "data/ListFiles.h"
#include "data/Srgb.h"
#include "match/Search.h"
#include "match/StrandMixes.h"
#include "match/StrandSearch.h"
#include "reference/MixScan.h"

namespace huefinder {
namespace {

// Every `step`-th thread of the shipped DMC list, from `first`.
DynamicArray<DMCColourData> DmcSample(std::size_t first, std::size_t step) {
  static const ListFileContents dmc = ReadListFile(
      ThreadListPath(std::string(HUEFINDER_SOURCE_DIR) + "/data/DMCCottonFloss"),
      ListFileKind::Threads);
  DynamicArray<DMCColourData> threads;
  for (std::size_t i = first; i < dmc.Records.size(); i += step) threads.push_back(dmc.Records[i]);
  return threads;
}

std::string Describe(const MixLine &line) {
  std::string text = ComponentText(line.Colour) + " error " + std::to_string(line.Error) +
                     " dE " + std::to_string(line.DeltaE) + ":";
  for (const ThreadMix &m : line.Mixes)
    text += " {" + std::to_string(m.Thread[0]) + "," + std::to_string(m.Thread[1]) + "," +
            std::to_string(m.Thread[2]) + "}";
  return text;
}

void ExpectSameLines(const std::vector<MixLine> &found, const std::vector<MixLine> &expected,
                     const std::string &what) {
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t k = 0; k < found.size(); ++k) {
    const std::string shown = Describe(found[k]);
    const std::string wanted = Describe(expected[k]);
    ASSERT_EQ(shown, wanted) << what << ", line " << k;
    ASSERT_EQ(found[k].DeltaE, expected[k].DeltaE) << what << ", line " << k;
  }
}

// ---- the rule ----

TEST(Strands, EncodeLinearRoundsAsTheCurveDoes) {
  // At each step's edge and a few doubles either side, then anywhere.
  for (std::int32_t v = 1; v < 256; ++v) {
    double x = LinearStepEdge(v);
    for (int k = 0; k < 4; ++k) x = std::nextafter(x, -1.0);
    for (int k = 0; k < 8; ++k, x = std::nextafter(x, 2.0))
      ASSERT_EQ(EncodeLinear(x), LinearToSrgb(x)) << "near the edge of " << v;
  }
  std::mt19937_64 rng(25);
  std::uniform_real_distribution<double> any(-0.01, 1.01);
  for (int k = 0; k < 200000; ++k) {
    const double x = any(rng);
    ASSERT_EQ(EncodeLinear(x), LinearToSrgb(x)) << x;
  }
}

TEST(Strands, MixColourIsTheWeightedMeanInLinearLight) {
  const DynamicArray<DMCColourData> threads = {Record("310", 0, 0, 0), Record("B5200", 255, 255, 255),
                                               Record("321", 199, 43, 59)};
  std::vector<LinearColour> linear;
  for (const auto &t : threads) linear.push_back(LinearOf(t));
  const auto mixed = [&](std::int32_t p, std::int32_t q, std::int32_t r) {
    return ComponentText(MixColour(ThreadMix{{p, q, r}}, linear.data()));
  };
  // Black and white: a third or two thirds of the light, not of the values.
  EXPECT_EQ(mixed(0, 0, 1), "R:156 G:156 B:156");
  EXPECT_EQ(mixed(0, 1, 1), "R:213 G:213 B:213");
  // Each component on its own: (0 + 1 + lin(199)) / 3 for red.
  const auto third = [](double sum) { return LinearToSrgb(sum / 3.0); };
  EXPECT_EQ(mixed(0, 1, 2), ComponentText({third(1.0 + SrgbToLinear(199)),
                                           third(1.0 + SrgbToLinear(43)),
                                           third(1.0 + SrgbToLinear(59))}));
}

TEST(Strands, NamesMarkTheDoubledThread) {
  const DynamicArray<DMCColourData> threads = {Record("310", 0, 0, 0), Record("321", 199, 43, 59),
                                               Record("666", 227, 29, 66)};
  EXPECT_EQ(MixNumber(ThreadMix{{0, 0, 1}}, threads), "2\xD7" "310+321");
  EXPECT_EQ(MixNumber(ThreadMix{{0, 1, 1}}, threads), "310+2\xD7" "321");
  EXPECT_EQ(MixNumber(ThreadMix{{0, 1, 2}}, threads), "310+321+666");
  EXPECT_EQ(MixName({ThreadMix{{0, 0, 1}}, ThreadMix{{0, 1, 2}}}, threads),
            "Blend of 2\xD7" "310 + 321 and 310 + 321 + 666");

  const tweedcolour doubled = MixCombination(ThreadMix{{0, 1, 1}}, threads);
  EXPECT_EQ(doubled.Text, "310 + 2\xD7" "321");
  EXPECT_EQ(doubled.First, 0);
  EXPECT_EQ(doubled.FirstStrands, 1);
  EXPECT_EQ(doubled.Second, 1);
  EXPECT_EQ(doubled.SecondStrands, 2);
  EXPECT_EQ(doubled.Third, -1);
  std::vector<std::int32_t> strands;
  for (const CombinationStrand &s : StrandsOf(doubled)) strands.push_back(s.Thread);
  EXPECT_EQ(strands, (std::vector<std::int32_t>{0, 1, 1}));

  const tweedcolour three = MixCombination(ThreadMix{{0, 1, 2}}, threads);
  EXPECT_EQ(three.Text, "310 + 321 + 666");
  EXPECT_EQ(three.Third, 2);
  EXPECT_EQ(three.ThirdText, "666");
  EXPECT_EQ(StrandsOf(three).size(), 3u);
}

// ---- the search against the scan ----

struct ScanCase {
  const char *Name;
  DynamicArray<DMCColourData> Threads;
};

std::vector<ScanCase> ScanCases() {
  std::vector<ScanCase> cases;
  cases.push_back({"every 8th DMC thread", DmcSample(3, 8)});
  cases.push_back({"every 11th DMC thread", DmcSample(0, 11)});
  // Greys and repeated colours: many mixes of one colour, many equal errors.
  DynamicArray<DMCColourData> greys;
  for (std::int32_t k = 0; k < 24; ++k) {
    const std::int32_t v = (k * 37) % 256;
    greys.push_back(Record("G" + std::to_string(k), v, v, v));
  }
  greys.push_back(Record("G2b", 74, 74, 74));
  greys.push_back(Record("W", 255, 255, 255));
  greys.push_back(Record("W2", 255, 255, 255));
  cases.push_back({"greys, some twice", greys});
  return cases;
}

TEST(Strands, SearchEqualsTheScanOfEveryMix) {
  std::mt19937 rng(2025);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  for (const ScanCase &c : ScanCases()) {
    const StrandIndex index(c.Threads, nullptr, nullptr, 0);
    std::uniform_int_distribution<std::int32_t> pick(0, static_cast<std::int32_t>(c.Threads.size()) - 1);
    for (int round = 0; round < 24; ++round) {
      const rgbcolour target{byte(rng), byte(rng), byte(rng)};
      const std::int32_t chosen = round % 3 == 0 ? pick(rng) : NoThread;
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        const std::string what = std::string(c.Name) + ", " + ComponentText(target) +
                                 (measure == MatchMeasure::RgbDistance ? " rgb" : " de2000") +
                                 ", chosen " + std::to_string(chosen);
        ExpectSameLines(index.Find(target, chosen, measure, MaxRankedBlends),
                        reference::ScanMixes(c.Threads, nullptr, 0, chosen, target, measure,
                                             MaxRankedBlends),
                        what);
      }
    }
  }
}

}  // namespace
}  // namespace huefinder
