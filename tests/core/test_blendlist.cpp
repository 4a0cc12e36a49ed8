#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "ProgramRunner.h"
#include "TempDirTest.h"
#include "data/ListFiles.h"
#include "match/BlendList.h"
#include "match/Search.h"

using namespace huefinder;
using namespace huefinder::tests;

namespace {

DMCColourData Thread(const std::string &number, int r, int g, int b) {
  DMCColourData t;
  t.Number = number;
  t.Name = "Thread " + number;
  t.Red = r;
  t.Green = g;
  t.Blue = b;
  t.Colour = MakeColour(r, g, b);
  return t;
}

}  // namespace

TEST(MixStrands, LinearLightAndPlainMean) {
  struct Case {
    int a[3], b[3];
    StrandMix mix;
    int expected[3];
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, StrandMix::Linear, {188, 188, 188}},
      {{0, 0, 0}, {255, 255, 255}, StrandMix::Plain, {128, 128, 128}},
      {{100, 100, 100}, {100, 100, 100}, StrandMix::Linear, {100, 100, 100}},
      {{255, 0, 0}, {0, 0, 255}, StrandMix::Linear, {188, 0, 188}},
      {{10, 20, 31}, {11, 20, 30}, StrandMix::Plain, {11, 20, 31}},
      // Out-of-range components in a user's file are taken clamped.
      {{-40, 300, 0}, {0, 255, 0}, StrandMix::Plain, {0, 255, 0}},
  };
  for (const auto &c : cases) {
    const rgbcolour m =
        MixStrands(Thread("a", c.a[0], c.a[1], c.a[2]), Thread("b", c.b[0], c.b[1], c.b[2]), c.mix);
    EXPECT_EQ(m.Red, c.expected[0]);
    EXPECT_EQ(m.Green, c.expected[1]);
    EXPECT_EQ(m.Blue, c.expected[2]);
  }
}

TEST(BuildBlendList, EveryPairOnceAndEqualColoursMergedInOrderMet) {
  // 1 + 4 and 2 + 3 give the same plain mean (20, 20, 20).
  const DynamicArray<DMCColourData> threads = {Thread("1", 10, 10, 10), Thread("2", 15, 15, 15),
                                               Thread("3", 25, 25, 25), Thread("4", 30, 30, 30),
                                               DMCColourData{} /* a blank line */};
  const auto blends = BuildBlendList(threads, StrandMix::Plain);
  // Pairs in order: 1+2 (13), 1+3 (18), 1+4 (20), 2+3 (20), 2+4 (23), 3+4 (28).
  ASSERT_EQ(blends.size(), 5u);
  EXPECT_EQ(blends[0].Number, "1+2");
  EXPECT_EQ(blends[2].Number, "1+4");
  EXPECT_EQ(blends[2].Name, "Blend of 1 + 4 and 2 + 3");
  EXPECT_EQ(blends[2].Colour, MakeColour(20, 20, 20));
  EXPECT_TRUE(blends[2].Dark);
  EXPECT_EQ(blends[4].Number, "3+4");

  // The name reads back into both pairs.
  const auto pairs = BuildCombinations(blends[2].Name, threads);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].First, 0);
  EXPECT_EQ(pairs[0].Second, 3);
  EXPECT_EQ(pairs[1].First, 1);
  EXPECT_EQ(pairs[1].Second, 2);
}

TEST(BuildBlendList, TextReadsBackAsTheSameRecords) {
  const DynamicArray<DMCColourData> threads = {
      Thread("310", 0, 0, 0), Thread("B5200", 255, 255, 255), Thread("321", 199, 43, 59)};
  const auto blends = BuildBlendList(threads, StrandMix::Linear);
  const ListFileContents back =
      ParseListText(BlendListText(blends, "made by a test"), ListFileKind::Blends);
  ASSERT_EQ(back.Records.size(), blends.size());
  for (std::size_t i = 0; i < blends.size(); ++i) {
    EXPECT_EQ(back.Records[i].Number, blends[i].Number);
    EXPECT_EQ(back.Records[i].Name, blends[i].Name);
    EXPECT_EQ(back.Records[i].Colour, blends[i].Colour);
    EXPECT_EQ(back.Records[i].Red, blends[i].Red);
    EXPECT_EQ(back.Records[i].Dark, blends[i].Dark);
  }
  EXPECT_TRUE(BuildBlendList({}, StrandMix::Linear).empty());
  EXPECT_TRUE(BuildBlendList({Thread("1", 1, 1, 1)}, StrandMix::Linear).empty());
}

namespace {

class BlendListProgram : public TempDirTest {
 protected:
  std::string Path(const std::string &name) const { return (dir_ / name).string(); }
  Outcome Run(const std::vector<std::string> &args) {
    return RunProgram(HUEFINDER_BLENDLIST_EXE, args);
  }
  // A thread list of two threads, which makes one blend.
  std::string WriteThreads(const std::string &name) {
    std::ofstream(Path(name), std::ios::binary) << Threads;
    return Path(name);
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir_))
      names.insert(entry.path().filename().string());
    return names;
  }
  static constexpr const char *Threads =
      "310,Black,0,0,0,0\r\nB5200,White,255,255,255,16777215\r\n";
};

}  // namespace

TEST_F(BlendListProgram, WritesAListTheLoaderReads) {
  std::ofstream(Path("Mine.csv"), std::ios::binary) << "#Title=Mine\r\n310,Black,0,0,0,0\r\n"
                                                       "B5200,White,255,255,255,16777215\r\n";
  Outcome run = Run({Path("Mine.csv"), Path("MineBlend.csv")});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  RangeState lists;
  lists.RangeFiles = {Path("Mine")};
  ASSERT_TRUE(LoadRangeLists(lists).empty());
  ASSERT_EQ(lists.Blends.size(), 1u);
  EXPECT_EQ(lists.Blends[0].Number, "310+B5200");
  EXPECT_EQ(lists.Blends[0].Red, 188);

  run = Run({"--mix", "plain", Path("Mine.csv"), Path("MineBlend.csv")});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  lists.Blends.clear();
  LoadRangeLists(lists);
  ASSERT_EQ(lists.Blends.size(), 1u);
  EXPECT_EQ(lists.Blends[0].Red, 128);
}

TEST_F(BlendListProgram, RefusesMissingInputAndNeverOverwritesIt) {
  Outcome run = Run({Path("None.csv"), Path("NoneBlend.csv")});
  EXPECT_NE(run.Exit, 0);
  EXPECT_NE(run.Err.find("None.csv"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("NoneBlend.csv")));

  const std::string original = "1,A,1,1,1,65793\r\n2,B,2,2,2,131586\r\n";
  std::ofstream(Path("Own.csv"), std::ios::binary) << original;
  fs::create_symlink(Path("Own.csv"), Path("Alias.csv"));
  for (const std::string &target : {Path("Own.csv"), Path("Alias.csv")}) {
    run = Run({Path("Own.csv"), target});
    EXPECT_NE(run.Exit, 0) << target;
    EXPECT_NE(run.Err.find("not overwritten"), std::string::npos);
  }
  EXPECT_EQ(ReadAll(Path("Own.csv")), original);

  fs::create_symlink("/proc/self/clear_refs", Path("Locked.csv"));
  run = Run({Path("Locked.csv"), Path("LockedBlend.csv")});
  EXPECT_NE(run.Exit, 0);
  EXPECT_NE(run.Err.find("could not be read"), std::string::npos);

  EXPECT_NE(Run({Path("Own.csv")}).Exit, 0);  // bad usage
}

// The output is written to a file made new beside it and renamed into place:
// nothing that happens to lie there under a fixed name is touched.
TEST_F(BlendListProgram, WritesThroughAFileOfItsOwn) {
  // An input named as a temporary file of the output once was.
  const std::string input = WriteThreads("Out.csv.tmp");
  // A file of someone else's behind links with such names, and an empty folder.
  std::ofstream(Path("Victim.txt"), std::ios::binary) << "precious";
  fs::create_symlink(Path("Victim.txt"), Path("Other.csv.tmp"));
  fs::create_directory(Path("Third.csv.tmp"));
  for (const char *output : {"Out.csv", "Other.csv", "Third.csv"}) {
    SCOPED_TRACE(output);
    const Outcome run = Run({input, Path(output)});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const ListFileContents written = ReadListFile(Path(output), ListFileKind::Blends);
    ASSERT_EQ(written.Records.size(), 1u);
    EXPECT_EQ(written.Records[0].Number, "310+B5200");
  }
  EXPECT_EQ(ReadAll(input), Threads);
  EXPECT_EQ(ReadAll(Path("Victim.txt")), "precious");
  EXPECT_TRUE(fs::is_symlink(Path("Other.csv.tmp")));
  EXPECT_TRUE(fs::is_directory(Path("Third.csv.tmp")));
  EXPECT_EQ(Names(), (std::set<std::string>{"Out.csv.tmp", "Out.csv", "Victim.txt", "Other.csv.tmp",
                                            "Other.csv", "Third.csv.tmp", "Third.csv"}));
  // Read and write for the owner as any new file, not only the owner's 0600.
  EXPECT_NE(fs::status(Path("Out.csv")).permissions() & fs::perms::group_read, fs::perms::none);
}

// Only a regular file is replaced; a FIFO, a folder or a device in the
// output's place is refused with a reason and left as it was.
TEST_F(BlendListProgram, RefusesAnOutputThatIsNotARegularFile) {
  const std::string input = WriteThreads("In.csv");
  ASSERT_EQ(::mkfifo(Path("Fifo.csv").c_str(), 0600), 0);
  fs::create_directory(Path("Folder.csv"));
  fs::create_symlink(Path("Fifo.csv"), Path("ToFifo.csv"));
  for (const char *output : {"Fifo.csv", "Folder.csv", "ToFifo.csv"}) {
    SCOPED_TRACE(output);
    const Outcome run = Run({input, Path(output)});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find("is not a regular file"), std::string::npos) << run.Err;
  }
  EXPECT_TRUE(fs::is_fifo(Path("Fifo.csv")));
  EXPECT_TRUE(fs::is_directory(Path("Folder.csv")));
  EXPECT_TRUE(fs::is_symlink(Path("ToFifo.csv")));
  EXPECT_EQ(Names(), (std::set<std::string>{"In.csv", "Fifo.csv", "Folder.csv", "ToFifo.csv"}));
}

// Every "cannot write" says why, and a failed run leaves nothing behind.
TEST_F(BlendListProgram, AFailedWriteSaysWhyAndLeavesNothing) {
  const std::string input = WriteThreads("In.csv");
  const Outcome run = Run({input, Path("no-such-folder/Out.csv")});
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Err.find("cannot write"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(std::strerror(ENOENT)), std::string::npos) << run.Err;
  EXPECT_EQ(Names(), std::set<std::string>{"In.csv"});
}

TEST_F(BlendListProgram, BadUsageExitsWithTwo) {
  const std::string input = WriteThreads("In.csv");
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {input},
                                                       {"--mix", "felted", input, Path("Out.csv")},
                                                       {"--colour", input, Path("Out.csv")},
                                                       {input, Path("Out.csv"), Path("Extra.csv")}};
  for (const auto &args : cases) {
    const Outcome run = Run(args);
    EXPECT_EQ(run.Exit, 2) << run.Err;
    EXPECT_NE(run.Err.find("usage: blendlist"), std::string::npos) << run.Err;
  }
  EXPECT_FALSE(fs::exists(Path("Out.csv")));
}

// A picture, a letter or an empty file makes no blends: what holds NUL bytes
// or no thread line is refused with the reason, and nothing is written.
TEST_F(BlendListProgram, RefusesWhatIsNoThreadList) {
  struct Case {
    const char *Name;
    std::string Bytes;
    const char *Reason;
  };
  // The start of a JPEG file, and a line a thread list could hold.
  const char photo[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\n310,Black,0,0,0,0\n\0\0";
  const Case cases[] = {
      {"photo.jpg", std::string(photo, sizeof photo - 1), "it holds NUL bytes"},
      {"letter.txt", "Dear stitcher,\nhere are my threads: 310, 321, 666.\n",
       "it holds no thread line"},
      {"empty.csv", "", "it holds no thread line"},
      {"comments.csv", "#Title=Nothing yet\n# 310,Black,0,0,0,0\n", "it holds no thread line"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    std::ofstream(Path(c.Name), std::ios::binary) << c.Bytes;
    const Outcome run = Run({Path(c.Name), Path("Out.csv")});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, "blendlist: " + Path(c.Name) + " is not a thread list: " + c.Reason + "\n");
    EXPECT_FALSE(fs::exists(Path("Out.csv")));
  }
  // A list in UTF-16 holds NUL bytes only in its encoding.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string(Threads)) utf16 += std::string{c, '\0'};
  std::ofstream(Path("Wide.csv"), std::ios::binary) << utf16;
  const Outcome wide = Run({Path("Wide.csv"), Path("WideBlend.csv")});
  EXPECT_EQ(wide.Exit, 0) << wide.Err;
}

// The count in words, and the name as a terminal can show it.
TEST_F(BlendListProgram, SaysHowManyBlends) {
  struct Case {
    std::string Threads;
    std::string Output;
    std::string Said;  // after "blendlist: " and the output's path
  };
  const Case cases[] = {
      {"1,A,1,1,1,65793\n", "One.csv", ": 0 blends\n"},
      {Threads, "Two.csv", ": 1 blend\n"},
      {"1,A,0,0,0,0\n2,B,100,100,100,6579300\n3,C,255,255,255,16777215\n", "Three.csv",
       ": 3 blends\n"},
      {Threads, "Odd\x1B]0;x\x07.csv", ""},
  };
  for (const Case &c : cases) {
    std::ofstream(Path("In.csv"), std::ios::binary) << c.Threads;
    const Outcome run = Run({Path("In.csv"), Path(c.Output)});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    if (!c.Said.empty()) {
      EXPECT_EQ(run.Err, "blendlist: " + Path(c.Output) + c.Said);
    }
    EXPECT_EQ(run.Err.find_first_of("\x07\x1B"), std::string::npos) << run.Err;
  }
  EXPECT_NE(
      Run({Path("In.csv"), Path("Odd\x1B]0;x\x07.csv")}).Err.find("Odd\\x1B]0;x\\x07.csv: 1 blend"),
      std::string::npos);
}

// Whatever goes wrong ends in a message and exit code 1, never an abort: here
// memory runs out while DMC's blends are made, under a small bound.
TEST_F(BlendListProgram, RunningOutOfMemoryEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow takes more address space than the bound";
#endif
  const fs::path dmc = fs::path(HUEFINDER_BINARY_DIR) / "DMCCottonFloss.csv";
  if (!fs::exists(dmc)) GTEST_SKIP() << "no generated DMC lists in " << HUEFINDER_BINARY_DIR;
  const Outcome run =
      RunProgram("/bin/sh", {"-c", "ulimit -v 16000; " + Quote(HUEFINDER_BLENDLIST_EXE) + " " +
                                       Quote(dmc.string()) + " " + Quote(Path("Out.csv"))});
  EXPECT_EQ(run.Exit, 1) << run.Err;
  EXPECT_EQ(run.Err, "blendlist: not enough memory\n");
  EXPECT_EQ(Names(), std::set<std::string>{});
}

// --help names what each argument takes: files are FILE, never TEXT.
TEST_F(BlendListProgram, HelpNamesWhatEachArgumentTakes) {
  const Outcome run = Run({"--help"});
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Out.find("TEXT"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("--mix MIX:{linear,plain}"), std::string::npos) << run.Out;
}

TEST_F(BlendListProgram, VersionIsPrinted) {
  const Outcome run = Run({"--version"});
  EXPECT_EQ(run.Exit, 0);
  EXPECT_EQ(run.Out.rfind("blendlist ", 0), 0u) << run.Out;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.Out.at(10)))) << run.Out;
  EXPECT_TRUE(run.Err.empty()) << run.Err;
}
