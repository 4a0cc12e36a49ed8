// The thread lists in data/ as they ship: the file rules every list keeps, the
// DMC threads that did not come from KXStitch, and where each list's colours
// come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/IniFile.h"
#include "data/ListFiles.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

const fs::path DataDir = fs::path(HUEFINDER_SOURCE_DIR) / "data";

std::vector<fs::path> ShippedLists() {
  std::vector<fs::path> lists;
  for (const auto &entry : fs::directory_iterator(DataDir))
    if (entry.path().extension() == ".csv") lists.push_back(entry.path());
  std::sort(lists.begin(), lists.end());
  return lists;
}

std::string Bytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string &text, const std::string &separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

// Windows-1252 text in CR LF lines, a title first, then six columns a line
// with the colour value red + 256 green + 65536 blue, each number once.
TEST(ShippedLists, KeepTheFileRules) {
  const auto lists = ShippedLists();
  ASSERT_GE(lists.size(), 4u);
  for (const auto &path : lists) {
    SCOPED_TRACE(path.filename().string());
    const std::string bytes = Bytes(path);
    ASSERT_GE(bytes.size(), 2u);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    auto lines = Split(bytes.substr(0, bytes.size() - 2), "\r\n");
    for (const auto &line : lines) {
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone line end in: " << line;
      // The five bytes Windows-1252 leaves undefined.
      EXPECT_EQ(line.find_first_of("\x81\x8D\x8F\x90\x9D"), std::string::npos) << line;
    }
    EXPECT_EQ(lines.front().rfind("#Title=", 0), 0u) << lines.front();
    lines.erase(lines.begin());
    ASSERT_FALSE(lines.empty());
    std::set<std::string> numbers;
    for (const auto &line : lines) {
      const auto columns = Split(line, ",");
      ASSERT_EQ(columns.size(), 6u) << line;
      for (const auto &column : columns) EXPECT_FALSE(column.empty()) << line;
      EXPECT_TRUE(numbers.insert(columns[0]).second) << "twice: " << columns[0];
      long rgb[3];
      for (int k = 0; k < 3; ++k) {
        char *end = nullptr;
        rgb[k] = std::strtol(columns[2 + static_cast<std::size_t>(k)].c_str(), &end, 10);
        EXPECT_EQ(*end, '\0') << line;
        EXPECT_TRUE(rgb[k] >= 0 && rgb[k] <= 255) << line;
      }
      EXPECT_EQ(columns[5], std::to_string(rgb[0] + 256 * rgb[1] + 65536 * rgb[2])) << line;
    }
    // And as the program reads it.
    const ListFileContents read = ReadListFile(path.string(), ListFileKind::Threads);
    ASSERT_EQ(read.Status, ListFileStatus::Loaded) << read.Reason;
    ASSERT_EQ(read.Records.size(), lines.size());
    for (const auto &t : read.Records)
      EXPECT_EQ(t.Colour, t.Red + 256 * t.Green + 65536 * t.Blue) << t.Number;
  }
}

// The colours DMC added in 2017, numbered as DMC writes them, and 309's
// corrected value: all from craft-color-codes.
TEST(ShippedDmc, HasTheAddedAndCorrectedThreads) {
  const ListFileContents dmc =
      ReadListFile((DataDir / "DMCCottonFloss.csv").string(), ListFileKind::Threads);
  ASSERT_EQ(dmc.Status, ListFileStatus::Loaded) << dmc.Reason;
  struct Case {
    const char *number, *name;
    int red, green, blue;
  };
  const Case cases[] = {
      {"01", "White Tin", 227, 227, 230},
      {"09", "Cocoa Very Dark", 85, 32, 14},
      {"19", "Autumn Gold Medium Light", 247, 201, 95},
      {"33", "Fuschia", 156, 89, 158},
      {"35", "Fuschia Very Dark", 70, 5, 45},
      {"309", "Rose Dark", 193, 32, 65},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.number);
    const auto found = std::find_if(dmc.Records.begin(), dmc.Records.end(),
                                    [&](const DMCColourData &t) { return t.Number == c.number; });
    ASSERT_NE(found, dmc.Records.end());
    EXPECT_EQ(found->Name, c.name);
    EXPECT_EQ(found->Red, c.red);
    EXPECT_EQ(found->Green, c.green);
    EXPECT_EQ(found->Blue, c.blue);
  }
  // The maker's order: Blanc, B5200 and Ecru, then the numbers ascending, so
  // 01 to 35 lie between Ecru and 150; none is written without its zero.
  ASSERT_GE(dmc.Records.size(), 4u);
  EXPECT_EQ(dmc.Records[0].Number, "Blanc");
  EXPECT_EQ(dmc.Records[1].Number, "B5200");
  EXPECT_EQ(dmc.Records[2].Number, "Ecru");
  EXPECT_EQ(dmc.Records[3].Number, "01");
  long previous = 0;
  for (std::size_t k = 3; k < dmc.Records.size(); ++k) {
    const std::string &number = dmc.Records[k].Number;
    char *end = nullptr;
    const long value = std::strtol(number.c_str(), &end, 10);
    EXPECT_EQ(*end, '\0') << number;
    EXPECT_GT(value, previous) << number;
    EXPECT_GE(number.size(), 2u) << number;
    previous = value;
  }
}

// Every shipped list says where its colours come from, and that nobody
// measured them.
TEST(ShippedLists, HaveTheirSources) {
  const IniFile sources = IniFile::Read((DataDir / "RangeSources.ini").string());
  for (const auto &path : ShippedLists()) {
    const std::string stem = path.stem().string();
    SCOPED_TRACE(stem);
    for (const char *key : {"Source", "Licence", "Method", "Notes"}) {
      const auto value = sources.Value(stem, key);
      ASSERT_TRUE(value.has_value()) << key;
      EXPECT_FALSE(value->empty()) << key;
    }
    EXPECT_EQ(sources.Value(stem, "Measured"), "no");
  }
}
