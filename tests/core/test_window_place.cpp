// Where windows go: the main window at its own size, centred, where the
// screen's free area holds it and maximised where it does not; dialogs and
// tool windows no larger than the area, beside the main window and clear of
// the tool windows already there where the screen has room.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "data/WindowPlace.h"

namespace huefinder {

void PrintTo(const ScreenRect &r, std::ostream *out) {
  *out << r.Width << "x" << r.Height << " at " << r.X << "," << r.Y;
}
void PrintTo(const MainWindowPlace &p, std::ostream *out) {
  *out << (p.Maximised ? "maximised, " : "");
  PrintTo(p.Contents, out);
}

namespace {

// openbox's frame: a title bar of 20 pixels, borders of 1 and a handle of 5
// at the bottom, at scale 1; at scale 2 the same device pixels are half as
// many logical ones.
constexpr FrameMargins Openbox{1, 20, 1, 5};
constexpr FrameMargins OpenboxAtScale2{0, 10, 0, 2};
// The main window's contents: 928 by 717 below a menu bar of 18.
constexpr std::int32_t MainWidth = 928;
constexpr std::int32_t MainHeight = 717 + 18;

struct MainCase {
  const char *Name;
  ScreenRect Available;
  FrameMargins Frame;
  MainWindowPlace Expected;
};

class MainWindowPlaceTest : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainWindowPlaceTest, CentredWhereItFitsElseMaximised) {
  const MainCase &c = GetParam();
  const MainWindowPlace place = PlaceMainWindow(c.Available, MainWidth, MainHeight, c.Frame);
  EXPECT_EQ(place, c.Expected);
  // Either way the frame, title bar and menus included, lies on the area.
  EXPECT_TRUE(c.Available.Contains(WithFrame(place.Contents, c.Frame)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainWindowPlaceTest,
    ::testing::Values(
        MainCase{"1920x1080", {0, 0, 1920, 1080}, Openbox, {false, {496, 180, 928, 735}}},
        MainCase{"2560x1440", {0, 0, 2560, 1440}, Openbox, {false, {816, 360, 928, 735}}},
        // 760 of 768 rows: it fits, barely.
        MainCase{"1366x768", {0, 0, 1366, 768}, Openbox, {false, {219, 24, 928, 735}}},
        // A taller title bar that leaves it one row short: the area, maximised.
        MainCase{"1366x768, tall title bar",
                 {0, 0, 1366, 768},
                 {1, 29, 1, 5},
                 {true, {1, 29, 1364, 734}}},
        // Scale 2: 1366x768, 1920x1080 and 2560x1440 hold 683x384, 960x540
        // and 1280x720 logical pixels, none of them enough.
        MainCase{
            "1366x768 at scale 2", {0, 0, 683, 384}, OpenboxAtScale2, {true, {0, 10, 683, 372}}},
        MainCase{
            "1920x1080 at scale 2", {0, 0, 960, 540}, OpenboxAtScale2, {true, {0, 10, 960, 528}}},
        MainCase{
            "2560x1440 at scale 2", {0, 0, 1280, 720}, OpenboxAtScale2, {true, {0, 10, 1280, 708}}},
        // A panel along the top: the free area starts below it.
        MainCase{"panel on top", {0, 32, 1920, 1048}, Openbox, {false, {496, 196, 928, 735}}},
        // A second screen to the right of the first.
        MainCase{"second screen", {1920, 0, 1280, 1024}, {}, {false, {2096, 144, 928, 735}}},
        // Before the window manager has framed it the frame counts as nothing.
        MainCase{"frame not yet known", {0, 0, 1366, 768}, {}, {false, {219, 16, 928, 735}}}),
    [](const ::testing::TestParamInfo<MainCase> &info) {
      std::string name;
      for (const char *p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(FitSize, NoLargerThanTheAreaAndNoSmallerThanTheSmallest) {
  const ScreenRect area{0, 0, 683, 384};
  EXPECT_EQ(FitSize(area, {560, 240}).Width, 560);
  EXPECT_EQ(FitSize(area, {560, 240}).Height, 240);
  EXPECT_EQ(FitSize(area, {722, 645}).Width, 683);
  EXPECT_EQ(FitSize(area, {722, 645}).Height, 384);
  // A window that cannot be made that small keeps its smallest size.
  EXPECT_EQ(FitSize(area, {722, 645}, {300, 420}).Height, 420);
}

TEST(MoveInto, OntoTheAreaWithoutResizing) {
  const ScreenRect area{0, 32, 1366, 736};
  const struct {
    ScreenRect Window;
    ScreenRect Expected;
  } cases[] = {
      {{100, 100, 400, 300}, {100, 100, 400, 300}},   // already there
      {{-244, -352, 400, 300}, {0, 32, 400, 300}},    // off the top left
      {{1200, 600, 400, 300}, {966, 468, 400, 300}},  // off the bottom right
      {{-50, 500, 1500, 900}, {0, 32, 1500, 900}},    // larger: its top left on the area's
      {{1300, 0, 100, 20}, {1266, 32, 100, 20}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(MoveInto(area, c.Window), c.Expected);
  }
}

TEST(PlaceOver, CentredOverTheOwnerAndOnTheArea) {
  const ScreenRect area{0, 0, 1920, 1080};
  EXPECT_EQ(PlaceOver(area, {495, 160, 930, 760}, {722, 645}), (ScreenRect{599, 217, 722, 645}));
  // An owner at the screen's edge: the window stays on the screen.
  EXPECT_EQ(PlaceOver(area, {1500, 900, 400, 170}, {722, 645}), (ScreenRect{1198, 435, 722, 645}));
}

// The main window and the tool windows: the navigator 242x225 and
// Equivalents 562x265 with their frames.
constexpr OuterSize Navigator{242, 225};
constexpr OuterSize Equivalents{562, 265};

struct BesideCase {
  const char *Name;
  ScreenRect Available;
  ScreenRect Owner;
  OuterSize Size;
  std::vector<ScreenRect> KeepClear;
  ScreenRect Expected;
};

class PlaceBesideTest : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBesideTest, BesideTheOwnerClearOfTheOthers) {
  const BesideCase &c = GetParam();
  const ScreenRect place = PlaceBeside(c.Available, c.Owner, c.Size, c.KeepClear);
  EXPECT_EQ(place, c.Expected);
  if (c.Size.Width <= c.Available.Width && c.Size.Height <= c.Available.Height) {
    EXPECT_TRUE(c.Available.Contains(place));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlaceBesideTest,
    ::testing::Values(
        // Room on the right: there, tops level.
        BesideCase{"right",
                   {0, 0, 1920, 1080},
                   {495, 160, 930, 760},
                   Navigator,
                   {},
                   {1433, 160, 242, 225}},
        // No room on the right: on the left.
        BesideCase{
            "left", {0, 0, 1920, 1080}, {900, 0, 930, 760}, Navigator, {}, {650, 0, 242, 225}},
        // Right of the owner the navigator is in the way; below it is not.
        BesideCase{"below the navigator",
                   {0, 0, 2560, 1440},
                   {815, 340, 930, 760},
                   Equivalents,
                   {{1753, 340, 242, 225}},
                   {1753, 835, 562, 265}},
        // 1920 wide: no room beside the owner either side; clear of the
        // navigator, over as little of the owner as can be (a corner of the
        // screen would cover less of it, but a corner is no place beside it).
        BesideCase{"over the owner's edge",
                   {0, 0, 1920, 1080},
                   {495, 160, 930, 760},
                   Equivalents,
                   {{1433, 160, 242, 225}},
                   {1358, 655, 562, 265}},
        // The help at 1366x768: over the owner's right edge, not at 0,0.
        BesideCase{"help, no room beside",
                   {0, 0, 1366, 768},
                   {218, 4, 930, 760},
                   {762, 645},
                   {},
                   {604, 4, 762, 645}},
        // The owner takes the whole screen: over its right edge, on the screen.
        BesideCase{"owner maximised",
                   {0, 0, 683, 384},
                   {0, 0, 683, 384},
                   Navigator,
                   {},
                   {441, 0, 242, 225}},
        // The same, with the navigator there: the other corner.
        BesideCase{"owner maximised, navigator there",
                   {0, 0, 960, 540},
                   {0, 0, 960, 540},
                   Equivalents,
                   {{718, 0, 242, 225}},
                   {398, 275, 562, 265}},
        // Nowhere clear of the navigator: covering as little of it as can be.
        BesideCase{"no room at all",
                   {0, 0, 683, 384},
                   {0, 0, 683, 384},
                   {683, 384},
                   {{441, 0, 242, 225}},
                   {0, 0, 683, 384}}),
    [](const ::testing::TestParamInfo<BesideCase> &info) {
      std::string name;
      for (const char *p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace huefinder
