// The picture view's arithmetic: press mapping, pan drag bounds, zoom steps,
// wheel notches and the content of every view pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture/ViewState.h"

using namespace huefinder;

namespace {

// ---- press mapping ----

struct PressCase {
  // Becomes the suffix of the generated test's name, so it must be unique within the suite and
  // hold only letters, digits or underscores.
  const char *Name;
  ViewPlace Place;
  PictureSize Picture;
  double X, Y;  // between view pixels on a screen of more device pixels
  // Column, row and a flag that is true when the point lies outside the picture. The coordinates
  // aren't clamped then: x = 40 on a picture 40 wide still gives column 40.
  PicturePoint Expected;
};

class PressMapping : public testing::TestWithParam<PressCase> {};

// The expected column is the pan offset plus the view position divided by the zoom, rounded down;
// rows work alike. With zoom 3, pan 10 and x = 7 that is 10 + 2 = 12. Rounding down rather than
// towards zero matters left of the view: -0.5 at zoom 1 must give -1, since 0 would count as a hit
// on the first column.
TEST_P(PressMapping, MapsTheViewPositionToThePicturePixelShownThere) {
  const PressCase &c = GetParam();
  EXPECT_EQ(ViewToPicture(c.Place, c.Picture, c.X, c.Y), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressMapping,
    testing::Values(
        PressCase{"ZoomedAndPanned", {3, 10, 5}, {100, 100}, 7, 2, {12, 5, false}},
        PressCase{"LastColumn", {1, 0, 0}, {40, 30}, 39, 0, {39, 0, false}},
        PressCase{"BesideLastColumn", {1, 0, 0}, {40, 30}, 40, 0, {40, 0, true}},
        PressCase{"BelowLastRow", {1, 0, 0}, {40, 30}, 0, 30, {0, 30, true}},
        PressCase{"LastPixelOfAZoomedSquare", {4, 0, 0}, {2, 2}, 7, 7, {1, 1, false}},
        PressCase{"EmptyPicture", {1, 0, 0}, {0, 0}, 0, 0, {0, 0, true}},
        // A position between view pixels lies in the pixel it is part of:
        // the one drawn there, never the next one.
        PressCase{"BetweenPixelsAtZoom1", {1, 0, 0}, {40, 30}, 4.75, 6.5, {4, 6, false}},
        PressCase{"JustBeforeTheNextPixel", {1, 0, 0}, {40, 30}, 4.999, 6.999, {4, 6, false}},
        PressCase{"BetweenPixelsAtZoom3", {3, 0, 0}, {40, 30}, 14.9, 8.6, {4, 2, false}},
        PressCase{"BetweenPixelsZoomedAndPanned", {3, 10, 5}, {100, 100}, 8.5, 2.5, {12, 5, false}},
        PressCase{"LastHalfOfTheLastColumn", {1, 0, 0}, {40, 30}, 39.5, 0.5, {39, 0, false}},
        // Left of the view nothing is drawn: even half a pixel to the left is
        // beside the picture.
        PressCase{"JustLeftOfTheView", {2, 0, 0}, {10, 10}, -1, 0, {-1, 0, true}},
        PressCase{"HalfAPixelLeft", {1, 0, 0}, {10, 10}, -0.5, 3, {-1, 3, true}},
        PressCase{"FurtherLeft", {2, 0, 0}, {10, 10}, -3, 0, {-2, 0, true}},
        // A picture one pixel wide panned to -1 sits one zoomed pixel in.
        PressCase{"NegativePanMargin", {4, -1, 0}, {1, 5}, 3, 0, {-1, 0, true}},
        PressCase{"NegativePanPicture", {4, -1, 0}, {1, 5}, 4, 0, {0, 0, false}},
        PressCase{"PanBeyondAPicture", {1, 50, 0}, {10, 10}, 0, 0, {50, 0, true}}),
    [](const testing::TestParamInfo<PressCase> &info) { return info.param.Name; });

// ---- pan drag ----

struct DragCase {
  const char *Name;
  int Zoom;
  PictureSize Picture;
  PanDrag Drag;  // press and offsets at the press
  int X, Y;      // pointer now
  // Each offset stays between 0 and the picture's size minus 2, so 100 columns allow at most 98.
  // For a size of 1 the upper limit is -1 and wins over 0, which is why the one-pixel cases expect
  // -1 even though the pointer moved by less than one zoomed pixel.
  PanOffsets Expected;
};

class DragBounds : public testing::TestWithParam<DragCase> {};

// The new offset is the one at the press plus the distance from pointer back to press, divided by
// the zoom and truncated towards zero. In the first case x gives 20 + (100 - 90) / 2 = 25, and y
// gives 20 + (100 - 107) / 2 = 17. The extreme pointer case needs arithmetic wider than 32 bits,
// because 0 - INT32_MIN doesn't fit in an int.
TEST_P(DragBounds, GivesTheBoundedOffsets) {
  const DragCase &c = GetParam();
  EXPECT_EQ(DragPan(c.Drag, c.Zoom, c.Picture, c.X, c.Y), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragBounds,
    testing::Values(
        DragCase{
            "PictureFollowsThePointer", 2, {100, 100}, {true, 100, 100, 20, 20}, 90, 107, {25, 17}},
        DragCase{"NoMovement", 2, {100, 100}, {true, 100, 100, 20, 20}, 100, 100, {20, 20}},
        // -5 view pixels at zoom 2 count as -2 picture pixels, +5 as +2.
        DragCase{"TruncatesLeft", 2, {100, 100}, {true, 50, 50, 10, 10}, 45, 55, {12, 8}},
        DragCase{"FarRight", 2, {100, 100}, {true, 100, 100, 20, 20}, 100000, 100, {0, 20}},
        DragCase{"FarDown", 2, {100, 100}, {true, 100, 100, 20, 20}, 100, 100000, {20, 0}},
        DragCase{"FarLeftKeepsTwoColumns",
                 1,
                 {100, 100},
                 {true, 100, 100, 20, 20},
                 -100000,
                 100,
                 {98, 20}},
        DragCase{
            "FarUpKeepsTwoRows", 3, {100, 60}, {true, 100, 100, 20, 20}, 100, -100000, {20, 58}},
        DragCase{"OnePixelWide", 5, {1, 50}, {true, 10, 10, 0, 0}, 11, 10, {-1, 0}},
        DragCase{"OnePixelHigh", 5, {50, 1}, {true, 10, 10, 0, 0}, 10, 9, {0, -1}},
        DragCase{
            "ExtremePointer", 1, {100, 100}, {true, 0, 0, 0, 0}, INT32_MIN, INT32_MAX, {98, 0}}),
    [](const testing::TestParamInfo<DragCase> &info) { return info.param.Name; });

TEST(PanDrag, BeginsAtThePressWithTheCurrentOffsets) {
  const PanDrag drag = BeginPanDrag(7, 9, 3, 4);
  EXPECT_TRUE(drag.Dragging);
  EXPECT_EQ(drag.StartX, 7);
  EXPECT_EQ(drag.StartY, 9);
  EXPECT_EQ(drag.StartPanX, 3);
  EXPECT_EQ(drag.StartPanY, 4);
}

// ---- zoom ----

TEST(Zoom, StepsStayWithinOneToThirty) {
  struct Case {
    int Start, InClicks, OutClicks, Expected;
  };
  // The clicks in all come before the clicks out, so 5 with three in and two out goes up to 8 and
  // back to 6. Clicks beyond a limit leave the factor at 30 or 1.
  for (const Case c : {Case{1, 10, 0, 11}, Case{1, 35, 0, 30}, Case{1, 0, 1, 1}, Case{30, 1, 0, 30},
                       Case{30, 0, 40, 1}, Case{5, 3, 2, 6}}) {
    int factor = c.Start;
    for (int i = 0; i < c.InClicks; ++i) factor = ZoomedIn(factor);
    for (int i = 0; i < c.OutClicks; ++i) factor = ZoomedOut(factor);
    EXPECT_EQ(factor, c.Expected) << "from " << c.Start << " in " << c.InClicks << " out "
                                  << c.OutClicks;
  }
}

TEST(Zoom, CaptionIsThePercentage) {
  EXPECT_EQ(ZoomLabelText(1), "Zoom = 100%");
  EXPECT_EQ(ZoomLabelText(11), "Zoom = 1100%");
  EXPECT_EQ(ZoomLabelText(30), "Zoom = 3000%");
}

// ---- wheel ----

TEST(Wheel, EveryThirdNotchZoomsFromTheFirstEachDirectionOnItsOwn) {
  // A notch zooms when its direction's count was a multiple of 3 before it, so the 1st, 4th and
  // 7th do.
  WheelCounter wheel;
  std::vector<bool> down;
  for (int i = 0; i < 6; ++i) down.push_back(wheel.NotchDown());
  EXPECT_EQ(down, (std::vector<bool>{true, false, false, true, false, false}));
  // The other direction has its own counter, still at 0.
  EXPECT_TRUE(wheel.NotchUp());
  EXPECT_FALSE(wheel.NotchUp());
  // This is the seventh notch down, with six counted before it; the two notches up in between
  // don't disturb the rhythm.
  EXPECT_TRUE(wheel.NotchDown());
  // The counts are running totals and don't restart after a zoom.
  EXPECT_EQ(wheel.WheelDownCount, 7);
  EXPECT_EQ(wheel.WheelUpCount, 2);
}

// A notch is 120 units, and what is left over waits for the next delta. In RemainderCarries, 40 +
// 100 gives one notch and leaves 20, then 90 makes 110, and 10 completes the second. A change of
// direction discards the leftover: after 60, a delta of -120 is a full notch down, where a kept 60
// would leave only -60.
TEST(Wheel, AngleDeltasAddUpToWholeNotches) {
  struct Case {
    const char *Name;
    std::vector<int> Deltas;
    std::vector<int> Notches;  // returned after each delta
  };
  const Case cases[] = {
      {"OrdinaryWheel", {-120, -120, 120}, {-1, -1, 1}},
      {"SeveralNotchesAtOnce", {-360, 240}, {-3, 2}},
      {"FineSteps", {-30, -30, -30, -30, -30}, {0, 0, 0, -1, 0}},
      {"RemainderCarries", {40, 100, 90, 10}, {0, 1, 0, 1}},
      {"UnevenSteps", {-50, -50, -50, -50, -50}, {0, 0, -1, 0, -1}},
      {"TurningBackDropsThePart", {60, -120, 60, 60}, {0, -1, 0, 1}},
      {"NoVerticalTurn", {0, 0}, {0, 0}},
  };
  for (const Case &c : cases) {
    // A fresh counter for each case keeps one case's leftover out of the next.
    WheelCounter wheel;
    std::vector<int> notches;
    for (int delta : c.Deltas) notches.push_back(wheel.AddAngleDelta(delta));
    EXPECT_EQ(notches, c.Notches) << c.Name;
  }
}

TEST(Wheel, TheProgramHasOneCounter) { EXPECT_EQ(&ProgramWheel(), &ProgramWheel()); }

// ---- view content ----

constexpr std::uint32_t Background = 0xffeeeeee;
// Differs from the background and from the pixels MakePicture numbers, whose top byte is 0xff, so
// a missed write or a read from row padding shows up as a mismatch.
constexpr std::uint32_t Untouched = 0xdeadbeef;

// A picture whose every pixel is different.
struct Picture {
  std::vector<std::uint32_t> Pixels;
  PictureSize Size;
  // Counted in pixels, not bytes, and includes the padding at the end of each row.
  std::int32_t Stride;
  // The block only points into Pixels, so it is valid while this picture lives and its vector
  // isn't resized.
  ConstPixelBlock Block() const {
    return {Pixels.empty() ? nullptr : Pixels.data(), Size.Width, Size.Height, Stride};
  }
};

Picture MakePicture(int width, int height, int padding = 0) {
  Picture p{{}, {width, height}, width + padding};
  p.Pixels.assign(static_cast<std::size_t>(p.Stride) * height, Untouched);
  // Row and column are packed into the low bits, so column 2 of row 1 is 0xff000102. Values stay
  // distinct only up to a width of 256. The padding keeps the fill value.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.Pixels[static_cast<std::size_t>(y) * p.Stride + x] = 0xff000000u | (y << 8) | x;
  return p;
}

// The rule for one view pixel, written the plain way.
std::uint32_t Expected(const Picture &picture, const ViewPlace &place, int x, int y) {
  // View coordinates are never negative here, so integer division rounds down as needed. At zoom 3
  // and pan 2, x = 7 shows column 2 + 2 = 4.
  const int column = place.PanX + x / place.Zoom;
  const int row = place.PanY + y / place.Zoom;
  // Must come before the lookup: a column past the width would otherwise read padding, and a
  // negative one could land in the previous row or before the data.
  if (column < 0 || column >= picture.Size.Width || row < 0 || row >= picture.Size.Height)
    return Background;
  return picture.Pixels[static_cast<std::size_t>(row) * picture.Stride + column];
}

struct ContentCase {
  const char *Name;
  int PictureWidth, PictureHeight;
  ViewPlace Place;
  int ViewW, ViewH;
};

class ViewContent : public testing::TestWithParam<ContentCase> {};

TEST_P(ViewContent, EveryViewPixelFollowsTheRule) {
  const ContentCase &c = GetParam();
  // The padding makes the stride differ from the width, so code that confuses the two picks wrong
  // pixels. A picture of height 0 has no pixels at all, and its block carries a null pointer.
  const Picture picture = MakePicture(c.PictureWidth, c.PictureHeight, 3);
  const int viewStride = c.ViewW + 2;
  std::vector<std::uint32_t> view(static_cast<std::size_t>(viewStride) * c.ViewH, Untouched);
  RenderView(picture.Block(), {view.data(), c.ViewW, c.ViewH, viewStride}, c.Place, Background);
  for (int y = 0; y < c.ViewH; ++y) {
    // Runs over the whole stride, not just the width, to check the padding too.
    for (int x = 0; x < viewStride; ++x) {
      const std::uint32_t got = view[static_cast<std::size_t>(y) * viewStride + x];
      // The row padding beyond the view's width is never written.
      const std::uint32_t want = x < c.ViewW ? Expected(picture, c.Place, x, y) : Untouched;
      // Stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(got, want) << "view pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewContent,
    testing::Values(ContentCase{"PixelForPixel", 5, 4, {1, 0, 0}, 9, 7},
                    ContentCase{"Zoom2", 5, 4, {2, 0, 0}, 13, 11},
                    ContentCase{"Zoom3Panned", 7, 6, {3, 2, 1}, 17, 16},
                    ContentCase{"ViewCutsASquare", 7, 6, {4, 1, 1}, 10, 9},
                    ContentCase{"PictureLargerThanView", 40, 30, {1, 11, 7}, 9, 8},
                    ContentCase{"NegativePanOnePixelWide", 1, 6, {4, -1, 0}, 16, 12},
                    ContentCase{"NegativePanBothWays", 1, 1, {3, -1, -1}, 10, 10},
                    ContentCase{"PanPastTheRightEdge", 5, 5, {2, 5, 0}, 8, 8},
                    ContentCase{"PanPastTheBottom", 5, 5, {2, 0, 9}, 8, 8},
                    ContentCase{"MaxZoom", 3, 3, {30, 1, 1}, 70, 65},
                    ContentCase{"EmptyPicture", 0, 0, {2, 0, 0}, 6, 5}),
    [](const testing::TestParamInfo<ContentCase> &info) { return info.param.Name; });

TEST(ViewContentExample, OnePixelWidePictureSitsOneZoomedPixelIn) {
  const Picture picture = MakePicture(1, 2);
  std::vector<std::uint32_t> view(12 * 2, Untouched);
  RenderView(picture.Block(), {view.data(), 12, 2, 12}, {4, -1, 0}, Background);
  const std::uint32_t b = Background, p = picture.Pixels[0];
  // The row is spelled out by hand, independent of Expected. Pan -1 at zoom 4 puts column -1 in
  // the first four pixels, column 0 in the next four and column 1, already outside, in the last
  // four.
  EXPECT_EQ(std::vector<std::uint32_t>(view.begin(), view.begin() + 12),
            (std::vector<std::uint32_t>{b, b, b, b, p, p, p, p, b, b, b, b}));
}

// There is nothing to compare: the test passes if the call returns without using the null pointer,
// although the picture itself has pixels.
TEST(ViewContentExample, AnEmptyViewIsLeftAlone) {
  const Picture picture = MakePicture(3, 3);
  RenderView(picture.Block(), {nullptr, 0, 0, 0}, {1, 0, 0}, Background);
}

// Red is taken from bits 16 to 23, green from 8 to 15 and blue from the lowest eight. The top byte
// has no influence, so 0x00ffffff is still full white.
TEST(PixelColourOf, ReadsRedGreenBlueIntoAColourValue) {
  EXPECT_EQ(PixelColour(0xff102030u), MakeColour(0x10, 0x20, 0x30));
  EXPECT_EQ(PixelColour(0x00ffffffu), MakeColour(255, 255, 255));
}

}  // namespace
