// The eyedropper's sample: which pixels a square takes at the edges of small
// pictures, and the average in linear light.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/Srgb.h"
#include "picture/Eyedropper.h"

using namespace huefinder;

namespace {

constexpr std::uint32_t Black = 0xff000000u;
constexpr std::uint32_t White = 0xffffffffu;

struct Picture {
  std::int32_t Width, Height;
  std::vector<std::uint32_t> Pixels;
  ConstPixelBlock Block() const { return {Pixels.data(), Width, Height, Width}; }
};

// Black, with one white pixel.
Picture BlackWithWhiteAt(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y) {
  Picture p{width, height, std::vector<std::uint32_t>(std::size_t(width) * height, Black)};
  p.Pixels[std::size_t(y) * width + x] = White;
  return p;
}

ColourValue Grey(std::int32_t v) { return MakeColour(v, v, v); }

}  // namespace

// One white pixel among black ones: the sample is white's share of the
// pixels the square takes, 1 in `taken` - or black when the square misses it.
struct EdgeCase {
  std::int32_t Width, Height;
  std::int32_t WhiteX, WhiteY;
  std::int32_t X, Y;
  SampleSize Size;
  std::int32_t Taken;  // 0: the white pixel lies outside the square
};

class SampleAtEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SampleAtEdges, AveragesThePixelsThatExist) {
  const EdgeCase &c = GetParam();
  const Picture p = BlackWithWhiteAt(c.Width, c.Height, c.WhiteX, c.WhiteY);
  const ColourValue expected = c.Taken == 0 ? Grey(0) : Grey(LinearToSrgb(1.0 / c.Taken));
  EXPECT_EQ(SampledColour(p.Block(), c.X, c.Y, c.Size), expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SampleAtEdges,
                         ::testing::Values(
                             // 1 by 1: every square is the one pixel.
                             EdgeCase{1, 1, 0, 0, 0, 0, SampleSize::Point, 1},
                             EdgeCase{1, 1, 0, 0, 0, 0, SampleSize::ThreeByThree, 1},
                             EdgeCase{1, 1, 0, 0, 0, 0, SampleSize::FiveByFive, 1},
                             // 2 by 2: a 3 by 3 or 5 by 5 square at any pixel takes all four.
                             EdgeCase{2, 2, 1, 1, 0, 0, SampleSize::Point, 0},
                             EdgeCase{2, 2, 1, 1, 1, 1, SampleSize::Point, 1},
                             EdgeCase{2, 2, 1, 1, 0, 0, SampleSize::ThreeByThree, 4},
                             EdgeCase{2, 2, 0, 1, 1, 0, SampleSize::FiveByFive, 4},
                             // 7 by 5: corners take 2 by 2 (3 by 3) or 3 by 3 (5 by 5) pixels,
                             // edges 2 by 3 or 3 by 5 and more, the middle full squares.
                             EdgeCase{7, 5, 0, 0, 0, 0, SampleSize::ThreeByThree, 4},
                             EdgeCase{7, 5, 1, 1, 0, 0, SampleSize::ThreeByThree, 4},
                             EdgeCase{7, 5, 2, 0, 0, 0, SampleSize::ThreeByThree, 0},
                             EdgeCase{7, 5, 2, 2, 0, 0, SampleSize::FiveByFive, 9},
                             EdgeCase{7, 5, 6, 4, 6, 4, SampleSize::FiveByFive, 9},
                             EdgeCase{7, 5, 4, 4, 6, 4, SampleSize::FiveByFive, 9},
                             EdgeCase{7, 5, 3, 4, 6, 4, SampleSize::FiveByFive, 0},
                             EdgeCase{7, 5, 3, 0, 3, 0, SampleSize::ThreeByThree, 6},
                             EdgeCase{7, 5, 3, 2, 3, 0, SampleSize::FiveByFive, 15},
                             EdgeCase{7, 5, 0, 2, 0, 2, SampleSize::FiveByFive, 15},
                             EdgeCase{7, 5, 6, 2, 6, 2, SampleSize::ThreeByThree, 6},
                             EdgeCase{7, 5, 3, 2, 3, 2, SampleSize::ThreeByThree, 9},
                             EdgeCase{7, 5, 5, 4, 3, 2, SampleSize::FiveByFive, 25},
                             EdgeCase{7, 5, 6, 2, 3, 2, SampleSize::FiveByFive, 0},
                             EdgeCase{7, 5, 4, 3, 3, 2, SampleSize::Point, 0}));

// The mean is taken in linear light, each component on its own.
struct LinearCase {
  std::vector<std::uint32_t> Pixels;  // a row, sampled 5 by 5 in its middle
  ColourValue Expected;
};

class LinearLightAverage : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearLightAverage, DecodesAveragesAndEncodes) {
  const LinearCase &c = GetParam();
  const Picture row{static_cast<std::int32_t>(c.Pixels.size()), 1, c.Pixels};
  EXPECT_EQ(SampledColour(row.Block(), row.Width / 2, 0, SampleSize::FiveByFive), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LinearLightAverage,
    ::testing::Values(
        // Black and white, half and half: 188, not 128.
        LinearCase{{Black, White}, Grey(188)}, LinearCase{{Black, White, Black, White}, Grey(188)},
        // One white in three.
        LinearCase{{Black, White, Black}, Grey(156)},
        // Equal pixels stay as they are, and the alpha does not count.
        LinearCase{{0x00102030u, 0xff102030u, 0x80102030u}, MakeColour(0x10, 0x20, 0x30)},
        // Components are averaged each on its own: red and blue give purple.
        LinearCase{{0xffff0000u, 0xff0000ffu}, MakeColour(188, 0, 188)},
        LinearCase{{0xff646464u, 0xffc8c8c8u}, Grey(160)}));

TEST(SampledColour, BlackAndWhiteCheckerboard) {
  Picture board{9, 9, {}};
  for (std::int32_t y = 0; y < 9; ++y)
    for (std::int32_t x = 0; x < 9; ++x) board.Pixels.push_back((x + y) % 2 ? White : Black);
  EXPECT_EQ(SampledColour(board.Block(), 4, 4, SampleSize::Point), Grey(0));
  // 5 by 5 at a black pixel: 13 black, 12 white.
  EXPECT_EQ(SampledColour(board.Block(), 4, 4, SampleSize::FiveByFive),
            Grey(LinearToSrgb(12.0 / 25)));
  EXPECT_EQ(SampledColour(board.Block(), 4, 4, SampleSize::FiveByFive), Grey(184));
}

TEST(SampleSizeOfSide, OnlyTheThreeSizes) {
  EXPECT_EQ(SampleSizeOfSide(1), SampleSize::Point);
  EXPECT_EQ(SampleSizeOfSide(3), SampleSize::ThreeByThree);
  EXPECT_EQ(SampleSizeOfSide(5), SampleSize::FiveByFive);
  for (std::int32_t other : {0, 2, 4, 7, -1}) EXPECT_FALSE(SampleSizeOfSide(other)) << other;
}

TEST(Srgb, EveryComponentSurvivesTheRoundTrip) {
  for (std::int32_t v = 0; v < 256; ++v) EXPECT_EQ(LinearToSrgb(SrgbToLinear(v)), v);
}
