// Reading a list of colours, one a line, for the command-line matcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/ColourList.h"

using namespace huefinder;

namespace {

struct GoodCase {
  std::string Text;
  // Empty when the text holds no colours; otherwise one inner row of four numbers per colour, in
  // text order.
  std::vector<std::vector<std::int32_t>> Lines;  // line number, red, green, blue
};

}  // namespace

class GoodLists : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodLists, GiveTheirColoursWithTheirLineNumbers) {
  const ColourList list = ReadColourList(GetParam().Text);
  // The message is built only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(list.Errors.empty()) << ColourListErrorText(list.Errors.front());
  std::vector<std::vector<std::int32_t>> lines;
  for (const ListedColour &c : list.Colours)
    lines.push_back({c.Line, c.Colour.Red, c.Colour.Green, c.Colour.Blue});
  // Comparing whole vectors also catches a missing, extra or reordered colour.
  EXPECT_EQ(lines, GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GoodLists,
    ::testing::Values(GoodCase{"", {}}, GoodCase{"\n\n# only comments\n   \t\n", {}},
                      GoodCase{"1 2 3", {{1, 1, 2, 3}}}, GoodCase{"1,2,3", {{1, 1, 2, 3}}},
                      GoodCase{"  255\t0   7  ", {{1, 255, 0, 7}}},
                      GoodCase{" 9 , 8 ,7 ", {{1, 9, 8, 7}}}, GoodCase{"007 0 000", {{1, 7, 0, 0}}},
                      // Comments after blanks, CR LF and lone CR line ends, a byte-order mark.
                      GoodCase{"\xEF\xBB\xBF# palette\r\n10 20 30\r\n  # a note\r\r40,50,60\n",
                               {{2, 10, 20, 30}, {5, 40, 50, 60}}}));

class BadLists : public ::testing::TestWithParam<std::string> {};

// Each bad line is named; the good ones around it are all kept.
TEST_P(BadLists, NameEveryBadLineAndKeepTheGoodOnes) {
  const std::string &bad = GetParam();
  const ColourList list = ReadColourList("0 0 0\n# fine so far\n" + bad + "\n9 9 9\nnor this\n");
  // Stops here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(list.Errors.size(), 2u);
  EXPECT_EQ(list.Errors[0].Line, 3);
  EXPECT_EQ(list.Errors[0].Text, bad);
  EXPECT_EQ(list.Errors[1].Line, 5);
  EXPECT_EQ(list.Errors[1].Text, "nor this");
  ASSERT_EQ(list.Colours.size(), 2u);
  EXPECT_EQ(list.Colours[0].Line, 1);
  EXPECT_EQ(list.Colours[1].Line, 4);
  EXPECT_EQ(list.Colours[1].Colour.Blue, 9);
  EXPECT_EQ(ColourListErrorText(list.Errors[0]),
            "line 3: \"" + bad + "\" is not a colour (R G B or R,G,B, each 0 to 255)");
}

// A comment must have its own line, signs are refused even in range, and commas and blanks cannot
// be mixed as separators, as in "1, 2 3".
INSTANTIATE_TEST_SUITE_P(Lines, BadLists,
                         ::testing::Values("1 2", "1 2 3 4", "256 0 0", "-1 0 0", "+1 0 0", "a b c",
                                           "1,2", "1,,2,3", "1,2,3,", "1 2 3 # note", "0x10 0 0",
                                           "$FF 0 0", "1;2;3", "1.5 2 3", "1, 2 3", "1000 0 0"));
