#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "TempDirTest.h"
#include "data/ListFiles.h"
#include "data/TextEncoding.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

class ListFilesTest : public tests::TempDirTest {
 protected:
  std::string Write(const std::string &name, const std::string &bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  std::string Stem(const std::string &name) const { return (dir_ / name).string(); }
};

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> out;
  for (auto l : SplitLines(text)) out.emplace_back(l);
  return out;
}

}  // namespace

TEST(SplitLines, AllThreeLineEndsAndNoEmptyLastLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a"), V{"a"});
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\r\n"), V{"a"});
  EXPECT_EQ(Lines("a\n\nb\n"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("\n"), V{""});
}

TEST(ParseListText, TitleComments) {
  struct Case { const char *text; const char *title; std::size_t records; };
  const Case cases[] = {
      {"#Title=Anchor\n403,Black,0,0,0,0\n", "Anchor", 1},
      {"#Title=\n", "", 0},                          // empty title is a title
      {"# Title = X\n1,a,1,1,1,1", nullptr, 1},      // no "Title=" in it
      {"#note=1 Title=X\n", "1 Title=X", 0},         // everything after the first "="
      {"#Title=A\n#Title=B\n", "B", 0},              // the last one wins
      {"  #Title=A\n", nullptr, 1},                  // a blank first: a record
      {"#title=lower\n", nullptr, 0},                // exact case only
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const ListFileContents contents = ParseListText(c.text, ListFileKind::Threads);
    ASSERT_EQ(contents.Title.has_value(), c.title != nullptr);
    if (c.title) {
      EXPECT_EQ(*contents.Title, c.title);
    }
    EXPECT_EQ(contents.Records.size(), c.records);
  }
}

TEST(ParseListText, BlendListsIgnoreTitlesAndKeepEmptyLinesAsRecords) {
  const ListFileContents blends =
      ParseListText("#Title=Nope\n1+2,Blend of 1 + 2,1,2,3,197121\n\n3+4,x,0,0,0,0", ListFileKind::Blends);
  EXPECT_FALSE(blends.Title.has_value());
  ASSERT_EQ(blends.Records.size(), 3u);
  EXPECT_EQ(blends.Records[0].Name, "Blend of 1 + 2");
  EXPECT_EQ(blends.Records[1].Number, "");
  EXPECT_TRUE(blends.Records[1].Dark);
  EXPECT_EQ(blends.Records[2].Number, "3+4");
}

TEST_F(ListFilesTest, ReadsEveryByteOrderMark) {
  const std::string plain = Write("plain.csv", "#Title=Caf\xE9\r\n1,Cr\xE8me,1,2,3,4\r\n");
  const std::string utf8 = Write("utf8.csv", "\xEF\xBB\xBF#Title=Caf\xC3\xA9\n1,Cr\xC3\xA8me,1,2,3,4\n");
  std::string le = "\xFF\xFE", be = "\xFE\xFF";
  for (unsigned char c : std::string("#Title=Caf\xE9\r1,Cr\xE8me,1,2,3,4\r")) {
    le += static_cast<char>(c); le += '\0';
    be += '\0'; be += static_cast<char>(c);
  }
  const std::string paths[] = {plain, utf8, Write("le.csv", le), Write("be.csv", be)};
  for (const auto &path : paths) {
    SCOPED_TRACE(path);
    const ListFileContents contents = ReadListFile(path, ListFileKind::Threads);
    ASSERT_EQ(contents.Status, ListFileStatus::Loaded);
    EXPECT_EQ(contents.Title.value_or("?"), "Caf\xE9");
    ASSERT_EQ(contents.Records.size(), 1u);
    EXPECT_EQ(contents.Records[0].Name, "Cr\xE8me");
    EXPECT_EQ(contents.Records[0].Colour, 4);
  }
}

TEST_F(ListFilesTest, MissingAndUnreadableFiles) {
  EXPECT_EQ(ReadListFile(Stem("none.csv"), ListFileKind::Threads).Status, ListFileStatus::Missing);
  fs::create_directory(dir_ / "folder.csv");  // a directory is no list file
  EXPECT_EQ(ReadListFile(Stem("folder.csv"), ListFileKind::Threads).Status, ListFileStatus::Missing);

  // Exists but cannot be read, even by root: a kernel file without a read operation.
  fs::create_symlink("/proc/self/clear_refs", dir_ / "locked.csv");
  const ListFileContents locked = ReadListFile(Stem("locked.csv"), ListFileKind::Threads);
  EXPECT_EQ(locked.Status, ListFileStatus::Unreadable);
  EXPECT_FALSE(locked.Reason.empty());
  EXPECT_TRUE(locked.Records.empty());
}

TEST_F(ListFilesTest, LoadReplacesBothListsAndTheTitle) {
  Write("A.csv", "#Title=Anchor\n403,Black,0,0,0,0\n1,White,255,255,255,16777215\n");
  Write("ABlend.csv", "#Title=Ignored\n403+1,Blend of 403 + 1,188,188,188,12369084\n");
  RangeLists state;
  state.RangeFiles = {Stem("A")};
  EXPECT_TRUE(LoadRangeLists(state).empty());
  EXPECT_EQ(state.ListTitle, "Anchor");
  EXPECT_EQ(NearestHeading(state.ListTitle), "Nearest Anchor Colour");
  EXPECT_EQ(state.Threads.size(), 2u);
  ASSERT_EQ(state.Blends.size(), 1u);
  EXPECT_EQ(state.Blends[0].Number, "403+1");
  EXPECT_EQ(NearestHeading(""), "Nearest  Colour");
}

TEST_F(ListFilesTest, MissingFilesKeepWhatTheListsHeldAndReportThreadListFirst) {
  Write("Old.csv", "#Title=Old\n1,One,1,1,1,65793\n");
  Write("OldBlend.csv", "1+1,Blend of 1 + 1,1,1,1,65793\n");
  Write("NewBlend.csv", "2+3,Blend of 2 + 3,2,2,2,131586\n4+5,Blend of 4 + 5,3,3,3,197379\n");
  RangeLists state;
  state.RangeFiles = {Stem("Old"), Stem("New"), Stem("Gone")};
  ASSERT_TRUE(LoadRangeLists(state).empty());

  // The new range has a blend list but no thread list.
  state.CurrentRange = 1;
  auto messages = LoadRangeLists(state);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text, "Thread Colour List (" + Stem("New") + ".csv) not found in the application directory");
  EXPECT_EQ(messages[0].Caption, "Error");
  EXPECT_EQ(state.ListTitle, "Old");
  ASSERT_EQ(state.Threads.size(), 1u);
  EXPECT_EQ(state.Threads[0].Name, "One");
  EXPECT_EQ(state.Blends.size(), 2u);

  state.CurrentRange = 2;
  messages = LoadRangeLists(state);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Text, "Thread Colour List (" + Stem("Gone") + ".csv) not found in the application directory");
  EXPECT_EQ(messages[1].Text, "Blend Colour List (" + Stem("Gone") + "Blend.csv) not found in the application directory");
  EXPECT_EQ(messages[1].Caption, "Error");
  EXPECT_EQ(state.Threads.size(), 1u);
  EXPECT_EQ(state.Blends.size(), 2u);
}

TEST_F(ListFilesTest, UnreadableFileLeavesItsListAndTitleWhole) {
  Write("Good.csv", "#Title=Good\n1,One,1,1,1,65793\n");
  Write("GoodBlend.csv", "1+1,Blend,1,1,1,65793\n");
  fs::create_symlink("/proc/self/clear_refs", dir_ / "Bad.csv");
  Write("BadBlend.csv", "");
  RangeLists state;
  state.RangeFiles = {Stem("Good"), Stem("Bad")};
  ASSERT_TRUE(LoadRangeLists(state).empty());
  state.CurrentRange = 1;
  const auto messages = LoadRangeLists(state);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Text.find(Stem("Bad") + ".csv"), std::string::npos);
  EXPECT_NE(messages[0].Text.find("could not be read"), std::string::npos);
  EXPECT_EQ(state.ListTitle, "Good");
  EXPECT_EQ(state.Threads.size(), 1u);
  EXPECT_TRUE(state.Blends.empty());  // the readable, empty blend list was loaded
}

TEST_F(ListFilesTest, CurrentRangeOutsideTheListFallsBackToTheFirst) {
  Write("R0.csv", "0,Zero,0,0,0,0\n");
  Write("R2.csv", "#Title=Anchor\n2,Two,0,0,0,0\n");
  struct Case { std::int32_t current, expected; const char *number; };
  const Case cases[] = {{2, 2, "2"}, {3, 0, "0"}, {-1, 0, "0"}, {7, 0, "0"}};
  for (const auto &c : cases) {
    RangeLists state;
    state.RangeFiles = {Stem("R0"), Stem("R1"), Stem("R2")};
    state.CurrentRange = c.current;
    LoadRangeLists(state);
    EXPECT_EQ(state.CurrentRange, c.expected);
    ASSERT_EQ(state.Threads.size(), 1u);
    EXPECT_EQ(state.Threads[0].Number, c.number);
  }
}

TEST_F(ListFilesTest, FileWithTitleButNoRecordsEmptiesTheList) {
  Write("T.csv", "#Title=Only\n");
  RangeLists state;
  state.Threads.resize(3);
  state.RangeFiles = {Stem("T")};
  LoadRangeLists(state);
  EXPECT_EQ(state.ListTitle, "Only");
  EXPECT_TRUE(state.Threads.empty());
}

TEST(ShippedData, BuiltInRangesLoadWithTheirTitlesAndBlends) {
  struct Case { const char *stem, *title; std::size_t minThreads, maxThreads; };
  const Case cases[] = {{"DMCCottonFloss", "DMC", 440, 470},
                        {"DMCMonochromeFloss", "DMC", 15, 30},
                        {"AnchorFloss", "Anchor", 430, 460},
                        {"MadeiraFloss", "Madeira", 350, 390}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stem);
    RangeLists state;
    state.RangeFiles = {std::string(HUEFINDER_BINARY_DIR) + "/" + c.stem};
    const auto messages = LoadRangeLists(state);
    ASSERT_TRUE(messages.empty()) << messages[0].Text;
    EXPECT_EQ(state.ListTitle, c.title);
    EXPECT_GE(state.Threads.size(), c.minThreads);
    EXPECT_LE(state.Threads.size(), c.maxThreads);
    const std::size_t n = state.Threads.size();
    EXPECT_GT(state.Blends.size(), n * (n - 1) / 4);  // most pairs give a colour of their own
    EXPECT_LE(state.Blends.size(), n * (n - 1) / 2);
    for (const auto &t : state.Threads)
      EXPECT_EQ(t.Colour, t.Red + 256 * t.Green + 65536 * t.Blue) << t.Number;
  }
}

TEST(ParseListText, AnyBytesUnderAnyByteOrderMarkAreTakenApart) {
  // Random files, sanitizer build included: decoding and parsing never fail,
  // and every line becomes a record or a comment.
  std::mt19937 random(20261215);
  const std::string marks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  const char alphabet[] = ",,,#\r\n 0123456789-+$xTitle=\xE9\x80\x00\xFF";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = marks[random() % 4];
    const int length = static_cast<int>(random() % 160);
    for (int k = 0; k < length; ++k)
      bytes.push_back(random() % 4 == 0 ? static_cast<char>(random() % 256)
                                        : alphabet[random() % (sizeof alphabet - 1)]);
    const std::string text = DecodeToCp1252(bytes);
    const ListFileContents contents = ParseListText(text, ListFileKind::Threads);
    EXPECT_LE(contents.Records.size(), SplitLines(text).size()) << round;
  }
}
