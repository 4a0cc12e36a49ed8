#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "BoundedChild.h"
#include "FifoFeeder.h"
#include "TempDirTest.h"
#include "data/ListFiles.h"
#include "data/RegularFile.h"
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
  struct Case {
    const char *text;
    const char *title;
    std::size_t records;
  };
  const Case cases[] = {
      {"#Title=Anchor\n403,Black,0,0,0,0\n", "Anchor", 1},
      {"#Title=\n", "", 0},                      // empty title is a title
      {"# Title = X\n1,a,1,1,1,1", nullptr, 1},  // no "Title=" in it
      {"#note=1 Title=X\n", "1 Title=X", 0},     // everything after the first "="
      {"#Title=A\n#Title=B\n", "B", 0},          // the last one wins
      {"  #Title=A\n", nullptr, 1},              // a blank first: a record
      {"#title=lower\n", nullptr, 0},            // exact case only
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
  const ListFileContents blends = ParseListText(
      "#Title=Nope\n1+2,Blend of 1 + 2,1,2,3,197121\n\n3+4,x,0,0,0,0", ListFileKind::Blends);
  EXPECT_FALSE(blends.Title.has_value());
  ASSERT_EQ(blends.Records.size(), 3u);
  EXPECT_EQ(blends.Records[0].Name, "Blend of 1 + 2");
  EXPECT_EQ(blends.Records[1].Number, "");
  EXPECT_TRUE(blends.Records[1].Dark);
  EXPECT_EQ(blends.Records[2].Number, "3+4");
}

TEST_F(ListFilesTest, ReadsEveryByteOrderMark) {
  const std::string plain = Write("plain.csv", "#Title=Caf\xE9\r\n1,Cr\xE8me,1,2,3,4\r\n");
  const std::string utf8 =
      Write("utf8.csv", "\xEF\xBB\xBF#Title=Caf\xC3\xA9\n1,Cr\xC3\xA8me,1,2,3,4\n");
  std::string le = "\xFF\xFE", be = "\xFE\xFF";
  for (unsigned char c : std::string("#Title=Caf\xE9\r1,Cr\xE8me,1,2,3,4\r")) {
    le += static_cast<char>(c);
    le += '\0';
    be += '\0';
    be += static_cast<char>(c);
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
  EXPECT_EQ(ReadListFile(Stem("folder.csv"), ListFileKind::Threads).Status,
            ListFileStatus::Missing);

  // Exists but cannot be read, even by root: a kernel file without a read operation.
  fs::create_symlink("/proc/self/clear_refs", dir_ / "locked.csv");
  const ListFileContents locked = ReadListFile(Stem("locked.csv"), ListFileKind::Threads);
  EXPECT_EQ(locked.Status, ListFileStatus::Unreadable);
  EXPECT_FALSE(locked.Reason.empty());
  EXPECT_TRUE(locked.Records.empty());
}

// Only regular files are list files: a FIFO would block the reader, and a
// device such as /dev/zero never ends. Both are as good as missing.
TEST_F(ListFilesTest, SpecialFilesCountAsMissing) {
  const std::string list = "#Title=Fed\n1,One,1,1,1,65793\n";
  tests::FifoFeeder fifo(Stem("fifo.csv"), list);
  fs::create_symlink("/dev/zero", dir_ / "zero.csv");
  fs::create_symlink("/dev/null", dir_ / "null.csv");
  for (const char *name : {"fifo.csv", "null.csv"}) {
    SCOPED_TRACE(name);
    const ListFileContents contents = ReadListFile(Stem(name), ListFileKind::Threads);
    EXPECT_EQ(contents.Status, ListFileStatus::Missing);
    EXPECT_TRUE(contents.Records.empty());
    EXPECT_FALSE(ReadFileBytes(Stem(name)));
  }
  // /dev/zero never ends: should it be read, it runs out of room in a child.
  EXPECT_TRUE(tests::InBoundedChild([&] {
    return ReadListFile(Stem("zero.csv"), ListFileKind::Threads).Status ==
               ListFileStatus::Missing &&
           !ReadFileBytes(Stem("zero.csv"));
  }));
  std::string reason;
  EXPECT_FALSE(ReadFileBytes(Stem("fifo.csv"), &reason));
  EXPECT_EQ(reason, "it is not a regular file");
}

// A range whose list is a FIFO or /dev/zero is not loaded, and does not
// become the current range.
TEST_F(ListFilesTest, ARangeOfSpecialFilesIsNotTaken) {
  Write("Good.csv", "1,One,1,1,1,65793\n");
  Write("GoodBlend.csv", "1+1,Blend of 1 + 1,1,1,1,65793\n");
  Write("Fifo.csv", "2,Two,2,2,2,131586\n");
  tests::FifoFeeder fifo(Stem("FifoBlend.csv"), "2+2,Blend of 2 + 2,2,2,2,131586\n");
  fs::create_symlink("/dev/zero", dir_ / "Zero.csv");
  Write("ZeroBlend.csv", "");
  RangeState state;
  state.RangeFiles = {Stem("Good"), Stem("Fifo"), Stem("Zero")};
  ASSERT_TRUE(LoadRangeLists(state, 0).Loaded);
  const auto refused = [&state](std::int32_t range) {
    const RangeLoad load = LoadRangeLists(state, range);
    return !load.Loaded && load.Messages.size() == 1 &&
           load.Messages[0].Text.find("not found") != std::string::npos &&
           state.CurrentRange == 0 && state.Threads.size() == 1 && state.Threads[0].Number == "1" &&
           state.Blends.size() == 1;
  };
  EXPECT_TRUE(refused(1));
  // /dev/zero in a child, where reading it could not take the machine's memory.
  EXPECT_TRUE(tests::InBoundedChild([&] { return refused(2); }));
}

TEST_F(ListFilesTest, LoadReplacesBothListsAndTheTitle) {
  Write("A.csv", "#Title=Anchor\n403,Black,0,0,0,0\n1,White,255,255,255,16777215\n");
  Write("ABlend.csv", "#Title=Ignored\n403+1,Blend of 403 + 1,188,188,188,12369084\n");
  RangeState state;
  state.RangeFiles = {Stem("A")};
  EXPECT_TRUE(LoadRangeLists(state).empty());
  EXPECT_EQ(state.ListTitle, "Anchor");
  EXPECT_EQ(NearestHeading(state.ListTitle), "Nearest Anchor Colour");
  EXPECT_EQ(state.Threads.size(), 2u);
  ASSERT_EQ(state.Blends.size(), 1u);
  EXPECT_EQ(state.Blends[0].Number, "403+1");
  EXPECT_EQ(NearestHeading(""), "Nearest  Colour");
}

// A range whose lists cannot both be read is not taken at all: the lists, the
// title and the current range stay those of the range loaded before, and each
// list that failed has its message, the thread list's first.
TEST_F(ListFilesTest, ARangeIsTakenWholeOrNotAtAll) {
  Write("Old.csv", "#Title=Old\n1,One,1,1,1,65793\n");
  Write("OldBlend.csv", "1+1,Blend of 1 + 1,1,1,1,65793\n");
  Write("NoThreadsBlend.csv", "2+3,Blend of 2 + 3,2,2,2,131586\n4+5,Blend of 4 + 5,3,3,3,197379\n");
  Write("NoBlends.csv", "#Title=New\n2,Two,2,2,2,131586\n3,Three,3,3,3,197379\n");
  fs::create_symlink("/proc/self/clear_refs", dir_ / "Locked.csv");  // exists, cannot be read
  Write("LockedBlend.csv", "");
  const auto notFound = [this](const std::string &stem, const char *list, const char *suffix) {
    return std::string(list) + " Colour List (" + Stem(stem) + suffix +
           ") not found in the application directory";
  };
  struct Case {
    std::int32_t Range;
    std::vector<std::string> Messages;  // "*" for the one whose reason is the system's
  };
  const Case cases[] = {
      {1, {notFound("NoThreads", "Thread", ".csv")}},
      {2, {notFound("NoBlends", "Blend", "Blend.csv")}},
      {3, {notFound("Gone", "Thread", ".csv"), notFound("Gone", "Blend", "Blend.csv")}},
      {4, {"*"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Range);
    RangeState state;
    state.RangeFiles = {Stem("Old"), Stem("NoThreads"), Stem("NoBlends"), Stem("Gone"),
                        Stem("Locked")};
    ASSERT_TRUE(LoadRangeLists(state, 0).Loaded);

    const RangeLoad load = LoadRangeLists(state, c.Range);
    EXPECT_FALSE(load.Loaded);
    ASSERT_EQ(load.Messages.size(), c.Messages.size());
    for (std::size_t k = 0; k < c.Messages.size(); ++k) {
      EXPECT_EQ(load.Messages[k].Caption, "Error");
      if (c.Messages[k] == "*") {
        EXPECT_EQ(load.Messages[k].Text.rfind(
                      "The Thread Colour List (" + Stem("Locked") + ".csv) could not be read: ", 0),
                  0u)
            << load.Messages[k].Text;
      } else {
        EXPECT_EQ(load.Messages[k].Text, c.Messages[k]);
      }
    }
    EXPECT_EQ(state.CurrentRange, 0);
    EXPECT_EQ(state.ListTitle, "Old");
    ASSERT_EQ(state.Threads.size(), 1u);
    EXPECT_EQ(state.Threads[0].Name, "One");
    ASSERT_EQ(state.Blends.size(), 1u);
    EXPECT_EQ(state.Blends[0].Number, "1+1");
  }
}

// At start the range the settings name is loaded, else range 0; when neither
// loads, no range is current and the lists stay empty.
TEST_F(ListFilesTest, StartFallsBackToTheFirstRangeThenToNone) {
  Write("Zero.csv", "#Title=Zero\n0,Nought,0,0,0,0\n");
  Write("ZeroBlend.csv", "0+0,Blend of 0 + 0,0,0,0,0\n");
  Write("Two.csv", "2,Deux,2,2,2,131586\n");
  Write("TwoBlend.csv", "2+2,Blend of 2 + 2,2,2,2,131586\n");
  struct Case {
    std::string First;     // stem of range 0
    std::int32_t Named;    // CurrentRange of the settings
    std::int32_t Current;  // after the load
    const char *Thread;    // the one thread loaded, or nullptr for none
    std::size_t Messages;
  };
  const Case cases[] = {
      {"Zero", 2, 2, "2", 0},            // the named range loads
      {"Zero", 1, 0, "0", 2},            // range 1 has no lists: range 0 instead
      {"Zero", 9, 0, "0", 0},            // outside the ranges: range 0, no message
      {"Gone", 1, NoRange, nullptr, 4},  // range 1, then range 0: both boxes each
      {"Gone", 0, NoRange, nullptr, 2},  // range 0 is tried once
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.First + " " + std::to_string(c.Named));
    RangeState state;
    state.RangeFiles = {Stem(c.First), Stem("One"), Stem("Two")};
    state.CurrentRange = c.Named;
    const RangeLoad load = LoadStartRange(state);
    EXPECT_EQ(load.Loaded, c.Thread != nullptr);
    EXPECT_EQ(load.Messages.size(), c.Messages);
    EXPECT_EQ(state.CurrentRange, c.Current);
    if (c.Thread) {
      ASSERT_EQ(state.Threads.size(), 1u);
      EXPECT_EQ(state.Threads[0].Number, c.Thread);
      EXPECT_EQ(state.Blends.size(), 1u);
    } else {
      EXPECT_TRUE(state.Threads.empty());
      EXPECT_TRUE(state.Blends.empty());
      EXPECT_EQ(state.ListTitle, "DMC");
    }
  }
  // The messages name the range tried first, then range 0.
  RangeState state;
  state.RangeFiles = {Stem("Gone"), Stem("One")};
  state.CurrentRange = 1;
  const RangeLoad load = LoadStartRange(state);
  ASSERT_EQ(load.Messages.size(), 4u);
  EXPECT_NE(load.Messages[0].Text.find(Stem("One") + ".csv"), std::string::npos);
  EXPECT_NE(load.Messages[3].Text.find(Stem("Gone") + "Blend.csv"), std::string::npos);
}

TEST_F(ListFilesTest, CurrentRangeOutsideTheListFallsBackToTheFirst) {
  Write("R0.csv", "0,Zero,0,0,0,0\n");
  Write("R0Blend.csv", "");
  Write("R2.csv", "#Title=Anchor\n2,Two,0,0,0,0\n");
  Write("R2Blend.csv", "");
  struct Case {
    std::int32_t current, expected;
    const char *number;
  };
  const Case cases[] = {{2, 2, "2"}, {3, 0, "0"}, {-1, 0, "0"}, {7, 0, "0"}};
  for (const auto &c : cases) {
    RangeState state;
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
  Write("TBlend.csv", "");
  RangeState state;
  state.Threads.resize(3);
  state.RangeFiles = {Stem("T")};
  LoadRangeLists(state);
  EXPECT_EQ(state.ListTitle, "Only");
  EXPECT_TRUE(state.Threads.empty());
}

TEST(ShippedData, BuiltInRangesLoadWithTheirTitlesAndBlends) {
  struct Case {
    const char *stem, *title;
    std::size_t minThreads, maxThreads;
  };
  const Case cases[] = {{"DMCCottonFloss", "DMC", 440, 500},
                        {"DMCMonochromeFloss", "DMC", 15, 30},
                        {"AnchorFloss", "Anchor", 430, 460},
                        {"MadeiraFloss", "Madeira", 350, 390}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stem);
    RangeState state;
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

// ---- Reads with limits ----

namespace {

// ReadLimited of a regular file of these bytes.
LimitedRead ReadBytesLimited(const std::string &path, const std::string &bytes,
                             const ReadLimits &limits) {
  std::ofstream(path, std::ios::binary) << bytes;
  const OpenedFile file = OpenRegularFile(path);
  return ReadLimited(file.Handle.Get(), limits);
}

}  // namespace

// The limits count what arrives: lines as SplitLines cuts them (a CR LF split
// between two reads is one break), bytes to the last one.
TEST_F(ListFilesTest, ReadsStopAtTheirLimits) {
  using State = LimitedRead::State;
  struct Case {
    const char *Name;
    std::string Bytes;
    ReadLimits Limits;
    State Status;
    std::int64_t Line;  // of a line too long
  };
  const std::size_t chunk = 1 << 16;  // what one read takes
  const Case cases[] = {
      {"Empty", "", {10, 4}, State::Read, 0},
      {"AtBothLimits", "abcd\nefg", {9, 4}, State::Read, 0},
      {"OneByteTooMany", "abcd\nefgh", {8, 4}, State::TooLarge, 0},
      {"LineOfFiveAfterCrLf", "ab\r\ncd\r\nefghi", {100, 4}, State::LineTooLong, 3},
      {"LoneCrsCountAsBreaks", "a\rb\r\rcdefg", {100, 4}, State::LineTooLong, 4},
      {"LineLongerThanARead",
       std::string(chunk * 2, 'x'),
       {chunk * 4, chunk + 1},
       State::LineTooLong,
       1},
      // A CR LF split between two reads is one break, not two.
      {"CrLfAcrossReads",
       std::string(chunk - 1, '\n') + "\r\n" + "toolong",
       {chunk * 2, 4},
       State::LineTooLong,
       std::int64_t(chunk) + 1},
      {"NoLineLimit", std::string(chunk * 3, 'x'), {chunk * 3, 0}, State::Read, 0},
      {"LargerThanARead", std::string(chunk * 3, 'x'), {chunk * 3 - 1, 0}, State::TooLarge, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const LimitedRead read = ReadBytesLimited(Stem("limited.txt"), c.Bytes, c.Limits);
    EXPECT_EQ(read.Status, c.Status);
    EXPECT_EQ(read.Line, c.Line);
    if (c.Status == State::Read) {
      EXPECT_EQ(read.Bytes, c.Bytes);
    } else {
      EXPECT_TRUE(read.Bytes.empty());
    }
    if (c.Status == State::LineTooLong) {
      EXPECT_EQ(read.Reason, "line " + std::to_string(c.Line) + " is longer than " +
                                 std::to_string(c.Limits.MaxLineBytes) + " bytes");
    }
    if (c.Status == State::TooLarge) {
      EXPECT_EQ(read.Reason, "it is larger than " + std::to_string(c.Limits.MaxBytes) + " bytes");
    }
  }
}

// What never ends is read to the limit and no further, whatever it claims.
TEST_F(ListFilesTest, EndlessSourcesStopAtTheLimit) {
  const auto stops = [&](const char *path, ReadLimits limits, LimitedRead::State expected) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const LimitedRead read = ReadLimited(fd, limits);
    ::close(fd);
    return read.Status == expected;
  };
  // The feeder's thread starts in the child: a thread running in the parent
  // when it forks can leave a lock taken that the child then waits on.
  EXPECT_TRUE(tests::InBoundedChild([&] {
    const tests::EndlessFifoFeeder fifo(Stem("endless"), "1,One,1,1,1,65793\n");
    return stops(Stem("endless").c_str(), {std::size_t{8} << 20, 0},
                 LimitedRead::State::TooLarge) &&
           stops(Stem("endless").c_str(), {std::size_t{8} << 20, 100},
                 LimitedRead::State::TooLarge) &&
           stops("/dev/zero", {std::size_t{8} << 20, 0}, LimitedRead::State::TooLarge) &&
           stops("/dev/zero", {std::size_t{8} << 20, 4096}, LimitedRead::State::LineTooLong);
  }));
}

// A list file of /proc is a regular file that claims to be empty and holds
// more than the memory of the machine: unreadable, with the limit as reason.
TEST_F(ListFilesTest, AListFileIsReadToItsLimitOnly) {
  fs::create_symlink("/proc/self/pagemap", dir_ / "Pagemap.csv");
  EXPECT_TRUE(tests::InBoundedChild([&] {
    const ListFileContents read = ReadListFile(Stem("Pagemap.csv"), ListFileKind::Threads);
    return read.Status == ListFileStatus::Unreadable &&
           read.Reason == "it is larger than " + std::to_string(MaxListFileBytes) + " bytes";
  }));
}

// ---- Is it a thread list? ----

TEST(NotAThreadList, NulBytesOrNoThreadLine) {
  struct Case {
    const char *Name;
    std::string Text;
    const char *Fault;  // nullptr: a thread list
  };
  const Case cases[] = {
      {"OneThread", "310,Black,0,0,0,0\n", nullptr},
      {"TitleAndThreads",
       "#Title=DMC\r\n310,Black,0,0,0,0\r\nB5200,Snow White,255,255,255,16777215", nullptr},
      {"ExtraColumnAndBlanks", "# note\n\n 1 , A , 1 , 2 , 3 , 197121 , kept\n", nullptr},
      {"ANumberedName", "3,7,1,2,3,197121\n", nullptr},
      {"SomeOtherLines", "garbage\n310,Black,0,0,0,0\nmore garbage\n", nullptr},
      {"Empty", "", "it holds no thread line"},
      {"CommentsOnly", "#Title=Nothing\n# 310,Black,0,0,0,0\n", "it holds no thread line"},
      {"Prose", "Dear stitcher,\nhere are my threads: 310, 321, 666.\n", "it holds no thread line"},
      {"FiveColumns", "310,Black,0,0,0\n", "it holds no thread line"},
      {"NoNumber", " ,Black,0,0,0,0\n", "it holds no thread line"},
      {"ComponentNotANumber", "310,Black,0,x,0,0\n", "it holds no thread line"},
      {"Picture", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\n310,Black,0,0,0,0\n", 30),
       "it holds NUL bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<std::string> fault = NotAThreadList(c.Text);
    EXPECT_EQ(fault.has_value(), c.Fault != nullptr);
    if (fault && c.Fault) {
      EXPECT_EQ(*fault, c.Fault);
    }
  }
}
