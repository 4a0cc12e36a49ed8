// Threads a stitcher owns: reading lists of thread numbers, the rule that
// restricts the nearest thread and the blends to owned threads, and the
// restricted search against a brute-force filter of the full ranking.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BoundedChild.h"
#include "ResultChecks.h"
#include "TempDirTest.h"
#include "ThreadFixtures.h"
#include "data/ListFiles.h"
#include "match/ColourDifference.h"
#include "match/Search.h"
#include "owned/OwnedListEdit.h"
#include "owned/OwnedNumbers.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;
using huefinder::tests::TempDirTest;
namespace fs = std::filesystem;

namespace {

using OwnedFiles = TempDirTest;

void WriteBytes(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Numbers(const DynamicArray<DMCColourData> &records,
                                 const DynamicArray<nearestcolour> &ranking) {
  std::vector<std::string> out;
  for (const nearestcolour &e : ranking) out.push_back(records[std::size_t(e.Index)].Number);
  return out;
}

std::vector<std::string> Texts(const DynamicArray<tweedcolour> &combinations) {
  std::vector<std::string> out;
  for (const tweedcolour &c : combinations) out.push_back(c.Text);
  return out;
}

}  // namespace

// ---- Reading lists of numbers ----

struct ReadCase {
  const char *Name;
  std::string Text;
  std::vector<std::string> Numbers;
};
void PrintTo(const ReadCase &c, std::ostream *out) { *out << c.Name; }

class ReadNumbers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumbers, GivesTheNumbersInOrder) {
  EXPECT_EQ(ReadThreadNumbers(GetParam().Text), GetParam().Numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumbers,
    ::testing::Values(
        ReadCase{"OnePerLine", "310\n321\nB5200\n", {"310", "321", "B5200"}},
        ReadCase{"NoFinalLineBreakAndCrLf", "310\r\n321\r3865", {"310", "321", "3865"}},
        ReadCase{"MixedSeparators",
                 "310, 321;3865  796\t3866 ;, 150",
                 {"310", "321", "3865", "796", "3866", "150"}},
        ReadCase{"CommentsSkippedIndentedToo", "# my box\n310\n   # 321\n#321\n", {"310"}},
        ReadCase{"BlankLinesAndSeparatorsOnly", "\n  \n,, ;\n\t\n", {}}, ReadCase{"Empty", "", {}},
        ReadCase{"RepeatsKept", "310 310\n310", {"310", "310", "310"}},
        ReadCase{"ThreadListFile",
                 "#Title=DMC\nBlanc,White,252,251,248,16317436\n310,Black,0,0,0,0,extra\n"
                 " 321 , Red, 199 ,43,59,3877831\n",
                 {"Blanc", "310", "321"}},
        // Six numbers in a row are a list of numbers, not a thread line: a
        // thread line's second column is a name.
        ReadCase{"SixNumbersInARow",
                 "310,321,3865,796,150,151",
                 {"310", "321", "3865", "796", "150", "151"}},
        // A line that looks like a thread line only in part is taken word by word.
        ReadCase{"ShortCsvLine", "310,Black,0,0", {"310", "Black", "0", "0"}},
        ReadCase{"CsvLineWithTextColour",
                 "310,Black,0,0,0,black",
                 {"310", "Black", "0", "0", "0", "black"}}),
    [](const auto &info) { return std::string(info.param.Name); });

struct MatchCase {
  const char *Name;
  std::vector<std::string> Given;
  std::vector<std::string> Known;
  std::vector<std::string> Unknown;
};
void PrintTo(const MatchCase &c, std::ostream *out) { *out << c.Name; }

class MatchNumbers : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchNumbers, SplitsKnownFromUnknownOnceEach) {
  const DynamicArray<DMCColourData> threads =
      ThreadsNumbered({"Blanc", "B5200", "Ecru", "310", "", "321", "310"});
  const MatchedNumbers matched = MatchThreadNumbers(GetParam().Given, threads);
  EXPECT_EQ(matched.Known, GetParam().Known);
  EXPECT_EQ(matched.Unknown, GetParam().Unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MatchNumbers,
    ::testing::Values(
        MatchCase{"AllKnown", {"310", "Blanc", "321"}, {"310", "Blanc", "321"}, {}},
        MatchCase{
            "UnknownListedOnceInOrder", {"9999", "310", "5200", "9999"}, {"310"}, {"9999", "5200"}},
        MatchCase{"CaseIgnoredWhenNotExact",
                  {"ecru", "b5200", "ECRU", "BLANC"},
                  {"Ecru", "B5200", "Blanc"},
                  {}},
        MatchCase{"RepeatsOnce", {"310", "310", "321", "310"}, {"310", "321"}, {}},
        MatchCase{"NothingGiven", {}, {}, {}},
        MatchCase{"AlmostNumbers", {"310 ", "03l0", "31"}, {}, {"310 ", "03l0", "31"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(OwnedNumbersText, PlainFormReadsBack) {
  const std::vector<std::string> numbers = {"310", "B5200", "Ecru"};
  EXPECT_EQ(ThreadNumbersText(numbers), "310\nB5200\nEcru\n");
  EXPECT_EQ(ReadThreadNumbers(ThreadNumbersText(numbers)), numbers);
  EXPECT_EQ(ThreadNumbersText({}), "");
}

TEST(OwnedFlags, ByNumberAndNeverForAThreadWithoutOne) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"310", "", "321", "310"});
  EXPECT_EQ(OwnedFlags(threads, {"310", "", "999"}), (std::vector<std::uint8_t>{1, 0, 0, 1}));
  EXPECT_EQ(OwnedFlags(threads, {}), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// ---- Reading files of numbers ----

struct FileCase {
  const char *Name;
  std::string Bytes;
  std::vector<std::string> Numbers;  // Windows-1252
};
void PrintTo(const FileCase &c, std::ostream *out) { *out << c.Name; }

class ReadStoredList : public OwnedFiles, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ReadStoredList, ReadsTheNumbersInAnyEncoding) {
  WriteBytes(dir_ / "list.txt", GetParam().Bytes);
  const NumbersFile file = ReadNumbersFile((dir_ / "list.txt").string());
  EXPECT_EQ(file.Status, NumbersFile::State::Read);
  EXPECT_EQ(file.Numbers, GetParam().Numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadStoredList,
    ::testing::Values(FileCase{"Plain", "310\n321\n", {"310", "321"}}, FileCase{"Empty", "", {}},
                      FileCase{"Utf8Bom",
                               "\xEF\xBB\xBF"
                               "310;B5200",
                               {"310", "B5200"}},
                      FileCase{"Utf16LittleEndian",
                               std::string("\xFF\xFE"
                                           "3\0"
                                           "1\0"
                                           "0\0"
                                           "\n\0",
                                           10),
                               {"310"}},
                      // Valid UTF-8 as written on Linux, Windows-1252 as written on Windows.
                      FileCase{"Utf8Accent", "Caf\xC3\xA9\n", {"Caf\xE9"}},
                      FileCase{"Cp1252Accent", "Caf\xE9\n", {"Caf\xE9"}},
                      FileCase{"ThreadList", "#Title=DMC\r\n310,Black,0,0,0,0\r\n", {"310"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(OwnedFiles, AMissingListIsEmptyAndNoFailure) {
  const NumbersFile file = ReadNumbersFile((dir_ / "none.txt").string());
  EXPECT_EQ(file.Status, NumbersFile::State::Missing);
  EXPECT_TRUE(file.Numbers.empty());
}

TEST_F(OwnedFiles, OnlyAPlainFileOfModestSizeIsRead) {
  fs::create_directory(dir_ / "folder.txt");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.txt").c_str(), 0600), 0);  // a read would wait for ever
  WriteBytes(dir_ / "huge.txt", std::string(std::size_t(MaxNumbersFileBytes) + 1, '1'));
  for (const char *name : {"folder.txt", "fifo.txt", "huge.txt"}) {
    const NumbersFile file = ReadNumbersFile((dir_ / name).string());
    EXPECT_EQ(file.Status, NumbersFile::State::Failed) << name;
    EXPECT_FALSE(file.Reason.empty()) << name;
    EXPECT_TRUE(file.Numbers.empty()) << name;
  }
}

// The size counts what is read, not what the file claims: a file of /proc
// claims to be empty and holds more than the memory of the machine.
TEST_F(OwnedFiles, AFileIsReadToTheLimitOnly) {
  fs::create_symlink("/proc/self/pagemap", dir_ / "pagemap.txt");
  WriteBytes(dir_ / "full.txt", std::string(std::size_t(MaxNumbersFileBytes), '1'));
  EXPECT_TRUE(tests::InBoundedChild([&] {
    const NumbersFile endless = ReadNumbersFile((dir_ / "pagemap.txt").string());
    const NumbersFile full = ReadNumbersFile((dir_ / "full.txt").string());
    return endless.Status == NumbersFile::State::Failed &&
           endless.Reason == "it is too large for a list of thread numbers (more than " +
                                 std::to_string(MaxNumbersFileBytes) + " bytes)" &&
           endless.Numbers.empty() && full.Status == NumbersFile::State::Read &&
           full.Numbers.size() == 1;
  }));
}

// ---- Saving by editing the stored text ----

struct EditCase {
  const char *Name;
  std::string Before;
  std::vector<std::string> Added, Removed;
  std::string After;
};
void PrintTo(const EditCase &c, std::ostream *out) { *out << c.Name; }

class EditStoredList : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditStoredList, ChangesOnlyTheLinesItMust) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"310", "321", "Ecru", "B5200",
                                                               "\xC9"
                                                               "1"});
  const EditCase &c = GetParam();
  EXPECT_EQ(ApplyOwnedChanges(c.Before, threads, {c.Added, c.Removed}), c.After);
}

// UTF-8 of "✓ 310?", "Ёлка" and "Ђлка": nothing Windows-1252 can hold, and the
// last two alike once turned into it ("????").
const std::string Check310 = "\xE2\x9C\x93 310?", Yolka = "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0",
                  Djolka = "\xD0\x82\xD0\xBB\xD0\xBA\xD0\xB0";

INSTANTIATE_TEST_SUITE_P(
    Lists, EditStoredList,
    ::testing::Values(
        EditCase{"NewList", "", {"310", "Ecru"}, {}, "310\nEcru\n"},
        EditCase{"EntriesOutsideWindows1252StayInOrder",
                 Check310 + "\n" + Yolka + "\n" + Djolka + "\n321\n",
                 {"310"},
                 {},
                 Check310 + "\n" + Yolka + "\n" + Djolka + "\n321\n310\n"},
        EditCase{"OnlyEntriesOfNoThreadLeft",
                 Yolka + "\n321\n" + Djolka,
                 {},
                 {"321"},
                 Yolka + "\n" + Djolka},
        EditCase{"NothingChangedNothingMoves",
                 Djolka + "\r\n" + Yolka + " ecru ,, 310;\r\n",
                 {},
                 {},
                 Djolka + "\r\n" + Yolka + " ecru ,, 310;\r\n"},
        EditCase{"OwnedEntriesAsWritten", "ecru\n 310 \n", {"321"}, {}, "ecru\n 310 \n321\n"},
        EditCase{"RemovedInAnySpelling",
                 "ecru\nECRU\n310\nEcru,Ecru,240,234,218,14347000\n",
                 {},
                 {"Ecru"},
                 "310\n"},
        EditCase{"AnEntryOutOfALine", "310, 321;Ecru\n", {}, {"321"}, "310, Ecru\n"},
        EditCase{"TheFirstEntryOutOfALine", "  310, 321 # x\n", {}, {"310"}, "  321 # x\n"},
        EditCase{"TheLastEntryOutOfALine", "310, 321;\n", {}, {"321"}, "310;\n"},
        // What is left of a line would read as a comment, or as a line of a
        // thread list (its first column alone): each entry left takes a line.
        EditCase{"LeftStartingWithHash", " 310 #1 321\n", {}, {"310"}, "#1\n321\n"},
        EditCase{"LeftLikeAThreadListLine",
                 "310,321,Name,1,2,3,4\r\n",
                 {},
                 {"310"},
                 "321\r\nName\r\n1\r\n2\r\n3\r\n4\r\n"},
        EditCase{"ThreadListLineGoesWhole",
                 "#Title=Mine\n310,Black,0,0,0,0\n321,Red,199,43,59,3877831\n",
                 {},
                 {"310"},
                 "#Title=Mine\n321,Red,199,43,59,3877831\n"},
        EditCase{"AfterTheLastOwnedLine",
                 "310\n9999\n# note\n",
                 {"321", "B5200"},
                 {},
                 "310\n321\nB5200\n9999\n# note\n"},
        EditCase{"AfterTheCommentsAtTheTop",
                 "# my box\n\n9999\n",
                 {"310"},
                 {},
                 "# my box\n\n310\n9999\n"},
        EditCase{
            "LastLineWithoutEnding", "Caf\xE9\r\n310", {"321"}, {}, "Caf\xE9\r\n310\r\n321\r\n"},
        EditCase{"NamedAlreadyNotAddedAgain", "b5200\n", {"B5200"}, {}, "b5200\n"},
        EditCase{"Windows1252AddsWindows1252",
                 "Caf\xE9\n",
                 {"\xC9"
                  "1"},
                 {},
                 "\xC9"
                 "1\nCaf\xE9\n"},
        EditCase{"Utf8AddsUtf8",
                 "caf\xC3\xA9\n",
                 {"\xC9"
                  "1"},
                 {},
                 "\xC3\x89"
                 "1\ncaf\xC3\xA9\n"},
        EditCase{"Utf8MarkKept",
                 "\xEF\xBB\xBF"
                 "310\n",
                 {"321"},
                 {},
                 "\xEF\xBB\xBF"
                 "310\n321\n"},
        EditCase{"Utf16BigEndian",
                 std::string("\xFE\xFF\0"
                             "3\0"
                             "1\0"
                             "0\0\n",
                             10),
                 {"\xC9"
                  "1"},
                 {"310"},
                 std::string("\xFE\xFF\0\xC9\0"
                             "1\0\n",
                             8)},
        EditCase{"Utf16LittleEndianCrLf",
                 std::string("\xFF\xFE"
                             "e\0c\0r\0u\0\r\0\n\0",
                             14),
                 {"321"},
                 {},
                 std::string("\xFF\xFE"
                             "e\0c\0r\0u\0\r\0\n\0"
                             "3\0"
                             "2\0"
                             "1\0\r\0\n\0",
                             24)}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(EditStoredList, TheFileReadsBackAsSaved) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"310", "321", "Ecru"});
  const std::string after = ApplyOwnedChanges(Yolka + "\necru\n310\n", threads, {{"321"}, {"310"}});
  EXPECT_EQ(after, Yolka + "\necru\n321\n");
  EXPECT_EQ(MatchThreadNumbers(StoredNumbers(after), threads).Known,
            (std::vector<std::string>{"Ecru", "321"}));
}

// A character that Windows-1252 lacks and iconv spells as a blank, a comma, a
// semicolon or "#" splits no entry: a read and an edit of the same bytes find
// the same entries, so a thread unchecked is gone once saved.
TEST(EditStoredList, ReadAndEditFindTheSameEntries) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"310", "321"});
  // UTF-8 of a hair space, a full-width comma, a Greek question mark (read as
  // ";"), a full-width number sign, and UTF-16 of a hair space.
  const std::string cases[] = {"321\xE2\x80\x8A",
                               "321\xEF\xBC\x8C"
                               "310",
                               "310\xCD\xBE"
                               "321",
                               "\xEF\xBC\x83"
                               "321\n310",
                               std::string("\xFE\xFF\0"
                                           "3\0"
                                           "2\0"
                                           "1\x20\x0A",
                                           10)};
  for (const std::string &before : cases) {
    SCOPED_TRACE(before);
    const std::vector<std::string> read = MatchThreadNumbers(StoredNumbers(before), threads).Known;
    const std::string after = ApplyOwnedChanges(before, threads, {{}, read});
    EXPECT_TRUE(MatchThreadNumbers(StoredNumbers(after), threads).Known.empty()) << after;
  }
}

// A Windows-1252 list stays so: written as UTF-8, 3.5 MB of accented entries
// would outgrow what a list may be.
TEST(EditStoredList, ALargeWindows1252ListGrowsByItsNewLineOnly) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"310", "321"});
  std::string large = "310\n";
  for (int i = 0; large.size() < 3'500'000; ++i)
    large += std::string(12, '\xE9') + std::to_string(i) + "\n";
  const std::string after = ApplyOwnedChanges(large, threads, {{"321"}, {}});
  EXPECT_EQ(after, "310\n321\n" + large.substr(4));
  EXPECT_LE(after.size(), std::size_t(MaxNumbersFileBytes));
}

TEST(OwnedChangesBetween, ChecksAndUnchecksOnceEach) {
  const OwnedChanges changes =
      ChangesBetween({"310", "321", "Ecru", "321"}, {"B5200", "321", "796", "B5200"});
  EXPECT_EQ(changes.Added, (std::vector<std::string>{"B5200", "796"}));
  EXPECT_EQ(changes.Removed, (std::vector<std::string>{"310", "Ecru"}));
}

// The case rule of the lookup, as an import and huefinder-match find threads;
// an exact match first.
TEST(OwnedFlags, NumbersNameThreadsAsTheLookupFindsThem) {
  const DynamicArray<DMCColourData> threads = ThreadsNumbered({"Ecru", "B5200", "C1", "c1",
                                                               "\xC9"
                                                               "1"});
  EXPECT_EQ(OwnedFlags(threads, {"ecru", "b5200", "c1",
                                 "\xE9"
                                 "1"}),
            (std::vector<std::uint8_t>{1, 1, 0, 1, 1}));
  EXPECT_EQ(OwnedFlags(threads, {"C1"}), (std::vector<std::uint8_t>{0, 0, 1, 0, 0}));
}

// ---- The restriction rule ----

// Four threads and a blank line; blends of every kind of name.
class OwnedRule : public ::testing::Test {
 protected:
  OwnedRule() {
    threads_ = {Record("1", 10, 10, 10, "One"), Record("2", 20, 20, 20, "Two"),
                Record("3", 30, 30, 30, "Three"), Record("4", 40, 40, 40, "Four"),
                Record("", 0, 0, 0, "")};
    blends_ = {
        Record("12", 15, 15, 15, "Blend of 1 + 2"),
        // Several combinations: owned when any one is.
        Record("13", 25, 25, 25, "Blend of 1 + 3 and 2 + 4 and 3 + 4"),
        // 9 is no thread of the range, even when a list names it.
        Record("29", 20, 20, 25, "Blend of 2 + 9"),
        // Words after the pair make a combination of their own, never owned.
        Record("34", 35, 35, 35, "Blend of 3 + 4 mixed"),
        Record("none", 30, 30, 30, "Plain of "),
    };
  }

  DynamicArray<DMCColourData> threads_, blends_;
};

struct RuleCase {
  const char *Name;
  std::set<std::string> Owned;
  std::vector<std::string> Blends;      // ranked blends, by number, in any order
  std::vector<std::string> ShownFor13;  // combinations shown for blend 13
};
void PrintTo(const RuleCase &c, std::ostream *out) { *out << c.Name; }

class OwnedRuleTable : public OwnedRule, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(OwnedRuleTable, BlendsCountOnlyWithAnOwnedCombination) {
  const RuleCase &c = GetParam();
  OwnedSelection owned;
  owned.Reset(threads_, blends_);
  owned.SetOwned(c.Owned);
  for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    std::vector<std::string> ranked =
        Numbers(blends_, owned.Find(MakeColour(1, 2, 3), NoThread, measure).Ranking);
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> expected = c.Blends;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ranked, expected) << MeasureName(measure);
  }
  EXPECT_EQ(Texts(owned.Restrict(BuildCombinations(blends_[1].Name, threads_))), c.ShownFor13);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, OwnedRuleTable,
    ::testing::Values(
        RuleCase{"Nothing", {}, {}, {}}, RuleCase{"OneThread", {"1"}, {}, {}},
        RuleCase{"OnePair", {"1", "2"}, {"12"}, {}},
        RuleCase{"OnlyTheMiddleCombination", {"2", "4"}, {"13"}, {"2 + 4"}},
        RuleCase{"TwoOfThreeCombinations", {"1", "3", "4"}, {"13", "34"}, {"1 + 3", "3 + 4"}},
        RuleCase{"NumberOfNoThread", {"2", "9"}, {}, {}},
        RuleCase{"EmptyNumberOwnsNothing", {"1", ""}, {}, {}},
        RuleCase{"All", {"1", "2", "3", "4"}, {"12", "13", "34"}, {"1 + 3", "2 + 4", "3 + 4"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(OwnedRule, NearestThreadOnlyFromOwnedThreads) {
  OwnedSelection owned;
  owned.Reset(threads_, blends_);
  owned.SetOwned({"2", "4"});
  for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    // 11,11,11 lies nearest thread 1, which is not owned.
    EXPECT_EQ(owned.Find(MakeColour(11, 11, 11), NoThread, measure).Nearest, 1);
    EXPECT_EQ(owned.Find(MakeColour(33, 33, 33), NoThread, measure).Nearest, 3);
  }
  const SearchResult r = owned.Find(MakeColour(11, 11, 11), NoThread, MatchMeasure::RgbDistance);
  EXPECT_EQ(r.NearestRms, 16);  // the true distance to thread 2: sqrt(3 * 81)
}

// Thread mode among owned threads: an alternative is another owned thread,
// and a blend that does without the chosen one. The chosen thread and the
// blends holding it are left out altogether, not ranked last.
struct ThreadModeCase {
  const char *Name;
  std::set<std::string> Owned;
  std::int32_t Chosen;              // index in the threads
  std::string Nearest;              // its number; "-" for none
  std::vector<std::string> Blends;  // ranked blends, by number, in any order
};
void PrintTo(const ThreadModeCase &c, std::ostream *out) { *out << c.Name; }

class OwnedThreadMode : public OwnedRule, public ::testing::WithParamInterface<ThreadModeCase> {};

TEST_P(OwnedThreadMode, LeavesTheChosenThreadAndItsBlendsOut) {
  const ThreadModeCase &c = GetParam();
  OwnedSelection owned;
  owned.Reset(threads_, blends_);
  owned.SetOwned(c.Owned);
  const DMCColourData &chosen = threads_[std::size_t(c.Chosen)];
  for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    SCOPED_TRACE(MeasureName(measure));
    // Searched for the chosen thread's own colour, as the thread mode does.
    const SearchResult r = owned.Find(chosen.Colour, c.Chosen, measure);
    EXPECT_EQ(r.Nearest == NoThread ? "-" : threads_[std::size_t(r.Nearest)].Number, c.Nearest);
    if (r.Nearest == NoThread) {
      EXPECT_EQ(r.NearestRms, 0);
      EXPECT_EQ(r.NearestDeltaE, 0);
    }
    std::vector<std::string> ranked = Numbers(blends_, r.Ranking);
    std::sort(ranked.begin(), ranked.end());
    EXPECT_EQ(ranked, c.Blends);
    for (const nearestcolour &e : r.Ranking) EXPECT_NE(e.Error, ExcludedError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, OwnedThreadMode,
    ::testing::Values(
        // The only thread owned is the one chosen: nothing is left.
        ThreadModeCase{"OnlyTheChosenOwned", {"1"}, 0, "-", {}},
        ThreadModeCase{"OnlyTheChosenOwnedOfFour", {"3"}, 2, "-", {}},
        // One other: it is the nearest, and the one blend of the two holds the chosen.
        ThreadModeCase{"OneOther", {"1", "2"}, 0, "2", {}},
        // 12 and 13 hold "1" in their numbers.
        ThreadModeCase{"AllOwnedFirstChosen", {"1", "2", "3", "4"}, 0, "2", {"34"}},
        // 13 holds no "2" in its number, and 1 + 3 and 3 + 4 make it without 2.
        ThreadModeCase{"AnotherCombinationKeepsABlend", {"1", "2", "3", "4"}, 1, "1", {"13", "34"}},
        // 13 is owned only as 2 + 4: without 4 it cannot be made.
        ThreadModeCase{"OnlyCombinationHoldsTheChosen", {"2", "4"}, 3, "2", {}},
        // A chosen thread not owned: 13 holds its number.
        ThreadModeCase{"ChosenNotOwned", {"2", "4"}, 0, "2", {}},
        ThreadModeCase{"ChosenNotOwnedOthersKept", {"1", "3", "4"}, 1, "1", {"13", "34"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(OwnedRule, NoOwnedThreadGivesNoResult) {
  OwnedSelection owned;
  owned.Reset(threads_, blends_);
  owned.SetOwned({"9"});
  EXPECT_FALSE(owned.AnyOwned());
  const SearchResult r = owned.Find(MakeColour(30, 30, 30), 2, MatchMeasure::RgbDistance);
  EXPECT_EQ(r.Nearest, NoThread);
  EXPECT_TRUE(r.Ranking.empty());
  EXPECT_EQ(r.Colour, MakeColour(30, 30, 30));
}

TEST_F(OwnedRule, AResetForgetsTheOwnedThreads) {
  OwnedSelection owned;
  owned.Reset(threads_, blends_);
  owned.SetOwned({"1", "2"});
  EXPECT_EQ(owned.Find(0, NoThread, MatchMeasure::RgbDistance).Ranking.size(), 1u);
  const DynamicArray<DMCColourData> other = {Record("7", 1, 1, 1, "Seven")};
  const DynamicArray<DMCColourData> noBlends;
  owned.Reset(other, noBlends);
  EXPECT_FALSE(owned.AnyOwned());
  EXPECT_TRUE(owned.OwnedNumbers().empty());
  owned.SetOwned({"7"});
  EXPECT_EQ(owned.Find(0, NoThread, MatchMeasure::RgbDistance).Nearest, 0);
}

TEST(OwnedHeading, NamesTheRestriction) {
  EXPECT_EQ(OwnedNearestHeading("DMC"), "Nearest DMC Colour I Own");
}

// ---- Exactness on the DMC range ----
//
// The restricted search must equal a brute-force filter of the full ranking:
// every blend ranked, the thread mode's exclusions applied, the whole list
// sorted, then the blends without an owned combination dropped, and the first
// 100 kept.
//
// By perceived difference the order is by difference, then list order, and a
// subset keeps list order, so the two lists are equal entry for entry.
//
// By RGB distance the order among equal errors is the one the non-stable
// quicksort leaves from list positions, and the positions of a subset differ:
// tied blends may come in another order. Equal there means: the same error at
// every place; for each error the same set of blends, except for the last
// error when the list is cut at 100, where any of the qualifying blends of
// that error may fill the places left (they are equally near); and every
// entry's error is its own true error.
class OwnedExactness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
    ListFileContents threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads);
    ListFileContents blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends);
    if (threads.Status != ListFileStatus::Loaded || blends.Status != ListFileStatus::Loaded) return;
    Threads = new DynamicArray<DMCColourData>(std::move(threads.Records));
    Blends = new DynamicArray<DMCColourData>(std::move(blends.Records));
    // Every blend's combinations, read once as the window reads them.
    Combinations = new std::vector<DynamicArray<tweedcolour>>();
    for (const DMCColourData &b : *Blends)
      Combinations->push_back(BuildCombinations(b.Name, *Threads));
  }
  static void TearDownTestSuite() {
    delete Threads;
    delete Blends;
    delete Combinations;
    Threads = Blends = nullptr;
    Combinations = nullptr;
  }
  void SetUp() override {
    if (!Threads) GTEST_SKIP() << "no generated DMC lists in " << HUEFINDER_BINARY_DIR;
  }

  // The numbered threads, shuffled; the first n of them make an owned set.
  static std::vector<std::string> Shuffled(unsigned seed) {
    std::vector<std::string> numbers;
    for (const DMCColourData &t : *Threads)
      if (!t.Number.empty()) numbers.push_back(t.Number);
    std::mt19937 rng(seed);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    return numbers;
  }

  struct Reference {
    std::int32_t Nearest = NoThread;
    std::vector<nearestcolour> Filtered;  // the whole filtered ranking
  };

  static Reference BruteForce(const std::set<std::string> &owned, ColourValue colour,
                              std::int32_t chosen, MatchMeasure measure) {
    const DynamicArray<DMCColourData> &threads = *Threads;
    const DynamicArray<DMCColourData> &blends = *Blends;
    const std::vector<std::uint8_t> flags = OwnedFlags(threads, owned);
    const rgbcolour target = SplitColour(colour);
    const LabColour targetLab = SrgbToLab(target);
    const bool perceived = measure == MatchMeasure::PerceivedDifference;
    const auto distance = [&](const DMCColourData &r) {
      return perceived ? DeltaE2000(targetLab, RecordLab(r))
                       : double(SquaredDistance(target, r.Red, r.Green, r.Blue));
    };

    Reference ref;
    double best = 0;
    for (std::size_t i = 0; i < threads.size(); ++i) {
      if (!flags[i] || std::int32_t(i) == chosen) continue;
      const double d = distance(threads[i]);
      if (ref.Nearest == NoThread || d < best) {
        ref.Nearest = std::int32_t(i);
        best = d;
      }
    }

    // In thread mode a blend is left out when its number holds the chosen
    // thread's, and counts only with an owned combination without it.
    const std::string chosenNumber = chosen == NoThread ? "" : threads[std::size_t(chosen)].Number;
    const auto excluded = [&](const DMCColourData &b) {
      return !chosenNumber.empty() && b.Number.find(chosenNumber) != std::string::npos;
    };
    const auto qualifies = [&](std::int32_t j) {
      for (const tweedcolour &c : (*Combinations)[std::size_t(j)])
        if (c.First >= 0 && c.Second >= 0 && flags[std::size_t(c.First)] &&
            flags[std::size_t(c.Second)] && c.First != chosen && c.Second != chosen)
          return true;
      return false;
    };

    DynamicArray<nearestcolour> all;
    for (std::size_t j = 0; j < blends.size(); ++j) {
      const DMCColourData &b = blends[j];
      if (excluded(b)) continue;
      all.push_back({SquaredDistance(target, b.Red, b.Green, b.Blue), std::int32_t(j),
                     perceived ? distance(b) : 0.0});
    }
    if (perceived) {
      std::sort(all.begin(), all.end(), [](const nearestcolour &x, const nearestcolour &y) {
        return x.DeltaE < y.DeltaE || (x.DeltaE == y.DeltaE && x.Index < y.Index);
      });
    } else {
      SortBlendRanking(all, 0, std::int32_t(all.size()) - 1);
    }
    for (const nearestcolour &e : all)
      if (qualifies(e.Index)) ref.Filtered.push_back(e);
    return ref;
  }

  static void ExpectSameRgbRanking(const DynamicArray<nearestcolour> &got,
                                   const std::vector<nearestcolour> &filtered) {
    const std::size_t kept = std::min<std::size_t>(filtered.size(), MaxRankedBlends);
    ASSERT_EQ(got.size(), kept);
    std::map<std::int32_t, std::set<std::int32_t>> gotByError, wantByError, allByError;
    for (std::size_t k = 0; k < kept; ++k) {
      ASSERT_EQ(got[k].Error, filtered[k].Error) << "place " << k;
      gotByError[got[k].Error].insert(got[k].Index);
      wantByError[filtered[k].Error].insert(filtered[k].Index);
    }
    for (const nearestcolour &e : filtered) allByError[e.Error].insert(e.Index);
    const bool cut = filtered.size() > kept;
    for (const auto &[error, indexes] : gotByError) {
      const bool lastAtCut = cut && error == filtered[kept - 1].Error;
      if (!lastAtCut) {
        EXPECT_EQ(indexes, wantByError[error]) << "blends of error " << error;
        continue;
      }
      for (std::int32_t j : indexes)
        EXPECT_TRUE(allByError[error].count(j)) << "blend " << j << " at the cut, error " << error;
    }
  }

  static void ExpectSamePerceivedRanking(const DynamicArray<nearestcolour> &got,
                                         const std::vector<nearestcolour> &filtered) {
    const std::size_t kept = std::min<std::size_t>(filtered.size(), MaxRankedBlends);
    ASSERT_EQ(got.size(), kept);
    for (std::size_t k = 0; k < kept; ++k) {
      EXPECT_EQ(got[k].Index, filtered[k].Index) << "place " << k;
      EXPECT_EQ(got[k].Error, filtered[k].Error) << "place " << k;
      EXPECT_EQ(got[k].DeltaE, filtered[k].DeltaE) << "place " << k;
    }
  }

  static inline DynamicArray<DMCColourData> *Threads = nullptr;
  static inline DynamicArray<DMCColourData> *Blends = nullptr;
  static inline std::vector<DynamicArray<tweedcolour>> *Combinations = nullptr;
};

class OwnedExactnessBySize : public OwnedExactness, public ::testing::WithParamInterface<int> {};

TEST_P(OwnedExactnessBySize, EqualsTheFilteredFullRanking) {
  const int size = GetParam();
  std::mt19937 rng(1000u + unsigned(size));
  std::uniform_int_distribution<std::int32_t> byte(0, 255);
  OwnedSelection matcher;
  matcher.Reset(*Threads, *Blends);
  for (unsigned set = 0; set < 3; ++set) {
    const std::vector<std::string> shuffled = Shuffled(unsigned(size) * 10 + set);
    const std::set<std::string> owned(shuffled.begin(), shuffled.begin() + size);
    matcher.SetOwned(owned);
    // Thread mode with an owned thread chosen, and with one not owned.
    const auto indexOf = [&](const std::string &number) {
      for (std::size_t i = 0; i < Threads->size(); ++i)
        if ((*Threads)[i].Number == number) return std::int32_t(i);
      return NoThread;
    };
    const std::vector<std::int32_t> choices = {NoThread, NoThread, NoThread, indexOf(shuffled[0]),
                                               indexOf(shuffled.back())};
    for (std::int32_t chosen : choices) {
      const ColourValue colour =
          chosen == NoThread ? MakeColour(byte(rng), byte(rng), byte(rng))
                             : MakeColour(std::clamp((*Threads)[std::size_t(chosen)].Red, 0, 255),
                                          std::clamp((*Threads)[std::size_t(chosen)].Green, 0, 255),
                                          std::clamp((*Threads)[std::size_t(chosen)].Blue, 0, 255));
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        SCOPED_TRACE(testing::Message() << size << " owned, set " << set << ", chosen " << chosen
                                        << ", colour " << colour << ", " << MeasureName(measure));
        const SearchResult got = matcher.Find(colour, chosen, measure);
        const Reference want = BruteForce(owned, colour, chosen, measure);
        EXPECT_EQ(got.Nearest, want.Nearest);
        if (measure == MatchMeasure::PerceivedDifference)
          ExpectSamePerceivedRanking(got.Ranking, want.Filtered);
        else
          ExpectSameRgbRanking(got.Ranking, want.Filtered);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dmc, OwnedExactnessBySize, ::testing::Values(10, 100, 400));

// Owning every thread leaves every blend: the restricted search is then the
// full search itself, ties and all.
TEST_F(OwnedExactness, OwningEveryThreadIsTheFullSearch) {
  OwnedSelection matcher;
  matcher.Reset(*Threads, *Blends);
  const std::vector<std::string> all = Shuffled(1);
  matcher.SetOwned({all.begin(), all.end()});
  const BlendTable table(*Blends);
  for (ColourValue colour :
       {MakeColour(0, 0, 0), MakeColour(128, 64, 200), MakeColour(250, 250, 240)})
    for (std::int32_t chosen : {NoThread, std::int32_t(10)})
      for (MatchMeasure measure : {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
        const SearchResult got = matcher.Find(colour, chosen, measure);
        const SearchResult full = FindMatches(*Threads, table, colour, chosen, measure);
        ExpectSameResult(got, full);
      }
}
