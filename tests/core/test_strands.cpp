// Blends of three strands and the spread limit: the mixing rule, the names,
// and the shipped search held against a scan of every mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ThreadFixtures.h"
#include "colours/UserColourLists.h"
#include "data/ListFiles.h"
#include "data/Srgb.h"
#include "match/BlendList.h"
#include "match/PerceivedBounds.h"
#include "match/Search.h"
#include "match/StrandMixes.h"
#include "match/StrandSearch.h"
#include "owned/BlendSearch.h"
#include "owned/OwnedNumbers.h"
#include "reference/LiteralSearch.h"
#include "reference/MixScan.h"

namespace huefinder {
namespace {

// Every `step`-th thread of the shipped DMC list, from `first`.
DynamicArray<DMCColourData> DmcSample(std::size_t first, std::size_t step) {
  // Read on the first call and kept, so samples with other offsets do not read the file again.
  static const ListFileContents dmc =
      ReadListFile(ThreadListPath(std::string(HUEFINDER_SOURCE_DIR) + "/data/DMCCottonFloss"),
                   ListFileKind::Threads);
  DynamicArray<DMCColourData> threads;
  // A sample of n threads has n(n-1) mixes with a doubled thread and n(n-1)(n-2)/6 of three
  // different ones, so a smaller step makes the scan's work grow with about the cube of the
  // sample.
  for (std::size_t i = first; i < dmc.Records.size(); i += step) threads.push_back(dmc.Records[i]);
  return threads;
}

// Puts a line's colour, error, difference and mixes in one text, so that a single comparison
// covers them all and a failure shows both lines in full. The order of the mixes counts.
std::string Describe(const MixLine &line) {
  std::string text = ComponentText(line.Colour) + " error " + std::to_string(line.Error) + " dE " +
                     std::to_string(line.DeltaE) + ":";
  for (const ThreadMix &m : line.Mixes)
    text += " {" + std::to_string(m.Thread[0]) + "," + std::to_string(m.Thread[1]) + "," +
            std::to_string(m.Thread[2]) + "}";
  return text;
}

void ExpectSameLines(const std::vector<MixLine> &found, const std::vector<MixLine> &expected,
                     const std::string &what) {
  // The loop below indexes both lists by the same k, so the sizes must agree first. A failing
  // ASSERT leaves only this helper, and the calling test goes on with its next case.
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t k = 0; k < found.size(); ++k) {
    const std::string shown = Describe(found[k]);
    const std::string wanted = Describe(expected[k]);
    ASSERT_EQ(shown, wanted) << what << ", line " << k;
    // std::to_string keeps six decimals, so equal texts could still hide a small difference. This
    // compares the doubles exactly: search and scan must arrive at the same value, not merely a
    // close one.
    ASSERT_EQ(found[k].DeltaE, expected[k].DeltaE) << what << ", line " << k;
  }
}

// ---- the rule ----

TEST(Strands, EncodeLinearRoundsAsTheCurveDoes) {
  // At each step's edge and a few doubles either side, then anywhere.
  for (std::int32_t v = 1; v < 256; ++v) {
    // Steps four doubles down from the edge, then checks eight in a row going up, so the edge
    // itself is the fifth. The -1.0 and 2.0 only give nextafter a direction. The loop starts at 1
    // because 0 has no step below it.
    double x = LinearStepEdge(v);
    for (int k = 0; k < 4; ++k) x = std::nextafter(x, -1.0);
    for (int k = 0; k < 8; ++k, x = std::nextafter(x, 2.0))
      ASSERT_EQ(EncodeLinear(x), LinearToSrgb(x)) << "near the edge of " << v;
  }
  std::mt19937_64 rng(25);
  // Reaches a little past both ends, so the two functions are also compared on light below 0 and
  // above 1. The fixed seed repeats the same draws on each run with the same library.
  std::uniform_real_distribution<double> any(-0.01, 1.01);
  for (int k = 0; k < 200000; ++k) {
    const double x = any(rng);
    ASSERT_EQ(EncodeLinear(x), LinearToSrgb(x)) << x;
  }
}

TEST(Strands, MixColourIsTheWeightedMeanInLinearLight) {
  const DynamicArray<DMCColourData> threads = {
      Record("310", 0, 0, 0), Record("B5200", 255, 255, 255), Record("321", 199, 43, 59)};
  std::vector<LinearColour> linear;
  for (const auto &t : threads) linear.push_back(LinearOf(t));
  // A mix names its strands by index, so `linear` must hold the threads' colours in the same order
  // as `threads`. An index given twice stands for two strands of that thread.
  const auto mixed = [&](std::int32_t p, std::int32_t q, std::int32_t r) {
    return ComponentText(MixColour(ThreadMix{{p, q, r}}, linear.data()));
  };
  // Black and white: a third or two thirds of the light, not of the values.
  EXPECT_EQ(mixed(0, 0, 1), "R:156 G:156 B:156");
  // Averaging the 8-bit values would give 85 and 170 in these two cases, not 156 and 213.
  EXPECT_EQ(mixed(0, 1, 1), "R:213 G:213 B:213");
  // Each component on its own: (0 + 1 + lin(199)) / 3 for red.
  const auto third = [](double sum) { return LinearToSrgb(sum / 3.0); };
  EXPECT_EQ(mixed(0, 1, 2),
            ComponentText({third(1.0 + SrgbToLinear(199)), third(1.0 + SrgbToLinear(43)),
                           third(1.0 + SrgbToLinear(59))}));
}

TEST(Strands, NamesMarkTheDoubledThread) {
  const DynamicArray<DMCColourData> threads = {Record("310", 0, 0, 0), Record("321", 199, 43, 59),
                                               Record("666", 227, 29, 66)};
  // \xD7 is the multiplication sign in Windows-1252. The literal breaks after it because the
  // digits that follow would be read as part of the hex escape. MixNumber joins threads with a
  // bare "+", MixName and the combination text with spaces around it.
  EXPECT_EQ(MixNumber(ThreadMix{{0, 0, 1}}, threads),
            "2\xD7"
            "310+321");
  EXPECT_EQ(MixNumber(ThreadMix{{0, 1, 1}}, threads),
            "310+2\xD7"
            "321");
  EXPECT_EQ(MixNumber(ThreadMix{{0, 1, 2}}, threads), "310+321+666");
  EXPECT_EQ(MixName({ThreadMix{{0, 0, 1}}, ThreadMix{{0, 1, 2}}}, threads),
            "Blend of 2\xD7"
            "310 + 321 and 310 + 321 + 666");

  // A doubled thread takes one place with a strand count of 2, not two places, so the mix {0, 1,
  // 1} fills First and Second and leaves Third at -1.
  const tweedcolour doubled = MixCombination(ThreadMix{{0, 1, 1}}, threads);
  EXPECT_EQ(doubled.Text,
            "310 + 2\xD7"
            "321");
  EXPECT_EQ(doubled.First, 0);
  EXPECT_EQ(doubled.FirstStrands, 1);
  EXPECT_EQ(doubled.Second, 1);
  EXPECT_EQ(doubled.SecondStrands, 2);
  EXPECT_EQ(doubled.Third, -1);
  // StrandsOf opens the counts out again, one entry a strand, so both kinds of mix give three
  // entries. LinesOf depends on this when it rebuilds a ThreadMix from strands 0 to 2.
  std::vector<std::int32_t> strands;
  for (const CombinationStrand &s : StrandsOf(doubled)) strands.push_back(s.Thread);
  EXPECT_EQ(strands, (std::vector<std::int32_t>{0, 1, 1}));

  const tweedcolour three = MixCombination(ThreadMix{{0, 1, 2}}, threads);
  EXPECT_EQ(three.Text, "310 + 321 + 666");
  EXPECT_EQ(three.Third, 2);
  EXPECT_EQ(three.ThirdText, "666");
  EXPECT_EQ(StrandsOf(three).size(), 3u);
}

// The perceived region of the search rests on these: the L*a*b* range of a
// box of 8-bit colours holds every colour of the box, and no colour of the
// box differs from a target by less than the bounds of that range say; the
// quick angles stay within their stated error.
TEST(Strands, BoxesOfColoursAndTheirBoundsHoldEveryColourInside) {
  std::mt19937 rng(41);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  // From a box of a single colour up to 64 values a side. The seven sides take turns while every
  // fourth target is blue; 7 and 4 share no factor, so each side also meets the blue targets.
  const std::int32_t sides[] = {1, 2, 4, 8, 16, 32, 64};
  for (int round = 0; round < 4000; ++round) {
    // Every fourth target a saturated blue or violet, where the cross term is largest.
    const rgbcolour target = round % 4 == 0
                                 ? rgbcolour{byte(rng) / 3, byte(rng) / 3, 160 + byte(rng) / 3}
                                 : rgbcolour{byte(rng), byte(rng), byte(rng)};
    const LabColour aim = SrgbToLab(target);
    const std::int32_t side = sides[static_cast<std::size_t>(round) % std::size(sides)];
    // Both ends are inclusive, so the highest corner stays within a byte: with side 64 the low
    // corner is at most 192 and the high one at most 255.
    std::uniform_int_distribution<std::int32_t> corner(0, 256 - side);
    const rgbcolour low{corner(rng), corner(rng), corner(rng)};
    const rgbcolour high{low.Red + side - 1, low.Green + side - 1, low.Blue + side - 1};
    const LabRange range = SrgbBoxLab(low, high);
    PerceivedIndex::Box box{};
    box.LMin = range.Min.L;
    box.LMax = range.Max.L;
    box.AMin = range.Min.a;
    box.AMax = range.Max.a;
    box.BMin = range.Min.b;
    box.BMax = range.Max.b;
    // How far a range lies from zero: 3 for both [3, 8] and [-8, -3], and 0 for [-2, 5], which
    // spans it. Taken on both axes, this gives the least chroma a point of the box can have; the
    // next line but one takes the farthest corner for the greatest.
    const auto away = [](double lo, double hi) { return lo > 0 ? lo : (hi < 0 ? -hi : 0.0); };
    box.ChromaMin = std::hypot(away(box.AMin, box.AMax), away(box.BMin, box.BMax));
    box.ChromaMax = std::hypot(std::max(-box.AMin, box.AMax), std::max(-box.BMin, box.BMax));
    // Only Hues is kept from this box. Hue is the angle of a and b alone, so the lightness of 50
    // is arbitrary. The four corners are enough because, seen from an origin outside a rectangle,
    // its extreme angles lie at corners.
    box.Hues = PerceivedIndex::BoxOf({{50, box.AMin, box.BMin},
                                      {50, box.AMax, box.BMax},
                                      {50, box.AMin, box.BMax},
                                      {50, box.AMax, box.BMin}})
                   .Hues;
    // Each of the two is a lower bound, and the larger is below the true difference only if both
    // are, so one comparison tests the pair.
    const double bound =
        std::max(PerceivedIndex::BoxBound(aim, box), PerceivedIndex::BoxBoundBySides(aim, box));
    std::uniform_int_distribution<std::int32_t> inside(0, side - 1);
    for (int k = 0; k < 16; ++k) {
      const rgbcolour c{low.Red + inside(rng), low.Green + inside(rng), low.Blue + inside(rng)};
      const LabColour lab = SrgbToLab(c);
      ASSERT_TRUE(lab.L >= range.Min.L && lab.L <= range.Max.L && lab.a >= range.Min.a &&
                  lab.a <= range.Max.a && lab.b >= range.Min.b && lab.b <= range.Max.b)
          << "round " << round << ": " << ComponentText(c);
      // No tolerance is allowed. A bound even slightly above the true difference could make a
      // search pass over a box that holds a better colour.
      ASSERT_LE(bound, DeltaE2000(aim, lab)) << "round " << round << ": " << ComponentText(c);
    }
  }
  std::uniform_real_distribution<double> any(-150.0, 150.0);
  for (int k = 0; k < 100000; ++k) {
    // Every third y is shrunk to at most 0.00015 in size, so angles close to 0 and to plus or
    // minus pi, where atan2 jumps, are tried along with the rest.
    const double y = any(rng) * (k % 3 == 0 ? 1e-6 : 1.0), x = any(rng);
    ASSERT_LE(std::fabs(perceived::Atan2Close(y, x) - std::atan2(y, x)), perceived::Atan2CloseError)
        << y << ", " << x;
  }
}

// ---- the search against the scan ----

struct ScanCase {
  const char *Name;
  DynamicArray<DMCColourData> Threads;
};

std::vector<ScanCase> ScanCases() {
  std::vector<ScanCase> cases;
  cases.push_back({"every 12th DMC thread", DmcSample(3, 12)});
  cases.push_back({"every 13th DMC thread", DmcSample(6, 13)});
  // Greys and repeated colours: many mixes of one colour, many equal errors.
  DynamicArray<DMCColourData> greys;
  for (std::int32_t k = 0; k < 24; ++k) {
    // As 37 is odd, its multiples stay different modulo 256 for all 24 values of k: 0, 37, 74 and
    // so on, wrapping to 3 at k = 7. White is not among them, so the only repeats are those added
    // below.
    const std::int32_t v = (k * 37) % 256;
    greys.push_back(Record("G" + std::to_string(k), v, v, v));
  }
  // The twin of G2, whose value is 2 * 37 = 74.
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
    // One index serves all targets and both measures. The closing 0 means no spread limit: an
    // index made the same way in MixesOfOneColourShareALine yields every mix of its threads. The
    // scan gets null flags and 0 to match.
    const StrandIndex index(c.Threads, nullptr, nullptr, 0);
    std::uniform_int_distribution<std::int32_t> pick(
        0, static_cast<std::int32_t>(c.Threads.size()) - 1);
    for (int round = 0; round < 9; ++round) {
      const rgbcolour target{byte(rng), byte(rng), byte(rng)};
      // Rounds 0, 3 and 6 run in thread mode with a random chosen thread, the other six without
      // one.
      const std::int32_t chosen = round % 3 == 0 ? pick(rng) : NoThread;
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        const std::string what = std::string(c.Name) + ", " + ComponentText(target) +
                                 (measure == MatchMeasure::RgbDistance ? " rgb" : " de2000") +
                                 ", chosen " + std::to_string(chosen);
        // Both sides get the same cap, so they must also agree on where the ranking is cut, even
        // among lines of equal error.
        ExpectSameLines(
            index.Find(target, chosen, measure, MaxRankedBlends),
            reference::ScanMixes(c.Threads, nullptr, 0, chosen, target, measure, MaxRankedBlends),
            what);
      }
    }
  }
}

// Mixes of one colour make one line, their mixes in ThreadMix order, named
// after the first; lines of equal error come in the order of their first mix.
TEST(Strands, MixesOfOneColourShareALine) {
  const DynamicArray<DMCColourData> threads = {Record("A", 100, 100, 100),
                                               Record("A2", 100, 100, 100),
                                               Record("B", 200, 50, 50), Record("C", 0, 0, 0)};
  const StrandIndex index(threads, nullptr, nullptr, 0);
  std::vector<LinearColour> linear;
  for (const auto &t : threads) linear.push_back(LinearOf(t));
  // The target is itself the colour of a mix, rounding included, so the best line must have an
  // error of exactly 0.
  const rgbcolour grey = MixColour(ThreadMix{{0, 0, 2}}, linear.data());
  const std::vector<MixLine> lines =
      index.Find(grey, NoThread, MatchMeasure::RgbDistance, MaxRankedBlends);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].Error, 0);
  // A and A2 have one colour, so each way of taking two strands from them with one of B gives the
  // same result: A twice, one of each, or A2 twice. They stand in order of their indexes.
  EXPECT_EQ(lines[0].Mixes, (std::vector<ThreadMix>{ThreadMix{{0, 0, 2}}, ThreadMix{{0, 1, 2}},
                                                    ThreadMix{{1, 1, 2}}}));
  EXPECT_EQ(MixNumber(lines[0].Mixes.front(), threads),
            "2\xD7"
            "A+B");
  EXPECT_EQ(MixName(lines[0].Mixes, threads),
            "Blend of 2\xD7"
            "A + B and A + A2 + B and 2\xD7"
            "A2 + B");
  // Every mix of the four threads is on some line, and only once.
  std::size_t mixes = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    mixes += lines[k].Mixes.size();
    EXPECT_TRUE(std::is_sorted(lines[k].Mixes.begin(), lines[k].Mixes.end()));
    if (k == 0) continue;
    EXPECT_LE(lines[k - 1].Error, lines[k].Error);
    if (lines[k].Error == lines[k - 1].Error) {
      // Strictly less, because two lines cannot begin with the same mix when each mix belongs to
      // one line.
      EXPECT_LT(lines[k - 1].Mixes.front(), lines[k].Mixes.front()) << "line " << k;
    }
  }
  // Four threads can each be doubled beside three others, which makes 12, and there are 4 ways to
  // leave one out of a mix of three. A thread taken three times is not a mix.
  EXPECT_EQ(mixes, 4u * 3u + 4u);
}

// ---- the whole search: thread mode, owned threads, user colours, spread ----

// A range of threads and the blend list made from them, as the build makes one.
struct Range {
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
};

Range RangeOf(DynamicArray<DMCColourData> threads) {
  Range range{std::move(threads), {}};
  // Built from range.Threads, since the parameter has been moved from by this point.
  range.Blends = BuildBlendList(range.Threads, StrandMix::Linear);
  return range;
}

// A search's lines of mixes as the scan gives them.
std::vector<MixLine> LinesOf(const SearchResult &result,
                             const DynamicArray<DMCColourData> &threads) {
  std::vector<MixLine> lines;
  // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_EQ(result.Strands, ThreeStrands);
  for (const nearestcolour &entry : result.Ranking) {
    // With three strands, Index is a place in the result's own Mixes and MixCombinations, which
    // run side by side. With two strands it is a place in the blend list, as
    // SpreadLimitOfTwoStrandsRanksTheBlendsLeft uses it.
    const auto k = static_cast<std::size_t>(entry.Index);
    const DMCColourData &record = result.Mixes[k];
    MixLine line;
    line.Colour = {record.Red, record.Green, record.Blue};
    line.Error = entry.Error;
    line.DeltaE = entry.DeltaE;
    for (const tweedcolour &c : result.MixCombinations[k]) {
      std::vector<std::int32_t> strands;
      for (const CombinationStrand &strand : StrandsOf(c)) strands.push_back(strand.Thread);
      // ExpectSameLines compares indexes in order, so {1, 0, 1} would differ from the scan's {0,
      // 1, 1} though both are the same mix.
      std::sort(strands.begin(), strands.end());
      line.Mixes.push_back(ThreadMix{{strands[0], strands[1], strands[2]}});
      // The texts the window shows come from the same mix.
      EXPECT_EQ(c.Text, MixCombination(line.Mixes.back(), threads).Text);
    }
    // The record is named after its first mix, so a line must hold at least one; front() on an
    // empty list is undefined.
    EXPECT_EQ(record.Number, MixNumber(line.Mixes.front(), threads));
    EXPECT_EQ(record.Name, MixName(line.Mixes, threads));
    lines.push_back(std::move(line));
  }
  return lines;
}

// Flags phase, phase + 2 and so on: n = 5 with phase 1 gives 0, 1, 0, 1, 0.
std::vector<std::uint8_t> EveryOther(std::size_t n, std::size_t phase) {
  std::vector<std::uint8_t> flags(n, 0);
  for (std::size_t i = phase; i < n; i += 2) flags[i] = 1;
  return flags;
}

// Thread mode, owned threads and a spread limit, each alone and together, by
// both measures, on random targets.
TEST(Strands, WholeSearchEqualsTheScanWithItsRules) {
  const Range range = RangeOf(DmcSample(5, 13));
  const BlendTable table(range.Blends);
  const std::size_t n = range.Threads.size();
  std::set<std::string> ownedNumbers;
  const std::vector<std::uint8_t> ownedFlags = EveryOther(n, 1);
  for (std::size_t i = 0; i < n; ++i)
    if (ownedFlags[i]) ownedNumbers.insert(range.Threads[i].Number);
  OwnedSelection owned;
  owned.Reset(range.Threads, range.Blends);
  owned.SetOwned(ownedNumbers);
  // The search learns the owned threads by number and the scan by flag. Unless both name the same
  // threads, the comparisons below would set two different questions against each other, so the
  // test stops here.
  ASSERT_EQ(owned.Flags(), ownedFlags);

  BlendSearch search;
  search.Reset(range.Threads, range.Blends, table);
  std::mt19937 rng(325);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  std::uniform_int_distribution<std::int32_t> pick(0, static_cast<std::int32_t>(n) - 1);
  struct Setting {
    bool Owned;
    double Spread;
  };
  // The same BlendSearch goes through all four settings, so anything wrongly carried over from the
  // setting before would show as a difference from the scan.
  for (const Setting &setting :
       {Setting{false, 0}, Setting{true, 0}, Setting{false, 25}, Setting{true, 30}}) {
    search.SetSettings({ThreeStrands, setting.Spread});
    for (int round = 0; round < 4; ++round) {
      const rgbcolour target{byte(rng), byte(rng), byte(rng)};
      const std::int32_t chosen = round % 2 == 0 ? pick(rng) : NoThread;
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        const std::string what = ComponentText(target) + (setting.Owned ? " owned" : "") +
                                 " spread " + std::to_string(setting.Spread) + " chosen " +
                                 std::to_string(chosen) +
                                 (measure == MatchMeasure::RgbDistance ? " rgb" : " de2000");
        // A null selection means that every thread may be used; the scan takes null flags in the
        // same sense.
        const SearchResult result = search.Find(MakeColour(target.Red, target.Green, target.Blue),
                                                chosen, measure, setting.Owned ? &owned : nullptr);
        ExpectSameLines(
            LinesOf(result, range.Threads),
            reference::ScanMixes(range.Threads, setting.Owned ? &ownedFlags : nullptr,
                                 setting.Spread, chosen, target, measure, MaxRankedBlends),
            what);
        // The nearest thread is the one the two-strand search finds.
        const SearchResult plain =
            setting.Owned
                ? owned.Find(MakeColour(target.Red, target.Green, target.Blue), chosen, measure, 0)
                : FindMatches(range.Threads, table,
                              MakeColour(target.Red, target.Green, target.Blue), chosen, measure,
                              BlendChoice{0, nullptr});
        // The plain search is not told the spread limit, so this also holds the nearest thread to
        // be independent of the limit and of the number of strands.
        EXPECT_EQ(result.Nearest, plain.Nearest) << what;
      }
    }
  }
}

// The user's colours make the threads the mixes are made of.
TEST(Strands, MixesAreOfTheUsersColours) {
  const Range listed = RangeOf(DmcSample(2, 14));
  UserColours colours(listed.Threads);
  std::mt19937 rng(1225);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(listed.Threads.size()); k += 4)
    colours.Set(k, MakeColour(byte(rng), byte(rng), byte(rng)));
  const UserColourTables tables(listed.Threads, listed.Blends);
  const EffectiveLists lists = tables.Apply(colours);
  // Made from the lists after Apply, not from `listed`, so that the table, threads and blends
  // given to Reset all carry the user's colours.
  const BlendTable table(lists.Blends);
  BlendSearch search;
  search.Reset(lists.Threads, lists.Blends, table);
  search.SetSettings({ThreeStrands, 0});
  // Agreement with the scan would say little about recoloured threads if none reached a ranking,
  // so the test also notes whether at least one did.
  bool touched = false;
  for (int round = 0; round < 8; ++round) {
    const rgbcolour target{byte(rng), byte(rng), byte(rng)};
    const MatchMeasure measure =
        round % 2 == 0 ? MatchMeasure::RgbDistance : MatchMeasure::PerceivedDifference;
    const SearchResult result =
        search.Find(MakeColour(target.Red, target.Green, target.Blue), NoThread, measure, nullptr);
    const std::vector<MixLine> lines = LinesOf(result, lists.Threads);
    ExpectSameLines(
        lines,
        reference::ScanMixes(lists.Threads, nullptr, 0, NoThread, target, measure, MaxRankedBlends),
        ComponentText(target));
    for (const MixLine &line : lines)
      for (const ThreadMix &mix : line.Mixes)
        for (std::int32_t t : mix.Thread)
          touched = touched || lists.ThreadMarks[static_cast<std::size_t>(t)];
  }
  EXPECT_TRUE(touched) << "no line holds a thread of the user's colour";
}

// Two strands within a spread limit: the blends of the list with a pair
// within it, in list order, ranked as the plain search ranks such a list; in
// thread mode the blends holding the chosen thread's number, or whose every
// pair within the limit holds the chosen thread, sort as excluded ones and
// leave. A blend shows only its pairs within the limit.
TEST(Strands, SpreadLimitOfTwoStrandsRanksTheBlendsLeft) {
  const Range range = RangeOf(DmcSample(1, 7));
  const BlendTable table(range.Blends);
  const ThreadSpreads spreads(range.Threads);
  BlendSearch search;
  search.Reset(range.Threads, range.Blends, table);
  std::mt19937 rng(2525);
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  std::uniform_int_distribution<std::int32_t> pick(
      0, static_cast<std::int32_t>(range.Threads.size()) - 1);
  for (const double limit : {8.0, 20.0}) {
    search.SetSettings({TwoStrands, limit});
    for (int round = 0; round < 10; ++round) {
      const ColourValue colour = MakeColour(byte(rng), byte(rng), byte(rng));
      const rgbcolour target = SplitColour(colour);
      const std::int32_t chosen = round % 2 == 0 ? pick(rng) : NoThread;
      struct Left {
        // A place in range.Blends, while the ranking below works with places in `left`. The two
        // differ as soon as one blend is dropped.
        std::int32_t Blend;
        bool Out;  // sorts as excluded, then leaves
      };
      std::vector<Left> left;
      for (std::size_t j = 0; j < range.Blends.size(); ++j) {
        // `within` notes a pair inside the limit, `without` such a pair that does not hold the
        // chosen thread. With thread 4 chosen and pairs (4, 9) and (2, 7), the second keeps the
        // blend in; if it is beyond the limit, only (4, 9) counts and the blend goes out, whatever
        // its number says.
        bool within = false, without = false;
        for (const tweedcolour &c : BuildCombinations(range.Blends[j].Name, range.Threads)) {
          if (!spreads.Within(c.First, c.Second, limit)) continue;
          within = true;
          without = without || (c.First != chosen && c.Second != chosen);
        }
        if (!within) continue;
        // The test for NoThread comes first because it also guards the index: without a chosen
        // thread there is no record to read.
        const bool holdsNumber =
            chosen != NoThread &&
            range.Blends[j].Number.find(range.Threads[static_cast<std::size_t>(chosen)].Number) !=
                std::string::npos;
        left.push_back(
            {static_cast<std::int32_t>(j), chosen != NoThread && (holdsNumber || !without)});
      }
      const LabColour aim = SrgbToLab(target);
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        DynamicArray<nearestcolour> all;
        for (std::size_t k = 0; k < left.size(); ++k) {
          const DMCColourData &b = range.Blends[static_cast<std::size_t>(left[k].Blend)];
          const bool rgb = measure == MatchMeasure::RgbDistance;
          // The two measures treat excluded blends differently. By RGB they go through the sort
          // with ExcludedError and are removed afterwards; by perceived difference they never
          // enter the list.
          if (!rgb && left[k].Out) continue;
          all.push_back(
              {left[k].Out ? ExcludedError : SquaredDistance(target, b.Red, b.Green, b.Blue),
               static_cast<std::int32_t>(k), DeltaE2000(aim, RecordLab(b))});
        }
        if (measure == MatchMeasure::RgbDistance) {
          // Takes the first and last places, both inclusive, so an empty list has to be kept away:
          // its last place would be -1.
          if (!all.empty()) SortBlendRanking(all, 0, static_cast<std::int32_t>(all.size()) - 1);
        } else {
          // Stable, so that blends of equal difference stay in list order, which std::sort does
          // not promise.
          std::stable_sort(
              all.begin(), all.end(),
              [](const nearestcolour &x, const nearestcolour &y) { return x.DeltaE < y.DeltaE; });
        }
        std::vector<std::string> expected;
        for (const nearestcolour &e : all) {
          // Comes before the count is tested, so excluded blends use up none of the
          // MaxRankedBlends places.
          if (left[static_cast<std::size_t>(e.Index)].Out) continue;
          if (expected.size() == static_cast<std::size_t>(MaxRankedBlends)) break;
          // Turns the place in `left` back into a place in range.Blends, which is what the
          // search's own ranking holds.
          expected.push_back(std::to_string(left[static_cast<std::size_t>(e.Index)].Blend) + " " +
                             std::to_string(e.Error) + " " + std::to_string(e.DeltaE));
        }
        const SearchResult found = search.Find(colour, chosen, measure, nullptr);
        std::vector<std::string> ranked;
        for (const nearestcolour &e : found.Ranking) {
          ranked.push_back(std::to_string(e.Index) + " " + std::to_string(e.Error) + " " +
                           std::to_string(e.DeltaE));
          // Its pairs within the limit, and those only.
          const DMCColourData &b = range.Blends[static_cast<std::size_t>(e.Index)];
          const DynamicArray<tweedcolour> all = BuildCombinations(b.Name, range.Threads);
          const DynamicArray<tweedcolour> shown = search.Allowed(all, nullptr);
          ASSERT_FALSE(shown.empty());
          // The count shows a pair wrongly dropped and the loop after it a pair wrongly kept;
          // neither check would be enough alone.
          std::size_t within = 0;
          for (const tweedcolour &c : all)
            within += spreads.Within(c.First, c.Second, limit) ? 1 : 0;
          ASSERT_EQ(shown.size(), within);
          for (const tweedcolour &c : shown) ASSERT_TRUE(spreads.Within(c.First, c.Second, limit));
        }
        // Compares whole lists, so a missing or surplus entry at the end fails as well as a wrong
        // order.
        EXPECT_EQ(ranked, expected)
            << "limit " << limit << ", " << ComponentText(target) << ", chosen " << chosen;
      }
    }
  }
}

}  // namespace
}  // namespace huefinder
