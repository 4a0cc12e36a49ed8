// The help's examples are the program's: the numbers "Reading the results"
// gives for 200, 40, 60 and for 150, 170, 220 are what the search finds in
// the DMC range the build makes, and the example output of the command-line
// page is what huefinder-match prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRunner.h"
#include "data/ListFiles.h"
#include "match/BlendTable.h"
#include "match/ColourDifference.h"
#include "match/Distance.h"
#include "match/FindMatches.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

// Compares the wording of the HTML help with live results: sentences are put together from what
// the search returns and looked up in the page, and a printed sample is held against a real run of
// the program. The fixture reads the thread and blend lists before each test and skips the test
// when the build has not made them. Expected texts follow the pages to the letter, so a change in
// the colours, the search or the wording makes a test fail.
const fs::path Build = HUEFINDER_BINARY_DIR;
const fs::path Help = fs::path(HUEFINDER_SOURCE_DIR) / "help";

// A page that cannot be opened gives an empty string, so the failure shows up later, as text that
// is not found.
std::string Page(const char *name) {
  std::ifstream in(Help / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page's text with its line breaks made blanks: a sentence may be
// wrapped anywhere.
std::string Flowing(std::string text) {
  // Each break becomes one blank and runs of blanks stay, so a wrapped sentence matches only if
  // its next line starts without indentation.
  for (char &c : text)
    if (c == '\n') c = ' ';
  return text;
}

class HelpExamples : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test's body from running, so the bodies can index both lists at
  // once. The presence of the blend list stands for both files.
  void SetUp() override {
    if (!fs::exists(Build / "DMCCottonFlossBlend.csv"))
      GTEST_SKIP() << "no generated DMC lists in " << Build;
    threads_ = ReadListFile((Build / "DMCCottonFloss.csv").string(), ListFileKind::Threads).Records;
    blends_ =
        ReadListFile((Build / "DMCCottonFlossBlend.csv").string(), ListFileKind::Blends).Records;
  }
  // In the result, Nearest is an index into threads_ and the Index of a Ranking entry one into
  // blends_, so a result has meaning only together with the lists it was made from.
  SearchResult Find(std::int32_t r, std::int32_t g, std::int32_t b, MatchMeasure measure) {
    return FindMatches(threads_, BlendTable(blends_), MakeColour(r, g, b), NoThread, measure);
  }
  const DMCColourData &Thread(std::int32_t index) { return threads_[std::size_t(index)]; }
  DynamicArray<DMCColourData> threads_, blends_;
};

std::string Components(const DMCColourData &record) {
  return std::to_string(record.Red) + ", " + std::to_string(record.Green) + ", " +
         std::to_string(record.Blue);
}

}  // namespace

TEST_F(HelpExamples, ReadingTheResultsGivesTheProgramsNumbers) {
  const std::string page = Flowing(Page("results.html"));
  const SearchResult rgb = Find(200, 40, 60, MatchMeasure::RgbDistance);
  const DMCColourData &nearest = Thread(rgb.Nearest);
  // The expected text includes the page's tags, so moving a <b> fails here even when the numbers
  // still hold.
  EXPECT_NE(page.find("<b>" + nearest.Number + " " + nearest.Name + "</b>, with red " +
                      std::to_string(nearest.Red) + ", green " + std::to_string(nearest.Green) +
                      " and blue " + std::to_string(nearest.Blue)),
            std::string::npos);
  EXPECT_NE(page.find("so the error is <b>" + std::to_string(rgb.NearestRms) + "</b>"),
            std::string::npos);

  // The best blend, its pair and a thread of it.
  const DMCColourData &blend = blends_[std::size_t(rgb.Ranking[0].Index)];
  // A blend's Number joins its two threads with "+": in "310+321" the sign is at 3, so first is
  // "310" and second, from position 4 on, is "321".
  const std::string first = blend.Number.substr(0, blend.Number.find('+'));
  const std::string second = blend.Number.substr(blend.Number.find('+') + 1);
  // NearestRms belongs to the nearest thread, so the blend's error is worked out here from the
  // target that the result carries.
  const std::string rms = std::to_string(RmsError(rgb.Target, blend));
  EXPECT_NE(page.find("such as <code>" + blend.Number + "</code>"), std::string::npos)
      << blend.Number;
  EXPECT_NE(page.find("<i>" + blend.Name + "</i>"), std::string::npos) << blend.Name;
  EXPECT_NE(page.find(first + " + " + second + " gives " + Components(blend) +
                      ", which is an error of " + rms + " from 200, 40, 60"),
            std::string::npos)
      << rms;
  EXPECT_NE(page.find("(" + rms + " at best)"), std::string::npos);
  EXPECT_NE(page.find("for example <code>" + first + " + " + second + "</code>"),
            std::string::npos);
  // The blend has just the number of its thread, so name and colour are looked up; the dereference
  // relies on that number being in threads_.
  const DMCColourData &pairThread = *std::find_if(
      threads_.begin(), threads_.end(), [&](const DMCColourData &t) { return t.Number == first; });
  EXPECT_NE(page.find("<i>" + pairThread.Number + " " + pairThread.Name + " R:" +
                      std::to_string(pairThread.Red) + " G:" + std::to_string(pairThread.Green) +
                      " B:" + std::to_string(pairThread.Blue) + "</i>"),
            std::string::npos);

  // By perceived difference.
  const SearchResult perceived = Find(200, 40, 60, MatchMeasure::PerceivedDifference);
  // The page says "still the nearest", which holds only if both measures choose the same thread.
  EXPECT_EQ(perceived.Nearest, rgb.Nearest);
  EXPECT_NE(page.find(nearest.Number + " " + nearest.Name + " is still the nearest thread, " +
                      DeltaEText(perceived.NearestDeltaE) + " apart"),
            std::string::npos);

  // The periwinkle, where the two measures disagree.
  const SearchResult blueByRgb = Find(150, 170, 220, MatchMeasure::RgbDistance);
  const SearchResult blueByEye = Find(150, 170, 220, MatchMeasure::PerceivedDifference);
  const DMCColourData &byRgb = Thread(blueByRgb.Nearest);
  const DMCColourData &byEye = Thread(blueByEye.Nearest);
  EXPECT_NE(page.find(byRgb.Number + " " + byRgb.Name + " (error " +
                      std::to_string(blueByRgb.NearestRms) + "), but it looks " +
                      DeltaEText(blueByRgb.NearestDeltaE) + " apart"),
            std::string::npos);
  EXPECT_NE(page.find(byEye.Number + " " + byEye.Name +
                      ", just as far by red, green and blue, "
                      "looks only " +
                      DeltaEText(blueByEye.NearestDeltaE) + " apart"),
            std::string::npos);
  // "Just as far by red, green and blue" is a statement about two errors, so their equality is
  // checked apart from the wording.
  EXPECT_EQ(blueByEye.NearestRms, blueByRgb.NearestRms);
}

// The command-line page shows what huefinder-match 200 40 60 prints, to the
// first blend, the range's folder written "…".
TEST_F(HelpExamples, TheCommandLinesExampleOutputIsWhatItPrints) {
  // Taken without Flowing: inside <pre> the line breaks are part of what is compared and counted.
  const std::string page = Page("tools.html");
  const std::string start = "<p>The first prints:</p>\n<pre>";
  const std::size_t from = page.find(start);
  ASSERT_NE(from, std::string::npos);
  const std::size_t begin = from + start.size();
  // The excerpt on the page ends with three blanks and "…" (E2 80 A6 in UTF-8); the cut leaves
  // them out of the comparison.
  const std::string shown = page.substr(begin, page.find("   \xE2\x80\xA6</pre>", begin) - begin);

  const tests::Outcome run = tests::RunProgram(
      HUEFINDER_MATCH_EXE, {"--dir", Build.string(), "--range", "0", "200", "40", "60"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  std::string printed = run.Out;
  // The build folder differs from machine to machine, so it is replaced by the page's "…". The
  // opening bracket ties the search to the place where the folder is printed in brackets.
  const std::string folder = "(" + Build.string() + "/";
  printed.replace(printed.find(folder), folder.size(), "(\xE2\x80\xA6/");
  EXPECT_EQ(printed.substr(0, shown.size()), shown);
  // The comparison above covers only as much output as the page shows, and an empty excerpt would
  // match anything; the count of lines rules that out.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 6);  // to the first blend
}
