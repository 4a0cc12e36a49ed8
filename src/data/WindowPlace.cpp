/*
 * Works out window rectangles by plain arithmetic, keeping no state between calls. Positions and
 * sums are computed in 64 bits and pass through Narrow when they go back into a ScreenRect.
 * MoveInto is the last step of PlaceOver and of every candidate in PlaceBeside, which lists
 * possible places in order of preference, moves each into the area and keeps the best score. Sizes
 * are taken as given there, so FitSize has to come first.
 */
#include "data/WindowPlace.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace huefinder {
namespace {

// Clamps instead of wrapping, so a sum beyond the 32-bit range stops at the limit: 2147483647 + 8
// stays 2147483647 and does not turn negative.
std::int32_t Narrow(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

ScreenRect At(std::int64_t x, std::int64_t y, OuterSize size) {
  return {Narrow(x), Narrow(y), size.Width, size.Height};
}

}  // namespace

// Shared edges count as inside, so a rectangle contains itself.
bool ScreenRect::Contains(const ScreenRect &other) const {
  return other.X >= X && other.Y >= Y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

std::int64_t ScreenRect::Overlap(const ScreenRect &other) const {
  // Where the two are apart the difference is zero or negative. Both sides are tested before
  // multiplying, since two negative lengths would give a positive area. X 0 with width 100 against
  // X 90 with width 50 share 100 - 90 = 10.
  const std::int64_t width = std::min(Right(), other.Right()) - std::max(X, other.X);
  const std::int64_t height = std::min(Bottom(), other.Bottom()) - std::max(Y, other.Y);
  return width > 0 && height > 0 ? width * height : 0;
}

ScreenRect WithFrame(const ScreenRect &contents, const FrameMargins &frame) {
  return {Narrow(static_cast<std::int64_t>(contents.X) - frame.Left),
          Narrow(static_cast<std::int64_t>(contents.Y) - frame.Top),
          Narrow(static_cast<std::int64_t>(contents.Width) + frame.Left + frame.Right),
          Narrow(static_cast<std::int64_t>(contents.Height) + frame.Top + frame.Bottom)};
}

// Undoes WithFrame, except that a frame wider than the rectangle leaves a size of 0, not a
// negative one: width 10 less borders of 8 and 8 gives 0.
ScreenRect WithinFrame(const ScreenRect &outer, const FrameMargins &frame) {
  return {Narrow(static_cast<std::int64_t>(outer.X) + frame.Left),
          Narrow(static_cast<std::int64_t>(outer.Y) + frame.Top),
          Narrow(std::max<std::int64_t>(
              0, static_cast<std::int64_t>(outer.Width) - frame.Left - frame.Right)),
          Narrow(std::max<std::int64_t>(
              0, static_cast<std::int64_t>(outer.Height) - frame.Top - frame.Bottom))};
}

MainWindowPlace PlaceMainWindow(const ScreenRect &available, std::int32_t width,
                                std::int32_t height, const FrameMargins &frame) {
  // Only the outer size is wanted here, so the contents are put at the origin.
  const ScreenRect outer = WithFrame({0, 0, width, height}, frame);
  MainWindowPlace place;
  if (outer.Width <= available.Width && outer.Height <= available.Height) {
    const std::int64_t x =
        available.X + (static_cast<std::int64_t>(available.Width) - outer.Width) / 2;
    const std::int64_t y =
        available.Y + (static_cast<std::int64_t>(available.Height) - outer.Height) / 2;
    // The frame is what was centred, so the contents start one margin further in. With an area
    // 1920 wide from 0, contents of 1000 and borders of 8, the frame is 1016 wide at 452 and the
    // contents begin at 460.
    place.Contents = {Narrow(x + frame.Left), Narrow(y + frame.Top), width, height};
    return place;
  }
  place.Maximised = true;
  place.Contents = WithinFrame(available, frame);
  return place;
}

OuterSize FitSize(const ScreenRect &available, OuterSize wanted, OuterSize smallest) {
  // The smallest size is applied last and so wins over the area: wanted 900, area 800 and smallest
  // 850 give 850.
  return {std::max(std::min(wanted.Width, available.Width), smallest.Width),
          std::max(std::min(wanted.Height, available.Height), smallest.Height)};
}

ScreenRect MoveInto(const ScreenRect &available, const ScreenRect &window) {
  std::int64_t x = window.X;
  std::int64_t y = window.Y;
  if (x + window.Width > available.Right()) x = available.Right() - window.Width;
  if (y + window.Height > available.Bottom()) y = available.Bottom() - window.Height;
  // The left and top edges are corrected after the right and bottom ones, so they win when the
  // window is too large. A window 1000 wide in an area from 0 to 800 first goes to -200, then back
  // to 0.
  x = std::max<std::int64_t>(x, available.X);
  y = std::max<std::int64_t>(y, available.Y);
  return {Narrow(x), Narrow(y), window.Width, window.Height};
}

ScreenRect PlaceOver(const ScreenRect &available, const ScreenRect &owner, OuterSize size) {
  // For a window larger than its owner the offset is negative, and it sticks out on both sides
  // alike.
  const std::int64_t x = owner.X + (static_cast<std::int64_t>(owner.Width) - size.Width) / 2;
  const std::int64_t y = owner.Y + (static_cast<std::int64_t>(owner.Height) - size.Height) / 2;
  return MoveInto(available, At(x, y, size));
}

ScreenRect PlaceBeside(const ScreenRect &available, const ScreenRect &owner, OuterSize size,
                       const std::vector<ScreenRect> &keepClear) {
  const std::int64_t w = size.Width;
  const std::int64_t h = size.Height;
  constexpr std::int64_t Gap = GapBetweenWindows;
  // The order matters: between equal scores the earlier entry stays, so moving a line changes
  // which side is preferred.
  std::vector<ScreenRect> places = {
      At(owner.Right() + Gap, owner.Y, size),             // right, tops level
      At(owner.Right() + Gap, owner.Bottom() - h, size),  // right, bottoms level
      At(owner.X - Gap - w, owner.Y, size),               // left
      At(owner.X - Gap - w, owner.Bottom() - h, size),
      At(owner.X, owner.Bottom() + Gap, size),  // below
      At(owner.Right() - w, owner.Bottom() + Gap, size),
      At(owner.X, owner.Y - Gap - h, size),  // above
      At(owner.Right() - w, owner.Y - Gap - h, size),
  };
  for (const ScreenRect &clear : keepClear) {
    places.push_back(At(clear.X, clear.Bottom() + Gap, size));
    places.push_back(At(clear.X, clear.Y - Gap - h, size));
    places.push_back(At(clear.X - Gap - w, clear.Y, size));
    places.push_back(At(clear.Right() + Gap, clear.Y, size));
  }
  // This index and cornerEnd bound the corner entries for the test in the loop below, so each must
  // be taken exactly where its group ends.
  const std::size_t besideCount = places.size();
  // The area's corners, where they leave the owner uncovered: a window that
  // has to go over the owner goes beside it or over its middle, never into a
  // corner of the screen.
  places.push_back(At(available.Right() - w, available.Y, size));
  places.push_back(At(available.Right() - w, available.Bottom() - h, size));
  places.push_back(At(available.X, available.Y, size));
  places.push_back(At(available.X, available.Bottom() - h, size));
  const std::size_t cornerEnd = places.size();
  places.push_back(PlaceOver(available, owner, size));

  // Fewest windows to keep clear covered, then the least of them, then the
  // least of the owner; the earlier place among equals.
  auto score = [&](const ScreenRect &place) {
    std::int64_t covered = 0;
    std::int64_t area = 0;
    for (const ScreenRect &clear : keepClear) {
      const std::int64_t overlap = place.Overlap(clear);
      covered += overlap > 0 ? 1 : 0;
      area += overlap;
    }
    // Tuples compare from the first member on, so a place covering 5000 pixels of the owner but no
    // window to keep clear beats one covering 10 pixels of such a window.
    return std::tuple(covered, area, place.Overlap(owner));
  };
  ScreenRect best = MoveInto(available, places.front());
  auto bestScore = score(best);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const ScreenRect moved = MoveInto(available, places[i]);
    // Tested on the moved rectangle, as that is where the window would really go.
    if (i >= besideCount && i < cornerEnd && moved.Overlap(owner) > 0) continue;
    const auto placeScore = score(moved);
    if (placeScore < bestScore) {
      best = moved;
      bestScore = placeScore;
    }
  }
  return best;
}

}  // namespace huefinder
