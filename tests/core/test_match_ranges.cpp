// huefinder-match and floss ranges of the user's own: --add-range,
// --remove-range, a range named by stem or title, the user's ranges in
// --every-range and --chart, and --export-palette, run as a program.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FifoFeeder.h"
#include "ProgramRunner.h"
#include "TempDirTest.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder::tests;

namespace {

// tests/fixtures/match: range 3, Test Floss (310 Black, 31 Rosé, 500 Green,
// 7 White), is the current one.
const std::string Fixture = HUEFINDER_MATCH_FIXTURE;

class MatchRanges : public TempDirTest {
 protected:
  // The user's data directory is the test's own.
  MatchRanges() { ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1); }
  std::string Write(const std::string &name, const std::string &bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  Outcome Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir", Fixture});
    return RunProgram(HUEFINDER_MATCH_EXE, args);
  }
  fs::path Ranges() const { return dir_ / "data" / "Huefinder" / "ranges"; }
  std::vector<std::string> RangeFiles() const {
    std::vector<std::string> names;
    if (!fs::exists(Ranges())) return names;
    for (const auto &e : fs::directory_iterator(Ranges())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

const char *const CosmoTable =
    "number,name,R,G,B\n"
    "100,Pink,250,200,210\n"
    "2212,Navy,10,20,70\n"
    "100,Pink again,1,1,1\n"
    "bad,row\n"
    "300,Red,200,40,60\n";

}  // namespace

TEST_F(MatchRanges, AddSearchCompareAndRemove) {
  const Outcome added = Run({"--add-range", Write("cosmo.csv", CosmoTable), "--title", "Cosmo"});
  ASSERT_EQ(added.Exit, 0) << added.Err;
  EXPECT_EQ(added.Out, "Cosmo\n");
  // The notes name the rows left out, by line.
  EXPECT_NE(added.Err.find("line 4: the number 100 again (first on line 2)"), std::string::npos)
      << added.Err;
  EXPECT_NE(added.Err.find("line 5:"), std::string::npos) << added.Err;
  EXPECT_EQ(RangeFiles(), (std::vector<std::string>{"Cosmo.csv", "CosmoBlend.csv", "index.json"}));

  // By stem, by title, by index: the range after the declared ones.
  for (const char *name : {"cosmo", "COSMO", "4"}) {
    const Outcome search = Run({"--range", name, "--json", "--limit", "1", "200", "40", "60"});
    ASSERT_EQ(search.Exit, 0) << name << search.Err;
    const json out = json::parse(search.Out);
    EXPECT_EQ(out["range"]["title"], "Cosmo") << name;
    EXPECT_EQ(out["nearest"]["number"], "300") << name;
    EXPECT_EQ(out["blends"].size(), 1u) << name;
  }
  // A declared range by its title, in any case.
  const Outcome declared = Run({"--range", "test floss", "--json", "0", "0", "0"});
  ASSERT_EQ(declared.Exit, 0) << declared.Err;
  EXPECT_EQ(json::parse(declared.Out)["nearest"]["number"], "310");

  const Outcome every = Run({"--every-range", "--json", "200", "40", "60"});
  ASSERT_EQ(every.Exit, 0) << every.Err;
  const json rows = json::parse(every.Out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4]["title"], "Cosmo");
  EXPECT_EQ(rows[4]["nearest"]["number"], "300");

  const Outcome chart = Run({"--chart", "Cosmo", "--csv"});
  ASSERT_EQ(chart.Exit, 0) << chart.Err;
  EXPECT_NE(chart.Out.find(",300,"), std::string::npos) << chart.Out;

  const Outcome removed = Run({"--remove-range", "Cosmo"});
  ASSERT_EQ(removed.Exit, 0) << removed.Err;
  EXPECT_EQ(RangeFiles(), std::vector<std::string>{"index.json"});
  const Outcome gone = Run({"--range", "cosmo", "1", "2", "3"});
  EXPECT_EQ(gone.Exit, 2);
  EXPECT_NE(gone.Err.find("\"cosmo\" names no range"), std::string::npos) << gone.Err;
  EXPECT_EQ(Run({"--remove-range", "Cosmo"}).Exit, 2);
}

// A palette out, added back as a range, gives the same threads and colours;
// it holds the colours shown (the user's, marked) and, with --owned, only
// the threads owned.
TEST_F(MatchRanges, AnExportedPaletteAddedBackGivesTheSameThreads) {
  const std::string colours = Write("colours.csv", "number,R,G,B\n500,1,130,2\n");
  const Outcome gpl = Run({"--export-palette", "gpl", "--colours", colours});
  ASSERT_EQ(gpl.Exit, 0) << gpl.Err;
  EXPECT_EQ(gpl.Out.rfind("GIMP Palette\nName: Test Floss\n", 0), 0u) << gpl.Out;
  EXPECT_NE(gpl.Out.find("not the listed ones: 500\n"), std::string::npos) << gpl.Out;
  EXPECT_NE(gpl.Out.find("  1 130   2\tGreen 500\n"), std::string::npos) << gpl.Out;
  EXPECT_NE(gpl.Out.find("200  10  20\tRos\xC3\xA9 31\n"), std::string::npos) << gpl.Out;

  const Outcome added = Run({"--add-range", Write("test.gpl", gpl.Out), "--title", "Test-Floss"});
  ASSERT_EQ(added.Exit, 0) << added.Err;
  // Not the declared range's stem, nor its title: each names one range.
  EXPECT_EQ(added.Out, "TestFloss2\n");
  EXPECT_NE(Run({"--add-range", (dir_ / "test.gpl").string()}).Err.find("\"Test Floss\" already"),
            std::string::npos);
  const Outcome before = Run({"--export-palette", "csv", "--colours", colours});
  const Outcome after = Run({"--range", "TestFloss2", "--export-palette", "csv"});
  ASSERT_EQ(after.Exit, 0) << after.Err;
  const auto rows = [](const std::string &csv) { return csv.substr(csv.find("number,name")); };
  EXPECT_EQ(rows(after.Out), rows(before.Out));

  const std::string owned = Write("owned.txt", "31\n7\n");
  const Outcome mine = Run({"--export-palette", "csv", "--owned", owned});
  ASSERT_EQ(mine.Exit, 0) << mine.Err;
  EXPECT_EQ(
      rows(mine.Out),
      "number,name,R,G,B,hex\n31,Ros\xC3\xA9,200,10,20,#C80A14\n7,White,255,255,255,#FFFFFF\n");
}

// Files that are no range are refused with the reason; nothing is written.
TEST_F(MatchRanges, HostileFilesAreRefusedAndNothingIsWritten) {
  FifoFeeder fifo((dir_ / "fifo.csv").string(), CosmoTable);
  fs::create_directory(dir_ / "folder.csv");
  fs::create_symlink("/dev/zero", dir_ / "zero.csv");
  Write("picture.csv", std::string("GIF89a\x01\0\x01\0\0\0\0;", 14));
  Write("nocolour.gpl", "GIMP Palette\nName: Nothing\n# no colour\n");
  const struct {
    std::string File;
    const char *Says;
  } cases[] = {
      {(dir_ / "fifo.csv").string(), "not a plain file"},
      {(dir_ / "folder.csv").string(), "not a plain file"},
      {(dir_ / "zero.csv").string(), "not a plain file"},
      {(dir_ / "picture.csv").string(), "NUL bytes"},
      {(dir_ / "nocolour.gpl").string(), "no thread that could be read"},
  };
  for (const auto &c : cases) {
    const Outcome refused = Run({"--add-range", c.File});
    EXPECT_EQ(refused.Exit, 1) << c.File;
    EXPECT_NE(refused.Err.find(c.Says), std::string::npos) << c.File << ": " << refused.Err;
    EXPECT_TRUE(refused.Out.empty());
  }
  EXPECT_TRUE(RangeFiles().empty());
  EXPECT_EQ(Run({"--add-range", "x.csv", "1", "2", "3"}).Exit, 2);
  EXPECT_EQ(Run({"--title", "T", "1", "2", "3"}).Exit, 2);
}
