/*
 * Checks how the text of an ini file turns into thread ranges. Most tests write a file into a
 * temporary directory, read it with ReadThreadSettings, and compare either the parsed fields or
 * the list that BuildRangeFiles derives from them. Ranges 0 to 2 are built in, so the file's own
 * entries start at key number 3 and appear from index 0 in Extra. The last test goes through
 * DeclareRanges instead and checks the keys that name each range's user files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoundedChild.h"
#include "FifoFeeder.h"
#include "TempDirTest.h"
#include "data/Settings.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public tests::TempDirTest {
 protected:
  // The unnamed stream is destroyed at the end of its statement, so the text is flushed and closed
  // before the next line reads it. Opening truncates, which lets a test call this repeatedly.
  // Binary mode keeps CR and LF bytes exactly as the test spells them.
  std::vector<std::string> RangesFor(const std::string &ini) {
    std::ofstream(SettingsPath(dir_.string()), std::ios::binary) << ini;
    return BuildRangeFiles(dir_.string(), ReadThreadSettings(SettingsPath(dir_.string())));
  }
  std::string In(const std::string &name) const { return dir_.string() + "/" + name; }
};

}  // namespace

TEST_F(SettingsTest, NoFileGivesTheBuiltInRangesAndRangeZero) {
  // Nothing has been written to the temporary directory, so both numbers here are pure defaults.
  const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
  EXPECT_EQ(settings.NumberofRanges, 3);
  EXPECT_EQ(settings.CurrentRange, 0);
  EXPECT_EQ(BuildRangeFiles(dir_.string(), settings),
            (std::vector<std::string>{In("DMCCottonFloss"), In("DMCMonochromeFloss"),
                                      In("AnchorFloss")}));
}

// A settings file that is a FIFO or a device reads as no file at all, at once:
// a FIFO would wait for a writer, /dev/zero would never end.
TEST_F(SettingsTest, ASpecialFileGivesTheDefaults) {
  // The piped text asks for 5 ranges and current range 4, so reading it would give values visibly
  // different from the defaults 3 and 0.
  tests::FifoFeeder fifo(In("Strandmix.ini"),
                         "[ThreadSettings]\nNumberofRanges=5\nCurrentRange=4\n");
  // The name Strandmix.ini is already taken by the FIFO, so the link to the device needs a
  // directory of its own.
  fs::create_directory(dir_ / "zero");
  fs::create_symlink("/dev/zero", dir_ / "zero" / "Strandmix.ini");
  // Returns one bool instead of using EXPECT, so that the same check can run here and as the
  // function handed to InBoundedChild.
  const auto defaults = [](const std::string &path) {
    const ThreadSettings settings = ReadThreadSettings(path);
    return settings.NumberofRanges == 3 && settings.CurrentRange == 0 && settings.Extra.empty();
  };
  EXPECT_TRUE(defaults(In("Strandmix.ini")));
  // /dev/zero in a child, where reading it could not take the machine's memory.
  EXPECT_TRUE(tests::InBoundedChild([&] { return defaults(In("zero/Strandmix.ini")); }));
}

TEST_F(SettingsTest, DeclaredRangesFollowTheBuiltInOnes) {
  // A count of 6 leaves three declared ranges, keys 3 to 5. A bare name such as Silk is placed in
  // the program directory, while a value containing a separator is taken as a path.
  const auto ranges = RangesFor(
      "[ThreadSettings]\r\n"
      "NumberofRanges=6\r\n"
      "RangeFilename3=Silk\r\n"
      "RangeFilename4=C:\\Threads\\Wool\r\n"
      "RangeFilename5=/srv/floss/Perle\r\n");
  // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(ranges.size(), 6u);
  EXPECT_EQ(ranges[2], In("AnchorFloss"));
  EXPECT_EQ(ranges[3], In("Silk"));
  EXPECT_EQ(ranges[4], "C:/Threads/Wool");  // a path, backslashes read as "/"
  EXPECT_EQ(ranges[5], "/srv/floss/Perle");
}

TEST_F(SettingsTest, MissingKeysAndSmallCountsUseDefaults) {
  struct Case {
    const char *ini;
    std::size_t count;
  };
  // The built-in three are a floor: 2, 0 and -4 all give 3, as do a count that is no number, a
  // count in another section and a file with no usable lines.
  const Case cases[] = {
      {"[ThreadSettings]\nNumberofRanges=2\n", 3},
      {"[ThreadSettings]\nNumberofRanges=0\n", 3},
      {"[ThreadSettings]\nNumberofRanges=-4\n", 3},
      {"[ThreadSettings]\nNumberofRanges=five\n", 3},
      {"[Other]\nNumberofRanges=5\n", 3},
      {"not an ini file at all \x01\x02\n[[[\n", 3},
      {"", 3},
  };
  for (const auto &c : cases) EXPECT_EQ(RangesFor(c.ini).size(), c.count) << c.ini;

  // Count 5 makes ranges 3 and 4, but only range 3 has a filename key.
  const auto ranges = RangesFor("[ThreadSettings]\nNumberofRanges=5\nRangeFilename3=sub\\Name\n");
  ASSERT_EQ(ranges.size(), 5u);
  EXPECT_EQ(ranges[3], "sub/Name");            // relative path used as given
  EXPECT_EQ(ranges[4], In("DMCCottonFloss"));  // missing key: a copy of range 0
  // Reads again the file that RangesFor left on disk, since titles are not part of the list it
  // returns.
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(dir_.string()));
  // Extra[1] is range 4, which has no keys at all and so takes its title from range 0 too.
  ASSERT_EQ(settings.Extra.size(), 2u);
  EXPECT_EQ(settings.Extra[1].Title, "DMC Cotton Floss");
}

TEST_F(SettingsTest, NamesIgnoreCaseAndValuesAreTrimmed) {
  std::ofstream(In("Strandmix.ini")) << "; written by the blending program\n"
                                        "[threadsettings]\n"
                                        "numberOFranges =  4  \n"
                                        "RANGEFILENAME3 =  Silk Range  \n"
                                        "rangetitle3=Silk\n"
                                        "currentrange= 3\n";
  const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
  EXPECT_EQ(settings.NumberofRanges, 4);
  EXPECT_EQ(settings.CurrentRange, 3);
  ASSERT_EQ(settings.Extra.size(), 1u);
  EXPECT_EQ(settings.Extra[0].Filename, "Silk Range");
  EXPECT_EQ(settings.Extra[0].Title, "Silk");
}

// The file as the sibling program writes it with the Windows profile functions,
// and as people edit it by hand: each case is a file and what range 3 reads.
TEST_F(SettingsTest, LinesAreReadByTheWindowsProfileRules) {
  // Four ranges leave exactly one in Extra, so Extra[0] is range 3 in every case. Cases that need
  // another header, line ending or order spell out these two lines themselves.
  const std::string head = "[ThreadSettings]\r\nNumberofRanges=4\r\n";
  // 11 + 230 + 5 = 246 characters, well past the 200 named in the case.
  const std::string longPath = "/srv/floss/" + std::string(230, 'p') + "/Silk";
  struct Case {
    const char *what;
    std::string ini;
    std::string filename;
    std::string title;
  };
  // A key that is absent falls back to range 0, hence the recurring DMCCottonFloss and DMC Cotton
  // Floss, whereas a key present with nothing after the = gives an empty string. Blanks are
  // trimmed before one matching pair of quotes is removed, so blanks inside the quotes survive.
  // Results are UTF-8 whatever the file used: the single byte E9 becomes C3 A9 and 80 becomes E2
  // 82 AC, while text already in UTF-8 passes unchanged. Some literals are split before an e
  // because a hex escape would otherwise swallow that letter as another digit.
  const Case cases[] = {
      {"a path longer than 200 characters", head + "RangeFilename3=" + longPath + "\r\n", longPath,
       "DMC Cotton Floss"},
      {"an indented line is a key of its own",
       head + "RangeFilename3=Silk\r\n    RangeTitle3=Silk Range\r\n", "Silk", "Silk Range"},
      {"tabs and blanks around the = and the names",
       "\t[ ThreadSettings ]  \nNumberofRanges = 4\n \tRangeFilename3\t=\t Silk \t\n", "Silk",
       "DMC Cotton Floss"},
      {"double quotes around the value go, inner blanks stay",
       head + "RangeTitle3=\"  Silk Range \"\r\n", "DMCCottonFloss", "  Silk Range "},
      {"single quotes around the value go", head + "RangeFilename3='Silk'\r\n", "Silk",
       "DMC Cotton Floss"},
      {"unmatched or inner quotes stay",
       head + "RangeFilename3=\"Silk'\r\nRangeTitle3=The \"Silk\" range\r\n", "\"Silk'",
       "The \"Silk\" range"},
      {"a lone quote stays", head + "RangeTitle3=\"\r\n", "DMCCottonFloss", "\""},
      {"comment lines, also indented",
       head + "; RangeFilename3=Wrong\r\n   ;RangeTitle3=Wrong\r\nRangeTitle3=Right\r\n",
       "DMCCottonFloss", "Right"},
      {"a ; inside a value is part of it",
       head + "RangeFilename3=Silk;2\r\nRangeTitle3=Silk ; Satin\r\n", "Silk;2", "Silk ; Satin"},
      {"sections and keys ignore case",
       "[threadSETTINGS]\nnumberofranges=4\nRANGEFILENAME3=Silk\nrangetitle3=Silk Range\n", "Silk",
       "Silk Range"},
      {"the first occurrence wins, also in a repeated section",
       head + "RangeTitle3=First\r\nrangetitle3=Second\r\n[Other]\r\nRangeFilename3=Other\r\n"
              "[ThreadSettings]\r\nRangeTitle3=Third\r\nRangeFilename3=Silk\r\n",
       "Silk", "First"},
      {"keys of other sections and before any section do not count",
       "RangeFilename3=Before\n[Other]\nRangeFilename3=Other\n" + head, "DMCCottonFloss",
       "DMC Cotton Floss"},
      {"an empty value is a value", head + "RangeFilename3=\r\nRangeTitle3=   \r\n", "", ""},
      {"lines ending in CR alone", "[ThreadSettings]\rNumberofRanges=4\rRangeFilename3=Silk\r",
       "Silk", "DMC Cotton Floss"},
      {"a line without = defines nothing", head + "RangeTitle3\r\nRangeTitle3=Silk\r\n",
       "DMCCottonFloss", "Silk"},
      {"Windows-1252 names, as the sibling program writes them",
       head + "RangeFilename3=Soie d\xE9grad\xE9"
              "e\r\nRangeTitle3=Soie \x80 \xE9t\xE9\r\n",
       "Soie d\xC3\xA9grad\xC3\xA9"
       "e",
       "Soie \xE2\x82\xAC \xC3\xA9t\xC3\xA9"},
      {"UTF-8 names, as a Linux editor writes them",
       head + "RangeFilename3=Soie d\xC3\xA9grad\xC3\xA9"
              "e\nRangeTitle3=Soie \xE2\x82\xAC\n",
       "Soie d\xC3\xA9grad\xC3\xA9"
       "e",
       "Soie \xE2\x82\xAC"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + head + "RangeTitle3=\xC3\xA9t\xC3\xA9\n",
       "DMCCottonFloss", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case &c : cases) {
    // Binary mode matters here, since several cases differ only in their CR and LF bytes.
    std::ofstream(In("Strandmix.ini"), std::ios::binary) << c.ini;
    const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
    // Guards the Extra[0] accesses below; a failure ends the whole test, so later cases are not
    // run.
    ASSERT_EQ(settings.Extra.size(), 1u) << c.what;
    EXPECT_EQ(settings.Extra[0].Filename, c.filename) << c.what;
    EXPECT_EQ(settings.Extra[0].Title, c.title) << c.what;
  }
}

TEST_F(SettingsTest, ALongPathReachesTheRangeList) {
  // An absolute path of more than 230 characters. It contains separators, so it must come back
  // unchanged, without the directory being put in front again.
  const std::string stem = In(std::string(230, 'x'));
  const auto ranges = RangesFor("[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=" + stem +
                                "\nCurrentRange=3\n");
  ASSERT_EQ(ranges.size(), 4u);
  EXPECT_EQ(ranges[3], stem);
}

TEST_F(SettingsTest, IntegersKeepTheirRulesInsideQuotesAndAfterComments) {
  struct Case {
    const char *ini;
    std::int32_t ranges;
    std::int32_t current;
  };
  // Text after the digits spoils a number: "5 ; five" gives the default 3 and "1;" gives 0,
  // because a ; within a line starts no comment. Unquoted blanks are trimmed first, so "  2  " is
  // fine. Quotes preserve them, and then a leading blank is accepted (2) but a trailing one is not
  // (0).
  const Case cases[] = {
      {"[ThreadSettings]\nNumberofRanges=\"5\"\nCurrentRange='4'\n", 5, 4},
      {"[ThreadSettings]\nNumberofRanges=5 ; five\nCurrentRange=1;\n", 3, 0},
      {"[ThreadSettings]\n;NumberofRanges=5\n  CurrentRange  =  2  \n", 3, 2},
      {"[ThreadSettings]\nCurrentRange=\" 2\"\n", 3, 2},
      {"[ThreadSettings]\nCurrentRange=\"2 \"\n", 3, 0},
  };
  for (const auto &c : cases) {
    std::ofstream(In("Strandmix.ini"), std::ios::binary) << c.ini;
    const ThreadSettings settings = ReadThreadSettings(In("Strandmix.ini"));
    EXPECT_EQ(settings.NumberofRanges, c.ranges) << c.ini;
    EXPECT_EQ(settings.CurrentRange, c.current) << c.ini;
  }
}

TEST_F(SettingsTest, CurrentRangeIsReadAsWrittenAndCheckedOnlyByTheLoader) {
  struct Case {
    const char *value;
    std::int32_t current;
  };
  // There is no NumberofRanges line, so only ranges 0 to 2 exist, yet 4, -2 and 7 come back as
  // written. Code that indexes with CurrentRange must check it first. Text that is no number, or
  // nothing, gives 0.
  const Case cases[] = {{"4", 4}, {"-2", -2}, {"7", 7}, {"x", 0}, {"$2", 2}, {"", 0}};
  for (const auto &c : cases) {
    std::ofstream(In("Strandmix.ini")) << "[ThreadSettings]\nCurrentRange=" << c.value << "\n";
    EXPECT_EQ(ReadThreadSettings(In("Strandmix.ini")).CurrentRange, c.current) << c.value;
  }
}

TEST_F(SettingsTest, AbsurdRangeCountsAreBounded) {
  // The largest 32-bit signed value; unbounded, it would ask for over two billion entries, each a
  // copy of range 0.
  const auto ranges = RangesFor("[ThreadSettings]\nNumberofRanges=2147483647\n");
  EXPECT_EQ(ranges.size(), static_cast<std::size_t>(MaxRangeCount));
}

// Uses no temporary directory: it reads the ini file in the source tree, so editing that file's
// ranges means updating these expectations.
TEST(SettingsShipped, DeclaresMadeira) {
  const ThreadSettings settings =
      ReadThreadSettings(std::string(HUEFINDER_SOURCE_DIR) + "/data/Strandmix.ini");
  EXPECT_EQ(settings.NumberofRanges, 4);
  EXPECT_EQ(settings.CurrentRange, 0);
  ASSERT_EQ(settings.Extra.size(), 1u);
  EXPECT_EQ(settings.Extra[0].Filename, "MadeiraFloss");
  EXPECT_EQ(settings.Extra[0].Title, "Madeira Floss");
}

// Two different ranges never share the user's files: a range of the program
// directory keeps its file name as key, as its files always had; one
// elsewhere, even of the same file name, gets a key of its own from its path.
TEST_F(SettingsTest, EveryRangeHasAKeyOfItsOwnForTheUsersFiles) {
  RangeState state;
  // The + operators bind tighter than <<, so the literals and the directory are joined into one
  // string before it is streamed. Range 6 reaches the program directory through an extra "/./", so
  // a plain text comparison of paths would not recognise it.
  std::ofstream(SettingsPath(dir_.string()), std::ios::binary)
      << "[ThreadSettings]\nNumberofRanges=7\n"
         "RangeFilename3=MadeiraFloss\n"
         "RangeFilename4=/elsewhere/DMCCottonFloss\n"
         "RangeFilename5=/other/DMCCottonFloss\n"
         "RangeFilename6=" +
             dir_.string() + "/./DMCCottonFloss\n";
  DeclareRanges(dir_.string(), state);
  ASSERT_EQ(state.FileKeys.size(), 7u);
  EXPECT_EQ(state.FileKeys[0], "DMCCottonFloss");
  EXPECT_EQ(state.FileKeys[1], "DMCMonochromeFloss");
  EXPECT_EQ(state.FileKeys[2], "AnchorFloss");
  EXPECT_EQ(state.FileKeys[3], "MadeiraFloss");
  // Elsewhere: apart from the shipped range and from each other.
  EXPECT_EQ(state.FileKeys[4].rfind("elsewhere/DMCCottonFloss-", 0), 0u) << state.FileKeys[4];
  // The key is the path without its leading slash, then a dash and a suffix of fixed length: 25 +
  // 16 = 41 characters.
  EXPECT_EQ(state.FileKeys[4].size(), std::string("elsewhere/DMCCottonFloss-").size() + 16);
  // Ranges 4 and 5 share a file name and differ only in directory.
  EXPECT_NE(state.FileKeys[4], state.FileKeys[5]);
  // The shipped range named by a path is the shipped range: the same files.
  EXPECT_EQ(state.FileKeys[6], "DMCCottonFloss");
  // The same path gives the same key in every run.
  EXPECT_EQ(RangeFileKey(dir_.string(), "/elsewhere/DMCCottonFloss"), state.FileKeys[4]);
  // RangeFiles and FileKeys run in parallel by index, and the accessor must agree with the stored
  // key for each range.
  for (std::size_t i = 0; i < state.RangeFiles.size(); ++i)
    EXPECT_EQ(FileKeyOf(state, i), state.FileKeys[i]);
}
