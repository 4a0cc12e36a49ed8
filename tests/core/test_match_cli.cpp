// huefinder-match run as a program on a small range directory: JSON fields,
// thread mode, argument reading and the exit codes; the perceived measure,
// lists of colours and conversion charts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FifoFeeder.h"
#include "ProgramRunner.h"
#include "TempDirTest.h"
#include "match/Search.h"
#include "reference/LcmsRanking.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace huefinder::tests;

namespace {

// tests/fixtures/match: Strandmix.ini declares range 3, TestFloss, as the
// current one; the three built-in ranges have no files there.
const std::string Fixture = HUEFINDER_MATCH_FIXTURE;

// Runs the tool with --dir set to the fixture directory ahead of the test's own arguments. Tests
// that need another directory, no --dir at all, or a shell around the tool call RunProgram
// themselves.
Outcome Match(std::vector<std::string> args) {
  args.insert(args.begin(), {"--dir", Fixture});
  return RunProgram(HUEFINDER_MATCH_EXE, args);
}

// Collects the blends' range indexes in output order, which is their rank, so one comparison
// checks both which blends came out and how they were sorted. at() throws when "blends" is
// missing, so a malformed answer can't pass as an empty list.
std::vector<int> BlendIndexes(const json &out) {
  std::vector<int> indexes;
  for (const auto &b : out.at("blends")) indexes.push_back(b.at("index").get<int>());
  return indexes;
}

// CIEDE2000 by Little CMS between two 8-bit colours.
double LcmsDeltaE(int r1, int g1, int b1, int r2, int g2, int b2) {
  using huefinder::SrgbToLab;
  // Only the difference formula comes from the reference library. The step from sRGB to Lab is
  // huefinder's own SrgbToLab, so a change there moves both sides of a comparison made with this
  // helper.
  return huefinder::reference::LcmsDeltaE(SrgbToLab({r1, g1, b1}), SrgbToLab({r2, g2, b2}));
}

// Every "de2000" of a search's output is the difference from its colour.
void ExpectDeltaEsOf(const json &out) {
  // The searched colour is read back from the output itself, so this helper works for component
  // and thread searches alike. Each record needs red, green, blue and de2000 fields.
  const json &c = out.at("colour");
  const auto check = [&](const json &record) {
    // The tolerance of 1e-9 also means that the tool must write its doubles at nearly full
    // precision; a value rounded to a few decimals would fail here.
    EXPECT_NEAR(
        record.at("de2000").get<double>(),
        LcmsDeltaE(c["red"], c["green"], c["blue"], record["red"], record["green"], record["blue"]),
        1e-9)
        << record.dump();
  };
  check(out.at("nearest"));
  for (const json &b : out.at("blends")) check(b);
}

}  // namespace

// Searches for 0, 100, 0 and checks the whole JSON answer field by field: the range, the colour,
// the nearest thread and the ranked blends.
TEST(MatchCli, ComponentModeJson) {
  const Outcome run = Match({"--json", "0", "100", "0"});
  // ASSERT rather than EXPECT, because json::parse throws on text that isn't JSON; stopping here
  // shows the tool's own message instead of a parse error.
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);

  EXPECT_EQ(out["range"]["index"], 3);
  EXPECT_EQ(out["range"]["title"], "Test Floss");
  // The stem is the path without the "TestFloss.csv" and "TestFlossBlend.csv" endings, so one
  // value identifies both files of a range.
  EXPECT_EQ(out["range"]["stem"], Fixture + "/TestFloss");
  // "value" packs the components with red in the lowest byte: 0 + 100 * 256 + 0 * 65536 = 25600.
  // "rgb_hex" has red first and keeps its leading zeros.
  EXPECT_EQ(
      out["colour"],
      json({{"red", 0}, {"green", 100}, {"blue", 0}, {"value", 25600}, {"rgb_hex", "#006400"}}));

  const json &nearest = out["nearest"];
  EXPECT_EQ(nearest["index"], 2);
  EXPECT_EQ(nearest["number"], "500");
  EXPECT_EQ(nearest["name"], "Green");
  // The window's hex, blue first, and the red-first form beside it.
  EXPECT_EQ(nearest["hex"], "#8000");
  // The packed value of 0, 128, 0 is 0x8000, and "hex" drops the empty blue byte in front of it.
  // "rgb_hex" is padded to six digits.
  EXPECT_EQ(nearest["rgb_hex"], "#008000");
  // Despite its name, "rms" is the root of the summed squares, not of their mean: the differences
  // 0, 28, 0 give 28, where a mean over three components would give about 16.
  EXPECT_EQ(nearest["rms"], 28);

  // Ranked by growing error, so the blends don't come in the order of their indexes.
  EXPECT_EQ(BlendIndexes(out), (std::vector<int>{1, 2, 0, 4, 3}));
  EXPECT_EQ(out["metric"], "rgb");
  ExpectDeltaEsOf(out);
  // A copy, because "de2000" is a computed double that can't be compared exactly. ExpectDeltaEsOf
  // has checked it within a tolerance, and with it erased the rest can be compared as one object.
  json first = out["blends"][0];
  first.erase("de2000");
  // One recipe is a list of threads with their strand counts. "combinations" is a list of such
  // recipes, hence the explicit json::array below: braces around a single element could be taken
  // for the element itself.
  const json pair = {{{"index", 0}, {"number", "310"}, {"strands", 1}},
                     {{"index", 2}, {"number", "500"}, {"strands", 1}}};
  // Exact equality, so a field added to or dropped from a blend record fails here. The error
  // follows from the colours: 100 - 64 = 36 in green alone, 36 * 36 = 1296, and the root is 36
  // again.
  EXPECT_EQ(first, json({{"index", 1},
                         {"number", "310+500"},
                         {"name", "Blend of 310 + 500"},
                         {"red", 0},
                         {"green", 64},
                         {"blue", 0},
                         {"hex", "#4000"},
                         {"rgb_hex", "#004000"},
                         {"error", 1296},
                         {"rms", 36},
                         {"combinations", json::array({pair})}}));
  EXPECT_EQ(out["blends"][1]["rms"], 106);  // 11061: the ceiling of the root
}

// The searched colour is that of thread 500, which would match itself at distance 0. The test
// checks that neither the thread nor a blend containing it takes the first places.
TEST(MatchCli, ThreadModeExcludesTheChosenThreadAndItsBlends) {
  const Outcome run = Match({"--thread", "500", "--json"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  // Thread 500 is 0, 128, 0, so the packed value is 128 * 256 = 32768.
  EXPECT_EQ(out["colour"]["value"], 32768);
  EXPECT_EQ(out["nearest"]["number"], "310");
  // With 500 left out, Black is nearest, and the difference is the whole green component, 128.
  EXPECT_EQ(out["nearest"]["rms"], 128);

  const json &blends = out["blends"];
  ASSERT_EQ(blends.size(), 5u);
  EXPECT_EQ(blends[0]["index"], 0);
  // A real error, unlike those of the excluded blends. It can't exceed 3 * 255 * 255 = 195075, so
  // the 18000000 used below sorts behind any of them.
  EXPECT_EQ(blends[0]["error"], 25229);
  EXPECT_EQ(blends[1]["index"], 4);
  // The three blends holding "500" come last, with the excluded error but
  // their true RMS.
  std::map<int, int> rmsOfExcluded;
  // Collected by index into a map, so the order of the excluded blends among themselves is left
  // open here. Blend 1, for example, is 0, 64, 0 and so lies 64 from the searched colour.
  for (std::size_t k = 2; k < 5; ++k) {
    EXPECT_EQ(blends[k]["error"], 18000000);
    rmsOfExcluded[blends[k]["index"].get<int>()] = blends[k]["rms"].get<int>();
  }
  EXPECT_EQ(rmsOfExcluded, (std::map<int, int>{{1, 64}, {2, 117}, {3, 192}}));
}

// The colour is exactly that of a thread with an accented name. The distance of 0 shows that the
// right record was read, and the name must arrive as the two bytes C3 A9.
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
  // The same range is set up twice with only the bytes in the settings file differing. Both rounds
  // must find files whose names are in UTF-8 and report the title in UTF-8.
  for (const std::string &written : {std::string("Soie F\xE9"), utf8Name}) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    const fs::path dir =
        fs::temp_directory_path() / ("huefinder-match-accent-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(Fixture) / "TestFloss.csv", dir / (utf8Name + ".csv"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(Fixture) / "TestFlossBlend.csv", dir / (utf8Name + "Blend.csv"),
                  fs::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool starts. Binary mode writes the bytes and line ends as given. With NumberofRanges=4
    // the indexes run from 0 to 3, so range 3 is the one declared here.
    std::ofstream(dir / "Strandmix.ini", std::ios::binary)
        << "[ThreadSettings]\r\nNumberofRanges=4\r\nRangeFilename3=" << written
        << "\r\nRangeTitle3=" << written << "\r\nCurrentRange=3\r\n";

    const Outcome run =
        RunProgram(HUEFINDER_MATCH_EXE, {"--dir", dir.string(), "--json", "0", "100", "0"});
    // Removed before the first ASSERT, which would leave the test at once and let the folder stay
    // behind.
    fs::remove_all(dir);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json out = json::parse(run.Out);
    EXPECT_EQ(out["range"]["title"], utf8Name);
    // The stem must carry the UTF-8 spelling in both rounds, since that is the name under which
    // the files were found.
    EXPECT_EQ(out["range"]["stem"], (dir / utf8Name).string());
    EXPECT_EQ(out["nearest"]["number"], "500");
  }
}

// Components follow the rule of a line of --input: a whole number 0 to 255,
// in decimal digits. Anything else is bad usage naming it; nothing is matched.
TEST(MatchCli, ComponentsAreWholeNumbersFrom0To255) {
  struct Good {
    std::vector<std::string> Components;
    int Value;
  };
  // Leading zeros are allowed and don't mean octal: "007", "1", "000" gives 7 + 1 * 256 = 263.
  for (const Good &c : {Good{{"0", "0", "255"}, 255 << 16}, Good{{"007", "1", "000"}, 7 + 256}}) {
    const Outcome run = Match({"--json", c.Components[0], c.Components[1], c.Components[2]});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(json::parse(run.Out)["colour"]["value"], c.Value);
  }
  struct Bad {
    std::vector<std::string> Components;
    std::string Named;  // what the message names
  };
  // Covers words, numbers too large for an int, the first value past the range, signs, fractions,
  // other bases, a space and an empty argument. "-5" must be read as a component, not as an
  // unknown option. The last case would set a terminal's title, so the message must show its
  // control characters as text.
  const Bad cases[] = {
      {{"abc", "def", "ghi"}, "red \"abc\""},
      {{"99999999999", "0", "0"}, "red \"99999999999\""},
      {{"300", "0", "0"}, "red \"300\""},
      {{"256", "0", "0"}, "red \"256\""},
      {{"0", "-5", "0"}, "green \"-5\""},
      {{"0", "+5", "0"}, "green \"+5\""},
      {{"0", "1.5", "0"}, "green \"1.5\""},
      {{"0", "0", "$FF"}, "blue \"$FF\""},
      {{"0", "0", "0x10"}, "blue \"0x10\""},
      {{"0", "0", " 7"}, "blue \" 7\""},
      {{"0", "0", ""}, "blue \"\""},
      {{"\x1B]0;title\x07", "0", "0"}, "red \"\\x1B]0;title\\x07\""},
  };
  for (const Bad &c : cases) {
    // Each case has one bad component, or several with red bad first, and the message names the
    // component by its colour together with the text given.
    const Outcome run = Match({c.Components[0], c.Components[1], c.Components[2]});
    EXPECT_EQ(run.Exit, 2) << c.Named;
    EXPECT_TRUE(run.Out.empty()) << c.Named << ": " << run.Out;
    EXPECT_NE(run.Err.find(c.Named + " is not a whole number from 0 to 255"), std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("usage: huefinder-match"), std::string::npos) << run.Err;
  }
}

// Cuts the ranked list 1, 2, 0, 4, 3 after two entries. A limit of 0 is valid as well: the search
// succeeds and "blends" is present but empty.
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
  // The better blend must be printed first. "31+500" doesn't occur inside "310+500", so the two
  // searches can't find the same place.
  EXPECT_LT(run.Out.find("310+500"), run.Out.find("31+500")) << run.Out;
}

// Missing list files are a failure at run time with exit code 1, while an index outside the
// declared ranges is bad usage with exit code 2.
TEST(MatchCli, MissingListFileExitsWithOne) {
  // Range 1, a built-in one, has no files in the fixture directory.
  const Outcome run = Match({"--range", "1", "0", "0", "0"});
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Err.find("DMCMonochromeFloss.csv) not found"), std::string::npos) << run.Err;
  EXPECT_TRUE(run.Out.empty());

  // The message names the folder as the file system spells it, accents and all.
  const fs::path accented =
      fs::temp_directory_path() / ("Fil\xC3\xA9s-" + std::to_string(::getpid()));
  // The folder stays empty, without even a settings file, so the tool falls back to range 0 and
  // looks for DMCCottonFloss.csv.
  fs::create_directories(accented);
  const Outcome there =
      RunProgram(HUEFINDER_MATCH_EXE, {"--dir", accented.string(), "0", "0", "0"});
  fs::remove_all(accented);
  EXPECT_EQ(there.Exit, 1);
  EXPECT_NE(there.Err.find("(" + accented.string() + "/DMCCottonFloss.csv)"), std::string::npos)
      << there.Err;
}

// Output that cannot be written is a failure, said on standard error.
TEST(MatchCli, UnwritableOutputFails) {
  // Once for JSON and once for the text form. On /dev/full a write fails with "no space left", but
  // buffered output may report that only when it is flushed, so the tool has to check after the
  // flush too.
  for (const char *flag : {"--json", "--limit=3"}) {
    SCOPED_TRACE(flag);
    // Goes through a shell because the redirection of standard output is the shell's work.
    const Outcome run =
        RunProgram("/bin/sh", {"-c", Quote(HUEFINDER_MATCH_EXE) + " --dir " + Quote(Fixture) + " " +
                                         flag + " 0 100 0 >/dev/full"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find("huefinder-match: cannot write the output: "), std::string::npos)
        << run.Err;
  }
}

// A settings file that is a FIFO would hang the tool: it reads as none at all,
// so the first range is loaded.
TEST(MatchCli, SettingsFileThatIsAFifoGivesTheDefaults) {
  const fs::path dir =
      fs::temp_directory_path() / ("huefinder-match-fifo-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left; the copies below don't
  // overwrite and would throw on an existing file.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The fixture lists are copied under the names of range 0, so the default range can be loaded
  // from this folder.
  fs::copy_file(fs::path(Fixture) / "TestFloss.csv", dir / "DMCCottonFloss.csv");
  fs::copy_file(fs::path(Fixture) / "TestFlossBlend.csv", dir / "DMCCottonFlossBlend.csv");
  Outcome run;
  {
    // The FIFO offers settings that make range 3, "Gone", current, and no such files exist. Were
    // its text obeyed, the run couldn't end with range 0. The inner block destroys the feeder
    // before the folder is removed, and so the outcome is declared outside it.
    FifoFeeder fifo((dir / "Strandmix.ini").string(),
                    "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=Gone\nCurrentRange=3\n");
    run = RunProgram(HUEFINDER_MATCH_EXE, {"--dir", dir.string(), "--json", "0", "100", "0"});
  }
  fs::remove_all(dir);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(json::parse(run.Out)["range"]["index"], 0);
}

// Wrong argument counts, conflicting modes, values out of bounds and an unknown option must all
// give exit code 2 and the usage text. The fixture declares ranges 0 to 3, so 4 is the first index
// too high; 101 is just past the largest limit, 100.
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
    // The arguments joined into one string, so a failure tells which case it was.
    std::string shown;
    for (const auto &a : args) shown += a + " ";
    const Outcome run = Match(args);
    EXPECT_EQ(run.Exit, 2) << shown << "\n" << run.Out << run.Err;
    EXPECT_NE(run.Err.find("usage: huefinder-match"), std::string::npos) << shown;
  }
}

// Whatever goes wrong ends in a message and exit code 1, never an abort: here
// memory runs out while DMC loads, under a small bound on address space.
TEST(MatchCli, RunningOutOfMemoryEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow takes more address space than the bound";
#endif
  // The build directory, where generated DMC lists may lie. The small fixture range isn't used, as
  // loading has to need more memory than the bound leaves.
  const std::string dmc = HUEFINDER_BINARY_DIR;
  if (!fs::exists(fs::path(dmc) / "DMCCottonFlossBlend.csv"))
    GTEST_SKIP() << "no generated DMC lists in " << dmc;
  // ulimit -v counts in units of 1024 bytes, so the bound is about 16 MB. It is set in the shell
  // and inherited by the tool it starts.
  const Outcome run =
      RunProgram("/bin/sh", {"-c", "ulimit -v 16000; " + Quote(HUEFINDER_MATCH_EXE) + " --dir " +
                                       Quote(dmc) + " --range 0 0 0 0"});
  EXPECT_EQ(run.Exit, 1) << run.Err;
  // The whole of standard error is compared, so a line from the runtime about an uncaught
  // exception would fail the test as well.
  EXPECT_EQ(run.Err, "huefinder-match: not enough memory\n");
  EXPECT_TRUE(run.Out.empty());
}

// --help names what each option takes: a file is FILE, never TEXT.
TEST(MatchCli, HelpNamesWhatEachOptionTakes) {
  // Runs without --dir or a colour: --help has to succeed on its own.
  const Outcome run = RunProgram(HUEFINDER_MATCH_EXE, {"--help"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Out.find("TEXT"), std::string::npos) << run.Out;
  for (const char *option :
       {"--dir DIR", "--range RANGE", "--limit N", "--metric METRIC:{rgb,de2000}",
        "--thread NUMBER", "--input FILE", "--chart RANGE", "--owned FILE", "--add-range FILE",
        "--title TITLE", "--remove-range STEM", "--export-palette FORMAT:{gpl,csv}", "--strands N",
        "--max-spread DE"})
    EXPECT_NE(run.Out.find(option), std::string::npos) << option << "\n" << run.Out;
}

TEST(MatchCli, DefaultDirectoryIsBesideTheProgramOrItsInstalledDataDirectory) {
  // Where the tool lies, and where its ranges lie, under a temporary root.
  const std::pair<const char *, const char *> layouts[] = {
      {"tree", "tree"},                          // the build tree: data beside the tool
      {"prefix/bin", "prefix/share/huefinder"},  // installed
  };
  const fs::path root =
      fs::temp_directory_path() / ("huefinder-match-" + std::to_string(::getpid()));
  // Each layout is built from nothing under the same root, so the folders of the first can't help
  // the second to pass.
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
    // The tool is copied, not linked, since it is run without --dir and has to work out the data
    // directory from where it lies. copy_file also carries over the permissions, so the copy can
    // be executed.
    fs::copy_file(HUEFINDER_MATCH_EXE, exe, fs::copy_options::overwrite_existing);

    const Outcome run = RunProgram(exe.string(), {"--json", "0", "100", "0"});
    ASSERT_EQ(run.Exit, 0) << exeDir << ": " << run.Err;
    // The stem shows that both the settings file and the range came from the data directory:
    // TestFloss is named in the copied Strandmix.ini and isn't a built-in range.
    EXPECT_EQ(json::parse(run.Out)["range"]["stem"], (root / dataDir / "TestFloss").string())
        << exeDir;
  }
  fs::remove_all(root);
}

// ---- The measure ----

// Dark teal 0, 80, 96: Green by red, green and blue, Black to the eye; and
// the grey blend 310+7 before the dark green 310+500.
TEST(MatchCli, PerceivedMetricRanksByDifference) {
  // The same colour under both measures, so the answers can be compared. By components Green
  // differs by 0, 48, 96, a sum of squares of 11520, and Black by 0, 80, 96, which gives 15616;
  // CIEDE2000 turns that order round.
  const Outcome rgb = Match({"--json", "0", "80", "96"});
  const Outcome perceived = Match({"--json", "--metric", "de2000", "0", "80", "96"});
  ASSERT_EQ(rgb.Exit, 0) << rgb.Err;
  ASSERT_EQ(perceived.Exit, 0) << perceived.Err;
  const json byRgb = json::parse(rgb.Out);
  const json byEye = json::parse(perceived.Out);
  EXPECT_EQ(byRgb["nearest"]["number"], "500");
  EXPECT_EQ(byEye["metric"], "de2000");
  EXPECT_EQ(byEye["nearest"]["number"], "310");
  EXPECT_EQ(BlendIndexes(byEye).front(), 4);
  EXPECT_EQ(BlendIndexes(byRgb).front(), 1);
  ExpectDeltaEsOf(byEye);
  double previous = 0;
  // The differences must not fall from one blend to the next; equal ones are allowed. Starting
  // from 0 is right because a difference can't be negative.
  for (const json &b : byEye["blends"]) {
    EXPECT_GE(b["de2000"].get<double>(), previous);
    previous = b["de2000"];
  }
  // The text shows the differences with one decimal.
  const Outcome text = Match({"--metric", "de2000", "0", "80", "96"});
  ASSERT_EQ(text.Exit, 0) << text.Err;
  // The Greek capital delta in UTF-8, followed by "E 26.3". The literal is split because E is a
  // hex digit and would otherwise be taken into the escape before it.
  EXPECT_NE(text.Out.find("\xCE\x94"
                          "E 26.3"),
            std::string::npos)
      << text.Out;
}

// Under the perceived measure, too, blends holding the chosen thread get the fixed error and go
// last, although their de2000 is still the true difference.
TEST(MatchCli, PerceivedThreadModeKeepsTheExclusions) {
  const Outcome run = Match({"--json", "--metric", "de2000", "--thread", "500"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  EXPECT_NE(out["nearest"]["number"], "500");
  const json &blends = out["blends"];
  ASSERT_EQ(blends.size(), 5u);
  // The two blends without 500 first, then the three with it in list order.
  const std::vector<int> order = BlendIndexes(out);
  // A set for the first two, as their order depends on the measure and isn't the point here; a
  // vector for the rest, whose order is fixed by the list.
  EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 2), (std::set<int>{0, 4}));
  EXPECT_EQ(std::vector<int>(order.begin() + 2, order.end()), (std::vector<int>{1, 2, 3}));
  for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(blends[k]["error"], 18000000);
  ExpectDeltaEsOf(out);
}

// ---- Lists of colours ----

class MatchCliInput : public TempDirTest {
 protected:
  // Writes a file into the test's folder, replacing one of the same name, and returns its path.
  // Binary mode keeps "\r\n" and stray control bytes as given, and the file is closed before the
  // function returns, so the tool sees all of it.
  fs::path Write(const std::string &name, const std::string &text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// Checks a list against single searches. It mixes both kinds of line end, blank and comment lines,
// and spaces, commas and tabs as separators, and its last line has no line end.
TEST_F(MatchCliInput, EveryColourInInputOrderFromOneLoad) {
  const fs::path list = Write("palette.txt",
                              "# my palette\r\n"
                              "0 100 0\r\n"
                              "\r\n"
                              "   # indented comment\n"
                              "200,10,20\n"
                              " 0 , 80 ,96 \n"
                              "255\t255\t255");
  const Outcome run =
      Match({"--json", "--metric", "de2000", "--limit", "3", "--input", list.string()});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  // In JSON mode a list gives one object per line, not one array, so each line is parsed by
  // itself.
  std::istringstream lines(run.Out);
  std::vector<json> objects;
  for (std::string line; std::getline(lines, line);) objects.push_back(json::parse(line));
  ASSERT_EQ(objects.size(), 4u);
  const std::vector<std::vector<std::string>> colours = {
      {"0", "100", "0"}, {"200", "10", "20"}, {"0", "80", "96"}, {"255", "255", "255"}};
  const int lineNumbers[] = {2, 5, 6, 7};
  for (std::size_t k = 0; k < objects.size(); ++k) {
    // The same as a search for that colour alone, with its line number.
    std::vector<std::string> args = {"--json", "--metric", "de2000", "--limit", "3"};
    args.insert(args.end(), colours[k].begin(), colours[k].end());
    const Outcome single = Match(args);
    ASSERT_EQ(single.Exit, 0) << single.Err;
    json expected = json::parse(single.Out);
    EXPECT_EQ(objects[k]["line"], lineNumbers[k]);
    // "line" exists only in list mode, so it is taken out before the rest is compared with the
    // single search, which must agree in full.
    objects[k].erase("line");
    EXPECT_EQ(objects[k], expected) << "line " << lineNumbers[k];
  }

  // The same list from standard input, as CSV.
  const Outcome csv = RunProgram(HUEFINDER_MATCH_EXE,
                                 {"--dir", Fixture, "--csv", "--limit", "1", "--input", "-"}, list);
  ASSERT_EQ(csv.Exit, 0) << csv.Err;
  std::istringstream rows(csv.Out);
  std::string header;
  std::getline(rows, header);
  EXPECT_EQ(header,
            "line,red,green,blue,metric,kind,rank,index,number,name,match_red,match_green,"
            "match_blue,hex,rgb_hex,rms,de2000");
  std::vector<std::string> body;
  for (std::string row; std::getline(rows, row);) body.push_back(row);
  ASSERT_EQ(body.size(), 8u);  // the nearest thread and one blend for each colour
  // rfind with position 0 is a test for a prefix. The prefix stops after the rms of 28 because the
  // last column, de2000, is a long decimal. No --metric was given, so the rows say rgb.
  EXPECT_EQ(body[0].rfind("2,0,100,0,rgb,thread,1,2,500,Green,0,128,0,#8000,#008000,28,", 0), 0u)
      << body[0];
  EXPECT_EQ(body[1].rfind(
                "2,0,100,0,rgb,blend,1,1,310+500,Blend of 310 + 500,0,64,0,#4000,#004000,36,", 0),
            0u)
      << body[1];
  EXPECT_EQ(body[2].rfind("5,200,10,20,rgb,thread,1,1,31,Ros\xC3\xA9,", 0), 0u) << body[2];
  // With two rows for each colour, the fourth colour starts at row 2 * 3 = 6.
  EXPECT_EQ(body[6].rfind("7,255,255,255,", 0), 0u) << body[6];
}

// A list may come through a pipe the shell made, as in --input <(sort palette).
TEST_F(MatchCliInput, AListThroughAPipeIsRead) {
  const fs::path file = Write("file.txt", "0 100 0\n200,10,20\n");
  const Outcome fromFile = Match({"--json", "--limit", "2", "--input", file.string()});
  ASSERT_EQ(fromFile.Exit, 0) << fromFile.Err;
  const fs::path pipe = dir_ / "pipe";
  const huefinder::tests::FifoFeeder feeder(pipe.string(), "0 100 0\n200,10,20\n",
                                            std::chrono::milliseconds(100));
  // The answers must be byte for byte those for an ordinary file with the same text. A check that
  // accepted regular files alone would break this.
  const Outcome fromPipe = Match({"--json", "--limit", "2", "--input", pipe.string()});
  EXPECT_EQ(fromPipe.Exit, 0) << fromPipe.Err;
  EXPECT_EQ(fromPipe.Out, fromFile.Out);
  // A folder can be opened like a file on Linux but not read, so it needs a message of its own.
  const Outcome folder = Match({"--input", dir_.string()});
  EXPECT_EQ(folder.Exit, 2);
  EXPECT_NE(folder.Err.find("it is a folder"), std::string::npos) << folder.Err;
}

// Input that never ends, or whose lines do not, stops at a limit with a
// message that names it; nothing is matched and nothing written.
TEST_F(MatchCliInput, EndlessInputStopsAtALimit) {
  // Its lines are short and valid, so the length limit for a line can't stop it; only the limit on
  // the total size can.
  const std::string fifo = (dir_ / "endless").string();
  const EndlessFifoFeeder feeder(fifo, "0 0 0\n");
  // The first two lines are good and the third has 5000 digits, more than the 4096 bytes allowed.
  // The number in the message must count the lines before it.
  const fs::path longLine = Write("long.txt", "0 0 0\r\n1 1 1\r\n" + std::string(5000, '7') + "\n");
  struct Case {
    std::vector<std::string> Args;
    std::string Shell;  // standard input
    std::string Err;
  };
  // Covers both limits, for a named file and for standard input. /dev/zero never sends a line end
  // and so meets the line limit first, while the FIFO runs into the total of 16 * 1024 * 1024 =
  // 16777216 bytes.
  const Case cases[] = {
      {{"--input", "/dev/zero"}, "", "/dev/zero: line 1 is longer than 4096 bytes"},
      {{"--input", "-"}, "</dev/zero", "standard input: line 1 is longer than 4096 bytes"},
      {{"--input", longLine.string()}, "", "long.txt: line 3 is longer than 4096 bytes"},
      {{"--input", fifo}, "", "endless: it is larger than 16777216 bytes"},
      {{"--input", "-", "--csv"},
       "<" + Quote(fifo),
       "standard input: it is larger than 16777216 bytes"},
  };
  for (const Case &c : cases) {
    std::vector<std::string> args = {"--dir", Fixture};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const Outcome run = RunBounded(HUEFINDER_MATCH_EXE, args, c.Shell);
    EXPECT_EQ(run.Exit, 2) << c.Err << "\n" << run.Err.substr(0, 500);
    // Nothing may be written even where good lines came first, so the input has to be read to its
    // end before the first search is printed. A line that is merely not a colour is treated
    // differently: the good ones are still answered and the exit code is 1.
    EXPECT_TRUE(run.Out.empty()) << c.Err;
    EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err.substr(0, 500);
  }
}

// A closed standard input is no empty list.
TEST_F(MatchCliInput, AClosedStandardInputIsAnError) {
  // "<&-" starts the tool with no standard input at all. A read then fails instead of reporting
  // the end of input, and the two must not be confused.
  const Outcome run = RunProgram("/bin/sh", {"-c", Quote(HUEFINDER_MATCH_EXE) + " --dir " +
                                                       Quote(Fixture) + " --input - <&-"});
  EXPECT_EQ(run.Exit, 2) << run.Out;
  EXPECT_TRUE(run.Out.empty()) << run.Out;
  EXPECT_NE(run.Err.find("cannot read standard input: it is closed"), std::string::npos) << run.Err;
}

// A bad line is shown, never obeyed: control characters escaped, a long line
// cut short with its length.
TEST_F(MatchCliInput, ABadLineIsShownSafelyAndShort) {
  struct Case {
    std::string Line;
    std::string Shown;
  };
  // The third case is the control character U+009B in UTF-8, which some terminals obey like ESC [;
  // its literal is split so that "31" isn't read as part of the escape. The last line, at 4000
  // bytes, is under the 4096 limit, so it is a bad line and not endless input. It is shown as 80
  // bytes, an ellipsis and its full length.
  const Case cases[] = {
      {"\x1B]0;owned\x07 1 2", "line 2: \"\\x1B]0;owned\\x07 1 2\""},
      {"1 2 \x1B[2J", "line 2: \"1 2 \\x1B[2J\""},
      {"\xC2\x9B"
       "31m",
       "line 2: \"\\xC2\\x9B"
       "31m\""},
      {std::string(4000, '9'), "line 2: \"" + std::string(80, '9') + "\xE2\x80\xA6 (4000 bytes)\""},
  };
  for (const Case &c : cases) {
    const fs::path list = Write("bad.txt", "0 0 0\n" + c.Line + "\n");
    const Outcome run = Match({"--input", list.string()});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Out.find("Colour:  R:0 G:0 B:0"), std::string::npos) << run.Out;
    EXPECT_NE(run.Err.find(c.Shown), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find_first_of("\x07\x1B"), std::string::npos) << run.Err;
    // Far below the 4000 bytes of the longest bad line, so a message that repeated the line in
    // full would fail.
    EXPECT_LT(run.Err.size(), 600u);
  }
  // A thread number of the command line likewise.
  const Outcome thread = Match({"--thread", "\x1B[2J" + std::string(200, '5')});
  EXPECT_EQ(thread.Exit, 2);
  // The cut counts bytes of the argument before escaping: 4 for the sequence and 76 digits make
  // 80, out of 4 + 200 = 204.
  EXPECT_NE(thread.Err.find("no thread numbered \"\\x1B[2J" + std::string(76, '5') +
                            "\xE2\x80\xA6 (204 bytes)\""),
            std::string::npos)
      << thread.Err;
}

// An empty file and one with just comments and blanks are both valid lists of no colours, so the
// exit code is 0. JSON then writes nothing, while CSV still writes its header.
TEST_F(MatchCliInput, AnEmptyListWritesNoSearch) {
  for (const std::string &text : {std::string(), std::string("# nothing yet\n\n  \n")}) {
    const fs::path list = Write("empty.txt", text);
    const Outcome json = Match({"--json", "--input", list.string()});
    EXPECT_EQ(json.Exit, 0) << json.Err;
    EXPECT_TRUE(json.Out.empty()) << json.Out;
    const Outcome csv = Match({"--csv", "--input", list.string()});
    EXPECT_EQ(csv.Exit, 0) << csv.Err;
    EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 1) << csv.Out;  // the header
  }
}

TEST_F(MatchCliInput, UsageErrorsOfTheNewOptions) {
  const fs::path list = Write("one.txt", "1 2 3\n");
  // A missing --input file counts as bad usage, unlike a missing range file, which gives exit code
  // 1. The modes exclude each other, as do --json and --csv, and metric names must match in case,
  // so "DE2000" is refused.
  const std::vector<std::vector<std::string>> cases = {
      {"--input", (dir_ / "missing.txt").string()},
      {"--input", list.string(), "1", "2", "3"},
      {"--input", list.string(), "--thread", "500"},
      {"--input", list.string(), "--chart", "3"},
      {"--chart", "3", "1", "2", "3"},
      {"--chart", "9"},
      {"--chart", "-1"},
      {"--json", "--csv", "1", "2", "3"},
      {"--metric", "lab", "1", "2", "3"},
      {"--metric", "DE2000", "1", "2", "3"},
  };
  for (const auto &args : cases) {
    std::string shown;
    for (const auto &a : args) shown += a + " ";
    const Outcome run = Match(args);
    EXPECT_EQ(run.Exit, 2) << shown << "\n" << run.Err;
    EXPECT_TRUE(run.Out.empty()) << shown;
    EXPECT_NE(run.Err.find("usage: huefinder-match"), std::string::npos) << shown;
  }
}

// ---- Conversion charts ----

// Two small ranges: "From" with a dark grey that is nearer Royal Blue Dark by
// red, green and blue but looks nearer Black, and "To" with those two.
class MatchCliChart : public MatchCliInput {
 protected:
  // Doesn't call a base SetUp, so dir_ has to exist once the fixture is constructed. With
  // NumberofRanges=5, "From" is range 3 and the current one, and "To" is range 4.
  void SetUp() override {
    Write(
        "Strandmix.ini",
        "[ThreadSettings]\r\nNumberofRanges=5\r\nRangeFilename3=From\r\nRangeTitle3=From Floss\r\n"
        "RangeFilename4=To\r\nRangeTitle4=To, Floss\r\nCurrentRange=3\r\n");
    // The #Title line differs from the title in the settings, and the settings' one is expected in
    // the output. The quotes in the second name are there to test the quoting of CSV output.
    Write("From.csv",
          "#Title=F\n1,Dark Grey,60,60,60,3947580\n2,\"Plain\" White,255,255,255,16777215\n");
    // The blend lists exist but are empty. A chart pairs threads with threads, so it needs no
    // blends.
    Write("FromBlend.csv", "");
    Write("To.csv",
          "796,Royal Blue Dark,17,65,109,7160081\n310,Black,0,0,0,0\nB5200,Snow "
          "White,255,255,255,16777215\n");
    Write("ToBlend.csv", "");
  }
  // The counterpart of Match for this fixture: the same tool, pointed at the two small ranges.
  Outcome Chart(std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir", dir_.string()});
    return RunProgram(HUEFINDER_MATCH_EXE, args);
  }
};

TEST_F(MatchCliChart, CsvWithAHeaderAndBothDistances) {
  const Outcome rgb = Chart({"--chart", "4"});
  ASSERT_EQ(rgb.Exit, 0) << rgb.Err;
  std::istringstream lines(rgb.Out);
  std::vector<std::string> rows;
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "index,number,name,red,green,blue,hex,rgb_hex,match_index,match_number,match_name,"
            "match_red,match_green,match_blue,match_hex,match_rgb_hex,rms,de2000");
  // The differences 43, 5 and 49 give 1849 + 25 + 2401 = 4275, and the root 65.4 is rounded up to
  // 66. Black would give 3 * 3600 = 10800, hence 104, so by components the blue is nearer.
  EXPECT_EQ(rows[1].rfind("0,1,Dark Grey,60,60,60,#3C3C3C,#3C3C3C,0,796,Royal Blue "
                          "Dark,17,65,109,#6D4111,#11416D,66,",
                          0),
            0u)
      << rows[1];
  // A name holding quotes is put in quotes and its own are doubled. The two whites are the same
  // colour, so rms is 0 and de2000 begins with 0.
  EXPECT_EQ(rows[2].rfind("1,2,\"\"\"Plain\"\" White\",255,255,255,#FFFFFF,#FFFFFF,2,B5200,Snow "
                          "White,255,255,255,#FFFFFF,#FFFFFF,0,0",
                          0),
            0u)
      << rows[2];
  // The last column is cut off after the last comma and compared as a number. It is filled in
  // although the match was chosen by rgb.
  const double de = std::stod(rows[1].substr(rows[1].rfind(',') + 1));
  EXPECT_NEAR(de, LcmsDeltaE(60, 60, 60, 17, 65, 109), 1e-9);

  const Outcome perceived = Chart({"--chart", "4", "--metric", "de2000"});
  ASSERT_EQ(perceived.Exit, 0) << perceived.Err;
  // The leading line break ties the text to the start of a row. Black is now the match, with the
  // larger rms of 104, and its unpadded hex is "#00", not an empty string.
  EXPECT_NE(perceived.Out.find(
                "\n0,1,Dark Grey,60,60,60,#3C3C3C,#3C3C3C,1,310,Black,0,0,0,#00,#000000,104,"),
            std::string::npos)
      << perceived.Out;
}

TEST_F(MatchCliChart, JsonNamesBothRangesAndTheMetric) {
  const Outcome run = Chart({"--chart", "4", "--json", "--metric", "de2000"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  const json out = json::parse(run.Out);
  EXPECT_EQ(out["metric"], "de2000");
  EXPECT_EQ(out["from"]["title"], "From Floss");
  EXPECT_EQ(out["to"]["title"], "To, Floss");
  EXPECT_EQ(out["to"]["index"], 4);
  ASSERT_EQ(out["chart"].size(), 2u);
  const json &grey = out["chart"][0];
  EXPECT_EQ(grey["thread"]["number"], "1");
  EXPECT_EQ(grey["match"]["number"], "310");
  EXPECT_EQ(grey["match"]["rms"], 104);
  EXPECT_NEAR(grey["match"]["de2000"].get<double>(), LcmsDeltaE(60, 60, 60, 0, 0, 0), 1e-9);
  // From the other side, with --range: every thread of To finds its nearest in From.
  const Outcome back = Chart({"--range", "4", "--chart", "3", "--json"});
  // --range picks the range converted from and --chart the one converted to; "To" has three
  // threads, so the chart has three entries.
  ASSERT_EQ(back.Exit, 0) << back.Err;
  EXPECT_EQ(json::parse(back.Out)["chart"].size(), 3u);
}

// Every mode checks that its output arrived.
TEST_F(MatchCliChart, UnwritableListOrChartFails) {
  const fs::path list = Write("list.txt", "1 2 3\n4,5,6\n");
  const std::string tool = Quote(HUEFINDER_MATCH_EXE) + " --dir " + Quote(dir_.string());
  // List and chart modes, each in two output forms. The plain literals are wrapped in std::string
  // because a braced list in a range-for must have elements of one type.
  for (const std::string &args :
       {"--input " + Quote(list.string()) + " --json", "--input - --csv <" + Quote(list.string()),
        std::string("--chart 4"), std::string("--chart 4 --json --metric de2000")}) {
    const Outcome run = RunProgram("/bin/sh", {"-c", tool + " " + args + " >/dev/full"});
    EXPECT_EQ(run.Exit, 1) << args;
    EXPECT_NE(run.Err.find("huefinder-match: cannot write the output: "), std::string::npos)
        << args << ": " << run.Err;
  }
}

// A batch stops at the first write that fails: the rest of a long list is
// never searched. (Searching 200,000 colours of DMC takes far more than the
// bound of processor time the run is given.)
TEST_F(MatchCliInput, ABatchStopsAtTheFirstFailedWrite) {
  const std::string dmc = HUEFINDER_BINARY_DIR;
  if (!fs::exists(fs::path(dmc) / "DMCCottonFloss.csv") ||
      !fs::exists(fs::path(dmc) / "DMCCottonFlossBlend.csv"))
    GTEST_SKIP() << "no generated DMC lists in " << dmc;
  std::string colours;
  // Red runs fastest and green steps every 256 lines, so k = 300 gives "44 1 9". At no more than
  // 10 bytes a line the file stays under 2,000,000 bytes, well within the limit on input size.
  for (int k = 0; k < 200000; ++k)
    colours += std::to_string(k % 256) + " " + std::to_string(k / 256 % 256) + " 9\n";
  const fs::path list = Write("many.txt", colours);
  // The three output forms; --metric=rgb stands for the text form, as it sets neither of the
  // others.
  for (const char *format : {"--json", "--csv", "--metric=rgb"}) {
    // ulimit -t bounds processor time in seconds. A run that searched on after the failed write
    // would be killed by a signal and so end without exit code 1.
    const Outcome run =
        RunProgram("/bin/sh", {"-c", "ulimit -t 20; " + Quote(HUEFINDER_MATCH_EXE) + " --dir " +
                                         Quote(dmc) + " --range 0 --limit 100 " + format +
                                         " --input " + Quote(list.string()) + " >/dev/full"});
    EXPECT_EQ(run.Exit, 1) << format << ": " << run.Err;
    EXPECT_NE(run.Err.find("huefinder-match: cannot write the output: "), std::string::npos)
        << format << ": " << run.Err;
  }
}

TEST_F(MatchCliChart, AMissingRangeFileExitsWithOne) {
  const Outcome run = Chart({"--chart", "0"});  // the built-in DMC range has no files here
  EXPECT_EQ(run.Exit, 1);
  EXPECT_TRUE(run.Out.empty());
  EXPECT_NE(run.Err.find("DMCCottonFloss.csv) not found"), std::string::npos) << run.Err;
}

// ---- As a new user types it ----

// A colour as one argument, as Thread Colours reads a typed one: red first.
TEST(MatchCli, AColourAsOneArgument) {
  const Outcome three = Match({"--json", "0", "100", "0"});
  ASSERT_EQ(three.Exit, 0) << three.Err;
  const json expected = json::parse(three.Out);
  // Commas, semicolons and spaces separate the components, and spaces around them or at the ends
  // are accepted. A lone component in three-argument form is stricter and may not contain a space.
  for (const std::string colour : {"0,100,0", " 0, 100 ;0 ", "0 100 0", "#006400", "#006400 "}) {
    const Outcome run = Match({"--json", colour});
    ASSERT_EQ(run.Exit, 0) << colour << ": " << run.Err;
    EXPECT_EQ(json::parse(run.Out), expected) << colour;
  }
  // Wrong digit counts, a missing or excessive component, a hex form without its #, letters that
  // aren't hex digits and a terminal sequence, which the message must not pass on raw.
  for (const std::string colour : {"#0064", "0,100", "0,100,300", "006400", "#GG0000", "\x1B[2J"}) {
    const Outcome run = Match({colour});
    EXPECT_EQ(run.Exit, 2) << colour;
    EXPECT_TRUE(run.Out.empty()) << colour;
    EXPECT_NE(run.Err.find("\" is not a colour"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find('\x1B'), std::string::npos) << run.Err;
  }
}

TEST(MatchCli, VersionIsPrinted) {
  const Outcome run = RunProgram(HUEFINDER_MATCH_EXE, {"--version"});
  EXPECT_EQ(run.Exit, 0);
  EXPECT_EQ(run.Out.rfind("huefinder-match ", 0), 0u) << run.Out;
  // "huefinder-match " has 16 characters, so index 16 is where the version starts. The cast is
  // needed because isdigit is undefined for negative char values.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.Out.at(16)))) << run.Out;
  EXPECT_EQ(run.Out.back(), '\n');
  EXPECT_TRUE(run.Err.empty()) << run.Err;
}

// --thread finds a thread whatever the case of its number; only the whole
// number names it.
TEST_F(MatchCliInput, ThreadNumbersInAnyCase) {
  // The folder has no settings file, so this list under the DMC name is range 0, the default.
  // Blanc and Ecru are close to each other and far from Black, so each is the other's nearest once
  // it is left out itself.
  Write("DMCCottonFloss.csv",
        "#Title=DMC\n310,Black,0,0,0,0\nBlanc,White,252,251,248,16317436\n"
        "Ecru,Ecru,240,234,218,14346992\n");
  Write("DMCCottonFlossBlend.csv", "");
  const auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir", dir_.string(), "--json"});
    return RunProgram(HUEFINDER_MATCH_EXE, args);
  };
  for (const std::string number : {"blanc", "BLANC", "Blanc", "ecru"}) {
    const Outcome one = run({"--thread", number});
    ASSERT_EQ(one.Exit, 0) << number << ": " << one.Err;
    const json out = json::parse(one.Out);
    const bool white = number != "ecru";
    // The value shows which thread was found: 252 + 251 * 256 + 248 * 65536 = 16317436 for Blanc.
    EXPECT_EQ(out["colour"]["value"], white ? 16317436 : 14346992) << number;
    EXPECT_EQ(out["nearest"]["number"], white ? "Ecru" : "Blanc") << number;
    // --every-range answers with an array, one entry per range searched, and must treat case the
    // same way. It succeeds although the other built-in ranges have no files in this folder.
    const Outcome every = run({"--every-range", "--thread", number});
    ASSERT_EQ(every.Exit, 0) << number << ": " << every.Err;
    EXPECT_EQ(json::parse(every.Out)[0]["nearest"]["number"], white ? "Ecru" : "Blanc");
  }
  const Outcome part = run({"--thread", "bla"});
  EXPECT_EQ(part.Exit, 2);
  EXPECT_NE(part.Err.find("no thread numbered \"bla\""), std::string::npos) << part.Err;
}

// One bad line of --input loses none of the good ones: each good line is
// answered, each bad one told with its number, and the exit code says so.
TEST_F(MatchCliInput, BadLinesLoseNoGoodOnes) {
  const fs::path list =
      Write("palette.txt", "0 100 0\nnot a colour\n200,10,20\n\x1B[2J\n255 255 255\n");
  const Outcome byLine = Match({"--json", "--limit", "1", "--input", list.string()});
  EXPECT_EQ(byLine.Exit, 1);
  std::istringstream lines(byLine.Out);
  std::vector<int> answered;
  for (std::string line; std::getline(lines, line);)
    answered.push_back(json::parse(line)["line"].get<int>());
  EXPECT_EQ(answered, (std::vector<int>{1, 3, 5}));
  EXPECT_NE(byLine.Err.find("line 2: \"not a colour\" is not a colour"), std::string::npos)
      << byLine.Err;
  EXPECT_NE(byLine.Err.find("line 4: \"\\x1B[2J\" is not a colour"), std::string::npos)
      << byLine.Err;
  EXPECT_LT(byLine.Err.find("line 2:"), byLine.Err.find("line 4:")) << byLine.Err;
  EXPECT_EQ(byLine.Err.find('\x1B'), std::string::npos) << byLine.Err;

  // A limit of 0 leaves one row for each colour, the nearest thread, so counting line ends counts
  // the answered colours.
  const Outcome csv = Match({"--csv", "--limit", "0", "--input", list.string()});
  EXPECT_EQ(csv.Exit, 1);
  EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 4) << csv.Out;  // header and 3
  // Only good lines: no message, exit 0.
  const Outcome good = Match({"--csv", "--input", Write("good.txt", "1 2 3\n").string()});
  EXPECT_EQ(good.Exit, 0) << good.Err;
  EXPECT_TRUE(good.Err.empty()) << good.Err;
}
