// The help address: formed from the program directory, and taken apart again
// by the help window.
#include <gtest/gtest.h>

#include "help/HelpAddress.h"

using namespace huefinder;

// Checks the help address in both directions: fixed strings for the functions that build it, a
// table of addresses for the one that splits it, and a round trip from one to the other. The
// splitter gives an optional, so a test first asserts that it holds a value and only then compares
// its parts. Input that must be refused is checked by the empty optional alone.
TEST(HelpAddress, NamesHelpHtmlAtStartInTheProgramsHelpFile) {
  EXPECT_EQ(HelpAddress("/usr/share/huefinder"),
            "mk:@MSITStore:/usr/share/huefinder/Huefinder.chm::/help.html#start");
  // The root already ends in its slash, so joining must not add another: "/" gives
  // "/Huefinder.chm", not "//Huefinder.chm".
  EXPECT_EQ(HelpAddress("/"), "mk:@MSITStore:/Huefinder.chm::/help.html#start");
  EXPECT_EQ(HelpFilePath("/opt/My Threads"), "/opt/My Threads/Huefinder.chm");
}

TEST(HelpAddress, LeavesOutTheHashWithoutAnAnchor) {
  EXPECT_EQ(CompiledHelpAddress("/h/Huefinder.chm", "tools.html", ""),
            "mk:@MSITStore:/h/Huefinder.chm::/tools.html");
}

// One address and the parts expected from it; an empty Anchor means the address has no "#". Name
// becomes part of the test's name, so it must be unique in the table and hold nothing but letters,
// digits and underscores.
struct SplitCase {
  const char *Name;
  const char *Address;
  const char *File;
  const char *Page;
  const char *Anchor;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the struct's raw bytes, which here are pointers.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.Name; }

class SplitHelpAddress : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitHelpAddress, GivesFilePageAndAnchor) {
  const SplitCase &c = GetParam();
  const auto target = SplitCompiledHelpAddress(c.Address);
  ASSERT_TRUE(target.has_value()) << c.Address;
  EXPECT_EQ(target->File, c.File);
  EXPECT_EQ(target->Page, c.Page);
  EXPECT_EQ(target->Anchor, c.Anchor);
}

// In SeparatorInDirectory a cut at the first "::/" would give the file "/a" and the page
// "b/Huefinder.chm::/help.html".
INSTANTIATE_TEST_SUITE_P(
    Addresses, SplitHelpAddress,
    testing::Values(
        SplitCase{"Start", "mk:@MSITStore:/usr/share/huefinder/Huefinder.chm::/help.html#start",
                  "/usr/share/huefinder/Huefinder.chm", "help.html", "start"},
        SplitCase{"NoAnchor", "mk:@MSITStore:/h/Huefinder.chm::/tools.html", "/h/Huefinder.chm",
                  "tools.html", ""},
        SplitCase{"Picture", "mk:@MSITStore:/h/Huefinder.chm::/images/window.png",
                  "/h/Huefinder.chm", "images/window.png", ""},
        // Directories may hold "#", "::" and blanks; only the last "::/" ends the file.
        SplitCase{"HashAndColonsInDirectory",
                  "mk:@MSITStore:/home/a#b/x::y/My Help/Huefinder.chm::/help.html#start",
                  "/home/a#b/x::y/My Help/Huefinder.chm", "help.html", "start"},
        SplitCase{"SeparatorInDirectory", "mk:@MSITStore:/a::/b/Huefinder.chm::/help.html#start",
                  "/a::/b/Huefinder.chm", "help.html", "start"},
        // The prefix as Windows writes it in any case; backslashes stay as they are.
        SplitCase{"PrefixInAnyCase", "MK:@msitstore:C:\\Huefinder\\Huefinder.chm::/help.html#start",
                  "C:\\Huefinder\\Huefinder.chm", "help.html", "start"}),
    [](const testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.Name); });

// The directory "/tmp/a b#c" shows why the anchor may be looked for only behind the file part: the
// first "#" of that address belongs to the path.
TEST(SplitHelpAddress, RoundTripsTheAddressHelpOpens) {
  for (const char *dir : {"/usr/share/huefinder", "/home/anna/build", "/tmp/a b#c"}) {
    const auto target = SplitCompiledHelpAddress(HelpAddress(dir));
    ASSERT_TRUE(target.has_value()) << dir;
    EXPECT_EQ(target->File, HelpFilePath(dir));
    EXPECT_EQ(target->Page, HelpStartPage);
    EXPECT_EQ(target->Anchor, HelpStartAnchor);
  }
}

// In the last address the prefix takes "mk:@MSITStore:", which leaves "::/help.html": the
// separator stands at position 0 and the file is empty.
TEST(SplitHelpAddress, RefusesWhatIsNotACompiledHelpAddress) {
  for (const char *address : {
           "", "mk:@MSITStore:", "https://example.org/help.html#start",
           "/usr/share/huefinder/Huefinder.chm::/help.html",  // no prefix
           "mk:@MSITStore:/h/Huefinder.chm",                  // no page
           "mk:@MSITStore:/h/Huefinder.chm::/",               // empty page
           "mk:@MSITStore:/h/Huefinder.chm::/#start",         // empty page, anchor only
           "mk:@MSITStore:::/help.html",                      // no file
       }) {
    EXPECT_FALSE(SplitCompiledHelpAddress(address).has_value()) << address;
  }
}
