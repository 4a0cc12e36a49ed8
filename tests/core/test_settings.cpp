#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/Settings.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("huefinder-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> RangesFor(const std::string &ini) {
    std::ofstream(SettingsPath(dir_.string()), std::ios::binary) << ini;
    return BuildRangeFiles(dir_.string(), ReadThreadSettings(SettingsPath(dir_.string())));
  }
  std::string In(const std::string &name) const { return dir_.string() + "/" + name; }

  fs::path dir_;
};

}  // namespace

TEST_F(SettingsTest, NoFileGivesTheBuiltInRangesAndRangeZero) {
  const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
  EXPECT_EQ(settings.NumberofRanges, 3);
  EXPECT_EQ(settings.CurrentRange, 0);
  EXPECT_EQ(BuildRangeFiles(dir_.string(), settings),
            (std::vector<std::string>{In("DMCCottonFloss"), In("DMCMonochromeFloss"), In("AnchorFloss")}));
}

TEST_F(SettingsTest, DeclaredRangesFollowTheBuiltInOnes) {
  const auto ranges = RangesFor(
      "[ThreadSettings]\r\n"
      "NumberofRanges=6\r\n"
      "RangeFilename3=Silk\r\n"
      "RangeFilename4=C:\\Threads\\Wool\r\n"
      "RangeFilename5=/srv/floss/Perle\r\n");
  ASSERT_EQ(ranges.size(), 6u);
  EXPECT_EQ(ranges[2], In("AnchorFloss"));
  EXPECT_EQ(ranges[3], In("Silk"));
  EXPECT_EQ(ranges[4], "C:/Threads/Wool");  // a path, backslashes read as "/"
  EXPECT_EQ(ranges[5], "/srv/floss/Perle");
}

TEST_F(SettingsTest, MissingKeysAndSmallCountsUseDefaults) {
  struct Case { const char *ini; std::size_t count; };
  const Case cases[] = {
      {"[ThreadSettings]\nNumberofRanges=2\n", 3},
      {"[ThreadSettings]\nNumberofRanges=0\n", 3},
      {"[ThreadSettings]\nNumberofRanges=-4\n", 3},
      {"[ThreadSettings]\nNumberofRanges=five\n", 3},
      {"[Other]\nNumberofRanges=5\n", 3},
      {"not an ini file at all \x01\x02\n[[[\n", 3},
      {"", 3},
  };
  for (const auto &c : cases) EXPECT_EQ(RangesFor(c.ini).size(), c.count) << c.ini;

  const auto ranges = RangesFor("[ThreadSettings]\nNumberofRanges=5\nRangeFilename3=sub\\Name\n");
  ASSERT_EQ(ranges.size(), 5u);
  EXPECT_EQ(ranges[3], "sub/Name");                // relative path used as given
  EXPECT_EQ(ranges[4], In("DMCCottonFloss"));      // missing key: a copy of range 0
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(dir_.string()));
  ASSERT_EQ(settings.Extra.size(), 2u);
  EXPECT_EQ(settings.Extra[1].Title, "DMC Cotton Floss");
}

TEST_F(SettingsTest, NamesIgnoreCaseAndValuesAreTrimmed) {
  std::ofstream(In("Strandmix.ini")) << "; written by the blending program\n"
                                        "[threadsettings]\n"
                                        "numberOFranges =  4  \n"
                                        "RANGEFILENAME3 =  Silk Range  \n"
                                        "rangetitle3=Silk\n"
                                        "currentrange= 3\n";
  const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
  EXPECT_EQ(settings.NumberofRanges, 4);
  EXPECT_EQ(settings.CurrentRange, 3);
  ASSERT_EQ(settings.Extra.size(), 1u);
  EXPECT_EQ(settings.Extra[0].Filename, "Silk Range");
  EXPECT_EQ(settings.Extra[0].Title, "Silk");
}

TEST_F(SettingsTest, CurrentRangeIsReadAsWrittenAndCheckedOnlyByTheLoader) {
  struct Case { const char *value; std::int32_t current; };
  const Case cases[] = {{"4", 4}, {"-2", -2}, {"7", 7}, {"x", 0}, {"$2", 2}, {"", 0}};
  for (const auto &c : cases) {
    std::ofstream(In("Strandmix.ini")) << "[ThreadSettings]\nCurrentRange=" << c.value << "\n";
    EXPECT_EQ(ReadThreadSettings(In("Strandmix.ini")).CurrentRange, c.current) << c.value;
  }
}

TEST_F(SettingsTest, AbsurdRangeCountsAreBounded) {
  const auto ranges = RangesFor("[ThreadSettings]\nNumberofRanges=2147483647\n");
  EXPECT_EQ(ranges.size(), static_cast<std::size_t>(MaxRangeCount));
}

TEST(SettingsShipped, DeclaresMadeira) {
  const ThreadSettings settings =
      ReadThreadSettings(std::string(HUEFINDER_SOURCE_DIR) + "/data/Strandmix.ini");
  EXPECT_EQ(settings.NumberofRanges, 4);
  EXPECT_EQ(settings.CurrentRange, 0);
  ASSERT_EQ(settings.Extra.size(), 1u);
  EXPECT_EQ(settings.Extra[0].Filename, "MadeiraFloss");
  EXPECT_EQ(settings.Extra[0].Title, "Madeira Floss");
}
