// Floss ranges of the user's own: the forms they are read from, the rules every
// form follows, the files kept for them, and the search they give.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FifoFeeder.h"
#include "TempDirTest.h"
#include "colours/Palettes.h"
#include "colours/RangeImport.h"
#include "colours/UserRanges.h"
#include "data/ListFiles.h"
#include "data/Settings.h"
#include "match/BlendList.h"
#include "match/FindMatches.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR, LF and NUL as they are, so results can be compared byte for byte. A file
// that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are on disk
// before the function returns and the next line of a test can read them. Earlier contents are
// replaced.
void Spit(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Joins the thread numbers with single blanks, so one string comparison checks their count, order
// and spelling at once: two threads give "310 321", and no threads give "".
std::string Numbers(const RangeImport &import) {
  std::string numbers;
  for (const DMCColourData &t : import.Threads) numbers += (numbers.empty() ? "" : " ") + t.Number;
  return numbers;
}

// One row of the table below: the bytes of a range and what reading them must give. Text is a
// std::string, while the expectations are literals that live as long as the program.
struct FormCase {
  const char *Name;
  std::string Text;
  RangeFormat Format;
  const char *Title;
  const char *Numbers;  // the threads read, in order
  const char *Second;   // the second thread: "name R G B"
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in FormCase's own
// namespace. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const FormCase &c, std::ostream *out) { *out << c.Name; }

// The blank after the name is written even when the name is empty. A nameless black is therefore "
// 0 0 0" with one blank in front, and a thread whose name is itself a blank shows two. The store
// tests rely on that difference.
std::string Described(const DMCColourData &t) {
  return t.Name + " " + std::to_string(t.Red) + " " + std::to_string(t.Green) + " " +
         std::to_string(t.Blue);
}

class Forms : public ::testing::TestWithParam<FormCase> {};

}  // namespace

// Every form a range comes in, and where its threads' numbers are found.
TEST_P(Forms, ReadsTheThreadsNumbersNamesAndColours) {
  const FormCase &c = GetParam();
  // Only the bytes are handed over, with no file name, so the form has to be recognised from the
  // contents.
  const RangeImport import = ReadRangeBytes(c.Text);
  ASSERT_TRUE(import.Ok()) << import.Error;
  EXPECT_EQ(import.Format, c.Format);
  EXPECT_EQ(import.Title, c.Title);
  EXPECT_EQ(Numbers(import), c.Numbers) << RangeNotesText(import);
  // An assertion and not an expectation, because the next line indexes the second thread and would
  // read past the end of a shorter list.
  ASSERT_GE(import.Threads.size(), 2u);
  EXPECT_EQ(Described(import.Threads[1]), c.Second);
  for (const DMCColourData &t : import.Threads)
    EXPECT_EQ(t.Colour, MakeColour(t.Red, t.Green, t.Blue)) << t.Number;
}

// Some expectations need working out. A thread list row ends in the colour as one number, red +
// 256 * green + 65536 * blue: 199 + 11008 + 3866624 = 3877831. A comma inside a quoted name
// becomes a blank, hence the two blanks in "Red  Christmas". A palette whose names carry no
// numbers is numbered by position, and its "1 2 3" row is a colour without a name, not a number.
// The closing lambda makes each Name part of a test's name, so the names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Forms,
    ::testing::Values(
        FormCase{"OwnThreadList",
                 "#Title=Mine\r\n310,Black,0,0,0,0\r\n\r\n321,Red,199,43,59,3877831\r\n",
                 RangeFormat::ThreadList, "Mine", "310 321", "Red 199 43 59"},
        // A first thread named as a header's column is still a thread.
        FormCase{"OwnThreadListOfAThreadCalledThread",
                 "1,Thread,1,2,3,197121\n2,Number,4,5,6,394500\n", RangeFormat::ThreadList, "",
                 "1 2", "Number 4 5 6"},
        FormCase{"CsvRgbWithName",
                 "number,name,R,G,B\n310,Black,0,0,0\n321,\"Red, Christmas\",199,43,59\n",
                 RangeFormat::Table, "", "310 321", "Red  Christmas 199 43 59"},
        FormCase{"TabsHexThread", "thread\tname\thex\n310\tBlack\t#000000\n321\tRed\tC72B3B\n",
                 RangeFormat::Table, "", "310 321", "Red 199 43 59"},
        FormCase{"CsvTitleCommentAndLab",
                 "#Title=Cosmo\n#illuminant=D65\nnumber,L,a,b\n100,100,0,0\n200,0,0,0\n",
                 RangeFormat::Table, "Cosmo", "100 200", " 0 0 0"},
        // Ink/Stitch's palettes: the number is the last word, named so by a comment.
        FormCase{"GimpInkStitch",
                 "GIMP Palette\nName: Ink/Stitch: DMC\nColumns: 4\n"
                 "# RGB Value\t\t                    Color Name Number\n"
                 "255\t255\t255\t                         White  White\n"
                 "148\t 91\t128\t            Lavender Very Dark   0208\n"
                 "  0\t  0\t  0\t                         Black   0310\n",
                 RangeFormat::GimpPalette, "Ink/Stitch: DMC", "White 0208 0310",
                 "Lavender Very Dark 148 91 128"},
        FormCase{"GimpNumberLast",
                 "GIMP Palette\nName: Sulky\n249 249 255 Bright White 1001\n"
                 " 99  99  39 Lt. Army Green 1156\n"
                 " 38   6   5 Black 1005\n",
                 RangeFormat::GimpPalette, "Sulky", "1001 1156 1005", "Lt. Army Green 99 99 39"},
        FormCase{"GimpNumberFirst",
                 "GIMP Palette\nName: DMC\n0 0 0\t310 Black\n255 255 255\tB5200 Snow White\n"
                 "199 43 59\t321 - Red\n",
                 RangeFormat::GimpPalette, "DMC", "310 B5200 321", "Snow White 255 255 255"},
        FormCase{"GimpBrandFirst",
                 "GIMP Palette\nName: DMC\n0 0 0 DMC 310 Black\n199 43 59 DMC 321 Red\n"
                 "252 251 248 DMC Blanc White\n",
                 RangeFormat::GimpPalette, "DMC", "310 321 Blanc", "Red 199 43 59"},
        FormCase{"GimpBracketed",
                 "GIMP Palette\nName: Anchor\n0 0 0 Black (403)\n255 255 255 White [2]\n",
                 RangeFormat::GimpPalette, "Anchor", "403 2", "White 255 255 255"},
        FormCase{"GimpNoNumbers",
                 "GIMP Palette\nName: RAL\n205 186 136 Green Beige\n208 176 132 Beige\n"
                 "1 2 3\n",
                 RangeFormat::GimpPalette, "RAL", "1 2 3", "Beige 208 176 132"},
        FormCase{"KXStitchScheme",
                 "<!DOCTYPE flossScheme SYSTEM \"flossScheme.dtd\">\n<flossScheme>\n"
                 "<title>Anchor</title>\n"
                 "<floss><name>1</name><description>Snow White</description><color><red>253"
                 "</red><green>251</green><blue>255</blue></color></floss>\n"
                 "<floss><name>6</name><description>Salmon - VY LT</description><color><red>251"
                 "</red><green>187</green><blue>167</blue></color></floss>\n"
                 "</flossScheme>\n",
                 RangeFormat::FlossScheme, "Anchor", "1 6", "Salmon - VY LT 251 187 167"}),
    [](const auto &info) { return std::string(info.param.Name); });

// The rules every form follows: a number kept once (the first row, in any
// case), rows that cannot be read left out with their lines, numbers a list
// cannot hold refused.
TEST(RangeRules, RepeatsAndBadRowsAreLeftOutAndNoted) {
  const RangeImport import = ReadRangeBytes(
      "number,name,R,G,B\n"
      "310,Black,0,0,0\n"
      "ecru,Ecru,240,234,218\n"
      "310,Black again,1,1,1\n"
      "Ecru,Ecru again,2,2,2\n"
      "321,Red,300,0,0\n"
      "5200 B,Blank inside,1,2,3\n"
      "1+2,Plus,1,2,3\n"
      ",No number,1,2,3\n"
      "#x,Hash,1,2,3\n"
      "12345678901234567,Too long,1,2,3\n");
  ASSERT_TRUE(import.Ok()) << import.Error;
  // The kept spelling is that of the first row, "ecru", not the "Ecru" that came later.
  EXPECT_EQ(Numbers(import), "310 ecru x");
  ASSERT_EQ(import.Repeated.size(), 2u);
  EXPECT_EQ(import.Repeated[0].Line, 4);
  EXPECT_NE(import.Repeated[0].Reason.find("first on line 2"), std::string::npos);
  EXPECT_EQ(import.Repeated[1].Line, 5);
  std::set<std::int32_t> skipped;
  for (const RangeNote &note : import.Skipped) skipped.insert(note.Line);
  EXPECT_EQ(skipped, (std::set<std::int32_t>{6, 7, 8, 9, 11}));
  const std::string notes = RangeNotesText(import);
  EXPECT_NE(notes.find("5 rows were left out"), std::string::npos) << notes;
  EXPECT_NE(notes.find("2 numbers came again"), std::string::npos) << notes;
}

// A row the form's reader leaves out and a row whose number the shared rules
// refuse are noted in the order of their lines, whichever comes first.
TEST(RangeRules, RowsLeftOutAreNotedInFileOrder) {
  // In each text the row with a refused number stands before the row the reader cannot read. A
  // reader that noted its own rows first and the refused numbers afterwards would get the order
  // wrong. A good row closes each text, because an import without a single thread is an error.
  const struct {
    const char *Form;
    std::string Text;
  } cases[] = {
      {"table", "number,R,G,B\n1+2,1,2,3\n2,red,0,0\n3,1,1,1\n"},
      {"palette", "GIMP Palette\n1 2 3 Pale x,y\nnot a colour\n4 5 6 Dark 7\n"},
      {"scheme",
       "<flossScheme><floss><name>a b</name><color><red>1</red><green>2</green><blue>3</blue>"
       "</color></floss>\n<floss><name>2</name></floss>\n<floss><name>3</name><color><red>1"
       "</red><green>1</green><blue>1</blue></color></floss></flossScheme>\n"},
  };
  for (const auto &c : cases) {
    const RangeImport import = ReadRangeBytes(c.Text);
    ASSERT_TRUE(import.Ok()) << c.Form << ": " << import.Error;
    ASSERT_EQ(import.Skipped.size(), 2u) << c.Form;
    // Strictly less, so two notes that name the same line fail as well.
    EXPECT_LT(import.Skipped[0].Line, import.Skipped[1].Line) << c.Form;
  }
}

TEST(RangeRules, HundredsOfBadRowsGiveACountAndTheFirstTwenty) {
  std::string text = "number,R,G,B\n1,1,2,3\n";
  for (int i = 0; i < 300; ++i) text += "x" + std::to_string(i) + ",red,2,3\n";
  const RangeImport import = ReadRangeBytes(text);
  ASSERT_TRUE(import.Ok()) << import.Error;
  EXPECT_EQ(import.Skipped.size(), 300u);
  const std::string notes = RangeNotesText(import);
  EXPECT_NE(notes.find("300 rows were left out"), std::string::npos);
  EXPECT_NE(notes.find("line 22:"), std::string::npos);
  EXPECT_EQ(notes.find("line 23:"), std::string::npos);
  EXPECT_NE(notes.find("and 280 more"), std::string::npos);
}

// The limit itself is allowed and one more is not. The text ends in a newline, so the added row
// stands on a line of its own. Going over refuses the whole range and leaves no threads, not the
// first 2000.
TEST(RangeRules, AtMostTwoThousandThreads) {
  std::string text = "number,R,G,B\n";
  for (int i = 1; i <= 2000; ++i) text += std::to_string(i) + ",1,2,3\n";
  EXPECT_TRUE(ReadRangeBytes(text).Ok());
  const RangeImport tooMany = ReadRangeBytes(text + "2001,1,2,3\n");
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_NE(tooMany.Error.find("2001 threads"), std::string::npos) << tooMany.Error;
  EXPECT_TRUE(tooMany.Threads.empty());
}

// Dark (white text on the swatch): from the file's column, else from L* < 50.
TEST(RangeRules, DarkFromTheColumnOrFromLightness) {
  const struct {
    std::int32_t R, G, B;
    bool Dark;
  } lightness[] = {
      {0, 0, 255, true},       // a saturated blue, L* 32, though not all at most 128
      {255, 255, 0, false},    // yellow, L* 97
      {118, 118, 118, true},   // L* 49.6
      {119, 119, 119, false},  // L* 50.0
      {200, 40, 60, true},     // L* 44.4, though red is above 128
  };
  // The two greys are one step apart and pin the threshold: 118 gives 49.6 and is dark, 119 gives
  // 50.0 and is not.
  for (const auto &c : lightness) {
    EXPECT_EQ(DarkFromLightness(c.R, c.G, c.B), c.Dark) << c.R << "," << c.G << "," << c.B;
  }
  const RangeImport import =
      ReadRangeBytes("number,R,G,B,dark\n1,0,0,255,\n2,255,255,0,yes\n3,0,0,0,no\n4,9,9,9,maybe\n");
  ASSERT_TRUE(import.Ok()) << import.Error;
  ASSERT_EQ(Numbers(import), "1 2 3");
  EXPECT_TRUE(import.DarkColumn);
  EXPECT_TRUE(import.Threads[0].Dark);
  EXPECT_TRUE(import.Threads[1].Dark);
  EXPECT_FALSE(import.Threads[2].Dark);
  ASSERT_EQ(import.Skipped.size(), 1u);
  EXPECT_EQ(import.Skipped[0].Line, 5);
}

// Files that are no range are refused with the reason; nothing is read from
// a FIFO, a device or a folder.
class HostileRangeFiles : public tests::TempDirTest {};

TEST_F(HostileRangeFiles, AreRefusedWithTheReason) {
  // The FIFO is given a well-formed table, so a refusal can only come from the kind of file it is,
  // not from its contents.
  tests::FifoFeeder fifo((dir_ / "fifo.csv").string(), "number,R,G,B\n1,2,3,4\n");
  fs::create_directory(dir_ / "folder.csv");
  // The link leads to a device that never reaches an end of file, so the kind of file has to be
  // judged by what the link points to, before reading starts.
  fs::create_symlink("/dev/zero", dir_ / "zero.csv");
  // The length of 16 is given because a string built from the literal alone would stop at the
  // first NUL and lose the bytes this case is about.
  Spit(dir_ / "picture.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  Spit(dir_ / "nocolour.gpl", "GIMP Palette\nName: Empty\n# nothing\n300 1 2 Too red\n");
  Spit(dir_ / "empty.csv", "");
  Spit(dir_ / "prose.txt", "Dear stitcher,\nthese are my threads.\n");
  // The header's 13 bytes come on top of MaxRangeFileBytes newlines, so the file is just over the
  // limit. Blank lines add no threads, which leaves size as the only ground for refusal.
  Spit(dir_ / "large.csv", "number,R,G,B\n" + std::string(MaxRangeFileBytes, '\n'));
  const struct {
    const char *File;
    const char *Says;
  } cases[] = {
      {"fifo.csv", "not a plain file"},
      {"folder.csv", "not a plain file"},
      {"zero.csv", "not a plain file"},
      {"picture.csv", "NUL bytes"},
      {"nocolour.gpl", "no thread that could be read (line 4"},
      {"empty.csv", "empty"},
      {"prose.txt", "none of the forms"},
      {"large.csv", "too large"},
      {"missing.csv", "no such file"},
  };
  for (const auto &c : cases) {
    // Nothing creates missing.csv, so the last case is a path that leads nowhere.
    const RangeImport import = ReadRangeFile((dir_ / c.File).string());
    EXPECT_FALSE(import.Ok()) << c.File;
    EXPECT_NE(import.Error.find(c.Says), std::string::npos) << c.File << ": " << import.Error;
    EXPECT_TRUE(import.Threads.empty()) << c.File;
  }
}

// ---- the store ----

namespace {

// Keeps the ranges in a folder below the test's own directory. The fixture only names that folder
// and does not create it, so a test may start with no folder at all.
class Store : public tests::TempDirTest {
 protected:
  std::string Folder() const { return (dir_ / "ranges").string(); }
  // Three threads make three pairs, which is why a blend list of three is expected later. The
  // first is black and the last nearly white, so one list covers both values of Dark.
  RangeImport Small() const {
    return ReadRangeBytes(
        "number,name,R,G,B\n310,Black,0,0,0\n321,Red,199,43,59\n"
        "3865,Winter White,250,246,240\n");
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // A folder that does not exist counts as holding no files, because iterating over it would
    // throw. Tests that expect nothing left behind therefore pass whether the folder is empty or
    // absent.
    if (!fs::exists(dir_ / "ranges")) return names;
    for (const auto &e : fs::directory_iterator(dir_ / "ranges"))
      names.push_back(e.path().filename());
    // A directory is walked in no particular order, so the names are sorted before they are
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

TEST_F(Store, AddsTheListsInTheShippedFormsAndAnIndex) {
  const UserRangeStore store(Folder());
  const RangeImport import = Small();
  // The blanks round the title are trimmed and the two inside it are kept. The stem drops all of
  // them and begins each word with a capital, so "  Cosmo  seasons " gives the title "Cosmo
  // seasons" and the stem "CosmoSeasons".
  const AddedRange added = store.Add(import, "  Cosmo  seasons ", "/home/me/c.csv");
  ASSERT_TRUE(added.Ok()) << added.Error;
  EXPECT_EQ(added.Range.Stem, "CosmoSeasons");
  EXPECT_EQ(added.Range.Title, "Cosmo  seasons");
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"CosmoSeasons.csv", "CosmoSeasonsBlend.csv", "index.json"}));
  const std::string stem = Folder() + "/CosmoSeasons";
  EXPECT_EQ(Slurp(stem + ".csv"), ThreadListText("Cosmo  seasons", import.Threads, true));
  // The blend list is blendlist's.
  EXPECT_EQ(Slurp(stem + "Blend.csv"),
            BlendListText(BuildBlendList(import.Threads, StrandMix::Linear),
                          BlendListComment("CosmoSeasons.csv", StrandMix::Linear)));
  const UserRangeIndex index = store.ReadIndex();
  ASSERT_EQ(index.Status, UserRangeIndex::State::Read);
  ASSERT_EQ(index.Ranges.size(), 1u);
  EXPECT_EQ(index.Ranges[0].Threads, 3);
  EXPECT_EQ(index.Ranges[0].Source, "/home/me/c.csv");
  EXPECT_EQ(index.Ranges[0].Added.size(), 20u);

  // Declared after the others, by title, with keys no other range has.
  RangeState state;
  DeclareRanges(HUEFINDER_BINARY_DIR, state);
  // The count is taken before the user's ranges are appended, so it is also the index of the first
  // of them. Everything below is addressed from it.
  const std::size_t declared = state.RangeFiles.size();
  // Added second but first by title, so it takes index declared and Cosmo moves to declared + 1.
  // An order by time of adding would fail the checks that follow.
  ASSERT_TRUE(store.Add(import, "Anchor Marlitt", "").Ok());
  EXPECT_TRUE(DeclareUserRanges(store, state).empty());
  ASSERT_EQ(state.RangeFiles.size(), declared + 2);
  EXPECT_EQ(state.UserTitles, (std::vector<std::string>{"Anchor Marlitt", "Cosmo  seasons"}));
  EXPECT_EQ(state.RangeFiles[declared + 1], stem);
  EXPECT_EQ(FileKeyOf(state, declared + 1), "ranges/CosmoSeasons");
  // The user's ranges are in RangeFiles but must not be counted as declared ones, although two
  // have just been appended.
  EXPECT_EQ(DeclaredRangeCount(state), declared);
  // Loaded as any range is, Dark from the list's own column.
  ASSERT_TRUE(LoadRangeLists(state, static_cast<std::int32_t>(declared + 1)).Loaded);
  EXPECT_EQ(state.ListTitle, "Cosmo  seasons");
  ASSERT_EQ(state.Threads.size(), 3u);
  // Black is dark and Winter White is not, as lightness gave them when the range was read, now
  // carried through the written list.
  EXPECT_TRUE(state.Threads[0].Dark);
  EXPECT_FALSE(state.Threads[2].Dark);
  EXPECT_EQ(state.Blends.size(), 3u);
}

// A table without names, a palette's colour without one, a floss without a
// description: the list keeps the name blank, and every component in its column.
TEST_F(Store, ThreadsWithoutNamesLoadWithBlankNames) {
  const UserRangeStore store(Folder());
  const RangeImport import = ReadRangeBytes("number,R,G,B\n1,10,20,30\n2,40,50,60\n");
  ASSERT_TRUE(import.Ok()) << import.Error;
  const AddedRange added = store.Add(import, "Nameless", "");
  ASSERT_TRUE(added.Ok()) << added.Error;
  RangeState state;
  // A made-up entry stands in index 0, so the user's range lands at index 1. Its files are never
  // loaded here, so the path need not exist.
  state.RangeFiles = {"/nowhere/DMCCottonFloss"};
  EXPECT_TRUE(DeclareUserRanges(store, state).empty());
  ASSERT_TRUE(LoadRangeLists(state, 1).Loaded);
  ASSERT_EQ(state.Threads.size(), 2u);
  // Two blanks in front: one is the name as loaded from the list, the other is the separator
  // Described writes. The components after it show that the blank name has not shifted the
  // columns.
  EXPECT_EQ(Described(state.Threads[0]), "  10 20 30");
  EXPECT_EQ(Described(state.Threads[1]), "  40 50 60");
  EXPECT_EQ(state.Threads[1].Colour, MakeColour(40, 50, 60));
  // Read again as a range, the names are empty as they were.
  const RangeImport again = ReadRangeFile(ThreadListPath(store.StemPath(added.Range.Stem)));
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Described(again.Threads[0]), " 10 20 30");
}

TEST_F(Store, TitlesAreUniqueAndStemsNeverMeet) {
  const UserRangeStore store(Folder());
  ASSERT_TRUE(store.Add(Small(), "Cosmo", "").Ok());
  // Titles are compared without regard to case, so this is the same title and is refused, not
  // given a new stem.
  const AddedRange again = store.Add(Small(), "COSMO", "");
  EXPECT_FALSE(again.Ok());
  EXPECT_NE(again.Error.find("already"), std::string::npos) << again.Error;
  // The mark makes this a different title, but its stem would again be "Cosmo". A clash of stems
  // is settled with a number and is not an error.
  const AddedRange other = store.Add(Small(), "cosmo!", "");
  ASSERT_TRUE(other.Ok()) << other.Error;
  EXPECT_EQ(other.Range.Stem, "Cosmo2");
  // Nor the names of a declared range: a stem or a title names one range.
  const DeclaredNames declared{{"DMCCottonFloss"}, {"DMC Cotton Floss"}};
  // The declared names are held to the same two rules. The title in another case is refused. With
  // a hyphen it is a new title, but its stem is taken, so it becomes "DMCCottonFloss2".
  EXPECT_FALSE(store.Add(Small(), "dmc cotton floss", "", declared).Ok());
  const AddedRange dmc = store.Add(Small(), "DMC Cotton-Floss", "", declared);
  ASSERT_TRUE(dmc.Ok()) << dmc.Error;
  EXPECT_EQ(dmc.Range.Stem, "DMCCottonFloss2");
  // Bytes outside ASCII are dropped from a stem, which leaves the "t", made a capital. A title
  // with nothing usable in it falls back to "Range".
  EXPECT_EQ(StemForTitle("\xC3\xA9t\xC3\xA9", {}), "T");
  EXPECT_EQ(StemForTitle("???", {}), "Range");
}

// Removing takes the lists and the entry; the user's files of the range are
// kept under its key, and the same title gives the same key again.
TEST_F(Store, RemoveAndAddAgainGiveTheSameKey) {
  const UserRangeStore store(Folder());
  ASSERT_TRUE(store.Add(Small(), "Cosmo", "").Ok());
  std::string reason;
  ASSERT_TRUE(store.Remove("Cosmo", &reason)) << reason;
  // The index stays behind as a valid file with no entries, so a later Add finds something it can
  // read.
  EXPECT_EQ(Files(), std::vector<std::string>{"index.json"});
  EXPECT_TRUE(store.ReadIndex().Ranges.empty());
  // The entry has gone, so a second removal reports failure and does not pass as done.
  EXPECT_FALSE(store.Remove("Cosmo", &reason));
  const AddedRange again = store.Add(Small(), "Cosmo", "");
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(UserRangeKey(again.Range.Stem), "ranges/Cosmo");
}

TEST_F(Store, RenameChangesTheIndexAndTheListsTitle) {
  const UserRangeStore store(Folder());
  ASSERT_TRUE(store.Add(Small(), "Cosmo", "").Ok());
  ASSERT_TRUE(store.Add(Small(), "Sullivans", "").Ok());
  std::string reason;
  // The title belongs to the other range in another case, so the rename is refused by the same
  // rule as Add.
  EXPECT_FALSE(store.Rename("Cosmo", "sullivans", &reason));
  ASSERT_TRUE(store.Rename("Cosmo", "Zweigart", &reason)) << reason;
  const UserRangeIndex index = store.ReadIndex();
  ASSERT_EQ(index.Ranges.size(), 2u);
  // The renamed range is second because Sullivans comes before Zweigart by title, although it was
  // added first. Its stem is still "Cosmo", so its file names and its key do not change with the
  // title.
  EXPECT_EQ(index.Ranges[1].Title, "Zweigart");
  EXPECT_EQ(index.Ranges[1].Stem, "Cosmo");
  const ListFileContents list =
      ReadListFile(ThreadListPath(store.StemPath("Cosmo")), ListFileKind::Threads);
  EXPECT_EQ(list.Title, "Zweigart");
  // Rewriting the title must leave all three threads in the list.
  EXPECT_EQ(list.Records.size(), 3u);
}

// A failed write, or a cancel, leaves nothing; a damaged index is never
// written over; a damaged range is left out with a note.
TEST_F(Store, FailuresLeaveNothingAndDamageIsNeverWrittenOver) {
  // Counts the calls of the writer below, which holds it by reference, so it has to outlive the
  // store. The first write goes through and the second fails, so Add has to take back what it had
  // already written.
  int writes = 0;
  const UserRangeStore failing(
      Folder(), [&writes](const std::string &path, std::string_view bytes, std::string *reason) {
        if (++writes == 2) {
          *reason = "No space left on device";
          return false;
        }
        std::ofstream(path, std::ios::binary) << bytes;
        return true;
      });
  const AddedRange failed = failing.Add(Small(), "Cosmo", "");
  EXPECT_NE(failed.Error.find("No space left on device"), std::string::npos) << failed.Error;
  EXPECT_TRUE(Files().empty());

  const UserRangeStore store(Folder());
  // The progress function returns whether to go on. It says yes below one half and no from there,
  // so the cancel comes while the work is under way.
  const AddedRange cancelled =
      store.Add(Small(), "Cosmo", "", {}, [](double done) { return done < 0.5; });
  EXPECT_TRUE(cancelled.Cancelled);
  EXPECT_TRUE(Files().empty());

  // The JSON breaks off before its brackets close, so it cannot be parsed. Add has to stop there,
  // because a fresh index would lose the entries the user could still mend.
  Spit(dir_ / "ranges" / "index.json", "{\"ranges\": [{\"stem\": \"../x\"");
  const AddedRange refused = store.Add(Small(), "Cosmo", "");
  EXPECT_NE(refused.Error.find("mend or remove it"), std::string::npos) << refused.Error;
  EXPECT_EQ(Slurp(dir_ / "ranges" / "index.json"), "{\"ranges\": [{\"stem\": \"../x\"");
  RangeState state;
  // A damaged index costs one note and declares no range of the user's. Going on with the declared
  // ranges stays possible.
  const std::vector<std::string> notes = DeclareUserRanges(store, state);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(state.UserTitles.empty());

  // With the damaged index gone, adding works again, which is the way out the error text offers.
  fs::remove(dir_ / "ranges" / "index.json");
  ASSERT_TRUE(store.Add(Small(), "Cosmo", "").Ok());
  ASSERT_TRUE(store.Add(Small(), "Sullivans", "").Ok());
  // The length is needed here too, since the literal alone would give an empty file. Each range is
  // now damaged differently: Cosmo's thread list is unreadable and Sullivans lacks its blend list.
  // Each must get its own note, in title order.
  Spit(dir_ / "ranges" / "Cosmo.csv", std::string("\0\0\0", 3));
  fs::remove(dir_ / "ranges" / "SullivansBlend.csv");
  const std::string before = Slurp(dir_ / "ranges" / "Cosmo.csv");
  const std::vector<std::string> left = DeclareUserRanges(store, state);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NE(left[0].find("\"Cosmo\" is left out"), std::string::npos) << left[0];
  EXPECT_NE(left[1].find("blend list"), std::string::npos) << left[1];
  EXPECT_TRUE(state.UserTitles.empty());
  // Declaring only reads, so the damaged list is still there byte for byte for the user to mend.
  EXPECT_EQ(Slurp(dir_ / "ranges" / "Cosmo.csv"), before);
}

// The titles run parallel to RangeFiles, and the stem is the last part of each path. Indices start
// at 0, so "1" is the Anchor range and "3" is just past the end and finds nothing.
TEST(RangeNames, AnIndexAStemOrATitleInAnyCase) {
  RangeState state;
  state.RangeFiles = {"/p/DMCCottonFloss", "/p/AnchorFloss", "/d/ranges/Cosmo"};
  const std::vector<std::string> titles = {"DMC Cotton Floss", "Anchor Floss", "Cosmo Seasons"};
  EXPECT_EQ(FindRangeByName(state, titles, "1"), 1);
  EXPECT_EQ(FindRangeByName(state, titles, "3"), std::nullopt);
  EXPECT_EQ(FindRangeByName(state, titles, "anchorfloss"), 1);
  EXPECT_EQ(FindRangeByName(state, titles, "COSMO"), 2);
  EXPECT_EQ(FindRangeByName(state, titles, "cosmo seasons"), 2);
  EXPECT_EQ(FindRangeByName(state, titles, "Madeira"), std::nullopt);
}

// ---- what a range gives ----

// The shipped DMC list added as a range of the user's own gives the shipped
// range's results, entry for entry: both measures, both modes, and among
// owned threads.
TEST_F(Store, TheShippedDmcListAddedGivesTheShippedResults) {
  RangeState shipped;
  DeclareRanges(HUEFINDER_BINARY_DIR, shipped);
  ASSERT_TRUE(LoadRangeLists(shipped, 0).Loaded);
  const RangeImport import =
      ReadRangeFile(std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss.csv");
  ASSERT_TRUE(import.Ok()) << import.Error;
  // Has to hold before the comparison means anything: a row left out here would make the two lists
  // differ for a reason that has nothing to do with the search.
  EXPECT_TRUE(import.Skipped.empty() && import.Repeated.empty()) << RangeNotesText(import);
  const UserRangeStore store(Folder());
  const AddedRange added = store.Add(import, "My DMC", "");
  ASSERT_TRUE(added.Ok()) << added.Error;
  RangeState mine;
  DeclareRanges(HUEFINDER_BINARY_DIR, mine);
  DeclareUserRanges(store, mine);
  // The user's ranges are appended after the declared ones and there is just one, so it is the
  // last entry.
  ASSERT_TRUE(LoadRangeLists(mine, static_cast<std::int32_t>(mine.RangeFiles.size() - 1)).Loaded);
  ASSERT_EQ(mine.Threads.size(), shipped.Threads.size());
  ASSERT_EQ(mine.Blends.size(), shipped.Blends.size());

  const BlendTable shippedTable(shipped.Blends), mineTable(mine.Blends);
  OwnedSelection shippedOwned, mineOwned;
  shippedOwned.Reset(shipped.Threads, shipped.Blends);
  mineOwned.Reset(mine.Threads, mine.Blends);
  // Both selections get the same numbers, so a difference in the owned results can only come from
  // the lists.
  const std::set<std::string> owned = {"310", "321", "3865", "699", "B5200", "Ecru", "17", "798"};
  shippedOwned.SetOwned(owned);
  mineOwned.SetOwned(owned);
  // Compares two results without any tolerance. Nearest is compared as it stands, so the threads
  // must be in the same order too. A ranking's Index points into its own blend list, so the blends
  // are looked up there and compared by number. The assertions leave only this lambda, so the
  // remaining combinations still run.
  const auto same = [&](const SearchResult &a, const SearchResult &b, const std::string &what) {
    ASSERT_EQ(a.Nearest, b.Nearest) << what;
    EXPECT_EQ(a.NearestRms, b.NearestRms) << what;
    ASSERT_EQ(a.Ranking.size(), b.Ranking.size()) << what;
    for (std::size_t k = 0; k < a.Ranking.size(); ++k) {
      EXPECT_EQ(shipped.Blends[a.Ranking[k].Index].Number, mine.Blends[b.Ranking[k].Index].Number)
          << what << " blend " << k;
      EXPECT_EQ(a.Ranking[k].Error, b.Ranking[k].Error) << what;
      EXPECT_EQ(a.Ranking[k].DeltaE, b.Ranking[k].DeltaE) << what;
    }
  };
  // Two measures, three colours and two choices of thread make 12 combinations. Each is searched
  // among all threads and among the owned ones, 24 comparisons in all.
  for (const MatchMeasure measure :
       {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    for (const ColourValue colour :
         {MakeColour(200, 40, 60), MakeColour(12, 34, 56), MakeColour(250, 250, 250)}) {
      // The type is spelled out so that both elements agree, as a braced list in a range for must
      // have a single element type.
      for (const std::int32_t chosen : {NoThread, std::int32_t{17}}) {
        const std::string what = std::to_string(colour) + " thread " + std::to_string(chosen) +
                                 (measure == MatchMeasure::RgbDistance ? " rgb" : " de2000");
        same(FindMatches(shipped.Threads, shippedTable, colour, chosen, measure),
             FindMatches(mine.Threads, mineTable, colour, chosen, measure), what);
        same(shippedOwned.Find(colour, chosen, measure), mineOwned.Find(colour, chosen, measure),
             what + " owned");
      }
    }
  }
}

// CSV to a range, the range to a GIMP palette, the palette to a range again:
// the same threads and colours. The CSV palette reads back too.
TEST(PaletteRoundTrip, GivesTheSameThreads) {
  // The rows are chosen for what a palette could lose: a number with a letter, a number without
  // digits, a name with a comma, and a thread with no name.
  const RangeImport first = ReadRangeBytes(
      "number,name,R,G,B\n310,Black,0,0,0\nB5200,Snow White,255,255,255\n"
      "Ecru,Ecru,240,234,218\n321,\"Red, Christmas\",199,43,59\n3865,,250,246,240\n");
  ASSERT_TRUE(first.Ok()) << first.Error;
  std::vector<PaletteLine> lines;
  // The last member is true for 321 alone, which is what puts that number, and no other, in the
  // palette's comment on the user's own colours.
  for (const DMCColourData &t : first.Threads)
    lines.push_back({t.Number, t.Name, {t.Red, t.Green, t.Blue}, t.Number == "321"});
  const std::string gpl = GimpPaletteText("Cosmo", lines, "5 threads");
  EXPECT_NE(gpl.find("# Colours of your own (Thread Colours), not the listed ones: 321\n"),
            std::string::npos)
      << gpl;
  const std::string csv = PaletteCsvText("Cosmo", lines, "5 threads");
  EXPECT_NE(csv.find("\nnumber,name,R,G,B,hex\n310,Black,0,0,0,#000000\n"), std::string::npos)
      << csv;
  // The comma became a blank when the range was first read, so the name goes out without quotes.
  // The hex is from the components: 199 is C7, 43 is 2B and 59 is 3B.
  EXPECT_NE(csv.find("\n321,Red  Christmas,199,43,59,#C72B3B\n"), std::string::npos) << csv;
  // Both texts are compared with the first import and not with the CSV it came from, since the
  // name of 321 had already changed there. The nameless 3865 has to come back with an empty name.
  for (const std::string &text : {gpl, csv}) {
    const RangeImport again = ReadRangeBytes(text);
    ASSERT_TRUE(again.Ok()) << again.Error;
    EXPECT_EQ(again.Title, "Cosmo");
    ASSERT_EQ(again.Threads.size(), first.Threads.size()) << text;
    for (std::size_t k = 0; k < first.Threads.size(); ++k) {
      EXPECT_EQ(again.Threads[k].Number, first.Threads[k].Number) << text;
      EXPECT_EQ(again.Threads[k].Name, first.Threads[k].Name) << text;
      EXPECT_EQ(again.Threads[k].Colour, first.Threads[k].Colour) << text;
    }
  }
}
