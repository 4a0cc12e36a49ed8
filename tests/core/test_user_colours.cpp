// The colours a stitcher gives threads: readings in every header form against
// a conversion worked out here by the textbook formulas (not by Little CMS),
// faulty tables refused with their line, the stored form written back with
// what it does not know kept in place, the blend list regrouped when colours
// change, and the nearest thread of several ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TempDirTest.h"
#include "ThreadFixtures.h"
#include "colours/EveryRange.h"
#include "colours/LabColours.h"
#include "colours/Measurements.h"
#include "colours/UserColourLists.h"
#include "colours/UserColours.h"
#include "data/ListFiles.h"
#include "match/BlendList.h"
#include "match/Search.h"

using namespace huefinder;
using huefinder::tests::TempDirTest;
namespace fs = std::filesystem;

namespace {

// ---- The reference conversion: CIE formulas, sRGB (IEC 61966-2-1) and the
// Bradford adaptation, with the matrices as Lindbloom publishes them ----

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Multiplies a 3 by 3 matrix by a column vector, row by row. In a nested call the inner product is
// applied first, so the order of nesting is the order of the colour conversions.
Vector Times(const Matrix &m, const Vector &v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Both white points are scaled to Y = 1. ReferenceSrgb multiplies by them to get XYZ, and
// ReferenceLabD50 divides by them to get back to ratios.
constexpr Vector WhiteD50{0.96422, 1.0, 0.82521};
constexpr Vector WhiteD65{0.95047, 1.0, 1.08883};
constexpr Matrix BradfordD50ToD65{{{0.9555766, -0.0230393, 0.0631636},
                                   {-0.0282895, 1.0099416, 0.0210077},
                                   {0.0122982, -0.0204830, 1.3299098}}};
// The same adaptation in the other direction, needed only by ReferenceLabD50, because the sRGB
// matrices work relative to D65 while the exported L*a*b* is relative to D50.
constexpr Matrix BradfordD65ToD50{{{1.0478112, 0.0228866, -0.0501270},
                                   {0.0295424, 0.9904844, -0.0170491},
                                   {-0.0092345, 0.0150436, 0.7521316}}};
// Expects XYZ relative to D65, so a D50 reading has to go through BradfordD50ToD65 before it gets
// here.
constexpr Matrix XyzToLinearSrgb{{{3.2404542, -1.5371385, -0.4985314},
                                  {-0.9692660, 1.8760108, 0.0415560},
                                  {0.0556434, -0.2040259, 1.0572252}}};
constexpr Matrix LinearSrgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                                  {0.2126729, 0.7151522, 0.0721750},
                                  {0.0193339, 0.1191920, 0.9503041}}};
// The limits between the cube-root and the straight part of the L*a*b* curve, about 0.008856 and
// 903.3. As exact fractions their product is 216 / 27 = 8, the lightness at which both parts meet,
// so there is no step between them.
constexpr double Epsilon = 216.0 / 24389.0, Kappa = 24389.0 / 27.0;

// sRGB components in 0..255, unrounded and unclamped.
Vector ReferenceSrgb(double L, double a, double b, LabWhite white) {
  // L 100 with a and b at 0 makes all three values 1, so the XYZ below becomes the white itself. L
  // 0 makes fy 16 / 116, which the straight branches bring back to 0.
  const double fy = (L + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
  // The cube itself is tested against Epsilon, so the choice of branch is made on the resulting
  // ratio and not on f.
  auto finv = [](double f) { return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa; };
  // Y depends on L alone, and the limit here is L = 8. At L = 8 the straight part gives 8 / 903.3,
  // which is Epsilon again.
  const double yr = L > Kappa * Epsilon ? fy * fy * fy : L / Kappa;
  const Vector &w = white == LabWhite::D50 ? WhiteD50 : WhiteD65;
  Vector xyz{finv(fx) * w[0], yr * w[1], finv(fz) * w[2]};
  // A D65 reading skips this step, as XyzToLinearSrgb already takes D65 values. Adapting it too
  // would tint the neutral greys.
  if (white == LabWhite::D50) xyz = Times(BradfordD50ToD65, xyz);
  Vector rgb = Times(XyzToLinearSrgb, xyz);
  for (double &c : rgb) {
    // Negative components fall into the straight branch, so std::pow never gets a negative base
    // and colours outside the screen keep their sign for the callers to see.
    const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    c = e * 255;
  }
  // Left unclamped on purpose of use: the D50 and D65 test looks for components below -1 or above
  // 256, while ExpectNear clamps for itself.
  return rgb;
}

// The way back from screen components to D50 L*a*b*, for checking the L*a*b* columns that
// UserColourLine writes. It shares only matrices and white points with ReferenceSrgb.
LabColour ReferenceLabD50(const rgbcolour &colour) {
  Vector linear;
  const std::int32_t components[3] = {colour.Red, colour.Green, colour.Blue};
  for (int k = 0; k < 3; ++k) {
    const double c = components[k] / 255.0;
    // Undoes the sRGB curve. The limit 0.04045 is on the encoded side and corresponds to 0.0031308
    // on the linear side, since 12.92 * 0.0031308 is about 0.04045.
    linear[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  // The inner product gives XYZ relative to D65, the outer one adapts it to D50. The division by
  // WhiteD50 below is right only after both, in this order.
  const Vector xyz = Times(BradfordD65ToD50, Times(LinearSrgbToXyz, linear));
  // Below Epsilon the straight part is used. For black t is 0 and the result 16 / 116, so that L
  // comes out as 116 * 16 / 116 - 16 = 0.
  auto f = [](double t) { return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116; };
  const double fx = f(xyz[0] / WhiteD50[0]), fy = f(xyz[1] / WhiteD50[1]),
               fz = f(xyz[2] / WhiteD50[2]);
  // For a neutral grey the three values are nearly equal, so a and b come out near 0 and L alone
  // carries the colour.
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Clamps before rounding, so the result is within 0 to 255 for any finite component: -3.2 gives 0,
// 254.5 gives 255 and 300 gives 255.
std::int32_t Clamped(double component) {
  return static_cast<std::int32_t>(std::lround(std::clamp(component, 0.0, 255.0)));
}

// Takes the raw reference components and clamps them here. Each component may differ by one step,
// which leaves room for two independent calculations to round differently.
void ExpectNear(ColourValue actual, const Vector &expected, const std::string &what) {
  const rgbcolour a = SplitColour(actual);
  EXPECT_NEAR(a.Red, Clamped(expected[0]), 1) << what;
  EXPECT_NEAR(a.Green, Clamped(expected[1]), 1) << what;
  EXPECT_NEAR(a.Blue, Clamped(expected[2]), 1) << what;
}

// A small range: 310, Ecru and 3865.
DynamicArray<DMCColourData> SmallRange() {
  // The tests use positions in this list as thread indexes: 0 is 310, 1 is Ecru and 2 is 3865. A
  // change of order would break the numbers in nearly all of the cases below.
  return {Record("310", 0, 0, 0, "Black"), Record("Ecru", 240, 234, 218, "Ecru"),
          Record("3865", 249, 247, 241, "Winter White")};
}

// Compares the packed colour as well as its three components and the dark flag, so a record whose
// derived fields no longer match its colour does not count as the same.
bool SameRecord(const DMCColourData &a, const DMCColourData &b) {
  return a.Number == b.Number && a.Name == b.Name && a.Extra == b.Extra && a.Colour == b.Colour &&
         a.Dark == b.Dark && a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

// Text for failure messages only. It leaves out Extra and Dark, so two records that print alike
// can still differ for SameRecord.
std::string Describe(const DMCColourData &r) {
  return r.Number + " | " + r.Name + " | " + std::to_string(r.Red) + "," + std::to_string(r.Green) +
         "," + std::to_string(r.Blue);
}

}  // namespace

// ---- Header forms ----

struct FormCase {
  // Also serves as the name of the generated test. GoogleTest accepts only letters, digits and
  // underscores there, and each name must be unique within its suite.
  const char *Name;
  std::string Text;  // one reading, of thread 310
  // The form the parser has to choose, which matters where a header offers more than one.
  ColourColumns Columns;
  // Either the colour itself, or L*a*b* and the white to work it out from.
  ColourValue Colour = -1;
  // Read by the test only when Colour is negative, as is White.
  LabColour Lab{};
  LabWhite White = LabWhite::D50;
};
// GoogleTest finds this by argument type and prints the case's name with it. Without it a failure
// would show the bytes of the struct.
void PrintTo(const FormCase &c, std::ostream *out) { *out << c.Name; }

// Rows made here all expect 12,34,56, which in hex is 0C2238. The three components differ, so
// mixed-up columns cannot pass unnoticed.
FormCase Colour(const char *name, std::string text, ColourColumns columns) {
  return {name, std::move(text), columns, MakeColour(12, 34, 56)};
}
// Passes -1 as the colour, which sends ReadTheColour to its L*a*b* branch.
FormCase Lab(const char *name, std::string text, LabColour lab, LabWhite white) {
  return {name, std::move(text), ColourColumns::Lab, -1, lab, white};
}

// The fixture is empty and only carries the parameter type. The rows come from the
// INSTANTIATE_TEST_SUITE_P call below.
class HeaderForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(HeaderForms, ReadTheColour) {
  const FormCase &c = GetParam();
  const MeasurementImport import = ParseMeasurements(c.Text, SmallRange());
  // ASSERT and not EXPECT, here and on the count, because the checks that follow read Entries[0],
  // which a refused import does not have.
  ASSERT_TRUE(import.Ok()) << import.Error;
  ASSERT_EQ(import.Entries.size(), 1u);
  EXPECT_EQ(import.Columns, c.Columns);
  // Index 0 is thread 310 in SmallRange, the thread of every row.
  EXPECT_EQ(import.Entries[0].Thread, 0);
  // R, G, B and hex must come through exactly. L*a*b* is worked out by two separate calculations,
  // so it is compared within one step per component.
  if (c.Colour >= 0) {
    EXPECT_EQ(import.Entries[0].Colour, c.Colour);
  } else {
    EXPECT_EQ(import.White, c.White);
    ExpectNear(import.Entries[0].Colour, ReferenceSrgb(c.Lab.L, c.Lab.a, c.Lab.b, c.White), c.Name);
  }
}

// Where a header holds two forms, R, G, B wins over hex and hex over L*a*b*. The losing columns
// hold a clearly different colour, such as 90,0,0 or #FFFFFF, so a wrong choice fails. In
// "number,l,a,b,r,g,b" the letter b occurs twice: the one after a is L*a*b*'s and the one after g
// is blue, 56 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, HeaderForms,
    ::testing::Values(
        Colour("Rgb", "number,R,G,B\n310,12,34,56\n", ColourColumns::Rgb),
        Colour("RgbWordsAnyCaseBlanksTabs", " Thread \t Blue\tRED \t green\n310\t56\t12\t34\n",
               ColourColumns::Rgb),
        Colour("RgbQuotedAndExtraColumns",
               "\"number\",name,r,g,b\r\n\"310\",\"Black, deep\",12,34,56\r\n", ColourColumns::Rgb),
        Colour("HexWithHash", "number,hex\n310,#0C2238\n", ColourColumns::Hex),
        Colour("HexWithoutHashLowerCase", "HEX\tNumber\n0c2238\t310\n", ColourColumns::Hex),
        Lab("LabD50", "number,L,a,b\n310,52.5,40.25,-31\n", {52.5, 40.25, -31}, LabWhite::D50),
        Lab("LabStarsTabs", "l*\ta*\tB*\tthread\n70\t-40\t50\t310\n", {70, -40, 50}, LabWhite::D50),
        Lab("LabD65", "#illuminant=D65\nnumber,L,a,b\n310,52.5,40.25,-31\n", {52.5, 40.25, -31},
            LabWhite::D65),
        Lab("LabD65BlanksAnyCase",
            "# from my colorimeter\n#  Illuminant = d65 \nNUMBER,L*,A*,b*\n310,70,-40,50\n",
            {70, -40, 50}, LabWhite::D65),
        Lab("LabD50Named", "#illuminant=D50\nnumber,l,a,b\n310,30,20,-60\n", {30, 20, -60},
            LabWhite::D50),
        Colour("RgbBeforeLab", "number,R,G,B,L,a,b\n310,12,34,56,90,0,0\n", ColourColumns::Rgb),
        Colour("RgbBeforeLabAllLowerCase", "number,l,a,b,r,g,b\n310,90,0,0,12,34,56\n",
               ColourColumns::Rgb),
        Colour("HexBeforeLab", "number,L*,a*,b*,hex\n310,90,0,0,#0C2238\n", ColourColumns::Hex),
        Colour("RgbBeforeHex", "number,hex,red,green,blue\n310,#FFFFFF,12,34,56\n",
               ColourColumns::Rgb)),
    [](const auto &info) { return std::string(info.param.Name); });

// Runs LabToSrgb against ReferenceSrgb for neutral, dark and strong colours, each under both
// whites. Some of the readings are meant to lie outside the screen's range.
TEST(LabReadings, MatchTheFormulasUnderEitherWhite) {
  const LabColour readings[] = {{0, 0, 0},     {100, 0, 0},   {50, 0, 0},     {50, 60, 20},
                                {70, -40, 50}, {30, 20, -60}, {60, 40, 60},   {90, -10, 80},
                                {20, 5, 5},    {85, 10, -20}, {45, -30, -30}, {65, 55, 10}};
  for (const LabWhite white : {LabWhite::D50, LabWhite::D65}) {
    for (const LabColour &lab : readings) {
      const LabToScreen screen = LabToSrgb(lab, white);
      const std::string what = std::string(white == LabWhite::D50 ? "D50 " : "D65 ") +
                               std::to_string(lab.L) + " " + std::to_string(lab.a) + " " +
                               std::to_string(lab.b);
      const Vector expected = ReferenceSrgb(lab.L, lab.a, lab.b, white);
      ExpectNear(MakeColour(screen.Colour.Red, screen.Colour.Green, screen.Colour.Blue), expected,
                 what);
      // The limits lie one step outside 0 to 255, so a component that only just leaves the range
      // through rounding does not demand a clipped result.
      const bool outside =
          std::any_of(expected.begin(), expected.end(), [](double c) { return c < -1 || c > 256; });
      if (outside) {
        // Checked in one direction only: far outside must be reported as clipped, while nothing is
        // claimed about readings at the edge.
        EXPECT_TRUE(screen.Clipped) << what;
      }
    }
    // The reading's white is the screen's white.
    const LabToScreen white100 = LabToSrgb({100, 0, 0}, white);
    // Compared exactly, without the step of tolerance used above: L 100 must be pure white under
    // either illuminant, and must not count as clipped.
    EXPECT_EQ(MakeColour(white100.Colour.Red, white100.Colour.Green, white100.Colour.Blue),
              MakeColour(255, 255, 255));
    EXPECT_FALSE(white100.Clipped);
  }
}

// Two strong colours around a neutral one. Ecru at 50,0,0 is a plain grey that the screen can
// show, so only the first and third rows may be counted.
TEST(LabReadings, OutsideTheScreensColoursAreClippedAndCounted) {
  const MeasurementImport import =
      ParseMeasurements("number,L,a,b\n310,50,120,0\nEcru,50,0,0\n3865,50,0,-128\n", SmallRange());
  ASSERT_TRUE(import.Ok()) << import.Error;
  // Clipping is no fault: the import stays Ok and keeps all three entries, and the count with the
  // numbers is what tells the user.
  EXPECT_EQ(import.Clipped, 2);
  // Named, in the range's spelling.
  EXPECT_EQ(import.ClippedNumbers, (std::vector<std::string>{"310", "3865"}));
  EXPECT_TRUE(import.Entries[0].Clipped);
  EXPECT_FALSE(import.Entries[1].Clipped);
  EXPECT_TRUE(import.Entries[2].Clipped);
  // Brought to the nearest the screen has, component by component.
  ExpectNear(import.Entries[0].Colour, ReferenceSrgb(50, 120, 0, LabWhite::D50), "a* 120");
}

// ---- Faults ----

struct FaultCase {
  // Used as the generated test's name too, so it is bound to letters, digits and underscores.
  const char *Name;
  std::string Text;
  // Counted from 1 over the raw text, so blank lines and comment lines count as well.
  std::int32_t Line;     // 0: the whole text
  // Only a fragment, so the rest of a message can be reworded without touching the table.
  std::string Contains;  // in the message
};
void PrintTo(const FaultCase &c, std::ostream *out) { *out << c.Name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

// Each row is one faulty text. What is checked is the line number, the message and that nothing at
// all was imported.
TEST_P(Faults, RefuseTheWholeImportNamingTheLine) {
  const FaultCase &c = GetParam();
  const MeasurementImport import = ParseMeasurements(c.Text, SmallRange());
  EXPECT_FALSE(import.Ok());
  EXPECT_EQ(import.ErrorLine, c.Line);
  if (c.Line > 0) {
    EXPECT_EQ(import.Error.rfind("Line " + std::to_string(c.Line) + ": ", 0), 0u) << import.Error;
  }
  EXPECT_NE(import.Error.find(c.Contains), std::string::npos) << import.Error;
  // In TooFewColumns the row for 310 is good and comes before the fault, yet no entry may be left
  // over from it.
  EXPECT_TRUE(import.Entries.empty());
  EXPECT_TRUE(import.Unknown.empty());
}

// Some rows depend on exact lengths. "Ecru,1,2,3," is 11 bytes, and with 4090 blanks makes 4101,
// over the 4096 allowed. The header of TextTooLarge adds 13 bytes to a text already at the cap. In
// the last row the faulty line has 112 bytes; the message quotes its first 40, that is 12 up to
// and including the tab and 28 times x, with control characters written as escapes.
INSTANTIATE_TEST_SUITE_P(
    Tables, Faults,
    ::testing::Values(
        FaultCase{"TooFewColumns", "number,R,G,B\n310,1,2,3\nEcru,1,2\n", 3,
                  "3 columns where the header has 4"},
        FaultCase{"TooManyColumns", "number\tR\tG\tB\n\n310\t1\t2\t3\t4\n", 3, "5 columns"},
        FaultCase{"NotANumber", "number,R,G,B\n310,1,x,3\n", 2, "G \"x\" is not a whole number"},
        FaultCase{"ComponentTooLarge", "number,R,G,B\n310,1,2,256\n", 2, "B \"256\""},
        FaultCase{"FractionRefused", "number,R,G,B\n310,0.5,0.5,0.5\n", 2, "R \"0.5\""},
        FaultCase{"NegativeComponent", "number,R,G,B\n310,-1,0,0\n", 2, "R \"-1\""},
        FaultCase{"HexTooShort", "number,hex\n310,#12345\n", 2, "six hex digits"},
        FaultCase{"HexNotHex", "number,hex\n310,#GG0000\n", 2, "six hex digits"},
        FaultCase{"LightnessAbove100", "number,L,a,b\n310,100.5,0,0\n", 2,
                  "L \"100.5\" is not a number from 0 to 100"},
        FaultCase{"LightnessBelow0", "number,L,a,b\n310,-0.1,0,0\n", 2, "from 0 to 100"},
        FaultCase{"LabNotANumber", "number,L,a,b\n310,50,1;5,0\n", 2, "a \"1;5\""},
        FaultCase{"LabDecimalComma", "number\tL\ta\tb\n310\t50,5\t0\t0\n", 2, "L \"50,5\""},
        FaultCase{"LabInfinite", "number,L,a,b\n310,50,inf,0\n", 2, "a \"inf\""},
        FaultCase{"NoThreadNumber", "number,R,G,B\n  ,1,2,3\n", 2, "no thread number"},
        FaultCase{"QuoteNotClosed", "number,R,G,B\n\"310,1,2,3\n", 2,
                  "quotation mark is not closed"},
        FaultCase{"TextAfterQuote", "number,R,G,B\n\"310\"x,1,2,3\n", 2,
                  "follows a closing quotation mark"},
        FaultCase{"UnknownIlluminant", "#illuminant=A\nnumber,L,a,b\n310,50,0,0\n", 1,
                  "\"A\" is neither D50 nor D65"},
        FaultCase{"HeaderWithoutColour", "# readings\nnumber,name\n310,Black\n", 2,
                  "no colour columns"},
        FaultCase{"HeaderWithoutThread", "R,G,B\n1,2,3\n", 1, "no thread column"},
        FaultCase{"HeaderPartOfAForm", "number,R,G\n310,1,2\n", 1, "no colour columns"},
        FaultCase{"HeaderNamesAColumnTwice", "number,R,G,B,red\n310,1,2,3,4\n", 1, "\"red\" twice"},
        FaultCase{"NoHeader", "\n# only comments\n  \n", 0, "no header line"},
        FaultCase{"LineTooLong",
                  "number,R,G,B\n310,1,2,3\nEcru,1,2,3," + std::string(4090, ' ') + "\n", 3,
                  "longer than 4096 bytes"},
        FaultCase{"TextTooLarge", "number,R,G,B\n" + std::string(MaxMeasurementsTextBytes, '\n'), 0,
                  "too large"},
        FaultCase{"ControlCharactersEscapedLongLinesShortened",
                  "number,R,G,B\n310\x01,1,2,3,\t" + std::string(100, 'x') + "\n", 2,
                  "\"310\\x01,1,2,3,\\x09" + std::string(28, 'x') + "\xE2\x80\xA6 (112 bytes)\""}),
    [](const auto &info) { return std::string(info.param.Name); });

// ---- Numbers the range has and has not ----

TEST(Numbers, KnownByTheOwnedListsRuleUnknownKeptAndListedOnce) {
  // The rows mix known numbers in other letter case with unknown ones, and repeat one of each
  // kind, so the import and the later merge into UserColours can be told apart.
  const MeasurementImport import = ParseMeasurements(
      "number,R,G,B\n310,1,1,1\necru,2,2,2\n9999,3,3,3\nabc,4,4,4\n9999,5,5,5\nECRU,6,6,6\n",
      SmallRange());
  ASSERT_TRUE(import.Ok()) << import.Error;
  std::vector<std::pair<std::string, std::int32_t>> entries;
  for (const Measurement &m : import.Entries) entries.emplace_back(m.Number, m.Thread);
  // The import keeps every row in file order with the number as it was typed. "ecru" and "ECRU"
  // both find thread 1, and neither repeated row is dropped yet.
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::int32_t>>{{"310", 0},
                                                                        {"ecru", 1},
                                                                        {"9999", NoThread},
                                                                        {"abc", NoThread},
                                                                        {"9999", NoThread},
                                                                        {"ECRU", 1}}));
  // Each unknown number is listed once, in the order of first appearance, although 9999 has two
  // entries.
  EXPECT_EQ(import.Unknown, (std::vector<std::string>{"9999", "abc"}));

  // Taken into a range's colours: the later reading of a thread wins, in the
  // place of the first, and so for a number the range does not have.
  UserColours colours(SmallRange());
  colours.Add(import);
  // Counts threads of the range only: 310 and Ecru. The two unknown numbers are entries too, but
  // do not count here.
  EXPECT_EQ(colours.Count(), 2);
  // The reading of "ECRU" in the last row replaces the 2,2,2 of "ecru".
  EXPECT_EQ(colours.Of(1), MakeColour(6, 6, 6));
  EXPECT_FALSE(colours.Of(2).has_value());
  std::vector<std::string> numbers;
  for (const UserColourEntry &e : colours.Entries()) numbers.push_back(e.Number);
  // Six rows have become four entries. For a known thread the range's spelling "Ecru" takes over
  // from the file's, while unknown numbers keep their own.
  EXPECT_EQ(numbers, (std::vector<std::string>{"310", "Ecru", "9999", "abc"}));
  // 5,5,5 is the second reading of 9999, held in the place of the first.
  EXPECT_EQ(colours.Entries()[2].Colour, MakeColour(5, 5, 5));
  EXPECT_EQ(colours.UnknownNumbers(), (std::vector<std::string>{"9999", "abc"}));
}

// ---- The stored form ----

TEST(StoredColours, UnknownLinesWrittenBackAsTheyWereInTheirPlaces) {
  // The line for 4711 has stray blanks, words instead of L*a*b* and a quoted field. Only a copy of
  // the original text could give it back unchanged, a line built anew from its values could not.
  const std::string stored =
      "number,R,G,B,L,a,b\n"
      "310,10,20,30,7.51,1.31,-9.50\n"
      " 4711 ,1,2,3,  odd , kept ,\"as is\"\n"
      "ecru,200,190,180,77.77,1.00,5.00\n"
      "B5200,255,255,255,100.00,0.00,0.00\n";
  const StoredColours read = ParseUserColoursText(stored, SmallRange());
  ASSERT_TRUE(read.Ok()) << read.Error;
  UserColours colours = read.Colours;
  // The number is trimmed for the list, though the stored line keeps its blanks. B5200 is unknown
  // only because SmallRange does not hold it.
  EXPECT_EQ(colours.UnknownNumbers(), (std::vector<std::string>{"4711", "B5200"}));

  colours.Set(2, MakeColour(1, 2, 3));     // 3865: a new entry, last
  colours.Set(1, MakeColour(40, 50, 60));  // Ecru: changed in its place
  ASSERT_TRUE(colours.Clear(0));           // 310: gone
  // A second Clear finds no entry and says so by returning false.
  EXPECT_FALSE(colours.Clear(0));
  // Ecru and 3865. The thread 310 is gone, and the two unknown numbers are not counted.
  EXPECT_EQ(colours.Count(), 2);
  // Ecru's line is built anew from the new colour, with the range's spelling in place of "ecru"
  // and fresh L*a*b* values. Its position between the two unknown lines stays.
  EXPECT_EQ(UserColoursText(colours),
            "number,R,G,B,L,a,b\n"
            " 4711 ,1,2,3,  odd , kept ,\"as is\"\n" +
                UserColourLine("Ecru", MakeColour(40, 50, 60)) + "\n" +
                "B5200,255,255,255,100.00,0.00,0.00\n" +
                UserColourLine("3865", MakeColour(1, 2, 3)) + "\n");
  // Nothing stored yet.
  const StoredColours none = ParseUserColoursText(" \n\n", SmallRange());
  // Blank text is a valid empty store here, whereas ParseMeasurements refuses a text of blank
  // lines for having no header.
  EXPECT_TRUE(none.Ok());
  EXPECT_TRUE(none.Colours.Empty());
}

// Takes the written line apart and compares its L*a*b* part with ReferenceLabD50, over white,
// black, a grey and two strong colours.
TEST(StoredColours, ExportedLabIsD50ToTwoDecimals) {
  for (const rgbcolour c : {rgbcolour{255, 255, 255}, rgbcolour{0, 0, 0}, rgbcolour{200, 30, 40},
                            rgbcolour{20, 120, 220}, rgbcolour{128, 128, 128}}) {
    const std::string line = UserColourLine("310", MakeColour(c.Red, c.Green, c.Blue));
    const LabColour expected = ReferenceLabD50(c);
    double l = 0, a = 0, b = 0;
    int red = 0, green = 0, blue = 0;
    // sscanf must convert all six values, and the literal "310," in the format also checks the
    // start of the line.
    ASSERT_EQ(
        std::sscanf(line.c_str(), "310,%d,%d,%d,%lf,%lf,%lf", &red, &green, &blue, &l, &a, &b), 6)
        << line;
    EXPECT_EQ(MakeColour(red, green, blue), MakeColour(c.Red, c.Green, c.Blue)) << line;
    // A tolerance of 0.1 covers the rounding to two decimals and small differences between the two
    // calculations.
    EXPECT_NEAR(l, expected.L, 0.1) << line;
    EXPECT_NEAR(a, expected.a, 0.1) << line;
    EXPECT_NEAR(b, expected.b, 0.1) << line;
    // Two decimals in each L*a*b* column.
    std::size_t field = line.size();
    // Walks back from the end of the line, one field per round, with field always on the comma
    // that ends the value. For "77.77" the size is 5 and the point at 2, and 5 - 2 = 3 is the
    // point with two digits.
    for (int k = 0; k < 3; ++k) {
      const std::size_t comma = line.rfind(',', field - 1);
      const std::string value = line.substr(comma + 1, field - comma - 1);
      EXPECT_EQ(value.size() - value.find('.'), 3u) << line;
      field = comma;
    }
  }
  // Fixes the exact text for white: a and b are written as 0.00, with no minus sign from a tiny
  // negative value.
  EXPECT_EQ(UserColourLine("310", MakeColour(255, 255, 255)), "310,255,255,255,100.00,0.00,0.00");
}

TEST(StoredColours, ExportThenImportGivesTheSameColours) {
  // Every thread of a range a colour, numbers a reader could misread among them.
  DynamicArray<DMCColourData> threads;
  // Holds the expected colour of each thread by index, in step with threads. Whatever adds to one
  // must add to the other.
  std::vector<ColourValue> given;
  // Steps of 51 give six values from 0 to 255, so the three loops make 6 * 6 * 6 = 216 threads, T0
  // to T215.
  for (int r = 0; r <= 255; r += 51)
    for (int g = 0; g <= 255; g += 51)
      for (int b = 0; b <= 255; b += 51) {
        threads.push_back(Record("T" + std::to_string(threads.size()), 0, 0, 0));
        given.push_back(MakeColour(r, g, b));
      }
  // A comma, quotation marks, and a leading blank with a trailing tab: each would be split or
  // trimmed on reading if the number were not quoted when written.
  for (const char *number : {"a,b", "say \"hi\"", " 77\t"}) {
    threads.push_back(Record(number, 0, 0, 0));
    // The size is taken after the push, so the three blues are 217, 218 and 219. The remainder
    // keeps the component within 0 to 255.
    given.push_back(MakeColour(1, 2, std::int32_t(threads.size() % 256)));
  }
  UserColours colours(threads);
  for (std::size_t i = 0; i < threads.size(); ++i) colours.Set(std::int32_t(i), given[i]);
  // A blank line of the list takes no colour: no line could name it.
  threads.push_back(Record("", 0, 0, 0));
  // The blank thread's expected value, so that given can be compared with PerThread as a whole.
  given.push_back(NoUserColour);
  // Built again because the list of threads has grown by the blank one.
  colours = UserColours(threads);
  for (std::size_t i = 0; i < threads.size(); ++i)
    colours.Set(std::int32_t(i), MakeColour(9, 9, 9));
  // One less than the number of threads: Set on the thread with the blank number took no effect.
  EXPECT_EQ(colours.Count(), std::int32_t(threads.size()) - 1);
  // Stops before the last index, the blank thread, and replaces every 9,9,9 with the colour to be
  // tested.
  for (std::size_t i = 0; i + 1 < threads.size(); ++i) colours.Set(std::int32_t(i), given[i]);

  const std::string text = UserColoursText(colours);
  const StoredColours back = ParseUserColoursText(text, threads);
  ASSERT_TRUE(back.Ok()) << back.Error;
  // Covers every thread at once, with NoUserColour for the blank one at the end.
  EXPECT_EQ(back.Colours.PerThread(), given);
  // Writing what was read gives the same text, so repeated saves do not drift.
  EXPECT_EQ(UserColoursText(back.Colours), text);
}

TEST(StoredColours, ExportedLabAloneImportsBackExactly) {
  // What a tool that keeps only L*a*b* would give back: a grid of the cube.
  DynamicArray<DMCColourData> threads;
  // A header without R, G, B, so the parser has nothing but the rounded L*a*b* to work out the
  // colours from.
  std::string lab = "number,L,a,b\n";
  std::vector<ColourValue> given;
  // Steps of 16 from 0 to 256 give 17 values a side, 4913 colours in all. The last step is brought
  // down to 255 below, so the faces and corners of the cube are included.
  for (int r = 0; r <= 256; r += 16)
    for (int g = 0; g <= 256; g += 16)
      for (int b = 0; b <= 256; b += 16) {
        // The number is the thread's index as text, which lets entry i be compared with given[i]
        // at the end.
        const std::string number = std::to_string(threads.size());
        threads.push_back(Record(number, 0, 0, 0));
        given.push_back(MakeColour(std::min(r, 255), std::min(g, 255), std::min(b, 255)));
        const std::string line = UserColourLine(number, given.back());
        // number,R,G,B,L,a,b: keep the number and the last three.
        std::size_t cut = line.size();
        // Each round moves to the comma before. After three, cut is on the comma in front of L,
        // and the text from there is ",L,a,b", ready to follow the number.
        for (int k = 0; k < 3; ++k) cut = line.rfind(',', cut - 1);
        lab += number + line.substr(cut) + "\n";
      }
  const MeasurementImport import = ParseMeasurements(lab, threads);
  ASSERT_TRUE(import.Ok()) << import.Error;
  // Guards the purpose of the test: were another form chosen, the exact match below would prove
  // nothing about L*a*b*.
  ASSERT_EQ(import.Columns, ColourColumns::Lab);
  ASSERT_EQ(import.Entries.size(), given.size());
  // Corners such as pure red lie on the edge of what the screen has, and rounding to two decimals
  // must not make them count as clipped.
  EXPECT_EQ(import.Clipped, 0);
  std::size_t differ = 0;
  // Counts the differences and reports them as one number, instead of up to 4913 separate
  // failures. No tolerance is given: every component must come back exactly.
  for (std::size_t i = 0; i < given.size(); ++i) differ += import.Entries[i].Colour != given[i];
  EXPECT_EQ(differ, 0u);
}

// ---- Saves that change only what the dialog changed ----

namespace {

// The stored form's header line without a line ending, so each case can add "\n" or "\r\n" itself.
const std::string Header = "number,R,G,B,L,a,b";

// A line of the stored form for a thread of SmallRange().
std::string Line(const char *number, std::int32_t grey) {
  // Writes the number as it is passed in, so Line("ecru", 2) gives a line in a spelling that is
  // not the range's, as an edited file might hold.
  return UserColourLine(number, MakeColour(grey, grey, grey));
}

// UTF-8 text of the BMP as UTF-16 LE with its mark.
std::string Utf16Le(const std::string &utf8) {
  // The mark FF FE comes first, and every unit after it is written low byte first to agree with
  // it.
  std::string bytes = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Takes the length from the lead byte: below 0x80 one byte, below 0xE0 two, otherwise three.
    // Sequences of four bytes would be misread, so callers must stay within the BMP.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    // Keeps the payload bits of the lead byte. For E9 9B AA that is 9; the two following bytes add
    // six bits each, 0x25B and then 0x96EA, written out as EA 96.
    char16_t c = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k)
      c = static_cast<char16_t>(c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F));
    i += length;
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// One save played through from reading to writing. Opened and Now are separate, so a case can show
// a file that changed while the dialog was open.
struct SaveCase {
  const char *Name;
  std::string Opened;  // the file as the dialog read it
  std::string Now;     // the file at OK: another window or an editor changed it since
  // What the dialog did: a grey for a thread of SmallRange(), -1 to reset it.
  std::vector<std::pair<std::int32_t, std::int32_t>> Edits;
  // The whole expected file, compared byte for byte, line endings and comments included.
  std::string Saved;
};
void PrintTo(const SaveCase &c, std::ostream *out) { *out << c.Name; }

}  // namespace

class ColourSaves : public ::testing::TestWithParam<SaveCase> {};

// Follows the steps of the dialog: read the file, edit a copy, work out the difference and apply
// it to the file's present content.
TEST_P(ColourSaves, ChangeOnlyTheDialogsEntriesOfTheFileAsItIsNow) {
  const SaveCase &c = GetParam();
  const StoredColours opened = ParseUserColoursText(DecodeColoursText(c.Opened), SmallRange());
  ASSERT_TRUE(opened.Ok()) << opened.Error;
  // A copy, because the unchanged opened.Colours is needed below as the base for
  // ColourChangesBetween.
  UserColours edited = opened.Colours;
  for (const auto &[thread, grey] : c.Edits) {
    // A negative grey stands for a reset, which must reach the file as a removal and not as a
    // colour.
    if (grey < 0) {
      edited.Clear(thread);
    } else {
      edited.Set(thread, MakeColour(grey, grey, grey));
    }
  }
  // c.Now goes in as raw bytes, not through DecodeColoursText, and the result is again the bytes
  // of a file. Only the difference between opened and edited is passed on, so entries the dialog
  // left alone are taken from c.Now.
  const std::string saved =
      ApplyColourChanges(c.Now, SmallRange(), ColourChangesBetween(opened.Colours, edited));
  EXPECT_EQ(saved, c.Saved);
  // The dereference in the message is evaluated only when the check fails, and then the optional
  // holds a fault.
  EXPECT_FALSE(StoredColoursFault(saved)) << *StoredColoursFault(saved);
}

// The greys tell who wrote a line. In AnEditorsLinesStay 310 goes from 10 to 11 in its place,
// Ecru's 20 was added by the editor, and 3865's 30 comes after it but before the blank line. In
// the last case #0A0A0A is grey 10, hence Line("310", 10) in the result.
INSTANTIATE_TEST_SUITE_P(
    Files, ColourSaves,
    ::testing::Values(
        // Window B saved 310 while A's dialog was open; A gives 3865 a colour.
        SaveCase{"AnotherWindowsColourStays",
                 Header + "\n",
                 Header + "\n" + Line("310", 10) + "\n",
                 {{2, 30}},
                 Header + "\n" + Line("310", 10) + "\n" + Line("3865", 30) + "\n"},
        // An editor added a comment before the header, a colour and a blank line;
        // new lines go after the last entry.
        SaveCase{"AnEditorsLinesStay",
                 Header + "\n" + Line("310", 10) + "\n",
                 "# by hand\n" + Header + "\n" + Line("310", 10) + "\n" + Line("Ecru", 20) + "\n\n",
                 {{0, 11}, {2, 30}},
                 "# by hand\n" + Header + "\n" + Line("310", 11) + "\n" + Line("Ecru", 20) + "\n" +
                     Line("3865", 30) + "\n\n"},
        // Another window took 310 away: it stays away, as the dialog left it alone.
        SaveCase{"AnotherWindowsResetStays",
                 Header + "\n" + Line("310", 10) + "\n",
                 Header + "\n",
                 {{1, 20}},
                 Header + "\n" + Line("Ecru", 20) + "\n"},
        // A changed entry takes its first line's place; a later line of the same
        // thread, which would win over it, goes; a reset takes every line.
        SaveCase{"LaterLinesOfAChangedThreadGo",
                 Header + "\n" + Line("310", 1) + "\n" + Line("ecru", 2) + "\n" + Line("310", 3) +
                     "\n" + Line("ECRU", 4) + "\n",
                 Header + "\n" + Line("310", 1) + "\n" + Line("ecru", 2) + "\n" + Line("310", 3) +
                     "\n" + Line("ECRU", 4) + "\n",
                 {{0, 9}, {1, -1}},
                 Header + "\n" + Line("310", 9) + "\n"},
        // The file's line ending, and a last line without one.
        SaveCase{"CrLfAndNoLastLineEnding",
                 Header + "\r\n" + Line("310", 10),
                 Header + "\r\n" + Line("310", 10),
                 {{2, 30}},
                 Header + "\r\n" + Line("310", 10) + "\r\n" + Line("3865", 30) + "\r\n"},
        SaveCase{"NothingChangedNothingWritten",
                 Header + "\n" + Line("310", 10) + "\n",
                 "# new\n" + Header + "\n" + Line("310", 10) + "\n",
                 {},
                 "# new\n" + Header + "\n" + Line("310", 10) + "\n"},
        // No file yet, or one of blanks: the stored form.
        SaveCase{"NoFileYet", "", "", {{1, 20}}, Header + "\n" + Line("Ecru", 20) + "\n"},
        // Readings in another layout (a table copied in by hand) are written
        // anew in the stored form, none lost.
        SaveCase{"AnotherLayoutWrittenInTheStoredForm",
                 "",
                 "number\thex\n310\t#0A0A0A\n",
                 {{2, 30}},
                 Header + "\n" + Line("310", 10) + "\n" + Line("3865", 30) + "\n"}),
    [](const auto &info) { return std::string(info.param.Name); });

// A file in some encoding with one known thread, Ecru, and further numbers that must survive a
// change to it.
struct EncodingCase {
  const char *Name;
  std::string File;   // holding an entry for Ecru, grey 20, and numbers of no thread
  std::string Saved;  // after Ecru became grey 21
  // Expected in UTF-8 whatever the file's encoding, both before the save and after it.
  std::vector<std::string> Unknown;
};
void PrintTo(const EncodingCase &c, std::ostream *out) { *out << c.Name; }

// Only the parameter type is needed. The plain TEST further down belongs to the same subject but
// takes no case.
class ColourFileEncodings : public ::testing::TestWithParam<EncodingCase> {};

// Numbers Windows-1252 cannot write stay as they were written, each its own,
// and so does every byte but the changed line's, in the file's encoding.
TEST_P(ColourFileEncodings, AreKeptByteForByte) {
  const EncodingCase &c = GetParam();
  const StoredColours read = ParseUserColoursText(DecodeColoursText(c.File), SmallRange());
  ASSERT_TRUE(read.Ok()) << read.Error;
  // Checked before the edit, so a number lost in decoding is not mistaken for one lost in saving.
  EXPECT_EQ(read.Colours.UnknownNumbers(), c.Unknown);
  UserColours edited = read.Colours;
  edited.Set(1, MakeColour(21, 21, 21));
  // The bytes of the file go in undecoded, since the encoding to write in has to be found from
  // them.
  const std::string saved =
      ApplyColourChanges(c.File, SmallRange(), ColourChangesBetween(read.Colours, edited));
  EXPECT_EQ(saved, c.Saved);
  // Decoding the saved bytes again shows that the result is still recognised as the encoding it is
  // in, with the same numbers and the new colour.
  const StoredColours back = ParseUserColoursText(DecodeColoursText(saved), SmallRange());
  ASSERT_TRUE(back.Ok()) << back.Error;
  EXPECT_EQ(back.Colours.UnknownNumbers(), c.Unknown);
  EXPECT_EQ(back.Colours.Of(1), MakeColour(21, 21, 21));
}

// Expected bytes differ from the input only in Ecru's line, 20 against 21. In Windows1252 the
// single byte E9 followed by a comma is not valid UTF-8, and it reads as C3 A9. The literal is
// split after \x96 because the 5 that follows would otherwise be taken as another hex digit. The
// UTF-16 strings contain zero bytes, which std::string carries along.
INSTANTIATE_TEST_SUITE_P(
    Files, ColourFileEncodings,
    ::testing::Values(
        EncodingCase{"Utf8NumbersBeyondTheCodePage",
                     Header +
                         "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n\xE6\x9C\x88,4,5,6,1.5,0,0\n"
                         "\xE2\x84\x96"
                         "5,7,8,9,2.5,0,0\n" +
                         Line("Ecru", 20) + "\n",
                     Header +
                         "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n\xE6\x9C\x88,4,5,6,1.5,0,0\n"
                         "\xE2\x84\x96"
                         "5,7,8,9,2.5,0,0\n" +
                         Line("Ecru", 21) + "\n",
                     {"\xE9\x9B\xAA", "\xE6\x9C\x88",
                      "\xE2\x84\x96"
                      "5"}},
        EncodingCase{"Windows1252",
                     Header + "\r\nCaf\xE9,1,2,3,0.75,0.47,-1.02\r\n" + Line("Ecru", 20) + "\r\n",
                     Header + "\r\nCaf\xE9,1,2,3,0.75,0.47,-1.02\r\n" + Line("Ecru", 21) + "\r\n",
                     {"Caf\xC3\xA9"}},
        EncodingCase{"Utf8WithItsMark",
                     "\xEF\xBB\xBF" + Header + "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n" +
                         Line("Ecru", 20) + "\n",
                     "\xEF\xBB\xBF" + Header + "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n" +
                         Line("Ecru", 21) + "\n",
                     {"\xE9\x9B\xAA"}},
        EncodingCase{
            "Utf16",
            Utf16Le(Header + "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n" + Line("Ecru", 20) + "\n"),
            Utf16Le(Header + "\n\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\n" + Line("Ecru", 21) + "\n"),
            {"\xE9\x9B\xAA"}}),
    [](const auto &info) { return std::string(info.param.Name); });

// A Windows-1252 file that must take a number it cannot write is written in
// UTF-8 whole, its old text as it reads.
TEST(ColourFileEncodings, Windows1252TakingANumberItCannotWriteBecomesUtf8) {
  // The byte E9 is an accented e in Windows-1252, so the file starts out in that encoding and with
  // CR LF line endings.
  const std::string file = Header + "\r\nCaf\xE9,1,2,3,0.75,0.47,-1.02\r\n";
  const StoredColours read = ParseUserColoursText(DecodeColoursText(file), SmallRange());
  ASSERT_TRUE(read.Ok()) << read.Error;
  UserColours edited = read.Colours;
  // Brings in a number through an import, as Set can only name a thread of the range by its index.
  edited.Add(ParseMeasurements("number,R,G,B\n\xE9\x9B\xAA,4,5,6\n", SmallRange()));
  const std::string saved =
      ApplyColourChanges(file, SmallRange(), ColourChangesBetween(read.Colours, edited));
  // The accented e becomes the two bytes C3 A9, the rest of the old line stays as it was, and CR
  // LF is kept for the new line. No byte order mark is put in front.
  EXPECT_EQ(saved, Header + "\r\nCaf\xC3\xA9,1,2,3,0.75,0.47,-1.02\r\n" +
                       UserColourLine("\xE9\x9B\xAA", MakeColour(4, 5, 6)) + "\r\n");
}

// A number names a thread only when the thread lists' code page can write it:
// "雪" is not the "?" it would become there.
TEST(Numbers, ThoseTheCodePageCannotWriteNameNoThread) {
  DynamicArray<DMCColourData> threads = SmallRange();
  // These two threads are the tempting wrong matches: "?" for a character the code page lacks, and
  // "No5" for the numero sign followed by 5. Without them a faulty match would have nothing to
  // find.
  threads.push_back(Record("?", 1, 1, 1));
  threads.push_back(Record("No5", 2, 2, 2));
  const MeasurementImport import = ParseMeasurements(
      "number,R,G,B\n\xE9\x9B\xAA,1,2,3\n\xE2\x84\x96"
      "5,4,5,6\n",
      threads);
  ASSERT_TRUE(import.Ok()) << import.Error;
  // Both stay in the list in their own characters, not in a replaced or simplified spelling.
  EXPECT_EQ(import.Unknown, (std::vector<std::string>{"\xE9\x9B\xAA",
                                                      "\xE2\x84\x96"
                                                      "5"}));
  EXPECT_FALSE(import.Entries[0].Known());
  EXPECT_FALSE(import.Entries[1].Known());
}

// What the program writes, its reader takes back; what it would not take is
// not written.
TEST(StoredColours, WritingAndReadingAgree) {
  // An empty optional means no fault. Empty text passes too, which matches a store that has no
  // entries yet.
  EXPECT_FALSE(StoredColoursFault(Header + "\n" + Line("310", 1) + "\n"));
  EXPECT_FALSE(StoredColoursFault(""));

  // A number of 4080 characters makes a line the reader refuses.
  UserColours colours(SmallRange());
  // The imported line has 4080 + 8 = 4088 bytes, within the limit. The stored form adds ",1,2,3,"
  // and three values of at least four characters with two commas, 21 or more, so it reaches at
  // least 4101 and goes over 4096.
  colours.Add(
      ParseMeasurements("number,hex\n" + std::string(4080, '7') + ",#010203\n", SmallRange()));
  // Makes sure the import took the long number. Otherwise the text checked next would hold no long
  // line.
  ASSERT_EQ(colours.UnknownNumbers().size(), 1u);
  const std::optional<std::string> longLine = StoredColoursFault(UserColoursText(colours));
  ASSERT_TRUE(longLine);
  EXPECT_NE(longLine->find("longer than 4096 bytes"), std::string::npos) << *longLine;

  // More than a file of colours may hold.
  std::string large = Header + "\n";
  // Valid lines are repeated until the text is just past the cap, so size is what the message has
  // to name.
  const std::string line = Line("310", 1) + "\n";
  while (large.size() <= MaxMeasurementsBytes) large += line;
  const std::optional<std::string> tooLarge = StoredColoursFault(large);
  ASSERT_TRUE(tooLarge);
  EXPECT_NE(tooLarge->find("too large"), std::string::npos) << *tooLarge;
}

// ---- Readings kept as they were read ----

TEST(Readings, AreKeptBesideTheScreenColourAndWrittenBack) {
  // Two readings for two purposes: 310 with a at 120 lies outside the screen's colours, and 52.125
  // has more decimals than the two normally written.
  const MeasurementImport import =
      ParseMeasurements("number,L,a,b\n310,50,120,0\nEcru,52.125,-3.5,7\n", SmallRange());
  ASSERT_TRUE(import.Ok()) << import.Error;
  UserColours colours(SmallRange());
  colours.Add(import);
  // Beyond the screen: the search takes the nearest colour it has, and the
  // file keeps the reading, each value with the decimals it had.
  const UserColourEntry *clipped = colours.EntryOf(0);
  ASSERT_TRUE(clipped);
  // Compared exactly: the reading must be the numbers from the file and not values worked back
  // from the clipped colour.
  EXPECT_EQ(clipped->Reading, (LabColour{50, 120, 0}));
  const std::string text = UserColoursText(colours);
  const rgbcolour screen = SplitColour(clipped->Colour);
  // The leading line break ties the match to the start of a line. R, G, B are the clipped screen
  // colour, while the L*a*b* beside them is still the reading.
  EXPECT_NE(text.find("\n310," + std::to_string(screen.Red) + "," + std::to_string(screen.Green) +
                      "," + std::to_string(screen.Blue) + ",50.00,120.00,0.00\n"),
            std::string::npos)
      << text;
  // Two decimals are the least that is written, so -3.5 becomes -3.50, and 52.125 keeps its third.
  EXPECT_NE(text.find(",52.125,-3.50,7.00\n"), std::string::npos) << text;

  // Read back, the reading and the colour are the same.
  const StoredColours back = ParseUserColoursText(text, SmallRange());
  ASSERT_TRUE(back.Ok()) << back.Error;
  // Compares whole entries. The reading must therefore be accepted again beside its clipped R, G,
  // B, although those alone would give another L*a*b*.
  EXPECT_EQ(back.Colours.Entries(), colours.Entries());
  EXPECT_EQ(UserColoursText(back.Colours), text);

  // A colour given in the dialog has no reading.
  colours.Set(0, MakeColour(1, 2, 3));
  // Setting a colour drops the old reading. If it stayed, the file would pair the new colour with
  // a measurement of the old one.
  EXPECT_FALSE(colours.EntryOf(0)->Reading);
}

TEST(Readings, OfD65AreKeptAsD50) {
  const MeasurementImport import =
      ParseMeasurements("#illuminant=D65\nnumber,L,a,b\n310,50,120,0\n", SmallRange());
  ASSERT_TRUE(import.Ok()) << import.Error;
  ASSERT_TRUE(import.Entries[0].Reading);
  const LabColour kept = *import.Entries[0].Reading;
  // The expected value comes from the library's own adaptation. The comparison with 120 below adds
  // that the adaptation really changes something.
  const LabColour d50 = LabToD50({50, 120, 0}, LabWhite::D65);
  EXPECT_NEAR(kept.L, d50.L, 1e-4);
  EXPECT_NEAR(kept.a, d50.a, 1e-4);
  EXPECT_NEAR(kept.b, d50.b, 1e-4);
  EXPECT_GT(std::fabs(kept.a - 120), 1);  // adapted, not copied
  // The same screen colour from the kept reading as from the one read.
  const LabToScreen fromKept = LabToSrgb(kept, LabWhite::D50);
  EXPECT_EQ(MakeColour(fromKept.Colour.Red, fromKept.Colour.Green, fromKept.Colour.Blue),
            import.Entries[0].Colour);
}

// Beside R, G, B, L*a*b* is the colour's reading only when it gives that
// colour: an export's, or an old file's, whose L*a*b* was worked out from R,
// G, B. Any other is ignored, as R, G, B wins.
TEST(Readings, BesideRgbOnlyWhenTheyAgree) {
  // Grey 10 with L*a*b* worked out by UserColourLine itself, so the two halves of the line agree
  // by construction.
  const std::string old = Line("310", 10);
  // Ecru's 200,190,180 is light, while L 10 is almost black, so the two disagree. For 3865 the
  // L*a*b* fields are not even numbers; as R, G, B is the form in use, that is no fault and the
  // import still succeeds.
  const MeasurementImport import = ParseMeasurements(
      Header + "\n" + old + "\nEcru,200,190,180,10.00,0.00,0.00\n3865,1,2,3,x,y,z\n", SmallRange());
  ASSERT_TRUE(import.Ok()) << import.Error;
  // Only the first row keeps its L*a*b*. The other two are taken with their R, G, B and no
  // reading.
  ASSERT_TRUE(import.Entries[0].Reading);
  EXPECT_FALSE(import.Entries[1].Reading);
  EXPECT_FALSE(import.Entries[2].Reading);
  UserColours colours(SmallRange());
  colours.Add(import);
  // An old file is written back as it was.
  EXPECT_EQ(UserColourLine(*colours.EntryOf(0)), old);
}

// ---- Files ----

using ColourFiles = TempDirTest;

TEST_F(ColourFiles, OnlyRegularFilesWithinTheLimitAreRead) {
  // The same layout as Utf16Le produces, built here from a char16_t literal, so the check does not
  // lean on that helper.
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : std::u16string(u"number,hex\n\u00E9,#010203")) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before ReadColoursFile opens the file.
  std::ofstream(dir_ / "utf16.csv", std::ios::binary) << bytes;
  std::ofstream(dir_ / "large.csv", std::ios::binary)
      << std::string(MaxMeasurementsBytes + 1, '\n');
  // Exactly at the cap, which is still read. The file above is one byte larger and is refused.
  std::ofstream(dir_ / "limit.csv", std::ios::binary) << std::string(MaxMeasurementsBytes, '\n');
  fs::create_directory(dir_ / "folder.csv");

  const ColoursFile utf16 = ReadColoursFile((dir_ / "utf16.csv").string());
  ASSERT_EQ(utf16.Status, ColoursFile::State::Read) << utf16.Reason;
  // The text has been turned into UTF-8 and the mark is gone.
  EXPECT_EQ(utf16.Text, "number,hex\n\xC3\xA9,#010203");
  // The raw bytes are kept next to the text, since ApplyColourChanges works on the bytes of a file
  // to preserve its encoding.
  EXPECT_EQ(utf16.Bytes, bytes);
  EXPECT_EQ(ReadColoursFile((dir_ / "limit.csv").string()).Status, ColoursFile::State::Read);
  const ColoursFile large = ReadColoursFile((dir_ / "large.csv").string());
  EXPECT_EQ(large.Status, ColoursFile::State::Failed);
  EXPECT_NE(large.Reason.find("too large"), std::string::npos);
  // A folder is a failure and an absent file is Missing. Keeping them apart lets a caller treat
  // the second as nothing stored yet.
  EXPECT_EQ(ReadColoursFile((dir_ / "folder.csv").string()).Status, ColoursFile::State::Failed);
  EXPECT_EQ(ReadColoursFile((dir_ / "none.csv").string()).Status, ColoursFile::State::Missing);
}

// ---- The lists user colours make ----

namespace {

// Four threads; 3 shares 1's colour, so 1 + 2 and 2 + 3 are one blend, and
// 1 + 4 and 3 + 4 another.
DynamicArray<DMCColourData> FourThreads() {
  return {Record("1", 200, 0, 0), Record("2", 0, 0, 200), Record("3", 200, 0, 0),
          Record("4", 60, 60, 60)};
}

// Takes positions in the list, not thread numbers: Mix(threads, 0, 1) is the blend 1 + 2. It uses
// StrandMix::Linear, the same mix the tests pass to BuildBlendList.
ColourValue Mix(const DynamicArray<DMCColourData> &threads, std::size_t a, std::size_t b) {
  const rgbcolour c = MixStrands(threads[a], threads[b], StrandMix::Linear);
  return MakeColour(c.Red, c.Green, c.Blue);
}

// What a blend must show after Apply. The components and the dark flag are not listed, as
// ExpectBlends derives them from Colour.
struct Expected {
  std::string Number, Name;
  ColourValue Colour;
  // True when at least one pair of the blend has a thread with a user colour.
  bool Marked;
};

void ExpectBlends(const EffectiveLists &lists, const std::vector<Expected> &expected) {
  // A failed ASSERT leaves this helper only and the calling test goes on. It is needed here
  // because the loop indexes both lists by the expected count.
  ASSERT_EQ(lists.Blends.size(), expected.size());
  ASSERT_EQ(lists.BlendMarks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(Describe(lists.Blends[i]));
    EXPECT_EQ(lists.Blends[i].Number, expected[i].Number);
    EXPECT_EQ(lists.Blends[i].Name, expected[i].Name);
    EXPECT_EQ(lists.Blends[i].Colour, expected[i].Colour);
    const rgbcolour c = SplitColour(expected[i].Colour);
    EXPECT_EQ(lists.Blends[i].Red, c.Red);
    EXPECT_EQ(lists.Blends[i].Green, c.Green);
    EXPECT_EQ(lists.Blends[i].Blue, c.Blue);
    // Dark means that no component is above 128. One bright component is enough against it, as
    // with 0,200,0.
    EXPECT_EQ(lists.Blends[i].Dark, c.Red <= 128 && c.Green <= 128 && c.Blue <= 128);
    EXPECT_EQ(lists.BlendMarks[i] != 0, expected[i].Marked);
  }
}

}  // namespace

TEST(EffectiveBlends, PairsThatSharedAColourSplitWhenOneThreadChanges) {
  const DynamicArray<DMCColourData> threads = FourThreads();
  const DynamicArray<DMCColourData> blends = BuildBlendList(threads, StrandMix::Linear);
  // Four threads make six pairs, but only four colours: 1 + 2 with 2 + 3, then 1 + 3, 1 + 4 with 3
  // + 4, and 2 + 4.
  ASSERT_EQ(blends.size(), 4u);
  ASSERT_EQ(blends[0].Name, "Blend of 1 + 2 and 2 + 3");
  ASSERT_EQ(blends[2].Name, "Blend of 1 + 4 and 3 + 4");

  UserColours colours(threads);
  // Index 2 is thread "3". Once it is green it no longer mixes like thread 1, so both shared
  // blends have to split.
  colours.Set(2, MakeColour(0, 200, 0));
  const UserColourTables tables(threads, blends);
  const EffectiveLists lists = tables.Apply(colours);

  ASSERT_EQ(lists.Threads.size(), 4u);
  EXPECT_TRUE(SameRecord(lists.Threads[0], threads[0]));
  EXPECT_EQ(lists.Threads[2].Colour, MakeColour(0, 200, 0));
  EXPECT_EQ(lists.Threads[2].Green, 200);
  EXPECT_TRUE(lists.Threads[2].Dark == false && lists.Threads[2].Number == "3");
  // One mark per thread, in list order, set where the user gave a colour.
  EXPECT_EQ(lists.ThreadMarks, (std::vector<std::uint8_t>{0, 0, 1, 0}));
  EXPECT_EQ(lists.UserColoured, 1);
  const DynamicArray<DMCColourData> &now = lists.Threads;
  // A pair that splits off comes straight after what is left of its old blend, so 2+3 follows 1+2.
  // Every pair with thread 3 is mixed from the new list and marked, the others keep the mix of the
  // old one.
  ExpectBlends(lists, {{"1+2", "Blend of 1 + 2", Mix(threads, 0, 1), false},
                       {"2+3", "Blend of 2 + 3", Mix(now, 1, 2), true},
                       {"1+3", "Blend of 1 + 3", Mix(now, 0, 2), true},
                       {"1+4", "Blend of 1 + 4", Mix(threads, 0, 3), false},
                       {"3+4", "Blend of 3 + 4", Mix(now, 2, 3), true},
                       {"2+4", "Blend of 2 + 4", Mix(threads, 1, 3), false}});
  // The untouched blend is the listed record itself.
  EXPECT_TRUE(SameRecord(lists.Blends[5], blends[3]));
}

TEST(EffectiveBlends, PairsThatDifferedMergeWhenTheirColoursMixTheSame) {
  // Four different colours, so that at first each of the six pairs is a blend of its own.
  const DynamicArray<DMCColourData> threads = {Record("1", 200, 0, 0), Record("2", 0, 0, 200),
                                               Record("3", 0, 200, 0), Record("4", 60, 60, 60)};
  const DynamicArray<DMCColourData> blends = BuildBlendList(threads, StrandMix::Linear);
  ASSERT_EQ(blends.size(), 6u);

  // 4 takes 2's colour: 1 + 4 now mixes as 1 + 2 does, 3 + 4 as 2 + 3, and
  // 2 + 4 is 2 with itself.
  UserColours colours(threads);
  colours.Set(3, MakeColour(0, 0, 200));
  const EffectiveLists lists = UserColourTables(threads, blends).Apply(colours);
  // The moved pair joins the earlier blend and is named after its first pair, so 1+2 keeps its
  // number. The blend is marked although 1 + 2 itself did not change, because 1 + 4 did. Six
  // blends become four.
  ExpectBlends(lists, {{"1+2", "Blend of 1 + 2 and 1 + 4", Mix(threads, 0, 1), true},
                       {"1+3", "Blend of 1 + 3", Mix(threads, 0, 2), false},
                       {"2+3", "Blend of 2 + 3 and 3 + 4", Mix(threads, 1, 2), true},
                       {"2+4", "Blend of 2 + 4", MakeColour(0, 0, 200), true}});
  // 1 + 3 has neither a changed thread nor a new partner, so its listed record must come through
  // untouched.
  EXPECT_TRUE(SameRecord(lists.Blends[1], blends[1]));
}

TEST(EffectiveBlends, NamesWithoutAPairOfTheRangeStayInTheirPlaces) {
  const DynamicArray<DMCColourData> threads = FourThreads();
  // A normal blend, one whose threads the range lacks, an empty record, and one with a single pair
  // the range knows. The list is written by hand because BuildBlendList makes only pairs of the
  // given threads.
  DynamicArray<DMCColourData> blends = {Record("1+2", 100, 0, 100, "Blend of 1 + 2"),
                                        Record("9+8", 1, 2, 3, "Blend of 9 + 8"), DMCColourData{},
                                        Record("1+9", 4, 5, 6, "Blend of 1 + 9 and 3 + 4")};
  UserColours colours(threads);
  // Thread 1 changes, and the last name mentions it in 1 + 9. As there is no thread 9, that pair
  // cannot be mixed and must not cause a change.
  colours.Set(0, MakeColour(0, 0, 0));
  const EffectiveLists lists = UserColourTables(threads, blends).Apply(colours);
  const DynamicArray<DMCColourData> &now = lists.Threads;
  ASSERT_EQ(lists.Blends.size(), 4u);
  EXPECT_EQ(lists.Blends[0].Name, "Blend of 1 + 2");
  EXPECT_EQ(lists.Blends[0].Colour, Mix(now, 0, 1));
  EXPECT_TRUE(SameRecord(lists.Blends[1], blends[1]));
  EXPECT_TRUE(SameRecord(lists.Blends[2], blends[2]));
  // Its one pair of the range is untouched: the listed record, unread pair and all.
  EXPECT_TRUE(SameRecord(lists.Blends[3], blends[3]));
  // Only the first blend has a pair of the range with thread 1 in it, so it alone is marked.
  EXPECT_EQ(lists.BlendMarks, (std::vector<std::uint8_t>{1, 0, 0, 0}));
}

namespace {

struct DmcLists {
  DynamicArray<DMCColourData> Threads, Blends;
};

// Reads the two large lists on the first call and hands out the same object afterwards, so the
// tests share one read. The result is const, so no test can alter what the next one sees.
const DmcLists &Dmc() {
  static const DmcLists lists = [] {
    DmcLists l;
    const std::string stem = std::string(HUEFINDER_BINARY_DIR) + "/DMCCottonFloss";
    l.Threads = ReadListFile(ThreadListPath(stem), ListFileKind::Threads).Records;
    l.Blends = ReadListFile(BlendListPath(stem), ListFileKind::Blends).Records;
    return l;
  }();
  return lists;
}

// Each blend's pairs of the range as thread indexes, read from its name.
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
// Gives one entry per blend, in the same order, by reading the blend's name back into thread
// indexes.
std::vector<Pairs> PairsOf(const DynamicArray<DMCColourData> &blends,
                           const DynamicArray<DMCColourData> &threads) {
  std::vector<Pairs> pairs;
  for (const DMCColourData &b : blends) {
    // Adds an entry even for a name that yields no pair, which keeps pairs[i] in step with
    // blends[i]. The callers index both with the same i.
    Pairs &own = pairs.emplace_back();
    for (const tweedcolour &c : BuildCombinations(b.Name, threads))
      own.emplace_back(c.First, c.Second);
  }
  return pairs;
}

// Each colour's pairs, whatever the order of blends and of pairs in a name.
std::map<ColourValue, Pairs> ByColour(const DynamicArray<DMCColourData> &blends,
                                      const std::vector<Pairs> &pairs) {
  // Keyed by colour, so several blends of one colour fall together. Two lists are then equal when
  // they give the same pairs to the same colours, however they are ordered or split.
  std::map<ColourValue, Pairs> byColour;
  for (std::size_t i = 0; i < blends.size(); ++i) {
    Pairs &all = byColour[blends[i].Colour];
    all.insert(all.end(), pairs[i].begin(), pairs[i].end());
  }
  // Sorting removes the order in which pairs were found. Within a pair the order of its two
  // threads still counts.
  for (auto &[colour, all] : byColour) std::sort(all.begin(), all.end());
  return byColour;
}

}  // namespace

TEST(EffectiveBlends, TheShippedDmcRangeComesBackAsListed) {
  const DmcLists &dmc = Dmc();
  // Checks the sizes first: with lists that could not be read, the comparisons below would loop
  // over nothing and pass.
  ASSERT_GT(dmc.Threads.size(), 400u);
  ASSERT_GT(dmc.Blends.size(), 100000u);
  const UserColourTables tables(dmc.Threads, dmc.Blends);
  // More pairs than blends are expected, as one blend can stand for several pairs of the same
  // colour.
  EXPECT_GT(tables.PairCount(), 110000);

  // No user colours; then every thread its own listed colour, which makes
  // every pair again and regroups them all.
  UserColours none(dmc.Threads), own(dmc.Threads);
  // Colours equal to the listed ones still count as user colours, so every pair takes the path of
  // a changed one and the outcome is known in advance.
  for (std::size_t i = 0; i < dmc.Threads.size(); ++i)
    own.Set(std::int32_t(i),
            MakeColour(dmc.Threads[i].Red, dmc.Threads[i].Green, dmc.Threads[i].Blue));
  for (const UserColours *colours : {&none, &own}) {
    const EffectiveLists lists = tables.Apply(*colours);
    ASSERT_EQ(lists.Blends.size(), dmc.Blends.size());
    std::size_t differ = 0;
    // The order of the two conditions matters: differ grows only for records that differ. All
    // differences are counted, but only the first three are printed.
    for (std::size_t i = 0; i < dmc.Blends.size(); ++i)
      if (!SameRecord(lists.Blends[i], dmc.Blends[i]) && ++differ <= 3)
        ADD_FAILURE() << Describe(lists.Blends[i]) << " for " << Describe(dmc.Blends[i]);
    EXPECT_EQ(differ, 0u);
    const auto marked = std::count(lists.BlendMarks.begin(), lists.BlendMarks.end(), 1);
    // With own, each pair has a thread with a user colour, so every blend is marked although none
    // looks different. With none, nothing is.
    EXPECT_EQ(marked, colours == &none ? 0 : std::ptrdiff_t(dmc.Blends.size()));
    EXPECT_EQ(lists.UserColoured, colours->Count());
  }
}

TEST(EffectiveBlends, OnDmcGroupAsABlendListMadeFromTheNewColours) {
  const DmcLists &dmc = Dmc();
  ASSERT_FALSE(dmc.Threads.empty());
  const UserColourTables tables(dmc.Threads, dmc.Blends);
  UserColours colours(dmc.Threads);
  // 310 takes Blanc's colour, another thread a colour of no thread; both make
  // pairs merge with others and split from their old blends.
  const auto black = std::find_if(dmc.Threads.begin(), dmc.Threads.end(),
                                  [](const DMCColourData &t) { return t.Number == "310"; });
  ASSERT_NE(black, dmc.Threads.end());
  // Works with the position in the list, as Set and the pairs from PairsOf do.
  const auto t310 = static_cast<std::int32_t>(black - dmc.Threads.begin());
  // The test before expects more than 400 threads in this list, so 200 is a position within it.
  const std::int32_t other = 200;
  colours.Set(t310, MakeColour(dmc.Threads[0].Red, dmc.Threads[0].Green, dmc.Threads[0].Blue));
  colours.Set(other, MakeColour(90, 140, 30));
  const EffectiveLists lists = tables.Apply(colours);
  // The yardstick: the whole blend list made anew from the changed threads, against which the
  // regrouping by Apply is compared.
  const DynamicArray<DMCColourData> remade = BuildBlendList(lists.Threads, StrandMix::Linear);
  EXPECT_EQ(lists.Blends.size(), remade.size());
  const std::vector<Pairs> pairs = PairsOf(lists.Blends, dmc.Threads);
  // Compared by colour and not record by record, as Apply keeps blends near their old places while
  // a new list has its own order.
  EXPECT_TRUE(ByColour(lists.Blends, pairs) == ByColour(remade, PairsOf(remade, dmc.Threads)));
  // Exactly the blends with a pair of either thread are marked.
  for (std::size_t i = 0; i < lists.Blends.size(); ++i) {
    // Works out from the names which blends should be marked, independently of how Apply sets its
    // marks.
    const bool touched = std::any_of(pairs[i].begin(), pairs[i].end(), [&](const auto &p) {
      return p.first == t310 || p.second == t310 || p.first == other || p.second == other;
    });
    // ASSERT stops at the first wrong mark, where EXPECT could report one for each of more than
    // 100000 blends.
    ASSERT_EQ(lists.BlendMarks[i] != 0, touched) << Describe(lists.Blends[i]);
  }
}

// ---- Every range side by side ----

TEST(EveryRange, NearestOfEachRangeAmongTheThreadsThatCount) {
  // The blank record is the trap: at 255,1,1 it lies nearer to the searched red than A1 does,
  // about 1.4 against 5.
  const DynamicArray<DMCColourData> first = {Record("A1", 250, 0, 0), Record("A2", 0, 0, 250),
                                             Record("", 255, 1, 1)};
  const DynamicArray<DMCColourData> second = {Record("B1", 240, 10, 10), Record("B2", 0, 240, 0)};
  // One flag per thread of the range at the same position. Here only B2, the green one, is owned.
  const std::vector<std::uint8_t> ownsGreenOnly = {0, 1};
  const std::vector<std::uint8_t> ownsNothing = {0, 0};
  const ColourValue red = MakeColour(255, 0, 0);
  // The winners are the same under either measure, and so are the two distances, which are
  // reported whichever measure did the choosing.
  for (const MatchMeasure measure :
       {MatchMeasure::RgbDistance, MatchMeasure::PerceivedDifference}) {
    const std::vector<RangeNearest> found =
        EveryRangeNearest(red,
                          {{"First", &first},
                           {"Second", &second},
                           {"Owned", &second, &ownsGreenOnly},
                           {"None owned", &second, &ownsNothing},
                           {"Not loaded"}},
                          measure);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].Title, "First");
    EXPECT_EQ(found[0].Thread, 0);  // the blank line's red does not count
    // Only red differs, by 255 - 250 = 5, so the value is the root of 25. It is not divided by the
    // three components, which would give about 2.9.
    EXPECT_EQ(found[0].Rms, 5);
    EXPECT_NEAR(found[0].DeltaE, DeltaE2000(SrgbToLab({255, 0, 0}), SrgbToLab({250, 0, 0})), 1e-9);
    EXPECT_EQ(found[1].Thread, 0);
    // B1 is much nearer to red but not owned, so the green B2 is the answer.
    EXPECT_EQ(found[2].Thread, 1);
    // No thread may be chosen here. The range still has its place in the result, so the results
    // stay in step with the ranges asked for.
    EXPECT_EQ(found[3].Thread, NoThread);
    // A range given by title alone has no list to search and also answers NoThread.
    EXPECT_EQ(found[4].Thread, NoThread);
  }
}

// The thread mode's chosen thread: its own range gives the nearest other one,
// even among owned threads.
TEST(EveryRange, TheThreadLeftOutNeverCounts) {
  const DynamicArray<DMCColourData> threads = {Record("1", 250, 0, 0), Record("2", 200, 0, 0),
                                               Record("3", 0, 0, 250)};
  const std::vector<std::uint8_t> ownsFirstAndLast = {1, 0, 1};
  // Exactly the colour of thread 1, which would win at distance 0 if it were not left out.
  const ColourValue red = MakeColour(250, 0, 0);
  RangeToCompare all{"All", &threads};
  // An index into the range's threads, set on each range separately.
  all.LeftOut = 0;
  RangeToCompare owned{"Owned", &threads, &ownsFirstAndLast};
  owned.LeftOut = 0;
  // Owns threads 1 and 3 and leaves out 3, so one candidate remains.
  RangeToCompare alone{"Alone", &threads, &ownsFirstAndLast};
  alone.LeftOut = 2;
  const std::vector<RangeNearest> found =
      EveryRangeNearest(red, {all, owned, alone}, MatchMeasure::RgbDistance);
  ASSERT_EQ(found.size(), 3u);
  // Thread 2 at 200,0,0 is the next nearest after thread 1.
  EXPECT_EQ(found[0].Thread, 1);
  // Thread 1 is left out and thread 2 is not owned, so the blue thread 3 remains, however far away
  // it is.
  EXPECT_EQ(found[1].Thread, 2);
  // Leaving out a thread other than the nearest changes nothing: thread 1 still wins.
  EXPECT_EQ(found[2].Thread, 0);
}
