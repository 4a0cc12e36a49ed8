// Random texts through the name reading, the record reading and the number
// search: they always end, never crash, and keep their invariants. Fixed seeds
// and bounded counts; the sanitizer build runs these too.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferenceCombinations.h"
#include "ThreadFixtures.h"
#include "match/Search.h"

using namespace huefinder;

namespace {

using namespace std::string_literals;

// Texts built from pieces that matter to the readers, and a few stray bytes.
std::string RandomText(std::mt19937 &rng, const std::vector<std::string> &pieces, int maxPieces) {
  std::uniform_int_distribution<int> count(0, maxPieces);
  // The upper bound is inclusive, so one draw past the last piece is possible: with 21 pieces, k
  // runs from 0 to 21, and 21 means one random byte instead. A stray byte is thus as likely as any
  // single piece.
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size());
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  // The count is drawn once, before the loop. Zero is a valid draw and gives the empty text, so
  // every caller must cope with it.
  for (int n = count(rng); n > 0; --n) {
    const std::size_t k = piece(rng);
    if (k == pieces.size())
      text.push_back(static_cast<char>(byte(rng)));
    else
      text += pieces[k];
  }
  return text;
}

// The index BuildCombinations must give a component text.
std::int32_t LowestIndex(const DynamicArray<DMCColourData> &threads, const std::string &number) {
  // The first match wins, so of two threads with the same number the later one is never given. The
  // comparison is exact: among 12, 34, empty, A1, 12, 310, the text 12 gives 0, the empty text 2,
  // and a1 gives -1.
  for (std::size_t i = 0; i < threads.size(); ++i)
    if (threads[i].Number == number) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

TEST(Fuzz, BuildCombinationsEndsAndKeepsItsInvariants) {
  // The s suffix on the NUL piece keeps its one byte; as a plain literal it would turn into an
  // empty string.
  const std::vector<std::string> pieces = {"of ",   "Blend ", "+ ", "+",  " + ",  "and ", "and",
                                           " and ", " ",      "  ", "\t", "\r\n", "\0"s,  "12",
                                           "34",    "A1",     "a1", "o",  "f",    "\xE9", "310"};
  // The repeated 12 and the empty number are deliberate: they tell the lowest index from some
  // other match, and an empty component from one that names no thread.
  const auto threads = ThreadsNumbered({"12", "34", "", "A1", "12", "310"});
  std::mt19937 rng(1234);
  for (int round = 0; round < 30000; ++round) {
    const std::string name = RandomText(rng, pieces, 24);
    const auto combinations = BuildCombinations(name, threads);
    // Every pass shortens what is left of the name by at least one byte.
    ASSERT_LE(combinations.size(), name.size()) << "round " << round;
    for (const auto &c : combinations) {
      // Text has exactly one space on each side of the plus, however the name was spaced.
      ASSERT_EQ(c.Text, c.FirstText + " + " + c.SecondText);
      ASSERT_EQ(c.First, LowestIndex(threads, c.FirstText)) << "round " << round;
      ASSERT_EQ(c.Second, LowestIndex(threads, c.SecondText)) << "round " << round;
    }
  }
}

// Combinations compared field by field, with the name that gave them.
void ExpectSameCombinations(const std::string &name, const DynamicArray<DMCColourData> &threads) {
  const auto expected = tests::ReferenceCombinations(name, threads);
  const auto actual = BuildCombinations(name, threads);
  // The sizes must agree before the loop, which indexes both lists by the expected count.
  // PrintToString keeps control bytes and NULs in the name readable in a failure.
  ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(name);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    ASSERT_EQ(actual[k].Text, expected[k].Text) << testing::PrintToString(name) << " #" << k;
    ASSERT_EQ(actual[k].FirstText, expected[k].FirstText) << testing::PrintToString(name);
    ASSERT_EQ(actual[k].SecondText, expected[k].SecondText) << testing::PrintToString(name);
    ASSERT_EQ(actual[k].First, expected[k].First) << testing::PrintToString(name);
    ASSERT_EQ(actual[k].Second, expected[k].Second) << testing::PrintToString(name);
  }
}

TEST(Fuzz, BuildCombinationsReadsEveryNameAsTheStepByStepRulesDo) {
  // Pieces around every rule's edge: the delimiters whole and in parts, the
  // bytes just below, at and above the blank limit (32), numbers that are and
  // are not threads.
  const std::vector<std::string> pieces = {
      "of ", "of", "o", "f",     "Blend ", "+ ", "+",    " + ",  "++ ",  "and ", "and",  "an",
      "d",   "a",  "n", " and ", " ",      "  ", "\t",   "\x01", "\x1f", "!",    "\r\n", "\0"s,
      "12",  "34", "1", "2",     "A1",     "a1", "\xE9", "\xFF", "310",  "3",    "10",   "sand"};
  // The numbers "and" and "+" are also delimiters, so a delimiter wrongly taken as a component
  // would find a thread here rather than -1.
  const auto threads = ThreadsNumbered({"12", "34", "", "A1", "12", "310", "1", "and", "+"});
  std::mt19937 rng(20261216);
  for (int round = 0; round < 60000; ++round) {
    // Every third round allows up to 60 pieces, the others 16, so long names are covered without
    // making every round slow.
    ExpectSameCombinations(RandomText(rng, pieces, round % 3 == 0 ? 60 : 16), threads);
    // A failed ASSERT in the helper only returns from the helper. Without this check the loop
    // would go on and report a failure for round after round.
    if (HasFatalFailure()) return;
  }
  // Names with lots of pairs, some joined oddly.
  for (int round = 0; round < 200; ++round) {
    std::string name = "Blend of ";
    // From 0 to 299 turns, each adding up to 4 pieces, so a name can hold well over a hundred
    // pairs.
    for (int pair = static_cast<int>(rng() % 300); pair > 0; --pair)
      name += RandomText(rng, {"12 + 34", " and ", "56 +  78", "and", " ", "+ ", "x"}, 4);
    ExpectSameCombinations(name, threads);
    if (HasFatalFailure()) return;
  }
}

TEST(Fuzz, ReadRecordTakesAnyLine) {
  const std::vector<std::string> pieces = {
      ",",           ",,",    "0",   "128", "129",      "-",          "+",          " ",
      "$",           "0x",    "x",   "FF",  "ffffffff", "2147483647", "2147483648", "-2147483648",
      "99999999999", "Black", "\0"s, "\r",  "\xE9",     "#"};
  std::mt19937 rng(42);
  for (int round = 0; round < 30000; ++round) {
    const std::string line = RandomText(rng, pieces, 20);
    const DMCColourData r = ReadRecord(line);
    // The limit belongs to the dark side: 128,128,128 is dark, 129,0,0 is not. A negative
    // component counts as dark too.
    ASSERT_EQ(r.Dark, r.Red <= 128 && r.Green <= 128 && r.Blue <= 128) << "round " << round;
    ASSERT_EQ(r.Number.find(','), std::string::npos);
    ASSERT_EQ(r.Name.find(','), std::string::npos);
    ASSERT_EQ(r.Extra.find(','), std::string::npos);
  }
}

// The record reading, step by step with the text helpers, on line + ",".
DMCColourData ReadRecordStepByStep(const std::string &line) {
  // The text needs a name of its own because t is a view into it; a view of the temporary sum
  // would dangle after this statement.
  const std::string text = line + ",";
  std::string_view t = text;
  DMCColourData r;
  r.Number = std::string(FirstField(t, ","));
  // Each column is read before t moves past its comma, so the order of these steps is the order of
  // the columns.
  t = AfterDelimiter(t, ",");
  r.Name = std::string(FirstField(t, ","));
  t = AfterDelimiter(t, ",");
  r.Dark = true;
  // A field that gives no number falls back to 0, which leaves Dark as it was.
  r.Red = StrToIntDef(FirstField(t, ","), 0);
  if (r.Red > 128) r.Dark = false;
  t = AfterDelimiter(t, ",");
  r.Green = StrToIntDef(FirstField(t, ","), 0);
  if (r.Green > 128) r.Dark = false;
  t = AfterDelimiter(t, ",");
  r.Blue = StrToIntDef(FirstField(t, ","), 0);
  if (r.Blue > 128) r.Dark = false;
  t = AfterDelimiter(t, ",");
  r.Colour = StrToIntDef(FirstField(t, ","), 0);
  t = AfterDelimiter(t, ",");
  // Extra is the seventh column alone. For a,b,1,2,3,4,e,f it is e, and f is ignored.
  r.Extra = std::string(FirstField(t, ","));
  return r;
}

TEST(Fuzz, ReadRecordTakesColumnsAsTheStepsDo) {
  // Digit pieces can join: 999999999 followed by 7 makes 9999999997, too large for 32 bits, and
  // both readings must still agree on it.
  const std::vector<std::string> pieces = {",",   ",,",        "0",          "7",   "128",
                                           "129", "-",         " ",          "x",   "Name",
                                           "012", "999999999", "1234567890", "\xE9"};
  std::mt19937 rng(1993);
  for (int round = 0; round < 30000; ++round) {
    const std::string line = RandomText(rng, pieces, 24);
    const DMCColourData fast = ReadRecord(line);
    const DMCColourData steps = ReadRecordStepByStep(line);
    ASSERT_EQ(fast.Number, steps.Number) << line;
    ASSERT_EQ(fast.Name, steps.Name) << line;
    ASSERT_EQ(fast.Red, steps.Red) << line;
    ASSERT_EQ(fast.Green, steps.Green) << line;
    ASSERT_EQ(fast.Blue, steps.Blue) << line;
    ASSERT_EQ(fast.Colour, steps.Colour) << line;
    ASSERT_EQ(fast.Extra, steps.Extra) << line;
    ASSERT_EQ(fast.Dark, steps.Dark) << line;
  }
}

TEST(Fuzz, NumbersContainingAgreesWithAPlainSearch) {
  // The few short pieces make hits frequent, and 3 followed by 1 spells the same text as the piece
  // 31.
  const std::vector<std::string> pieces = {"1", "3", "31", "0", "\0"s, "+", "a"};
  std::mt19937 rng(77);
  for (int round = 0; round < 3000; ++round) {
    DynamicArray<DMCColourData> blends;
    const int count = static_cast<int>(rng() % 40);
    for (int i = 0; i < count; ++i) {
      DMCColourData b;
      b.Number = RandomText(rng, pieces, 5);
      blends.push_back(b);
    }
    const std::string needle = RandomText(rng, pieces, 3);
    std::vector<std::int32_t> expected;
    // std::string::find reports an empty needle at position 0 of every text, so without this guard
    // all blends would be expected. The search must give none.
    if (!needle.empty())
      for (std::size_t i = 0; i < blends.size(); ++i)
        if (blends[i].Number.find(needle) != std::string::npos)
          expected.push_back(static_cast<std::int32_t>(i));
    // Indices come in ascending order and once per blend, even where the needle occurs twice, as
    // 31 does in 3131. A needle must lie within one number: 3 and 1 in neighbouring blends do not
    // make 31.
    ASSERT_EQ(BlendTable(blends).NumbersContaining(needle), expected) << "round " << round;
  }
}
