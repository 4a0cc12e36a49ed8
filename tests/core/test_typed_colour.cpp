// A thread's colour typed in Thread Colours, and where a range's colours come
// from (RangeSources.ini).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "TempDirTest.h"
#include "colours/RangeSources.h"
#include "colours/TypedColour.h"

using namespace huefinder;
using huefinder::tests::TempDirTest;

TEST(TypedColour, ReadsComponentsAndRedFirstHex) {
  const struct {
    const char *Text;
    std::optional<ColourValue> Colour;
  } cases[] = {
      {"200,60,80", MakeColour(200, 60, 80)},
      {"  200, 60 ,80 ", MakeColour(200, 60, 80)},
      {"200 60 80", MakeColour(200, 60, 80)},
      {"200;60;80", MakeColour(200, 60, 80)},
      {"0,0,255", MakeColour(0, 0, 255)},
      {"#C83C50", MakeColour(200, 60, 80)},  // red first, unlike the window's Hex
      {" #c83c50 ", MakeColour(200, 60, 80)},
      {"#0000FF", MakeColour(0, 0, 255)},
      {"C83C50", std::nullopt},  // without "#" it is no number
      {"#C83C5", std::nullopt},
      {"#C83C50FF", std::nullopt},
      {"#C83G50", std::nullopt},
      {"256,0,0", std::nullopt},
      {"-1,0,0", std::nullopt},
      {"200,60", std::nullopt},
      {"200,60,80,1", std::nullopt},
      {"200,,60,80", std::nullopt},
      {"200,60,8x", std::nullopt},
      {"2.5,60,80", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto &c : cases) EXPECT_EQ(ParseTypedColour(c.Text), c.Colour) << c.Text;
}

TEST(TypedColour, WrittenFormsReadBack) {
  for (const ColourValue colour : {MakeColour(0, 0, 0), MakeColour(200, 60, 80),
                                   MakeColour(255, 255, 255), MakeColour(1, 16, 254)}) {
    EXPECT_EQ(ParseTypedColour(RgbText(colour)), colour);
    EXPECT_EQ(ParseTypedColour(RgbHexText(colour)), colour);
  }
  EXPECT_EQ(RgbText(MakeColour(200, 60, 80)), "200,60,80");
  EXPECT_EQ(RgbHexText(MakeColour(200, 60, 80)), "#C83C50");
}

class RangeSourcesTest : public TempDirTest {};

TEST_F(RangeSourcesTest, EveryShippedRangeHasARecord) {
  for (const char *stem : {"DMCCottonFloss", "DMCMonochromeFloss", "AnchorFloss", "MadeiraFloss"}) {
    // The stem as RangeFiles holds it: a path in the program directory.
    const std::optional<RangeSource> source =
        ReadRangeSource(HUEFINDER_SOURCE_DIR "/data", std::string("/anywhere/") + stem);
    ASSERT_TRUE(source) << stem;
    EXPECT_NE(source->Source.find("KXStitch"), std::string::npos) << stem;
    EXPECT_EQ(source->Measured, "no") << stem;
    EXPECT_FALSE(source->Licence.empty()) << stem;
  }
}

TEST_F(RangeSourcesTest, ARangeWithoutASectionOrFileHasNone) {
  {
    std::ofstream ini(dir_ / RangeSourcesFileName);
    ini << "[mine]\nSource=measured by me\n\n[Empty]\nOther=1\n";
  }
  const std::string dir = dir_.string();
  const std::optional<RangeSource> mine = ReadRangeSource(dir, "Mine");  // names ignore case
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Source, "measured by me");
  EXPECT_EQ(mine->Notes, "");
  EXPECT_FALSE(ReadRangeSource(dir, "Empty"));
  EXPECT_FALSE(ReadRangeSource(dir, "Other"));
  EXPECT_FALSE(ReadRangeSource(dir, dir + "/"));
  EXPECT_FALSE(ReadRangeSource(dir + "/nowhere", "Mine"));
}

// A file far larger than a record of a few ranges is read no further than the
// cap, and gives none: a value of megabytes would take the dialog's text view
// minutes to lay out.
TEST_F(RangeSourcesTest, AFileBeyondTheCapGivesNone) {
  const std::string dir = dir_.string();
  for (const std::size_t size : {MaxRangeSourcesBytes - 64, MaxRangeSourcesBytes + 1}) {
    {
      std::ofstream ini(dir_ / RangeSourcesFileName, std::ios::trunc);
      const std::string head = "[Mine]\nSource=";
      ini << head << std::string(size - head.size() - 1, 'x') << "\n";
    }
    const std::optional<RangeSource> mine = ReadRangeSource(dir, "Mine");
    EXPECT_EQ(mine.has_value(), size <= MaxRangeSourcesBytes) << size;
  }
}
