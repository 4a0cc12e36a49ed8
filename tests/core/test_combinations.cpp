// Reading blend names into thread combinations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ThreadFixtures.h"
#include "match/Search.h"

using namespace huefinder;

namespace {

struct Expected {
  std::string Text;
  std::int32_t First;
  std::int32_t Second;
};

struct ReadingCase {
  std::string Name;
  std::vector<Expected> Combinations;
};

std::ostream &operator<<(std::ostream &out, const ReadingCase &c) {
  return out << '"' << c.Name << '"';
}

// "12" appears twice: the lower index is the one a combination refers to.
const DynamicArray<DMCColourData> RangeThreads =
    ThreadsNumbered({"12", "34", "56", "78", "A1", "B2", "12"});

}  // namespace

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, GivesTheCombinationsOfTheName) {
  const auto combinations = BuildCombinations(GetParam().Name, RangeThreads);
  const auto &expected = GetParam().Combinations;
  ASSERT_EQ(combinations.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("combination " + std::to_string(k));
    EXPECT_EQ(combinations[k].Text, expected[k].Text);
    EXPECT_EQ(combinations[k].First, expected[k].First);
    EXPECT_EQ(combinations[k].Second, expected[k].Second);
    EXPECT_EQ(combinations[k].FirstText + " + " + combinations[k].SecondText, combinations[k].Text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, Reading,
    ::testing::Values(
        ReadingCase{"Blend of 12 + 34 and 56 + 78", {{"12 + 34", 0, 1}, {"56 + 78", 2, 3}}},
        // No "of ": the whole name is read.
        ReadingCase{"12 + 34", {{"12 + 34", 0, 1}}},
        // The last number is found although no space follows it.
        ReadingCase{"Blend of 12 + 34", {{"12 + 34", 0, 1}}}, ReadingCase{"Blend of ", {}},
        ReadingCase{"", {}},
        // Blanks alone after "of " still make one pass, naming nothing.
        ReadingCase{"Blend of \t ", {{" + ", -1, -1}}},
        // Case-sensitive: a1 is not A1, B2 is B2.
        ReadingCase{"Blend of a1 + B2", {{"a1 + B2", -1, 5}}},
        // Words after the last pair make a combination with an empty first part.
        ReadingCase{"Blend of 12 + 34 mixed", {{"12 + 34", 0, 1}, {" + mixed", -1, -1}}},
        ReadingCase{"Blend of 12 + 12", {{"12 + 12", 0, 0}}},
        ReadingCase{"Blend of  12  +  34", {{"12 + 34", 0, 1}}},
        ReadingCase{"Blend of 12 + 34 and ", {{"12 + 34", 0, 1}}},
        ReadingCase{"Blend of 12 + 34 and 56", {{"12 + 34", 0, 1}, {" + 56", -1, 2}}},
        // "and" inside a word: with "and " after it the rest is cut there...
        ReadingCase{"Blend of 12 + 34 sand 56 + 78", {{"12 + 34", 0, 1}, {"56 + 78", 2, 3}}},
        // ...without, the word starts the next combination.
        ReadingCase{"Blend of 12 + 34 andy 56 + 78", {{"12 + 34", 0, 1}, {"andy + 78", -1, 3}}},
        ReadingCase{"Blend of 12+34", {{" + 12+34", -1, -1}}},
        ReadingCase{"Blend of 12 + ", {{"12 + 12", 0, 0}, {" + +", -1, -1}}},
        // Only the first "of " counts.
        ReadingCase{"Mix of of 12 + 34", {{"of + 34", -1, 1}}}));

TEST(Combinations, EmptyComponentFindsAThreadWithAnEmptyNumber) {
  const auto threads = ThreadsNumbered({"12", ""});
  const auto combinations = BuildCombinations("Blend of 12 + 34 mixed", threads);
  ASSERT_EQ(combinations.size(), 2u);
  EXPECT_EQ(combinations[0].First, 0);
  EXPECT_EQ(combinations[0].Second, -1);
  EXPECT_EQ(combinations[0].SecondText, "34");
  EXPECT_EQ(combinations[1].First, 1);
  EXPECT_EQ(combinations[1].FirstText, "");
  EXPECT_EQ(combinations[1].SecondText, "mixed");
}

TEST(Combinations, NoThreadsLeavesEveryComponentUnfound) {
  const auto combinations = BuildCombinations("Blend of 12 + 34", {});
  ASSERT_EQ(combinations.size(), 1u);
  EXPECT_EQ(combinations[0].First, -1);
  EXPECT_EQ(combinations[0].Second, -1);
  EXPECT_EQ(MissingThreadHint(combinations[0].FirstText), "12 not in this range");
}
