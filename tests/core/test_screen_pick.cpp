// Pick from Screen without a screen: which way is taken where, the capture
// pixel under a pointer on screens of any pixel ratio, the loupe's square and
// place, and the portal's colour in 8 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "picture/ScreenPick.h"

using namespace huefinder;

namespace {

// ---- which way ----

struct WayCase {
  const char *Name;
  const char *Platform;
  bool WaylandSession;
  bool Portal;
  ScreenPickWay Expected;
  const char *ReasonNames;  // a word the reason must hold; empty: no reason
};

class PickWay : public testing::TestWithParam<WayCase> {};

TEST_P(PickWay, FollowsThePlatformAndThePortal) {
  const WayCase &c = GetParam();
  const ScreenPickSupport support = ChooseScreenPickWay(c.Platform, c.WaylandSession, c.Portal);
  EXPECT_EQ(support.Way, c.Expected);
  if (*c.ReasonNames) {
    EXPECT_NE(support.Reason.find(c.ReasonNames), std::string::npos) << support.Reason;
  } else {
    EXPECT_TRUE(support.Reason.empty()) << support.Reason;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickWay,
    testing::Values(
        WayCase{"X11", "xcb", false, false, ScreenPickWay::Capture, ""},
        WayCase{"X11WithAPortalToo", "xcb", false, true, ScreenPickWay::Capture, ""},
        WayCase{"XWaylandWithPortal", "xcb", true, true, ScreenPickWay::Portal, ""},
        WayCase{"XWaylandWithoutPortal", "xcb", true, false, ScreenPickWay::Capture, ""},
        WayCase{"Wayland", "wayland", true, true, ScreenPickWay::Portal, ""},
        WayCase{"WaylandWithoutPortal", "wayland", true, false, ScreenPickWay::None, "portal"},
        WayCase{"Offscreen", "offscreen", false, false, ScreenPickWay::None, "\"offscreen\""},
        WayCase{"Minimal", "minimal", false, true, ScreenPickWay::None, "\"minimal\""}),
    [](const testing::TestParamInfo<WayCase> &info) { return info.param.Name; });

// ---- the pointer on the capture ----

struct PointerCase {
  const char *Name;
  std::vector<ScreenArea> Screens;
  std::size_t On;  // the screen the pointer is on
  double X, Y;     // in that screen's logical pixels
  PicturePoint Expected;
};

class PointerOnCapture : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerOnCapture, IsTheDevicePixelItFallsIn) {
  const PointerCase &c = GetParam();
  const PixelRect desktop = DesktopRect(c.Screens);
  EXPECT_EQ(CapturePixel(c.Screens[c.On], desktop, c.X, c.Y), c.Expected);
}

const ScreenArea Plain{0, 0, 1280, 1024, 1280, 1024};
const ScreenArea Double{0, 0, 640, 512, 1280, 1024};
// 1280 by 720 at 150%: 853 logical columns.
const ScreenArea OneAndAHalf{0, 0, 853, 480, 1280, 720};
// A 1920 by 1080 screen, and right of it one of ratio 2.
const ScreenArea Left{0, 0, 1920, 1080, 1920, 1080};
const ScreenArea RightDouble{1920, 0, 1280, 720, 2560, 1440};
// A screen left of the origin: the desktop's picture starts there.
const ScreenArea LeftOfOrigin{-1280, 200, 1280, 1024, 1280, 1024};

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOnCapture,
    testing::Values(
        PointerCase{"Ratio1", {Plain}, 0, 120.0, 80.0, {120, 80, false}},
        PointerCase{"Ratio1Corner", {Plain}, 0, 1279.99, 1023.5, {1279, 1023, false}},
        PointerCase{"Ratio2Whole", {Double}, 0, 10.0, 3.0, {20, 6, false}},
        PointerCase{"Ratio2BetweenPixels", {Double}, 0, 10.75, 3.5, {21, 7, false}},
        PointerCase{"Ratio2LastPixel", {Double}, 0, 639.9, 511.6, {1279, 1023, false}},
        PointerCase{"Ratio1Point5", {OneAndAHalf}, 0, 100.0, 101.0, {150, 151, false}},
        PointerCase{"Ratio1Point5LastColumn", {OneAndAHalf}, 0, 852.99, 0.0, {1279, 0, false}},
        PointerCase{"OffTheRight", {Plain}, 0, 1280.0, 5.0, {0, 0, true}},
        PointerCase{"OffTheTop", {Double}, 0, 5.0, -0.25, {0, 0, true}},
        PointerCase{"SecondScreenOfRatio2", {Left, RightDouble}, 1, 5.0, 7.5, {1930, 15, false}},
        PointerCase{"FirstOfTwo", {Left, RightDouble}, 0, 1919.5, 1079.0, {1919, 1079, false}},
        PointerCase{"PrimaryRightOfAnother", {LeftOfOrigin, Left}, 1, 0.0, 0.0, {1280, 0, false}},
        PointerCase{"ScreenLeftOfTheOrigin", {LeftOfOrigin, Left}, 0, 3.0, 2.0, {3, 202, false}}),
    [](const testing::TestParamInfo<PointerCase> &info) { return info.param.Name; });

// The arrow keys: a capture pixel a press, ten with Shift, never off the
// screen the pick is on, even where another screen's pixels lie beyond.
struct StepCase {
  const char *Name;
  std::vector<ScreenArea> Screens;
  std::size_t On;
  PicturePoint From;
  std::int32_t Dx, Dy;
  PicturePoint Expected;
};

class KeyStep : public testing::TestWithParam<StepCase> {};

TEST_P(KeyStep, MovesByCapturePixelsWithinTheScreen) {
  const StepCase &c = GetParam();
  const PixelRect desktop = DesktopRect(c.Screens);
  const ScreenArea &screen = c.Screens[c.On];
  const PicturePoint to = StepCapturePixel(screen, desktop, c.From, c.Dx, c.Dy);
  EXPECT_EQ(to, c.Expected);
  // The pointer goes to the logical pixel holding it, which maps back to it
  // whole at ratio 1 and to its logical pixel's first device pixel above.
  const LogicalPoint pointer = PointerAtCapturePixel(screen, desktop, to);
  const PicturePoint back = CapturePixel(screen, desktop, pointer.X, pointer.Y);
  const std::int32_t ratio = screen.DeviceWidth / screen.Width;
  EXPECT_EQ(back.X, to.X - (to.X - (screen.X - desktop.X)) % ratio);
  EXPECT_EQ(back.Y, to.Y - (to.Y - (screen.Y - desktop.Y)) % ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStep,
    testing::Values(
        StepCase{"Right", {Plain}, 0, {120, 80, false}, 1, 0, {121, 80, false}},
        StepCase{"ShiftDown", {Plain}, 0, {120, 80, false}, 0, PickKeyLongStep, {120, 90, false}},
        StepCase{"StopsAtTheLeftEdge", {Plain}, 0, {3, 80, false}, -10, 0, {0, 80, false}},
        StepCase{"StopsAtTheBottom", {Plain}, 0, {3, 1020, false}, 0, 10, {3, 1023, false}},
        // At ratio 2 a key reaches the odd device pixels the pointer cannot.
        StepCase{"Ratio2OddPixel", {Double}, 0, {20, 6, false}, 1, 1, {21, 7, false}},
        StepCase{"FromNowhereTheMiddle", {Double}, 0, {0, 0, true}, 1, 0, {640, 511, false}},
        StepCase{"NotIntoTheNextScreen",
                 {Left, RightDouble},
                 0,
                 {1915, 40, false},
                 10,
                 0,
                 {1919, 40, false}},
        StepCase{"SecondScreenKeepsToItself",
                 {Left, RightDouble},
                 1,
                 {1925, 40, false},
                 -10,
                 0,
                 {1920, 40, false}}),
    [](const testing::TestParamInfo<StepCase> &info) { return info.param.Name; });

TEST(DesktopPicture, HoldsEveryScreenInDevicePixels) {
  EXPECT_EQ(DesktopRect({Left, RightDouble}), (PixelRect{0, 0, 4480, 1440}));
  EXPECT_EQ(DesktopRect({LeftOfOrigin, Left}), (PixelRect{-1280, 0, 3200, 1224}));
  EXPECT_EQ(DesktopRect({Double}), (PixelRect{0, 0, 1280, 1024}));
  EXPECT_TRUE(DesktopRect({}).Empty());
}

// ---- the loupe ----

TEST(Loupe, ThePointersPixelIsInTheMiddleOfTheSquare) {
  EXPECT_EQ(LoupeSquare({40, 30, false}, 11), (PixelRect{35, 25, 11, 11}));
  // At the capture's corner the square runs off it.
  EXPECT_EQ(LoupeSquare({0, 0, false}, 11), (PixelRect{-5, -5, 11, 11}));
}

struct PlaceCase {
  const char *Name;
  std::int32_t PointerX, PointerY;
  std::int32_t ScreenWidth, ScreenHeight;
  LoupePosition Expected;
};

class LoupePlace : public testing::TestWithParam<PlaceCase> {};

// A loupe of 110 by 130, 20 from the pointer.
TEST_P(LoupePlace, StaysBesideThePointerAndOnTheScreen) {
  const PlaceCase &c = GetParam();
  EXPECT_EQ(PlaceLoupe(c.PointerX, c.PointerY, 110, 130, c.ScreenWidth, c.ScreenHeight, 20),
            c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoupePlace,
    testing::Values(PlaceCase{"RightAndBelow", 100, 100, 1280, 1024, {120, 120}},
                    PlaceCase{"JustFitsRight", 1150, 100, 1280, 1024, {1170, 120}},
                    PlaceCase{"LeftAtTheRightEdge", 1151, 100, 1280, 1024, {1021, 120}},
                    PlaceCase{"AboveAtTheBottom", 100, 1000, 1280, 1024, {120, 850}},
                    PlaceCase{"CornerFlipsBoth", 1279, 1023, 1280, 1024, {1149, 873}},
                    PlaceCase{"ScreenTooSmall", 60, 60, 120, 140, {10, 10}}),
    [](const testing::TestParamInfo<PlaceCase> &info) { return info.param.Name; });

// ---- the portal's colour ----

TEST(PortalColour, EveryByteComesBackFromItsFraction) {
  for (int value = 0; value <= 255; ++value) {
    EXPECT_EQ(ComponentFromUnit(value / 255.0), value);
  }
}

TEST(PortalColour, RoundsHalvesUpAndClampsTheRest) {
  EXPECT_EQ(ComponentFromUnit(0.5), 128);  // 127.5
  EXPECT_EQ(ComponentFromUnit(0.2), 51);
  EXPECT_EQ(ComponentFromUnit(1.5), 255);
  EXPECT_EQ(ComponentFromUnit(-0.01), 0);
  EXPECT_EQ(ComponentFromUnit(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ComponentFromUnit(std::numeric_limits<double>::infinity()), 255);
  EXPECT_EQ(ColourFromUnits(18 / 255.0, 52 / 255.0, 86 / 255.0), MakeColour(18, 52, 86));
}

}  // namespace
