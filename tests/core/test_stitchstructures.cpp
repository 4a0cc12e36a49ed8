/*
 * Holds the helpers beneath the thread lists and the entry fields to tables of input and expected
 * output: colour values split into bytes, fields cut from text, numbers read and written, list
 * lines turned into records, encodings converted and typed threads looked up. The tests share no
 * state, so they can run in any order or alone. A table is walked with EXPECT checks, so one wrong
 * row does not hide the rows after it, and the failure text names the input. Several cases build
 * on others: record columns and colour components follow the number rules that the StrToIntDef
 * table sets out.
 */
#include <gtest/gtest.h>

#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"
#include "entry/Entry.h"

using namespace huefinder;

TEST(SplitColour, TakesBytesAndIgnoresTopByte) {
  struct Case {
    ColourValue value;
    int r, g, b;
  };
  // Red is the lowest byte, so 240 + 256 * 128 + 65536 * 16 comes apart as 240, 128, 16. The value
  // -1 has every bit set and must give 255 three times, not a negative component.
  const Case cases[] = {
      {0, 0, 0, 0},
      {MakeColour(240, 128, 16), 240, 128, 16},
      {static_cast<ColourValue>(0xFF000005u), 5, 0, 0},  // bits 24-31 set
      {-1, 255, 255, 255},
  };
  for (const auto &c : cases) {
    const rgbcolour rgb = SplitColour(c.value);
    EXPECT_EQ(rgb.Red, c.r) << c.value;
    EXPECT_EQ(rgb.Green, c.g) << c.value;
    EXPECT_EQ(rgb.Blue, c.b) << c.value;
  }
}

TEST(TextHelpers, FirstField) {
  struct Case {
    const char *text, *delimiter, *expected;
  };
  // A field counts only when a delimiter closes it: "abc" gives nothing, while "310,Black," gives
  // "310". With a one-character delimiter the leading run is skipped first, so ",,12,ab" gives
  // "12" and ",,," runs out.
  const Case cases[] = {
      {",,12,ab", ",", "12"}, {"abc", ",", ""},
      {",,,", ",", ""},       {"  red green", " ", "red"},
      {"", ",", ""},          {"310,Black,", ",", "310"},
      {"a+ b", "+ ", "a"},    {"+ a+ b", "+ ", ""},  // longer delimiters skip nothing
      {"abc", "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FirstField(c.text, c.delimiter), c.expected) << '"' << c.text << '"';
}

TEST(TextHelpers, AfterDelimiter) {
  struct Case {
    const char *text, *delimiter, *expected;
  };
  // Without a delimiter the whole text comes back, where FirstField gives an empty one. An empty
  // delimiter counts as not found.
  const Case cases[] = {
      {"310,Black,", ",", "Black,"},
      {",x", ",", "x"},
      {"abc", ",", "abc"},
      {"a + b", "+ ", "b"},
      {"abc", "", "abc"},
      {"", ",", ""},
      {"Blend of 1 + 2", "of ", "1 + 2"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AfterDelimiter(c.text, c.delimiter), c.expected) << '"' << c.text << '"';
}

TEST(TextHelpers, LeftCharsAndTrimText) {
  // A count beyond the text gives all of it, and zero or a negative count gives nothing.
  EXPECT_EQ(LeftChars("#Title", 1), "#");
  EXPECT_EQ(LeftChars("", 1), "");
  EXPECT_EQ(LeftChars("ab", 5), "ab");
  EXPECT_EQ(LeftChars("ab", 0), "");
  EXPECT_EQ(LeftChars("ab", -3), "");
  EXPECT_EQ(TrimText(" \t \r\n"), "");
  EXPECT_EQ(TrimText("\x01 a b\x1f "), "a b");
  // Where char is signed, 0xA0 is a negative number, so the comparison with 32 has to be made on
  // the unsigned byte or this character would be trimmed.
  EXPECT_EQ(TrimText("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is above 32
}

TEST(TextHelpers, SplitAtCommasKeepsEveryField) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(SplitAtCommas(""), Fields{""});
  EXPECT_EQ(SplitAtCommas("12 34"), Fields{"12 34"});
  // Four commas make five fields, the empty ones at both ends included, and the lone space is not
  // trimmed. The outer parentheses keep the preprocessor from taking the commas in the braces as
  // macro argument separators.
  EXPECT_EQ(SplitAtCommas(",a, ,b,"), (Fields{"", "a", " ", "b", ""}));
}

TEST(TextHelpers, SplitFieldsDropsEmptyRuns) {
  using Fields = std::vector<std::string_view>;
  const auto space = [](char c) { return c == ' '; };
  // Empty text gives no field at all here, whereas SplitAtCommas gives one empty field. The
  // caller's function alone decides what separates, so the tab in the last case stays inside its
  // field.
  EXPECT_EQ(SplitFields("", space), Fields{});
  EXPECT_EQ(SplitFields("   ", space), Fields{});
  EXPECT_EQ(SplitFields("  a  bc d ", space), (Fields{"a", "bc", "d"}));
  EXPECT_EQ(SplitFields("a\tb", space), Fields{"a\tb"});
}

TEST(NumberTexts, HexAndDecimal) {
  struct Case {
    std::int32_t value;
    const char *hex;
  };
  // Digits come in whole bytes with leading zero bytes dropped: 256 is 0x100 and shows as "#0100",
  // 1 shows as "#01". A negative value has no digits.
  const Case cases[] = {
      {255, "#FF"},
      {256, "#0100"},
      {4096, "#1000"},
      {0xFFFFFF, "#FFFFFF"},
      {MakeColour(240, 128, 16), "#1080F0"},  // blue byte first
      {0, "#00"},                             // black shows a text, not "#" alone
      {-5, "#"},
      {1, "#01"},
  };
  for (const auto &c : cases) EXPECT_EQ(HexText(c.value), c.hex) << c.value;
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-12), "-12");
  // The lowest value has no positive counterpart in 32 bits, so a conversion that negates first
  // would overflow here.
  EXPECT_EQ(NumberText(INT32_MIN), "-2147483648");
}

TEST(StrToIntDef, ReadsSigned32BitNumbersOrGivesDefault) {
  // No row expects 777 as a number read, so a refused text cannot be mistaken for one that reads
  // as 0.
  constexpr std::int32_t D = 777;  // the default
  struct Case {
    const char *text;
    std::int32_t expected;
  };
  // Spaces may lead but not follow, and a tab is refused even in front. Hex digits fill all 32
  // bits, so $FFFFFFFF is -1, while decimal 2147483648 is out of range and gives the default.
  // Leading zeros do not mean octal: "0012" is 12.
  const Case cases[] = {
      {"0", 0},
      {"12", 12},
      {"  12", 12},
      {"12 ", D},
      {"+7", 7},
      {"-5", -5},
      {"", D},
      {"-", D},
      {"abc", D},
      {"1a", D},
      {"$FF", 255},
      {"0xff", 255},
      {"x10", 16},
      {"X10", 16},
      {"-$10", -16},
      {"$", D},
      {"0x", D},
      {"2147483647", INT32_MAX},
      {"2147483648", D},
      {"-2147483648", INT32_MIN},
      {"99999999999", D},
      {"$FFFFFFFF", -1},
      {"$100000000", D},
      {"\t5", D},
      {"1 2", D},
      {"0012", 12},
  };
  for (const auto &c : cases) EXPECT_EQ(StrToIntDef(c.text, D), c.expected) << '"' << c.text << '"';
}

TEST(ReadRecord, TakesColumnsApartLikeTheListFiles) {
  struct Case {
    const char *line, *number, *name, *extra;
    std::int32_t red, green, blue, colour;
    bool dark;
  };
  // The colour column is taken as written, not worked out from the components: 1, 2, 3 beside 4
  // keeps 4, and a missing column gives 0. Components are not clamped, so -5 and 300 come through.
  // " 255 " gives 0 because of its trailing space, while the name " Red" keeps its leading one.
  const Case cases[] = {
      {"403,Black,0,0,0,0", "403", "Black", "", 0, 0, 0, 0, true},
      {"", "", "", "", 0, 0, 0, 0, true},
      {"  #x,y,1,2,3,4", "  #x", "y", "", 1, 2, 3, 4, true},
      // An empty column takes the next non-empty one; later columns keep their places.
      {"310,,1,2,3,4", "310", "1", "", 1, 2, 3, 4, true},
      {"310,Black,200,100,50", "310", "Black", "", 200, 100, 50, 0, false},
      {"310,Grey,128,128,128,0", "310", "Grey", "", 128, 128, 128, 0, true},
      {"1, Red, 255 ,0,0,255", "1", " Red", "", 0, 0, 0, 255, true},
      {"1,X,-5,300,0,0", "1", "X", "", -5, 300, 0, 0, false},
      {"1,X,1,2,3,4,extra,more,columns", "1", "X", "extra", 1, 2, 3, 4, true},
      {"5,Y,0,0,129,8454144,note", "5", "Y", "note", 0, 0, 129, 8454144, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const DMCColourData r = ReadRecord(c.line);
    EXPECT_EQ(r.Number, c.number);
    EXPECT_EQ(r.Name, c.name);
    EXPECT_EQ(r.Extra, c.extra);
    EXPECT_EQ(r.Red, c.red);
    EXPECT_EQ(r.Green, c.green);
    EXPECT_EQ(r.Blue, c.blue);
    EXPECT_EQ(r.Colour, c.colour);
    // The rows fix the edge at 128: three components of 128 are dark, and a single 129 is enough
    // to make a record not dark.
    EXPECT_EQ(r.Dark, c.dark);
  }
}

TEST(TextEncoding, ByteOrderMarksSelectTheEncoding) {
  // "Café, € 1" in each encoding; Windows-1252 gives 0xE9 and 0x80.
  const std::string cp1252 = "Caf\xE9, \x80 1";
  EXPECT_EQ(DecodeToCp1252(cp1252), cp1252);  // no mark: taken as it is
  // The literal breaks after the mark because C, a and f are hex digits and would be read into the
  // \xBF escape.
  EXPECT_EQ(DecodeToCp1252("\xEF\xBB\xBF"
                           "Caf\xC3\xA9, \xE2\x82\xAC 1"),
            cp1252);
  // The length must be given, as the text holds zero bytes and would end at the first: 2 bytes of
  // mark and 9 characters of 2 bytes make 20. The break before "1" keeps \0 and 1 from joining
  // into one octal escape.
  EXPECT_EQ(DecodeToCp1252(std::string("\xFF\xFE"
                                       "C\0a\0f\0\xE9\0,\0 \0\xAC\x20 \0"
                                       "1\0",
                                       20)),
            cp1252);
  EXPECT_EQ(DecodeToCp1252(std::string("\xFE\xFF\0C\0a\0f\0\xE9\0,\0 \x20\xAC\0 \0"
                                       "1",
                                       20)),
            cp1252);
}

TEST(TextEncoding, UnmappableAndMalformedInputBecomesQuestionMarks) {
  // A CJK character has no Windows-1252 form; a lone continuation byte is malformed.
  const std::string decoded = DecodeToCp1252(
      "\xEF\xBB\xBF"
      "a\xE6\xBC\xA2"
      "b\x80"
      "c");
  // Only the ends and the presence of a question mark are fixed; how many marks a malformed run
  // gives is left open.
  EXPECT_EQ(decoded.front(), 'a');
  EXPECT_EQ(decoded.back(), 'c');
  EXPECT_NE(decoded.find('?'), std::string::npos);
  EXPECT_EQ(DecodeToCp1252("\xFF\xFE"
                           "a"),
            "?");  // truncated UTF-16 unit
}

TEST(TextEncoding, SettingsTextIsUtf8WhenValidElseWindows1252) {
  const std::string utf8 = "Caf\xC3\xA9, \xE2\x82\xAC 1";  // "Café, € 1"
  struct Case {
    std::string bytes;
    std::string text;
  };
  // Without a mark the choice is made for the whole text, not byte by byte. Thus ED A0 80, an
  // encoded surrogate, is read as three Windows-1252 characters, and the last of them, 0x80,
  // becomes the euro sign's E2 82 AC.
  const Case cases[] = {
      {utf8, utf8},                   // edited on Linux
      {"Caf\xE9, \x80 1", utf8},      // written on Windows
      {"\xEF\xBB\xBF" + utf8, utf8},  // mark dropped
      {std::string("\xFF\xFE"
                   "C\0a\0f\0\xE9\0,\0 \0\xAC\x20 \0"
                   "1\0",
                   20),
       utf8},
      {std::string("\xFE\xFF\0C\0a\0f\0\xE9\0,\0 \x20\xAC\0 \0"
                   "1",
                   20),
       utf8},
      {"plain", "plain"},
      // One malformed byte makes the whole text Windows-1252.
      {"\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
      // Overlong forms and encoded surrogates are not UTF-8.
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"\xF0\x9F\xA7\xB5", "\xF0\x9F\xA7\xB5"},  // a four-byte character stays
      {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},      // cut short
  };
  for (const auto &c : cases) {
    EXPECT_EQ(DecodeToUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_TRUE(IsValidUtf8(DecodeToUtf8(c.bytes))) << c.bytes;
  }
}

TEST(TextEncoding, RoundTripsTheCodePage) {
  std::string all;
  // The counter is an int because a byte could never reach 0x100 and the loop would not end. The
  // five bytes left out have no character to come back from, which leaves 219 of 224.
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
      all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252ToUtf8(all);
  // A round trip alone would also pass if both directions were wrong in the same way, so two
  // characters are checked against their known UTF-8 bytes.
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Cp1252ToUtf8("\xE9"), "\xC3\xA9");
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

// Outside text in a message: nothing that steers a terminal, nothing endless.
TEST(TextEncoding, MessageTextEscapesControlsAndShortens) {
  struct Case {
    std::string text;
    std::size_t max;
    // Decides what a byte means: a lone 0x9B is escaped in UTF-8 text but kept as a character in
    // Windows-1252.
    TextCode code;
    std::string shown;
  };
  const std::string ellipsis = "\xE2\x80\xA6";
  // A text of exactly the limit is not shortened: 80 letters pass whole, 81 are cut. The limit
  // counts characters but the closing figure counts source bytes, so three two-byte letters cut at
  // 2 end in "(6 bytes)". Windows-1252 text gets its own one-byte ellipsis, 0x85, and so stays in
  // its encoding.
  const Case cases[] = {
      {"310", 80, TextCode::Utf8, "310"},
      {"", 80, TextCode::Utf8, ""},
      // A terminal title sequence, a tab, a line break and DEL.
      {"\x1B]0;owned\x07", 80, TextCode::Utf8, "\\x1B]0;owned\\x07"},
      {"a\tb\r\nc\x7F", 80, TextCode::Utf8, "a\\x09b\\x0D\\x0Ac\\x7F"},
      {std::string("\0z", 2), 80, TextCode::Utf8, "\\x00z"},
      // UTF-8: letters stay; C1 controls and bytes of no sequence are escaped.
      {"Ros\xC3\xA9 \xF0\x9F\xA7\xB5", 80, TextCode::Utf8, "Ros\xC3\xA9 \xF0\x9F\xA7\xB5"},
      {"\xC2\x9B"
       "2J",
       80, TextCode::Utf8,
       "\\xC2\\x9B"
       "2J"},
      {"\x9B"
       "2J",
       80, TextCode::Utf8,
       "\\x9B"
       "2J"},
      {"Ros\xE9!", 80, TextCode::Utf8, "Ros\\xE9!"},
      {"\xE2\x82", 80, TextCode::Utf8, "\\xE2\\x82"},
      // Windows-1252: every byte from 0x80 is a character.
      {"Ros\xE9 \x9B \x85", 80, TextCode::Cp1252, "Ros\xE9 \x9B \x85"},
      {"\x1B[2J", 80, TextCode::Cp1252, "\\x1B[2J"},
      // Long texts: the first `max` characters, "…" and the whole length.
      {std::string(80, 'a'), 80, TextCode::Utf8, std::string(80, 'a')},
      {std::string(81, 'a'), 80, TextCode::Utf8, std::string(80, 'a') + ellipsis + " (81 bytes)"},
      {std::string(5, 'a'), 0, TextCode::Utf8, ellipsis + " (5 bytes)"},
      // A character is one however many bytes it takes or shows as.
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, TextCode::Utf8, "\xC3\xA9\xC3\xA9" + ellipsis + " (6 bytes)"},
      {"\x01\x02\x03", 2, TextCode::Utf8, "\\x01\\x02" + ellipsis + " (3 bytes)"},
      {"\xE9\xE9\xE9", 2, TextCode::Cp1252, "\xE9\xE9\x85 (3 bytes)"},
  };
  for (const Case &c : cases) EXPECT_EQ(MessageText(c.text, c.max, c.code), c.shown) << c.text;
}

TEST(Entry, ComponentTextsAreReadAndClamped) {
  struct Case {
    const char *text;
    std::int32_t value;
  };
  // Clamping applies only to a number that was read: "300" becomes 255, but "12345678901" does not
  // fit 32 bits, counts as unreadable and gives 0.
  const Case cases[] = {{"300", 255}, {"-5", 0}, {"abc", 0},         {"$FF", 255}, {" 12", 12},
                        {"12 ", 0},   {"", 0},   {"12345678901", 0}, {"128", 128}};
  for (const auto &c : cases) EXPECT_EQ(ComponentFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(Entry, ChooserItemText) {
  DMCColourData t;
  t.Number = "123";
  t.Name = "Pale Sky";
  EXPECT_EQ(ChooserItemText("DMC", t), "DMC123  Pale Sky");
}

TEST(Entry, LookupPrefersNumbersThenNamesIgnoringCase) {
  DynamicArray<DMCColourData> threads(5);
  const char *numbers[] = {"Blanc", "150", "3101", "310", "B5200"};
  const char *names[] = {"White", "Rose 310 mix", "Grey", "Black", "Snow \xC9toile"};
  for (int i = 0; i < 5; ++i) {
    threads[i].Number = numbers[i];
    threads[i].Name = names[i];
  }
  struct Case {
    const char *typed;
    std::int32_t index;
  };
  // Numbers are tried over the whole list before any name, and the first that begins with the
  // entry wins: "310" stops at "3101" in place 2, before the exact "310" in place 3. A name may
  // hold the entry anywhere, as "Rose 310 mix" and the last row show.
  const Case cases[] = {
      {"310", 2},  // first number beginning with it, though an earlier name holds it
      {"3101", 2}, {"31011", -1}, {"b5", 4},   {"BLANC", 0},     {"rose", 1},
      {"GREY", 2}, {"", 0},       {"zzz", -1}, {"\xE9toile", 4},  // accented capital in the name
                                                                  // matches its lower case
  };
  for (const auto &c : cases) EXPECT_EQ(LookupThread(threads, c.typed), c.index) << c.typed;
  // Every number begins with the empty text, so an empty entry picks the first thread; with no
  // threads there is none to pick.
  EXPECT_EQ(LookupThread({}, ""), -1);
}
