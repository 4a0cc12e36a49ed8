// KXStitch's floss schemes: the reader that made the shipped lists and adds a
// scheme as a range of the user's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/FlossScheme.h"
#include "data/RegularFile.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

constexpr const char *SchemeFolder = "/usr/share/kxstitch/schemes";

std::string Slurp(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The shipped lists are what the converter makes of KXStitch's schemes
// (DMC Cotton Floss has threads added by hand since, so it is not one).
TEST(FlossScheme, MakesTheShippedListsByteForByte) {
  if (!fs::exists(fs::path(SchemeFolder) / "anchor.xml"))
    GTEST_SKIP() << "KXStitch's schemes (Debian package kxstitch-common) are not installed";
  const struct {
    const char *Scheme, *List, *Title;
    std::optional<std::int32_t> Spread;
  } lists[] = {
      {"anchor.xml", "AnchorFloss.csv", "Anchor", std::nullopt},
      {"madeira.xml", "MadeiraFloss.csv", "Madeira", std::nullopt},
      {"dmc.xml", "DMCMonochromeFloss.csv", "DMC", 12},
  };
  for (const auto &l : lists) {
    const FlossScheme scheme = ReadFlossScheme(Slurp(fs::path(SchemeFolder) / l.Scheme));
    ASSERT_TRUE(scheme.Ok()) << scheme.Error;
    EXPECT_TRUE(scheme.Skipped.empty()) << l.Scheme;
    EXPECT_EQ(FlossSchemeListText(scheme, l.Title, l.Spread),
              Slurp(fs::path(HUEFINDER_SOURCE_DIR) / "data" / l.List))
        << l.Scheme;
  }
}

TEST(FlossScheme, ReadsTitleAndThreadsWithTheirLines) {
  const FlossScheme scheme = ReadFlossScheme(
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE flossScheme SYSTEM \"flossScheme.dtd\">\n"
      "<flossScheme>\n"
      "<title> Cosmo </title>\n"
      "<floss><name>100</name><description>Pink, Light</description>"
      "<color><red>250</red><green>200</green><blue> 210 </blue></color></floss>\n"
      "<floss><name>2212</name><description>Navy &amp; Night \xE2\x80\x91 Dark</description>"
      "<color><red>0</red><green>0</green><blue>70</blue></color></floss>\n"
      "<floss><name>7</name><color><red>1</red><green>300</green><blue>3</blue></color></floss>\n"
      "<floss><description>no number</description>"
      "<color><red>1</red><green>2</green><blue>3</blue></color></floss>\n"
      "<floss><name>9</name><description>no colour</description></floss>\n"
      "</flossScheme>\n");
  ASSERT_TRUE(scheme.Ok()) << scheme.Error;
  EXPECT_EQ(scheme.Title, "Cosmo");
  ASSERT_EQ(scheme.Flosses.size(), 2u);
  EXPECT_EQ(scheme.Flosses[0].Number, "100");
  EXPECT_EQ(scheme.Flosses[0].Name, "Pink, Light");
  EXPECT_EQ(scheme.Flosses[0].Blue, 210);
  EXPECT_EQ(scheme.Flosses[1].Line, 6);
  EXPECT_EQ(scheme.Flosses[1].Name, "Navy & Night \xE2\x80\x91 Dark");
  ASSERT_EQ(scheme.Skipped.size(), 3u);
  EXPECT_EQ(scheme.Skipped[0].Line, 7);
  EXPECT_NE(scheme.Skipped[0].Reason.find("<green>"), std::string::npos);
  EXPECT_NE(scheme.Skipped[1].Reason.find("<name>"), std::string::npos);
  EXPECT_NE(scheme.Skipped[2].Reason.find("<color>"), std::string::npos);
  // As a list: commas and the hyphen the code page lacks made plain.
  EXPECT_EQ(FlossSchemeListText(scheme, "Cosmo", std::nullopt),
            "#Title=Cosmo\r\n100,Pink  Light,250,200,210,13814010\r\n"
            "2212,Navy & Night - Dark,0,0,70,4587520\r\n");
}

// Whatever the texts hold, a list line a floss, each component in its column.
TEST(FlossScheme, ListTextKeepsALineAFloss) {
  const FlossScheme scheme = ReadFlossScheme(
      "<flossScheme><title>Two\nlines</title>"
      "<floss><name>3\n1</name><description>a\r\nb</description>"
      "<color><red>1</red><green>2</green><blue>3</blue></color></floss>"
      "<floss><name>4</name><color><red>5</red><green>6</green><blue>7</blue></color></floss>"
      "</flossScheme>");
  ASSERT_TRUE(scheme.Ok()) << scheme.Error;
  EXPECT_EQ(FlossSchemeListText(scheme, scheme.Title, std::nullopt),
            "#Title=Two lines\r\n3 1,a b,1,2,3,197121\r\n4, ,5,6,7,460293\r\n");
}

// Bytes the parser passes on as they are (an encoding it does not know) are
// Windows-1252: the texts are UTF-8 whatever the file says.
TEST(FlossScheme, TextsAreUtf8UnderAnEncodingNotKnown) {
  const FlossScheme scheme = ReadFlossScheme(
      "<?xml version=\"1.0\" encoding=\"x-unknown\"?><flossScheme><title>\xC9t\xE9</title>"
      "<floss><name>E\xE9"
      "1</name><description>\xC9"
      "cru</description>"
      "<color><red>1</red><green>2</green><blue>3</blue></color></floss></flossScheme>");
  ASSERT_TRUE(scheme.Ok()) << scheme.Error;
  EXPECT_EQ(scheme.Title, "\xC3\x89t\xC3\xA9");
  ASSERT_EQ(scheme.Flosses.size(), 1u);
  EXPECT_EQ(scheme.Flosses[0].Number,
            "E\xC3\xA9"
            "1");
  EXPECT_EQ(scheme.Flosses[0].Name,
            "\xC3\x89"
            "cru");
}

TEST(FlossScheme, ReadsUtf16WithAByteOrderMark) {
  const std::string utf8 =
      "<flossScheme><title>T\xC3\xA9</title><floss><name>1</name><description>R</description>"
      "<color><red>1</red><green>2</green><blue>3</blue></color></floss></flossScheme>";
  std::string utf16 = "\xFF\xFE";
  // Only ASCII and one two-byte sequence: é is U+00E9.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\xC3') {
      utf16 += std::string("\xE9\0", 2);
      ++i;
    } else {
      utf16 += std::string(1, utf8[i]) + std::string(1, '\0');
    }
  }
  EXPECT_TRUE(LooksLikeXml(utf16));
  const FlossScheme scheme = ReadFlossScheme(utf16);
  ASSERT_TRUE(scheme.Ok()) << scheme.Error;
  EXPECT_EQ(scheme.Title, "T\xC3\xA9");
  ASSERT_EQ(scheme.Flosses.size(), 1u);
}

// Text that is no scheme says what it is; entities of a document type are
// never expanded (a "billion laughs" stays small and quick).
TEST(FlossScheme, RefusesWhatIsNoScheme) {
  const struct {
    const char *Text;
    const char *Says;
  } cases[] = {
      {"<flossScheme><title>x</title>", "no well-formed XML (line 1"},
      {"<?xml version=\"1.0\"?>\n<svg></svg>", "its root is <svg>"},
      {"310,Black,0,0,0,0", "no well-formed XML"},
  };
  for (const auto &c : cases) {
    const FlossScheme scheme = ReadFlossScheme(c.Text);
    EXPECT_NE(scheme.Error.find(c.Says), std::string::npos) << c.Text << ": " << scheme.Error;
  }
  std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE flossScheme [\n<!ENTITY a \"lol\">\n";
  for (char e = 'b'; e <= 'k'; ++e) {
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += std::string("&") + static_cast<char>(e - 1) + ";";
    laughs += std::string("<!ENTITY ") + e + " \"" + ten + "\">\n";
  }
  laughs += "]>\n<flossScheme><title>&k;</title></flossScheme>";
  const FlossScheme scheme = ReadFlossScheme(laughs);
  EXPECT_LT(scheme.Title.size() + scheme.Error.size(), 1000u);
}

TEST(FlossScheme, TellsXmlFromOtherText) {
  EXPECT_TRUE(LooksLikeXml("  \n<flossScheme/>"));
  EXPECT_TRUE(LooksLikeXml("\xEF\xBB\xBF<x/>"));
  EXPECT_FALSE(LooksLikeXml("GIMP Palette\n"));
  EXPECT_FALSE(LooksLikeXml("number,R,G,B\n"));
  EXPECT_FALSE(LooksLikeXml(""));
}
