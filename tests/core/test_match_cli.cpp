// huefinder-match run as a program on a small range directory: JSON fields,
// thread mode, argument reading and the exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FifoFeeder.h"
#include "ProgramRunner.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder::tests;

namespace {

// tests/fixtures/match: Strandmix.ini declares range 3, TestFloss, as the
// current one; the three built-in ranges have no files there.
const std::string Fixture = HUEFINDER_MATCH_FIXTURE;

Outcome Match(std::vector<std::string> args) {
  args.insert(args.begin(), {"--dir", Fixture});
  return RunProgram(HUEFINDER_MATCH_EXE, args);
}

std::vector<int> BlendIndexes(const json &out) {
  std::vector<int> indexes;
  for (const auto &b : out.at("blends")) indexes.push_back(b.at("index").get<int>());
  return indexes;
}

}  // namespace

TEST(MatchCli, ComponentModeJson) {
  const Outcome run = Match({"--json", "0", "100", "0"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);

  EXPECT_EQ(out["range"]["index"], 3);
  EXPECT_EQ(out["range"]["title"], "Test Floss");
  EXPECT_EQ(out["range"]["stem"], Fixture + "/TestFloss");
  EXPECT_EQ(out["colour"], json({{"red", 0}, {"green", 100}, {"blue", 0}, {"value", 25600}}));

  const json &nearest = out["nearest"];
  EXPECT_EQ(nearest["index"], 2);
  EXPECT_EQ(nearest["number"], "500");
  EXPECT_EQ(nearest["name"], "Green");
  EXPECT_EQ(nearest["hex"], "#8000");
  EXPECT_EQ(nearest["rms"], 28);

  EXPECT_EQ(BlendIndexes(out), (std::vector<int>{1, 2, 0, 4, 3}));
  const json &first = out["blends"][0];
  EXPECT_EQ(first, json({{"index", 1},
                         {"number", "310+500"},
                         {"name", "Blend of 310 + 500"},
                         {"red", 0},
                         {"green", 64},
                         {"blue", 0},
                         {"hex", "#4000"},
                         {"error", 1296},
                         {"rms", 36}}));
  EXPECT_EQ(out["blends"][1]["rms"], 106);  // 11061: the ceiling of the root
}

TEST(MatchCli, ThreadModeExcludesTheChosenThreadAndItsBlends) {
  const Outcome run = Match({"--thread", "500", "--json"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  EXPECT_EQ(out["colour"]["value"], 32768);
  EXPECT_EQ(out["nearest"]["number"], "310");
  EXPECT_EQ(out["nearest"]["rms"], 128);

  const json &blends = out["blends"];
  ASSERT_EQ(blends.size(), 5u);
  EXPECT_EQ(blends[0]["index"], 0);
  EXPECT_EQ(blends[0]["error"], 25229);
  EXPECT_EQ(blends[1]["index"], 4);
  // The three blends holding "500" come last, with the excluded error but
  // their true RMS.
  std::map<int, int> rmsOfExcluded;
  for (std::size_t k = 2; k < 5; ++k) {
    EXPECT_EQ(blends[k]["error"], 18000000);
    rmsOfExcluded[blends[k]["index"].get<int>()] = blends[k]["rms"].get<int>();
  }
  EXPECT_EQ(rmsOfExcluded, (std::map<int, int>{{1, 64}, {2, 117}, {3, 192}}));
}

TEST(MatchCli, TextsAreWrittenAsUtf8) {
  const Outcome run = Match({"--json", "200", "10", "20"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  EXPECT_EQ(out["nearest"]["name"], "Ros\xC3\xA9");
  EXPECT_EQ(out["nearest"]["rms"], 0);
}

TEST(MatchCli, RangeNamedWithAccentsLoadsFromEitherEncodingOfTheSettings) {
  // "Soie Fé" as the sibling program writes it (Windows-1252) and as a Linux
  // editor does (UTF-8); the files carry the name as the file system spells it.
  const std::string utf8Name = "Soie F\xC3\xA9";
  for (const std::string &written : {std::string("Soie F\xE9"), utf8Name}) {
    const fs::path dir =
        fs::temp_directory_path() / ("huefinder-match-accent-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(Fixture) / "TestFloss.csv", dir / (utf8Name + ".csv"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(Fixture) / "TestFlossBlend.csv", dir / (utf8Name + "Blend.csv"),
                  fs::copy_options::overwrite_existing);
    std::ofstream(dir / "Strandmix.ini", std::ios::binary)
        << "[ThreadSettings]\r\nNumberofRanges=4\r\nRangeFilename3=" << written
        << "\r\nRangeTitle3=" << written << "\r\nCurrentRange=3\r\n";

    const Outcome run = RunProgram(HUEFINDER_MATCH_EXE, {"--dir", dir.string(), "--json", "0", "100", "0"});
    fs::remove_all(dir);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(out["range"]["title"], utf8Name);
    EXPECT_EQ(out["range"]["stem"], (dir / utf8Name).string());
    EXPECT_EQ(out["nearest"]["number"], "500");
  }
}

TEST(MatchCli, ComponentsAreReadAsTheEditsReadThem) {
  // 300 clamps to 255, -5 to 0, "abc" does not convert; $FF is hexadecimal.
  const Outcome run = Match({"--json", "300", "-5", "abc"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(json::parse(run.Out)["colour"]["value"], 255);
  const Outcome hex = Match({"--json", "0", "$FF", "0"});
  ASSERT_EQ(hex.Exit, 0) << hex.Err;
  EXPECT_EQ(json::parse(hex.Out)["colour"]["green"], 255);
}

TEST(MatchCli, LimitCutsTheBlendList) {
  const Outcome run = Match({"--json", "--limit", "2", "0", "100", "0"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(BlendIndexes(json::parse(run.Out)), (std::vector<int>{1, 2}));
  const Outcome none = Match({"--json", "--limit", "0", "0", "100", "0"});
  ASSERT_EQ(none.Exit, 0) << none.Err;
  EXPECT_TRUE(json::parse(none.Out)["blends"].empty());
}

TEST(MatchCli, TextOutputShowsNearestAndBlends) {
  const Outcome run = Match({"0", "100", "0"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(run.Out.find("Test Floss"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Nearest: 500  Green"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("310+500"), std::string::npos) << run.Out;
  EXPECT_LT(run.Out.find("310+500"), run.Out.find("31+500")) << run.Out;
}

TEST(MatchCli, MissingListFileExitsWithOne) {
  // Range 1, a built-in one, has no files in the fixture directory.
  const Outcome run = Match({"--range", "1", "0", "0", "0"});
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Err.find("DMCMonochromeFloss.csv) not found"), std::string::npos) << run.Err;
  EXPECT_TRUE(run.Out.empty());

  // The message names the folder as the file system spells it, accents and all.
  const fs::path accented = fs::temp_directory_path() / ("Fil\xC3\xA9s-" + std::to_string(::getpid()));
  fs::create_directories(accented);
  const Outcome there = RunProgram(HUEFINDER_MATCH_EXE, {"--dir", accented.string(), "0", "0", "0"});
  fs::remove_all(accented);
  EXPECT_EQ(there.Exit, 1);
  EXPECT_NE(there.Err.find("(" + accented.string() + "/DMCCottonFloss.csv)"), std::string::npos)
      << there.Err;
}

// Output that cannot be written is a failure, said on standard error.
TEST(MatchCli, UnwritableOutputFails) {
  for (const char *flag : {"--json", "--limit=3"}) {
    SCOPED_TRACE(flag);
    const Outcome run = RunProgram("/bin/sh", {"-c", Quote(HUEFINDER_MATCH_EXE) + " --dir " + Quote(Fixture) +
                                                         " " + flag + " 0 100 0 >/dev/full"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find("huefinder-match: cannot write the output: "), std::string::npos) << run.Err;
  }
}

// A settings file that is a FIFO would hang the tool: it reads as none at all,
// so the first range is loaded.
TEST(MatchCli, SettingsFileThatIsAFifoGivesTheDefaults) {
  const fs::path dir = fs::temp_directory_path() / ("huefinder-match-fifo-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(Fixture) / "TestFloss.csv", dir / "DMCCottonFloss.csv");
  fs::copy_file(fs::path(Fixture) / "TestFlossBlend.csv", dir / "DMCCottonFlossBlend.csv");
  Outcome run;
  {
    FifoFeeder fifo((dir / "Strandmix.ini").string(),
                    "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=Gone\nCurrentRange=3\n");
    run = RunProgram(HUEFINDER_MATCH_EXE, {"--dir", dir.string(), "--json", "0", "100", "0"});
  }
  fs::remove_all(dir);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(json::parse(run.Out)["range"]["index"], 0);
}

TEST(MatchCli, BadUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"1", "2"},
      {"1", "2", "3", "4"},
      {"--thread", "500", "1", "2", "3"},
      {"--thread", "999"},  // no such thread
      {"--range", "4", "1", "2", "3"},
      {"--range", "-1", "1", "2", "3"},
      {"--limit", "101", "1", "2", "3"},
      {"--limit", "many", "1", "2", "3"},
      {"--bogus", "1", "2", "3"},
  };
  for (const auto &args : cases) {
    std::string shown;
    for (const auto &a : args) shown += a + " ";
    const Outcome run = Match(args);
    EXPECT_EQ(run.Exit, 2) << shown << "\n" << run.Out << run.Err;
    EXPECT_NE(run.Err.find("usage: huefinder-match"), std::string::npos) << shown;
  }
}

TEST(MatchCli, DefaultDirectoryIsBesideTheProgramOrItsInstalledDataDirectory) {
  // Where the tool lies, and where its ranges lie, under a temporary root.
  const std::pair<const char *, const char *> layouts[] = {
      {"tree", "tree"},                     // the build tree: data beside the tool
      {"prefix/bin", "prefix/share/huefinder"},  // installed
  };
  const fs::path root =
      fs::temp_directory_path() / ("huefinder-match-" + std::to_string(::getpid()));
  for (const auto &[exeDir, dataDir] : layouts) {
    fs::remove_all(root);
    fs::create_directories(root / exeDir);
    fs::create_directories(root / dataDir);
    for (const auto &entry : fs::directory_iterator(Fixture))
      fs::copy_file(entry.path(), root / dataDir / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    // The thread list of range 0 marks the directory that holds the ranges.
    std::ofstream(root / dataDir / "DMCCottonFloss.csv") << "310,Black,0,0,0,0\n";
    const fs::path exe = root / exeDir / "huefinder-match";
    fs::copy_file(HUEFINDER_MATCH_EXE, exe, fs::copy_options::overwrite_existing);

    const Outcome run = RunProgram(exe.string(), {"--json", "0", "100", "0"});
    ASSERT_EQ(run.Exit, 0) << exeDir << ": " << run.Err;
    EXPECT_EQ(json::parse(run.Out)["range"]["stem"], (root / dataDir / "TestFloss").string())
        << exeDir;
  }
  fs::remove_all(root);
}
