// huefinder-match --colours (the user's colours of the range searched, as the
// window's Thread Colours gives them) and --every-range (a colour's nearest
// thread in each range), run as a program.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRunner.h"
#include "TempDirTest.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder::tests;

namespace {

// tests/fixtures/match: range 3, Test Floss, is the current one. Threads 310
// Black, 31 Rosé, 500 Green, 7 White; blends 310+31, 310+500, 31+500, 500+7,
// 310+7.
const std::string Fixture = HUEFINDER_MATCH_FIXTURE;

class MatchColours : public TempDirTest {
 protected:
  std::string Write(const std::string &name, const std::string &bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  Outcome Run(std::vector<std::string> args, const std::string &dir = Fixture) {
    args.insert(args.begin(), {"--dir", dir});
    return RunProgram(HUEFINDER_MATCH_EXE, args);
  }
};

std::set<std::string> MarkedBlends(const json &out) {
  std::set<std::string> marked;
  for (const json &b : out.at("blends"))
    if (b.value("user_colour", false)) marked.insert(b.at("number").get<std::string>());
  return marked;
}

}  // namespace

// Black given the colour searched for takes Green's place, in every form a
// table may take; the blends holding it are marked, the others are as listed.
TEST_F(MatchColours, AColourOfTheUsersChangesTheNearestThreadAndIsMarked) {
  const Outcome plain = Run({"--json", "0", "100", "0"});
  ASSERT_EQ(plain.Exit, 0) << plain.Err;
  const json before = json::parse(plain.Out);
  EXPECT_EQ(before["nearest"]["number"], "500");
  EXPECT_FALSE(before["nearest"].contains("user_colour"));
  EXPECT_TRUE(MarkedBlends(before).empty());

  const std::pair<const char *, std::string> tables[] = {
      {"components", "number,R,G,B\n310,0,100,0\n"},
      {"hex, tab-separated", "# from my colorimeter\nThread\tHex\n310\t#006400\n"},
      {"stored form", "number,R,G,B,L,a,b\n310,0,100,0,36.12,-39.47,37.47\n"},
  };
  for (const auto &[form, table] : tables) {
    SCOPED_TRACE(form);
    const Outcome run = Run({"--json", "--colours", Write("colours.csv", table), "0", "100", "0"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(out["nearest"]["number"], "310");
    EXPECT_EQ(out["nearest"]["rms"], 0);
    EXPECT_EQ(out["nearest"]["green"], 100);
    EXPECT_EQ(out["nearest"]["user_colour"], true);
    EXPECT_EQ(MarkedBlends(out), (std::set<std::string>{"310+31", "310+500", "310+7"}));
    for (const json &b : out["blends"]) {
      if (b["number"] == "31+500") {
        EXPECT_EQ(b["hex"], "#0A4564");  // 100,69,10 as listed
      }
    }
  }
}

TEST_F(MatchColours, WorksWithAThreadAndAChart) {
  const std::string colours = Write("colours.csv", "number,R,G,B\n7,0,120,0\n");
  // The chosen thread takes its colour of the user's: White now finds Green.
  const Outcome thread = Run({"--json", "--colours", colours, "--thread", "7"});
  ASSERT_EQ(thread.Exit, 0) << thread.Err;
  EXPECT_EQ(json::parse(thread.Out)["colour"]["green"], 120);
  EXPECT_EQ(json::parse(thread.Out)["nearest"]["number"], "500");
  // A chart from the range to itself: 7 is marked, and maps to Green.
  const Outcome chart = Run({"--json", "--colours", colours, "--chart", "3"});
  ASSERT_EQ(chart.Exit, 0) << chart.Err;
  const json charted = json::parse(chart.Out);
  for (const json &entry : charted["chart"]) {
    const bool white = entry["thread"]["number"] == "7";
    EXPECT_EQ(entry["thread"].value("user_colour", false), white) << entry.dump();
  }
}

TEST_F(MatchColours, NumbersOfNoThreadAreToldNotRefused) {
  const Outcome run =
      Run({"--json", "--colours", Write("colours.csv", "number,R,G,B\n9999,1,2,3\n310,0,100,0\n"),
           "0", "100", "0"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(run.Err.find("1 number names no thread of Test Floss: 9999"), std::string::npos)
      << run.Err;
  EXPECT_EQ(json::parse(run.Out)["nearest"]["number"], "310");
}

TEST_F(MatchColours, ABadColoursFileIsBadUsageNamingTheLine) {
  const struct {
    std::string Table;
    std::string Said;
  } cases[] = {
      {"number,R,G,B\n310,0,100,0\n500,300,0,0\n", "Line 3"},
      {"number,R,G,B\n310,0,100\n", "Line 2"},
      {"310,0,100,0\n", "Line 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Table);
    const std::string path = Write("bad.csv", c.Table);
    for (const std::vector<std::string> &mode :
         {std::vector<std::string>{"0", "100", "0"}, {"--every-range", "0", "100", "0"}}) {
      std::vector<std::string> args = {"--json", "--colours", path};
      args.insert(args.end(), mode.begin(), mode.end());
      const Outcome run = Run(args);
      EXPECT_EQ(run.Exit, 2);
      EXPECT_TRUE(run.Out.empty()) << run.Out;
      EXPECT_NE(run.Err.find("--colours " + path + ": " + c.Said), std::string::npos) << run.Err;
    }
  }
  const Outcome missing = Run({"--colours", (dir_ / "none.csv").string(), "0", "100", "0"});
  EXPECT_EQ(missing.Exit, 2);
  EXPECT_NE(missing.Err.find("no such file"), std::string::npos) << missing.Err;
}

// ---- --every-range ----

class EveryRange : public MatchColours {
 protected:
  // Four ranges: DMC (Black and Red), DMC Monochrome missing, Anchor (a dark
  // grey and a green), and Test Floss, the current one.
  EveryRange() : ranges_(dir_ / "ranges") {
    fs::create_directories(ranges_);
    std::ofstream(ranges_ / "DMCCottonFloss.csv") << "310,Black,0,0,0,0\n"
                                                     "321,Red,199,43,59,3877831\n";
    std::ofstream(ranges_ / "AnchorFloss.csv") << "403,Black,30,30,30,1973790\n"
                                                  "245,Green,20,110,20,1338900\n";
    fs::copy_file(fs::path(Fixture) / "TestFloss.csv", ranges_ / "TestFloss.csv");
    std::ofstream(ranges_ / "Strandmix.ini") << "[ThreadSettings]\nNumberofRanges=4\n"
                                                "RangeFilename3=TestFloss\n"
                                                "RangeTitle3=Test Floss\nCurrentRange=3\n";
  }
  Outcome Every(std::vector<std::string> args) { return Run(args, ranges_.string()); }
  fs::path ranges_;
};

std::vector<std::string> NearestNumbers(const json &rows) {
  std::vector<std::string> numbers;
  for (const json &row : rows)
    numbers.push_back(row.at("nearest").is_null() ? "-"
                                                  : row["nearest"]["number"].get<std::string>());
  return numbers;
}

TEST_F(EveryRange, JsonHasAnObjectARangeInMenuOrder) {
  const Outcome run = Every({"--json", "--every-range", "10", "100", "10"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json rows = json::parse(run.Out);
  ASSERT_TRUE(rows.is_array());
  ASSERT_EQ(rows.size(), 4u);
  const char *const titles[] = {"DMC Cotton Floss", "DMC Monochrome Floss", "Anchor Floss",
                                "Test Floss"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i]["index"], i);
    EXPECT_EQ(rows[i]["title"], titles[i]);
  }
  EXPECT_EQ(NearestNumbers(rows), (std::vector<std::string>{"310", "-", "245", "500"}));
  // The nearest thread as a search gives it.
  const json &green = rows[2]["nearest"];
  EXPECT_EQ(green["index"], 1);
  EXPECT_EQ(green["name"], "Green");
  EXPECT_EQ(green["hex"], "#146E14");
  EXPECT_EQ(green["rms"], 18);
  EXPECT_TRUE(green.contains("de2000"));
  // The range that cannot be read says why, here and on standard error.
  EXPECT_NE(rows[1]["error"].get<std::string>().find("DMCMonochromeFloss.csv"), std::string::npos);
  EXPECT_NE(run.Err.find("DMCMonochromeFloss.csv"), std::string::npos) << run.Err;
}

// In its own range a thread's nearest is the nearest other thread; in the
// others, simply the nearest. --colours and --owned count in its range only.
TEST_F(EveryRange, AThreadOfTheRangeAgainstEveryRange) {
  const Outcome run = Every({"--json", "--every-range", "--thread", "310"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json rows = json::parse(run.Out);
  EXPECT_EQ(NearestNumbers(rows), (std::vector<std::string>{"310", "-", "403", "500"}));
  EXPECT_EQ(rows[0]["nearest"]["rms"], 0);

  const std::string colours = Write("colours.csv", "number,R,G,B\n7,0,0,10\n");
  const std::string owned = Write("owned.txt", "310 31\n");
  const json mine =
      json::parse(Every({"--json", "--every-range", "--colours", colours, "0", "0", "0"}).Out);
  EXPECT_EQ(NearestNumbers(mine), (std::vector<std::string>{"310", "-", "403", "310"}));
  const json thread =
      json::parse(Every({"--json", "--every-range", "--colours", colours, "--thread", "310"}).Out);
  EXPECT_EQ(thread[3]["nearest"]["number"], "7");
  EXPECT_EQ(thread[3]["nearest"]["user_colour"], true);
  EXPECT_FALSE(thread[0]["nearest"].contains("user_colour"));
  const json onlyOwned =
      json::parse(Every({"--json", "--every-range", "--owned", owned, "--thread", "310"}).Out);
  EXPECT_EQ(NearestNumbers(onlyOwned), (std::vector<std::string>{"310", "-", "403", "31"}));
}

TEST_F(EveryRange, CsvAndTextHaveALineARange) {
  const Outcome csv = Every({"--csv", "--every-range", "--metric", "de2000", "10", "100", "10"});
  ASSERT_EQ(csv.Exit, 0) << csv.Err;
  std::istringstream lines(csv.Out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 5u) << csv.Out;
  EXPECT_EQ(rows[0], "range,title,index,number,name,red,green,blue,hex,rgb_hex,rms,de2000");
  EXPECT_EQ(rows[2], "1,DMC Monochrome Floss,,,,,,,,,,");
  EXPECT_EQ(rows[3].rfind("2,Anchor Floss,1,245,Green,20,110,20,#146E14,#146E14,18,", 0), 0u)
      << rows[3];

  const Outcome text = Every({"--every-range", "10", "100", "10"});
  ASSERT_EQ(text.Exit, 0) << text.Err;
  std::istringstream textLines(text.Out);
  std::vector<std::string> said;
  for (std::string line; std::getline(textLines, line);) said.push_back(line);
  ASSERT_EQ(said.size(), 4u) << text.Out;
  EXPECT_EQ(said[2].rfind("Range 2: Anchor Floss  245  Green", 0), 0u) << said[2];
}

TEST_F(EveryRange, FailuresAndMisuse) {
  // No range at all can be read.
  fs::create_directories(dir_ / "empty");
  const Outcome empty = Run({"--every-range", "1", "2", "3"}, (dir_ / "empty").string());
  EXPECT_EQ(empty.Exit, 1);
  EXPECT_TRUE(empty.Out.empty());
  // --thread needs its range.
  const Outcome gone = Every({"--every-range", "--range", "1", "--thread", "310"});
  EXPECT_EQ(gone.Exit, 1);
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"--every-range", "--chart", "0"},
        {"--every-range", "--input", "-"},
        {"--every-range", "--thread", "999"},
        {"--every-range"}}) {
    const Outcome run = Every(args);
    EXPECT_EQ(run.Exit, 2) << args.back() << run.Err;
    EXPECT_TRUE(run.Out.empty());
  }
}

// ---- Outside text on standard error ----

// The colours file's name and text, the Strandmix.ini title and the owned
// list's name reach the terminal as text, never as its commands; and a list of
// numbers is the first 20 and "and N more", however many there are.
TEST_F(EveryRange, OutsideTextIsShownSafelyAndShort) {
  std::ofstream(ranges_ / "Strandmix.ini", std::ios::trunc)
      << "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=TestFloss\n"
         "RangeTitle3=Test\x1B]0;owned\x07 Floss\nCurrentRange=3\n";
  // A search of the range, beside --every-range, needs its blends too.
  fs::copy_file(fs::path(Fixture) / "TestFlossBlend.csv", ranges_ / "TestFlossBlend.csv");
  const std::string evil = "evil\x1B[2J\x07";
  std::string many = "number,R,G,B\n310,0,100,0\n";
  std::string numbers;
  for (int k = 0; k < 101; ++k) {
    many += "\x1B[" + std::to_string(9000 + k) + ",1,2,3\n";
    numbers += std::to_string(9000 + k) + " ";
  }
  const std::string colours = Write(evil + ".csv", many);
  const std::string owned = Write(evil + ".txt", "310 " + numbers);
  const std::string bad = Write(evil + "-bad.csv", "number,R,G,B\n310,\x1B[31m,0,0\n");
  const struct {
    const char *Name;
    std::vector<std::string> Args;
    int Exit;
    std::string Said;
  } runs[] = {
      {"--colours", {"--colours", colours, "0", "100", "0"}, 0, "and 81 more"},
      {"--every-range --colours",
       {"--every-range", "--colours", colours, "0", "100", "0"},
       0,
       "and 81 more"},
      {"--every-range --owned",
       {"--every-range", "--owned", owned, "--thread", "310"},
       0,
       "and 81 more"},
      {"--owned", {"--owned", owned, "0", "100", "0"}, 0, "and 81 more"},
      {"a bad table", {"--colours", bad, "0", "100", "0"}, 2, "\\x1B[31m"},
  };
  for (const auto &r : runs) {
    SCOPED_TRACE(r.Name);
    const Outcome run = Every(r.Args);
    EXPECT_EQ(run.Exit, r.Exit) << run.Err;
    EXPECT_NE(run.Err.find(r.Said), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find_first_of("\x07\x1B"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("evil\\x1B[2J\\x07"), std::string::npos) << run.Err;
    EXPECT_LT(run.Err.size(), 2000u) << run.Err;
  }
  // The title, in the messages about the numbers.
  const Outcome titled = Every({"--colours", colours, "0", "100", "0"});
  EXPECT_NE(titled.Err.find("no thread of Test\\x1B]0;owned\\x07 Floss"), std::string::npos)
      << titled.Err;
}

// Numbers Windows-1252 cannot write are told as they are written, each its own.
TEST_F(MatchColours, NumbersBeyondTheCodePageAreToldAsWritten) {
  const Outcome run = Run({"--json", "--colours",
                           Write("colours.csv",
                                 "number,R,G,B\n\xE9\x9B\xAA,1,2,3\n\xE6\x9C\x88,1,2,3\n"
                                 "\xE2\x84\x96"
                                 "5,4,5,6\n"),
                           "0", "100", "0"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(run.Err.find("3 numbers name no thread of Test Floss: \xE9\x9B\xAA \xE6\x9C\x88 "
                         "\xE2\x84\x96"
                         "5\n"),
            std::string::npos)
      << run.Err;
}
