// Help pages before the help window lays them out: how deeply their tables
// and lists nest, read as the window's HTML reader reads broken markup too,
// and which pages are not shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "help/HelpPageCheck.h"

namespace huefinder {
namespace {

// Tries the nesting count and the page verdict on small hand-written pages, at their limits, on
// the program's own help and on pseudo-random markup. Pages are UTF-16 text, built from literals,
// by repeating a piece to get depth, or by widening the bytes of a file. Counting stops just past
// a limit the caller may pass, so the table of cases passes 1000, far above its deepest page of
// 20, while the verdicts rest on the checker's own limits.
std::u16string Repeat(std::u16string_view part, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// Latin-1 bytes as UTF-16, enough for our ASCII pages.
std::u16string Widened(const std::string &bytes) {
  // The unsigned type matters from 0x80 up: with a signed char, 0xE9 would widen to 0xFFE9 instead
  // of 0x00E9.
  std::u16string out;
  for (unsigned char c : bytes) out += char16_t(c);
  return out;
}

// Depth is the greatest number of tables and lists within one another; rows, cells and items
// inside their parent add nothing. A cell or row outside a table counts as a table itself, so
// "<td>a<td>b" is 1.
struct NestingCase {
  const char *Name;
  std::u16string Html;
  int Depth;
};

// The depth is the maximum over the page, not what is open at its end. In "closing an outer
// element closes the inner ones" table, ul and ol reach 3, </table> ends all three and the dl
// starts again at 1; were </table> ignored, the dl would make it 4.
std::vector<NestingCase> NestingCases() {
  // A new <p> ends an open one together with the table in it, so that case stays at 1. A cell
  // stops the search for an open paragraph, so in "paragraph inside a cell" all three tables stay
  // nested.
  return {
      {"text", u"no markup at all", 0},
      {"one table", u"<table><tr><td>a</td></tr></table>", 1},
      {"nested and closed", u"<table><tr><td><ul><li><ol><li>x</ol></ul></td></tr></table>", 3},
      {"siblings", Repeat(u"<ul><li>a</li></ul><dl><dt>b</dl>", 50), 1},
      {"closed tables in a row", Repeat(u"<table><tr><td>x</td></tr></table>", 40), 1},
      {"never closed", Repeat(u"<table>", 20), 20},
      {"upper case", u"<TABLE><Ul><oL></Ul>", 3},
      {"space after <", u"< table>< \tul>", 2},
      {"quoted names", u"<\"table\"><'ul'>", 2},
      {"character references in names", u"<t&#97;ble><u&#x6C;><&#x6F;&#108;>", 3},
      {"broken reference is no letter", u"<t&#9x7;ble><t&#97 ble>", 0},
      {"reference past nine characters", u"<t&#0000097;ble><t&#00000097;ble>", 1},
      {"comment hides tags", u"<!-- <table><table> --><ul>", 1},
      {"comment never ends", u"<table><!-- <table><table>", 1},
      {"declaration", u"<!DOCTYPE html><!x <table>><ul>", 1},
      {"quoted attribute hides tags", u"<table title=\"<table><table>\"><ul>", 2},
      {"quoted attribute hides a closing tag",
       u"<table><tr><td title='</table>'><table><tr><td a=\"</table>\"><table>", 3},
      {"escaped quote", u"<table title='it\\'s </table>'><ul>", 2},
      {"closing an outer element closes the inner ones", u"<table><ul><ol></table><dl>", 3},
      {"closed outer, then more", u"<table><ul><ol></table>" + Repeat(u"<dl>", 2), 3},
      {"stray closing tags", u"</table></ul></ol><table><table>", 2},
      {"closing tag of another name", u"<b><table></i><table>", 2},
      {"closing an inline element closes a table in it", u"<b><table></b><table>", 1},
      {"closing tag with spaces", u"<table></ table><table></\" table \"><table>", 2},
      {"self-closed", u"<table/><ul/><table width=2 /><ol>", 1},
      {"cell outside a table", u"<td>a<td>b", 1},
      {"cell in a list", u"<ul><td>a", 2},
      {"cell in a table without a row", u"<table><td><table><td><table><td>", 3},
      {"row outside a table", u"<tr><tr><ul><tr>", 2},
      {"paragraph ends a paragraph and what is in it", u"<p><table><tr><p><table>", 1},
      {"paragraph inside a cell", u"<table><tr><td><p><table><tr><td><p><table>", 3},
      {"list item ends a list item", u"<ul><li><li><ul>", 2},
      {"terms move up to their list", u"<dl><dt><table><table><dd><ul>", 3},
      {"terms outside a list go to the top", u"<table><ul><dd><ul>", 2},
      {"hidden head does not stop a paragraph search", u"<p><head><p><table>", 1},
      {"tag never ends", u"<table><ul title=\"x", 2},
      {"lone <", u"a < b <", 0},
  };
}

TEST(HelpPageCheckTest, NestingAsTheReaderBuildsTheTree) {
  for (const NestingCase &c : NestingCases()) {
    EXPECT_EQ(TableAndListNesting(c.Html, 1000), c.Depth) << c.Name;
  }
}

TEST(HelpPageCheckTest, CountingStopsPastTheLimit) {
  const std::u16string deep = Repeat(u"<table><tr><td>", 100000);
  // Past the limit the answer is the limit plus one, whatever the real depth: enough to tell "too
  // deep" from "just at the limit".
  EXPECT_EQ(TableAndListNesting(deep, 16), 17);
  EXPECT_EQ(TableAndListNesting(deep, 1000), 1001);
}

TEST(HelpPageCheckTest, Verdicts) {
  EXPECT_EQ(CheckHelpPage(10, u"<table><tr><td>a</table>"), HelpPageVerdict::Shown);
  // Sixteen levels are the most that is still shown; the seventeenth turns the verdict.
  EXPECT_EQ(CheckHelpPage(10, Repeat(u"<ul><li>", 16)), HelpPageVerdict::Shown);
  EXPECT_EQ(CheckHelpPage(10, Repeat(u"<ul><li>", 17)), HelpPageVerdict::TooDeep);
  EXPECT_EQ(CheckHelpPage(10, Repeat(u"<table><tr><td>", 40)), HelpPageVerdict::TooDeep);
  EXPECT_EQ(CheckHelpPage(10, Repeat(u"<table><tr><td>", 3000)), HelpPageVerdict::TooDeep);
  // The size is an argument of its own, so the limit can be tried without building a page that
  // large. The limit itself is still allowed.
  EXPECT_EQ(CheckHelpPage(MaxHelpPageBytes, u"x"), HelpPageVerdict::Shown);
  EXPECT_EQ(CheckHelpPage(MaxHelpPageBytes + 1, u"x"), HelpPageVerdict::TooLarge);
}

// Our own pages are shown as they are.
TEST(HelpPageCheckTest, OurPagesAreShown) {
  int pages = 0;
  for (const auto &entry : std::filesystem::directory_iterator(HUEFINDER_SOURCE_DIR "/help")) {
    if (entry.path().extension() != ".html") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::u16string page = Widened(bytes.str());
    // Two levels leave a wide margin below the sixteen that the verdict accepts.
    EXPECT_LE(TableAndListNesting(page), 2) << entry.path();
    EXPECT_EQ(CheckHelpPage(bytes.str().size(), page), HelpPageVerdict::Shown) << entry.path();
    ++pages;
  }
  // In a folder without .html files the loop would check nothing and pass; the count prevents
  // that.
  EXPECT_GT(pages, 3);
}

// Whatever the bytes, the reader ends, and within the text.
TEST(HelpPageCheckTest, ArbitraryTextEnds) {
  // Whole names, comment marks and a character reference instead of single letters, so that real
  // tags come about often by chance.
  const std::u16string pieces[] = {u"<",     u">",  u"/",      u"\"",     u"'",     u"\\",
                                   u"=",     u"&",  u"#",      u";",      u"!--",   u"-->",
                                   u"table", u"tr", u"td",     u"ul",     u"p",     u"dd",
                                   u" ",     u"x",  u"&#116;", u"\u2029", u"\u00a0"};
  // A fixed start gives the same 2000 texts on each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::u16string text;
    // Runs from 1 piece (round 0) to 60 (round 59) and starts again, so the text is never empty.
    const int length = 1 + round % 60;
    for (int i = 0; i < length; ++i) {
      // Unsigned arithmetic may wrap. The low bits of such a generator repeat after few steps, the
      // lowest merely alternates, so the index is taken from the upper half.
      state = state * 1103515245u + 12345u;
      text += pieces[(state >> 16) % std::size(pieces)];
    }
    const int depth = TableAndListNesting(text, 1000);
    EXPECT_GE(depth, 0);
    // A depth above the number of characters would mean levels that no markup opened.
    EXPECT_LE(depth, static_cast<int>(text.size()));
  }
}

}  // namespace
}  // namespace huefinder
