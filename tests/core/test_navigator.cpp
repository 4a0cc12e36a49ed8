// The navigator: where the picture and the view's part lie in it, how presses
// and arrow keys move the view, the overview's averaging, and the list of
// recent pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "picture/Navigator.h"
#include "picture/Overview.h"
#include "picture/RecentPictures.h"
#include "picture/ViewState.h"

using namespace huefinder;

namespace {

// A 4000 by 3000 picture in a 200 by 200 navigator lies at (0, 25), 200 by
// 150: one navigator pixel is 20 picture pixels.
constexpr PictureSize Photo{4000, 3000};
constexpr NavigatorArea Area{200, 200};

// ---- where the overview lies ----

struct FitCase {
  const char *Name;
  NavigatorArea Area;
  PictureSize Picture;
  PixelRect Expected;
};

class OverviewFit : public testing::TestWithParam<FitCase> {};

TEST_P(OverviewFit, KeepsTheAspectAndCentres) {
  const FitCase &c = GetParam();
  EXPECT_EQ(OverviewRect(c.Area, c.Picture), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewFit,
    testing::Values(FitCase{"Wide", {200, 200}, {4000, 3000}, {0, 25, 200, 150}},
                    FitCase{"Tall", {200, 200}, {3000, 4000}, {25, 0, 150, 200}},
                    FitCase{"HeightLimitsInAWideArea", {301, 200}, {6000, 4000}, {0, 0, 300, 200}},
                    FitCase{"SmallPictureEnlarged", {300, 200}, {100, 100}, {50, 0, 200, 200}},
                    FitCase{"ThinStaysOnePixelWide", {200, 200}, {1, 1000}, {99, 0, 1, 200}},
                    FitCase{"NoPicture", {200, 200}, {0, 0}, {}},
                    FitCase{"NoArea", {0, 150}, {4000, 3000}, {}}),
    [](const testing::TestParamInfo<FitCase> &info) { return info.param.Name; });

// ---- a press or drag in the navigator ----

struct PressCase {
  const char *Name;
  PictureSize Picture;
  std::int32_t Zoom;
  double X, Y;  // navigator point
  PanOffsets Expected;
};

class NavigatorPress : public testing::TestWithParam<PressCase> {};

TEST_P(NavigatorPress, CentresTheViewThereWithinTheDragBounds) {
  const PressCase &c = GetParam();
  // The pan before the press does not matter.
  const ViewPlace place{c.Zoom, 123, 456};
  EXPECT_EQ(PanForNavigatorPoint(place, c.Picture, Area, c.X, c.Y), c.Expected);
}

// At zoom 1 the view shows 549 by 617 picture pixels, so its middle is
// 274.5 and 308.5 from its corner; halves round up.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigatorPress,
    testing::Values(PressCase{"Centre", Photo, 1, 100, 100, {1726, 1192}},
                    PressCase{"TopLeftCorner", Photo, 1, 0, 25, {0, 0}},
                    PressCase{"TopRightCorner", Photo, 1, 200, 25, {3726, 0}},
                    PressCase{"BottomLeftCorner", Photo, 1, 0, 175, {0, 2692}},
                    PressCase{"BottomRightCorner", Photo, 1, 200, 175, {3726, 2692}},
                    // A drag leaving the navigator stops where a pan drag stops: two
                    // columns and rows still shown.
                    PressCase{"FarBeyondBottomRight", Photo, 1, 1000, 1000, {3998, 2998}},
                    PressCase{"FarBeyondTopLeft", Photo, 1, -1000, -1000, {0, 0}},
                    PressCase{"MarginAboveTheOverview", Photo, 1, 100, 3, {1726, 0}},
                    // Zoomed in the view shows less: 137.25 by 154.25 at 4.
                    PressCase{"CentreAtZoom4", Photo, 4, 100, 100, {1931, 1423}},
                    PressCase{"BottomRightCornerAtZoom30", Photo, 30, 200, 175, {3991, 2990}},
                    PressCase{"BetweenNavigatorPixels", Photo, 30, 50.5, 100.25, {1001, 1495}},
                    // Lower bound first, then the upper: a picture one pixel wide is
                    // shown one column in, as a drag leaves it.
                    PressCase{"OnePixelWide", {1, 50}, 1, 100, 100, {-1, 0}}),
    [](const testing::TestParamInfo<PressCase> &info) { return info.param.Name; });

TEST(NavigatorPress, WithoutAPictureTheViewStays) {
  EXPECT_EQ(PanForNavigatorPoint({3, 7, 9}, {0, 0}, Area, 50, 50), (PanOffsets{7, 9}));
  EXPECT_EQ(PanForNavigatorPoint({3, 7, 9}, Photo, {0, 0}, 50, 50), (PanOffsets{7, 9}));
}

// Away from the edges the rectangle drawn after a press is centred on the
// pointer, to within the half picture pixel the pan was rounded by.
TEST(NavigatorPress, TheDrawnRectangleIsCentredOnThePointer) {
  const double halfPixel = 0.5 * 200.0 / 4000.0;
  for (const std::int32_t zoom : {1, 4, 13, 30}) {
    for (const auto &[x, y] :
         std::initializer_list<std::pair<double, double>>{{100, 100}, {60, 80}, {150.3, 120.7}}) {
      ViewPlace place{zoom, 0, 0};
      const PanOffsets pan = PanForNavigatorPoint(place, Photo, Area, x, y);
      place.PanX = pan.PanX;
      place.PanY = pan.PanY;
      const RealRect drawn = ShownNavigatorRect(place, Photo, Area);
      EXPECT_NEAR(drawn.X + drawn.Width / 2, x, halfPixel + 1e-9) << "zoom " << zoom;
      EXPECT_NEAR(drawn.Y + drawn.Height / 2, y, halfPixel + 1e-9) << "zoom " << zoom;
    }
  }
}

// ---- the view's part of the picture ----

struct ShownCase {
  const char *Name;
  PictureSize Picture;
  ViewPlace Place;
  RealRect Expected;  // in picture pixels; empty when nothing is shown
};

class ShownPart : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownPart, IsTheViewCutToThePicture) {
  const ShownCase &c = GetParam();
  const RealRect shown = ShownPictureRect(c.Place, c.Picture);
  if (c.Expected.Empty()) {
    EXPECT_TRUE(shown.Empty());
    return;
  }
  EXPECT_DOUBLE_EQ(shown.X, c.Expected.X);
  EXPECT_DOUBLE_EQ(shown.Y, c.Expected.Y);
  EXPECT_DOUBLE_EQ(shown.Width, c.Expected.Width);
  EXPECT_DOUBLE_EQ(shown.Height, c.Expected.Height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownPart,
    testing::Values(ShownCase{"Zoom1", Photo, {1, 1726, 1192}, {1726, 1192, 549, 617}},
                    ShownCase{"Zoom4", Photo, {4, 10, 20}, {10, 20, 137.25, 154.25}},
                    ShownCase{"CutAtTheBottomRight", Photo, {1, 3998, 2998}, {3998, 2998, 2, 2}},
                    ShownCase{"PictureSmallerThanTheView", {300, 200}, {1, 0, 0}, {0, 0, 300, 200}},
                    ShownCase{"OnePixelWideShownOneColumnIn", {1, 50}, {4, -1, 0}, {0, 0, 1, 50}},
                    ShownCase{"PannedPastThePicture", Photo, {1, 4000, 0}, {}},
                    ShownCase{"NoPicture", {0, 0}, {1, 0, 0}, {}}),
    [](const testing::TestParamInfo<ShownCase> &info) { return info.param.Name; });

TEST(ShownPart, InTheNavigatorIsScaledOntoTheOverview) {
  const RealRect drawn = ShownNavigatorRect({1, 1726, 1192}, Photo, Area);
  EXPECT_NEAR(drawn.X, 86.3, 1e-9);
  EXPECT_NEAR(drawn.Y, 25 + 59.6, 1e-9);
  EXPECT_NEAR(drawn.Width, 27.45, 1e-9);
  EXPECT_NEAR(drawn.Height, 30.85, 1e-9);
  EXPECT_TRUE(ShownNavigatorRect({1, 0, 0}, Photo, {0, 0}).Empty());
}

// ---- arrow keys ----

struct ArrowCase {
  const char *Name;
  PictureSize Picture;
  ViewPlace Place;
  ArrowKey Key;
  PanOffsets Expected;
};

class ArrowMove : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowMove, MovesATenthOfTheViewWithinTheDragBounds) {
  const ArrowCase &c = GetParam();
  EXPECT_EQ(PanByArrow(c.Place, c.Picture, c.Key), c.Expected);
}

// A tenth of 549 by 617 is 55 by 62 at zoom 1, 5 by 6 at 10, 2 by 2 at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowMove,
    testing::Values(
        ArrowCase{"Right", Photo, {1, 100, 100}, ArrowKey::Right, {155, 100}},
        ArrowCase{"Left", Photo, {1, 100, 100}, ArrowKey::Left, {45, 100}},
        ArrowCase{"Down", Photo, {1, 100, 100}, ArrowKey::Down, {100, 162}},
        ArrowCase{"Up", Photo, {1, 100, 100}, ArrowKey::Up, {100, 38}},
        ArrowCase{"RightAtZoom10", Photo, {10, 100, 100}, ArrowKey::Right, {105, 100}},
        ArrowCase{"DownAtZoom10", Photo, {10, 100, 100}, ArrowKey::Down, {100, 106}},
        ArrowCase{"RightAtZoom30", Photo, {30, 100, 100}, ArrowKey::Right, {102, 100}},
        ArrowCase{"DownAtZoom30", Photo, {30, 100, 100}, ArrowKey::Down, {100, 102}},
        ArrowCase{"LeftAtTheLeftEdge", Photo, {1, 0, 40}, ArrowKey::Left, {0, 40}},
        ArrowCase{"UpAtTheTop", Photo, {1, 40, 0}, ArrowKey::Up, {40, 0}},
        ArrowCase{"LeftNearTheLeftEdge", Photo, {1, 30, 40}, ArrowKey::Left, {0, 40}},
        ArrowCase{"RightAtTheRightEdge", Photo, {1, 3998, 40}, ArrowKey::Right, {3998, 40}},
        ArrowCase{"RightNearTheRightEdge", Photo, {1, 3990, 40}, ArrowKey::Right, {3998, 40}},
        ArrowCase{"DownAtTheBottom", Photo, {1, 40, 2998}, ArrowKey::Down, {40, 2998}},
        ArrowCase{"DownNearTheBottom", Photo, {1, 40, 2990}, ArrowKey::Down, {40, 2998}},
        ArrowCase{"OnePixelWideStaysOneColumnIn", {1, 50}, {4, -1, 0}, ArrowKey::Right, {-1, 0}}),
    [](const testing::TestParamInfo<ArrowCase> &info) { return info.param.Name; });

TEST(ArrowMove, AStepIsAtLeastOnePixel) {
  EXPECT_EQ(ArrowStep(5, 30), 1);
  EXPECT_EQ(ArrowStep(0, 1), 1);
}

// ---- the overview's size ----

struct SizeCase {
  const char *Name;
  NavigatorArea Area;
  double Ratio;
  PictureSize Picture;
  PictureSize Expected;
};

class OverviewSizing : public testing::TestWithParam<SizeCase> {};

TEST_P(OverviewSizing, FitsTheDevicePixelsButNeverEnlarges) {
  const SizeCase &c = GetParam();
  const PictureSize size = OverviewSize(c.Area, c.Ratio, c.Picture);
  EXPECT_EQ(size.Width, c.Expected.Width);
  EXPECT_EQ(size.Height, c.Expected.Height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewSizing,
    testing::Values(SizeCase{"Ratio1", {300, 300}, 1, {6000, 4000}, {300, 200}},
                    SizeCase{
                        "Ratio2IsTwiceTheLogicalSize", {300, 300}, 2, {6000, 4000}, {600, 400}},
                    SizeCase{"Ratio1Point5", {300, 300}, 1.5, {6000, 4000}, {450, 300}},
                    SizeCase{"SmallPictureKeepsItsSize", {300, 300}, 2, {500, 400}, {500, 400}},
                    SizeCase{"NoPicture", {300, 300}, 2, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<SizeCase> &info) { return info.param.Name; });

// ---- the overview's averaging ----

constexpr std::uint32_t Untouched = 0xdeadbeef;

// Pixels given row by row, with room beyond each row that must stay as it is.
struct Pixels {
  std::vector<std::uint32_t> Bits;
  std::int32_t Width, Height, Stride;
  ConstPixelBlock Block() const { return {Bits.data(), Width, Height, Stride}; }
  PixelBlock Block() { return {Bits.data(), Width, Height, Stride}; }
  std::uint32_t At(int x, int y) const { return Bits[static_cast<std::size_t>(y) * Stride + x]; }
};

Pixels Blank(int width, int height, int padding = 2) {
  return {std::vector<std::uint32_t>(static_cast<std::size_t>(width + padding) * height, Untouched),
          width, height, width + padding};
}

Pixels FromRows(const std::vector<std::vector<std::uint32_t>> &rows) {
  Pixels p = Blank(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      p.Bits[static_cast<std::size_t>(y) * p.Stride + x] = rows[y][x];
  return p;
}

std::vector<std::vector<std::uint32_t>> Shrunk(const Pixels &source, int width, int height) {
  Pixels target = Blank(width, height);
  DownscaleBox(source.Block(), target.Block());
  std::vector<std::vector<std::uint32_t>> rows(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows[y].push_back(target.At(x, y));
    for (int x = width; x < target.Stride; ++x) EXPECT_EQ(target.At(x, y), Untouched);
  }
  return rows;
}

using Rows = std::vector<std::vector<std::uint32_t>>;

TEST(OverviewAveraging, ACheckerboardHalvedIsItsMeanOnEveryChannel) {
  const std::uint32_t a = 0x20406080, b = 0xe0c0a060;
  const Pixels board = FromRows({{a, b, a, b}, {b, a, b, a}, {a, b, a, b}, {b, a, b, a}});
  const std::uint32_t mean = 0x80808070;
  EXPECT_EQ(Shrunk(board, 2, 2), (Rows{{mean, mean}, {mean, mean}}));
  // Black and white meet at 127.5, which rounds up.
  const std::uint32_t k = 0xff000000, w = 0xffffffff;
  const Pixels blackWhite = FromRows({{k, w, k, w}, {w, k, w, k}, {k, w, k, w}, {w, k, w, k}});
  EXPECT_EQ(Shrunk(blackWhite, 2, 2), (Rows{{0xff808080, 0xff808080}, {0xff808080, 0xff808080}}));
}

TEST(OverviewAveraging, APixelCutByATargetEdgeCountsByThePartInside) {
  // Three pixels into two: the middle one gives half of itself to each.
  // Alpha, red, green and blue run different ways.
  const Pixels row = FromRows({{0xff1eb400, 0xff3c5a5a, 0xff5a00b4}});
  // Red (30 + 60 / 2) / 1.5 = 40 and (60 / 2 + 90) / 1.5 = 80; green 150 and
  // 30; blue 30 and 150.
  EXPECT_EQ(Shrunk(row, 2, 1), (Rows{{0xff28961e, 0xff501e96}}));
  // Three by three into two by two: the centre pixel is shared out equally,
  // a quarter of it in each target pixel of 2.25 source pixels.
  const std::uint32_t k = 0x00000000, c = 0xffffffff;
  const Pixels centre = FromRows({{k, k, k}, {k, c, k}, {k, k, k}});
  const std::uint32_t share = 0x1c1c1c1c;  // 255 / 9 = 28.3
  EXPECT_EQ(Shrunk(centre, 2, 2), (Rows{{share, share}, {share, share}}));
}

// Any sizes, shrinking or enlarging: every channel is the area-weighted mean
// of the source pixels under the target pixel, to the nearest whole number.
TEST(OverviewAveraging, EveryPixelIsTheMeanOfTheAreaItCovers) {
  struct Case {
    int SourceW, SourceH, TargetW, TargetH;
  };
  for (const Case c : {Case{7, 5, 3, 2}, Case{10, 10, 4, 6}, Case{13, 4, 5, 4}, Case{9, 7, 1, 1},
                       Case{3, 2, 7, 5}, Case{6, 9, 4, 9}}) {
    SCOPED_TRACE(testing::Message()
                 << c.SourceW << "x" << c.SourceH << " to " << c.TargetW << "x" << c.TargetH);
    Pixels source = Blank(c.SourceW, c.SourceH, 3);
    std::uint32_t state = 99;
    for (int y = 0; y < c.SourceH; ++y) {
      for (int x = 0; x < c.SourceW; ++x) {
        state = state * 1664525u + 1013904223u;
        source.Bits[static_cast<std::size_t>(y) * source.Stride + x] = state;
      }
    }
    const Rows got = Shrunk(source, c.TargetW, c.TargetH);
    const double scaleX = static_cast<double>(c.SourceW) / c.TargetW;
    const double scaleY = static_cast<double>(c.SourceH) / c.TargetH;
    const auto overlap = [](double a0, double a1, double b0, double b1) {
      return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
    };
    for (int ty = 0; ty < c.TargetH; ++ty) {
      for (int tx = 0; tx < c.TargetW; ++tx) {
        for (int channel = 0; channel < 4; ++channel) {
          double sum = 0, weight = 0;
          for (int sy = 0; sy < c.SourceH; ++sy) {
            for (int sx = 0; sx < c.SourceW; ++sx) {
              const double part = overlap(tx * scaleX, (tx + 1) * scaleX, sx, sx + 1) *
                                  overlap(ty * scaleY, (ty + 1) * scaleY, sy, sy + 1);
              sum += part * ((source.At(sx, sy) >> (8 * channel)) & 255);
              weight += part;
            }
          }
          const int value = static_cast<int>((got[ty][tx] >> (8 * channel)) & 255);
          EXPECT_LE(std::abs(value - sum / weight), 0.5 + 1e-6)
              << "target " << tx << "," << ty << " channel " << channel;
        }
      }
    }
  }
}

// ---- File > Open Recent ----

struct RecentCase {
  const char *Name;
  // "+path" adds, "-path" removes, "clear" clears.
  std::vector<std::string> Steps;
  std::vector<std::string> Expected;
};

class RecentList : public testing::TestWithParam<RecentCase> {};

TEST_P(RecentList, KeepsTheNewestFirst) {
  const RecentCase &c = GetParam();
  RecentPictures recent;
  for (const std::string &step : c.Steps) {
    if (step == "clear") {
      recent.Clear();
    } else if (step[0] == '+') {
      recent.Add(step.substr(1));
    } else {
      recent.Remove(step.substr(1));
    }
  }
  EXPECT_EQ(recent.Paths(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentList,
    testing::Values(RecentCase{"NewestFirst",
                               {"+/p/a.png", "+/p/b.jpg", "+/p/c.gif"},
                               {"/p/c.gif", "/p/b.jpg", "/p/a.png"}},
                    RecentCase{"RepeatedMovesToTheTop",
                               {"+/p/a.png", "+/p/b.jpg", "+/p/c.gif", "+/p/d.bmp", "+/p/b.jpg"},
                               {"/p/b.jpg", "/p/d.bmp", "/p/c.gif", "/p/a.png"}},
                    RecentCase{"TopAddedAgainStays", {"+/a", "+/b", "+/b"}, {"/b", "/a"}},
                    // Paths are compared as they are written.
                    RecentCase{"CaseCounts", {"+/p/a.png", "+/p/A.png"}, {"/p/A.png", "/p/a.png"}},
                    RecentCase{
                        "EightAtMostTheOldestGoes",
                        {"+/1", "+/2", "+/3", "+/4", "+/5", "+/6", "+/7", "+/8", "+/9", "+/10"},
                        {"/10", "/9", "/8", "/7", "/6", "/5", "/4", "/3"}},
                    // When full, a listed path moves up and nothing falls off.
                    RecentCase{"RepeatWhenFullKeepsAllEight",
                               {"+/1", "+/2", "+/3", "+/4", "+/5", "+/6", "+/7", "+/8", "+/1"},
                               {"/1", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
                    RecentCase{"EmptyPathIgnored", {"+/a", "+"}, {"/a"}},
                    RecentCase{"Remove", {"+/a", "+/b", "+/c", "-/b"}, {"/c", "/a"}},
                    RecentCase{"RemoveUnlisted", {"+/a", "+/b", "-/z"}, {"/b", "/a"}},
                    RecentCase{"RemovedCanComeBack", {"+/a", "+/b", "-/a", "+/a"}, {"/a", "/b"}},
                    RecentCase{"Clear", {"+/a", "+/b", "clear"}, {}},
                    RecentCase{"AddAfterClear", {"+/a", "+/b", "clear", "+/c"}, {"/c"}}),
    [](const testing::TestParamInfo<RecentCase> &info) { return info.param.Name; });

TEST(RecentList, RemoveTellsWhetherThePathWasListed) {
  RecentPictures recent;
  recent.Add("/a");
  EXPECT_FALSE(recent.Remove("/b"));
  EXPECT_TRUE(recent.Remove("/a"));
  EXPECT_TRUE(recent.Paths().empty());
}

TEST(RecentList, AStoredListIsCleanedAsItIsRead) {
  const RecentPictures recent(
      {"/1", "", "/2", "/1", "/3", "/4", "/5", "/6", "/2", "/7", "/8", "/9", "/10"});
  EXPECT_EQ(recent.Paths(),
            (std::vector<std::string>{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}));
}

}  // namespace
