// huefinder-match --strands and --max-spread, run as a program on the small
// test range (310 Black, 31 Rosé, 500 Green, 7 White): JSON, CSV, lists of
// colours and charts, held against the search run in this process.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRunner.h"
#include "TempDirTest.h"
#include "data/ListFiles.h"
#include "data/TextEncoding.h"
#include "match/Search.h"
#include "owned/BlendSearch.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder;
using namespace huefinder::tests;

namespace {

const std::string Fixture = HUEFINDER_MATCH_FIXTURE;
const std::string Times = "\u00D7";  // as written, in UTF-8

Outcome Match(std::vector<std::string> args) {
  args.insert(args.begin(), {"--dir", Fixture});
  return RunProgram(HUEFINDER_MATCH_EXE, args);
}

// The test range's lists, searched here as the program searches them.
struct TestRange {
  TestRange() {
    const std::string stem = Fixture + "/TestFloss";
    Threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads).Records;
    Blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends).Records;
    Table = BlendTable(Blends);
    Search.Reset(Threads, Blends, Table);
  }
  SearchResult Find(const BlendSettings &settings, ColourValue colour, MatchMeasure measure) {
    Search.SetSettings(settings);
    return Search.Find(colour, NoThread, measure, nullptr);
  }
  DynamicArray<DMCColourData> Threads, Blends;
  BlendTable Table;
  BlendSearch Search;
};

// A blend's combinations as the output lists them: each a list of threads
// with their strands.
json CombinationsOf(const DynamicArray<tweedcolour> &combinations) {
  json all = json::array();
  for (const tweedcolour &c : combinations) {
    json threads = json::array();
    for (const CombinationStrand &strand : StrandsOf(c)) {
      if (!threads.empty() && threads.back()["index"] == strand.Thread) {
        threads.back()["strands"] = threads.back()["strands"].get<int>() + 1;
        continue;
      }
      threads.push_back(
          {{"index", strand.Thread}, {"number", Cp1252ToUtf8(strand.Text)}, {"strands", 1}});
    }
    all.push_back(threads);
  }
  return all;
}

}  // namespace

// Every line of mixes, as the search here finds it: number, name, colour,
// errors, and each mix's threads with their strands.
TEST(MatchStrands, ThreeStrandsInJson) {
  TestRange range;
  for (const char *metric : {"rgb", "de2000"}) {
    const Outcome run = Match(
        {"--json", "--strands", "3", "--limit", "100", "--metric", metric, "160", "40", "40"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    const MatchMeasure measure = std::string(metric) == "rgb" ? MatchMeasure::RgbDistance
                                                              : MatchMeasure::PerceivedDifference;
    const SearchResult expected = range.Find({ThreeStrands, 0}, MakeColour(160, 40, 40), measure);
    ASSERT_EQ(out["blends"].size(), expected.Ranking.size());
    ASSERT_FALSE(expected.Ranking.empty());
    for (std::size_t k = 0; k < expected.Ranking.size(); ++k) {
      const json &b = out["blends"][k];
      const nearestcolour &e = expected.Ranking[k];
      const DMCColourData &line = expected.Mixes[static_cast<std::size_t>(e.Index)];
      EXPECT_TRUE(b["index"].is_null());
      EXPECT_EQ(b["number"], Cp1252ToUtf8(line.Number));
      EXPECT_EQ(b["name"], Cp1252ToUtf8(line.Name));
      EXPECT_EQ(b["red"], line.Red);
      EXPECT_EQ(b["error"], e.Error);
      EXPECT_EQ(b["de2000"].get<double>(), e.DeltaE);
      EXPECT_EQ(b["combinations"],
                CombinationsOf(expected.MixCombinations[static_cast<std::size_t>(e.Index)]));
      int strands = 0;
      for (const json &thread : b["combinations"][0]) strands += thread["strands"].get<int>();
      EXPECT_EQ(strands, 3);
    }
  }
  // Four threads: twelve 2 + 1 mixes, four 1 + 1 + 1; one names two strands.
  const json out =
      json::parse(Match({"--json", "--strands", "3", "--limit", "100", "0", "0", "0"}).Out);
  bool doubled = false;
  for (const json &b : out["blends"])
    doubled = doubled || b["number"].get<std::string>().find("2" + Times) != std::string::npos;
  EXPECT_TRUE(doubled);
}

TEST(MatchStrands, CsvGivesTheNameAndNoIndex) {
  const Outcome run = Match({"--csv", "--strands", "3", "--limit", "3", "10", "10", "10"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("line,red,green,blue,metric,kind,rank,index,number,name,", 0), 0u);
  int blends = 0;
  while (std::getline(lines, line)) {
    if (line.find(",blend,") == std::string::npos) continue;
    ++blends;
    // kind, rank, then an empty index, the number and the name.
    const std::size_t at = line.find(",blend,") + 7;
    const std::size_t rankEnd = line.find(',', at);
    EXPECT_EQ(line[rankEnd + 1], ',') << line;
    EXPECT_NE(line.find("Blend of "), std::string::npos) << line;
  }
  EXPECT_EQ(blends, 3);
}

// Two strands within a limit: the blends with a pair within it, and the pairs
// listed only those.
TEST(MatchStrands, SpreadLimitOfTwoStrands) {
  TestRange range;
  const Outcome run = Match({"--json", "--max-spread", "45", "--limit", "100", "90", "40", "20"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  const SearchResult expected =
      range.Find({TwoStrands, 45}, MakeColour(90, 40, 20), MatchMeasure::RgbDistance);
  ASSERT_EQ(out["blends"].size(), expected.Ranking.size());
  ASSERT_LT(expected.Ranking.size(), range.Blends.size());
  const ThreadSpreads spreads(range.Threads);
  for (std::size_t k = 0; k < expected.Ranking.size(); ++k) {
    const json &b = out["blends"][k];
    EXPECT_EQ(b["index"], expected.Ranking[k].Index);
    for (const json &pair : b["combinations"])
      EXPECT_LE(spreads.Between(pair[0]["index"], pair[1]["index"]), 45.0) << b.dump();
    const DMCColourData &blend = range.Blends[static_cast<std::size_t>(expected.Ranking[k].Index)];
    EXPECT_EQ(b["combinations"], CombinationsOf(range.Search.Allowed(
                                     BuildCombinations(blend.Name, range.Threads), nullptr)));
  }
}

// The default is today's output, and so is --strands 2.
TEST(MatchStrands, TwoStrandsAreTheDefault) {
  for (const char *format : {"--json", "--csv"}) {
    const Outcome plain = Match({format, "--limit", "100", "30", "140", "70"});
    const Outcome two = Match({format, "--strands", "2", "--limit", "100", "30", "140", "70"});
    ASSERT_EQ(plain.Exit, 0) << plain.Err;
    EXPECT_EQ(two.Out, plain.Out);
  }
}

class MatchStrandsFiles : public TempDirTest {};

// A list of colours takes both options, line by line; a chart, which matches
// threads with threads, takes them and stays as it was.
TEST_F(MatchStrandsFiles, ListsAndChartsTakeBothOptions) {
  const fs::path list = dir_ / "colours.txt";
  std::ofstream(list) << "200 10 20\n# a comment\n0,128,0\n";
  const Outcome run =
      Match({"--json", "--strands", "3", "--max-spread", "60", "--input", list.string()});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string line;
  int searched = 0;
  TestRange range;
  for (; std::getline(lines, line); ++searched) {
    const json out = json::parse(line);
    const json &c = out["colour"];
    const SearchResult expected = range.Find(
        {ThreeStrands, 60}, MakeColour(c["red"], c["green"], c["blue"]), MatchMeasure::RgbDistance);
    ASSERT_EQ(out["blends"].size(), std::min<std::size_t>(10, expected.Ranking.size()));
    for (std::size_t k = 0; k < out["blends"].size(); ++k)
      EXPECT_EQ(
          out["blends"][k]["name"],
          Cp1252ToUtf8(expected.Mixes[static_cast<std::size_t>(expected.Ranking[k].Index)].Name));
  }
  EXPECT_EQ(searched, 2);

  const Outcome chart = Match({"--chart", "3", "--csv"});
  const Outcome withOptions =
      Match({"--chart", "3", "--csv", "--strands", "3", "--max-spread", "9"});
  ASSERT_EQ(chart.Exit, 0) << chart.Err;
  ASSERT_EQ(withOptions.Exit, 0) << withOptions.Err;
  EXPECT_EQ(withOptions.Out, chart.Out);
}

TEST(MatchStrands, BadValuesAreUsageErrors) {
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"--strands", "4", "1", "2", "3"},
        std::vector<std::string>{"--strands", "three", "1", "2", "3"},
        std::vector<std::string>{"--max-spread", "-1", "1", "2", "3"},
        std::vector<std::string>{"--max-spread", "x", "1", "2", "3"}}) {
    const Outcome run = Match(args);
    EXPECT_EQ(run.Exit, 2) << args[0] << " " << args[1];
    EXPECT_TRUE(run.Out.empty());
    EXPECT_NE(run.Err.find("usage: huefinder-match"), std::string::npos) << run.Err;
  }
}
