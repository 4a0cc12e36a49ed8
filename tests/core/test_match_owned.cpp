// huefinder-match --owned: the search among the threads a list names, as the
// window's Only Threads I Own, for one colour, a thread, a list of colours and
// a conversion chart; numbers of no thread on standard error.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OwnedNumberCases.h"
#include "ProgramRunner.h"
#include "TempDirTest.h"
#include "data/TextEncoding.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder::tests;

namespace {

// tests/fixtures/match: range 3, Test Floss, is the current one. Threads 310
// Black, 31 Rosé, 500 Green, 7 White; blends 310+31, 310+500, 31+500, 500+7,
// 310+7.
const std::string Fixture = HUEFINDER_MATCH_FIXTURE;

class MatchOwned : public TempDirTest {
 protected:
  // huefinder-match with --owned naming a file of these bytes.
  Outcome Run(const std::string &owned, std::vector<std::string> args) {
    std::ofstream(dir_ / "owned.txt", std::ios::binary) << owned;
    args.insert(args.begin(), {"--dir", Fixture, "--owned", (dir_ / "owned.txt").string()});
    return RunProgram(HUEFINDER_MATCH_EXE, args);
  }
};

std::string Nearest(const json &out) {
  return out.at("nearest").is_null() ? "-" : out["nearest"]["number"].get<std::string>();
}

std::vector<std::string> Blends(const json &out) {
  std::vector<std::string> numbers;
  for (const json &b : out.at("blends")) numbers.push_back(b.at("number"));
  return numbers;
}

struct OwnedCase {
  const char *Name;
  std::string Owned;
  std::string Nearest;
  std::vector<std::string> Blends;
  std::string Err;  // what standard error must hold; empty: nothing
};
void PrintTo(const OwnedCase &c, std::ostream *out) { *out << c.Name; }

class MatchOwnedTable : public MatchOwned, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(MatchOwnedTable, RestrictsTheNearestThreadAndTheBlends) {
  const OwnedCase &c = GetParam();
  for (const char *metric : {"rgb", "de2000"}) {
    const Outcome run = Run(c.Owned, {"--json", "--metric", metric, "0", "100", "0"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(Nearest(out), c.Nearest) << metric;
    EXPECT_EQ(Blends(out), c.Blends) << metric;
    if (c.Err.empty())
      EXPECT_EQ(run.Err, "");
    else
      EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MatchOwnedTable,
    ::testing::Values(
        OwnedCase{"TwoThreads", "310\n31\n", "310", {"310+31"}, ""},
        OwnedCase{"Separators", "500; 7,\t31", "500", {"31+500", "500+7"}, ""},
        OwnedCase{"ThreadListFile",
                  "#Title=Test\n500,Green,0,128,0,32768\n7,White,255,255,255,16777215\n",
                  "500",
                  {"500+7"},
                  ""},
        OwnedCase{"UnknownNumbersListed",
                  "310\n9999\n31\n5200\n",
                  "310",
                  {"310+31"},
                  "2 numbers name no thread of Test Floss: 9999 5200"},
        OwnedCase{"NoneOwned", "9999\n", "-", {}, "no thread of Test Floss is owned"},
        OwnedCase{"EmptyFile", "", "-", {}, "no thread of Test Floss is owned"},
        // Numbers are shown, never obeyed, and a long list is cut short.
        OwnedCase{"UnknownNumbersEscaped",
                  "310\n31\nab\x7F"
                  "c\n",
                  "310",
                  {"310+31"},
                  "1 number names no thread of Test Floss: ab\\x7F"
                  "c\n"},
        OwnedCase{"ManyUnknownNumbers",
                  "310 31 " +
                      [] {
                        std::string many;
                        for (int n = 9000; n < 9025; ++n) many += std::to_string(n) + " ";
                        return many;
                      }(),
                  "310",
                  {"310+31"},
                  "25 numbers name no thread of Test Floss: 9000 9001 9002 9003 9004 9005 9006 "
                  "9007 9008 9009 9010 9011 9012 9013 9014 9015 9016 9017 9018 9019 and 5 more\n"}),
    [](const auto &info) { return std::string(info.param.Name); });

// Owning every thread changes nothing: the same output as without --owned,
// but that in thread mode the blends the full search ranks last, with the
// excluded error, are not there at all.
TEST_F(MatchOwned, OwningEveryThreadIsTheFullSearch) {
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"--json", "--limit", "100", "90", "60", "30"},
        std::vector<std::string>{"--json", "--metric", "de2000", "--thread", "500"}}) {
    const Outcome owned = Run("310 31 500 7", args);
    std::vector<std::string> plain = args;
    plain.insert(plain.begin(), {"--dir", Fixture});
    const Outcome full = RunProgram(HUEFINDER_MATCH_EXE, plain);
    ASSERT_EQ(owned.Exit, 0) << owned.Err;
    json expected = json::parse(full.Out);
    json kept = json::array();
    for (const json &b : expected["blends"])
      if (b["error"] != 18000000) kept.push_back(b);
    expected["blends"] = kept;
    EXPECT_EQ(json::parse(owned.Out), expected);
  }
}

// Thread mode among owned threads: the chosen thread is no alternative to
// itself, nor is a blend that holds it. Left out altogether, never ranked
// last; with nothing left, the result is empty as for an empty range.
struct ThreadModeCase {
  const char *Name;
  std::string Owned;
  std::string Thread;
  std::string Nearest;
  std::vector<std::string> Blends;
};
void PrintTo(const ThreadModeCase &c, std::ostream *out) { *out << c.Name; }

class MatchOwnedThreadMode : public MatchOwned,
                             public ::testing::WithParamInterface<ThreadModeCase> {};

TEST_P(MatchOwnedThreadMode, LeavesTheChosenThreadAndItsBlendsOut) {
  const ThreadModeCase &c = GetParam();
  for (const char *metric : {"rgb", "de2000"}) {
    SCOPED_TRACE(metric);
    const Outcome run = Run(c.Owned, {"--json", "--metric", metric, "--thread", c.Thread});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(Nearest(out), c.Nearest);
    EXPECT_EQ(Blends(out), c.Blends);

    // The same in CSV: a thread row only when there is a nearest thread.
    const Outcome csv = Run(c.Owned, {"--csv", "--metric", metric, "--thread", c.Thread});
    ASSERT_EQ(csv.Exit, 0) << csv.Err;
    std::istringstream lines(csv.Out);
    std::string header, row;
    std::getline(lines, header);
    std::vector<std::string> threads, blends;
    while (std::getline(lines, row)) {
      std::vector<std::string> fields;
      std::istringstream cells(row);
      for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
      ASSERT_GT(fields.size(), 8u) << row;
      (fields[5] == "thread" ? threads : blends).push_back(fields[8]);
    }
    EXPECT_EQ(threads,
              c.Nearest == "-" ? std::vector<std::string>{} : std::vector<std::string>{c.Nearest});
    EXPECT_EQ(blends, c.Blends);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MatchOwnedThreadMode,
    ::testing::Values(ThreadModeCase{"OnlyTheChosenOwned", "310\n", "310", "-", {}},
                      ThreadModeCase{"OneOther", "310\n500\n", "310", "500", {}},
                      ThreadModeCase{"TwoOthers", "310\n500\n7\n", "310", "500", {"500+7"}},
                      ThreadModeCase{"ThreeOwned", "310\n31\n500\n", "500", "310", {"310+31"}},
                      ThreadModeCase{"ChosenNotOwned", "500\n7\n", "310", "500", {"500+7"}}),
    [](const auto &info) { return std::string(info.param.Name); });

// Nothing left: shown as an empty range is.
TEST_F(MatchOwned, NoAlternativeIsShownAsNone) {
  const Outcome run = Run("310\n", {"--thread", "310"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(run.Out.find("Nearest: -\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Blends:  -\n"), std::string::npos) << run.Out;
}

TEST_F(MatchOwned, EveryColourOfAListIsRestricted) {
  std::ofstream(dir_ / "colours.txt") << "0 100 0\n255,255,255\n";
  const Outcome run = Run("31\n500\n", {"--json", "--input", (dir_ / "colours.txt").string()});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string line;
  std::vector<std::string> nearest;
  while (std::getline(lines, line)) {
    const json out = json::parse(line);
    nearest.push_back(Nearest(out));
    EXPECT_EQ(Blends(out), std::vector<std::string>{"31+500"});
  }
  EXPECT_EQ(nearest, (std::vector<std::string>{"500", "31"}));
}

// A chart converts to the owned threads of the range converted to.
TEST_F(MatchOwned, AChartConvertsToOwnedThreads) {
  const Outcome run = Run("500\n7\n", {"--json", "--chart", "3"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  std::vector<std::string> matches;
  for (const json &entry : out.at("chart")) matches.push_back(entry.at("match").at("number"));
  // Black, Rosé, Green, White.
  EXPECT_EQ(matches, (std::vector<std::string>{"500", "500", "500", "7"}));
}

// A file of /proc claims to be empty and never ends: the cap counts bytes read.
TEST_F(MatchOwned, AnEndlessListIsRefusedAtTheCap) {
  const Outcome run = RunBounded(
      HUEFINDER_MATCH_EXE, {"--dir", Fixture, "--owned", "/proc/self/pagemap", "1", "2", "3"});
  EXPECT_EQ(run.Exit, 2) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("cannot read --owned /proc/self/pagemap: it is too large for a list of "
                         "thread numbers (more than 4194304 bytes)"),
            std::string::npos)
      << run.Err;
}

// The threads a list owns, as the window and Import find them: each owned
// thread is its own nearest in a chart of the range to its owned threads.
class MatchOwnedNumbers : public TempDirTest,
                          public ::testing::WithParamInterface<OwnedNumberCase> {};

TEST_P(MatchOwnedNumbers, OwnsWhatTheWindowOwns) {
  const OwnedNumberCase &c = GetParam();
  std::ofstream(dir_ / "owned.txt", std::ios::binary) << c.List;
  const Outcome run =
      RunProgram(HUEFINDER_MATCH_EXE, {"--dir", OwnedCaseDir(), "--owned",
                                       (dir_ / "owned.txt").string(), "--chart", "0", "--json"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  std::set<std::string> owned;
  for (const json &entry : out.at("chart"))
    if (!entry.at("match").is_null()) owned.insert(entry["match"]["number"].get<std::string>());
  std::set<std::string> expected;
  for (const std::string &number : c.Owned) expected.insert(huefinder::Cp1252ToUtf8(number));
  EXPECT_EQ(owned, expected);
  for (const std::string &number : c.Unknown)
    EXPECT_NE(run.Err.find(" " + huefinder::Cp1252ToUtf8(number)), std::string::npos) << run.Err;
}

INSTANTIATE_TEST_SUITE_P(Lists, MatchOwnedNumbers, ::testing::ValuesIn(OwnedNumberCases()),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(MatchOwned, AListThatCannotBeReadIsABadArgument) {
  fs::create_directory(dir_ / "folder");
  for (const fs::path &path : {dir_ / "missing.txt", dir_ / "folder"}) {
    const Outcome run = RunProgram(HUEFINDER_MATCH_EXE,
                                   {"--dir", Fixture, "--owned", path.string(), "1", "2", "3"});
    EXPECT_EQ(run.Exit, 2) << path;
    EXPECT_EQ(run.Out, "") << path;
    EXPECT_NE(run.Err.find("--owned"), std::string::npos) << run.Err;
  }
}

}  // namespace
