// How near a thread or blend is to a colour: the two measures, the squared
// red-green-blue distance the ranking sorts by, the RMS error shown, and the
// L*a*b* colour the perceived measure compares.
#pragma once

#include <cstdint>
#include <limits>

#include "data/Stitchstructures.h"
#include "match/ColourDifference.h"

namespace huefinder {

// How "nearest" is measured.
enum class MatchMeasure {
  RgbDistance,          // squared red-green-blue distance (the default)
  PerceivedDifference,  // CIEDE2000 between the colours' L*a*b* values
};

namespace distance_internal {

inline std::uint64_t AbsDifference(std::int32_t a, std::int32_t b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - b;
  return d < 0 ? static_cast<std::uint64_t>(-d) : static_cast<std::uint64_t>(d);
}

}  // namespace distance_internal

// Squared red-green-blue distance, capped at INT32_MAX. Components read from a
// list file may be any int32, so the true distance can need more than 32
// bits; the ranking and the nearest-thread comparison use this capped value.
// Inline: the search calls it once a blend.
inline std::int32_t SquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                                    std::int32_t blue) {
  constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
  // The largest difference whose square stays within int32.
  constexpr std::uint64_t LargestCappedDifference = 46340;
  const std::uint64_t dr = distance_internal::AbsDifference(target.Red, red);
  const std::uint64_t dg = distance_internal::AbsDifference(target.Green, green);
  const std::uint64_t db = distance_internal::AbsDifference(target.Blue, blue);
  if (dr > LargestCappedDifference || dg > LargestCappedDifference || db > LargestCappedDifference)
    return Int32Max;
  // Each square is at most 46340^2, so the sum fits easily in 64 bits.
  const std::uint64_t sum = dr * dr + dg * dg + db * db;
  return sum > static_cast<std::uint64_t>(Int32Max) ? Int32Max : static_cast<std::int32_t>(sum);
}

// The squared distance without the cap, for the RMS errors shown. With a
// target in 0..255 (every colour value gives one) it is exact for any int32
// components: each square is at most (2^31 + 255)^2, and three of them stay
// below 2^64. Only a target far outside 0..255 could reach UINT64_MAX, where
// the sum stops.
std::uint64_t TrueSquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                                  std::int32_t blue);

// The smallest whole number not below the square root of a squared distance,
// exact over the whole uint64 range.
std::int64_t RmsFromDistance(std::uint64_t squared);

// The RMS error shown for a thread or blend: always from the true distance,
// never from the ranking's capped or excluded error.
std::int64_t RmsError(const rgbcolour &target, const DMCColourData &record);

// Components as the perceived measure sees them: clamped to 0..255, in L*a*b*.
inline LabColour ComponentsLab(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return SrgbToLab({ClampComponent(red), ClampComponent(green), ClampComponent(blue)});
}

// The colour of a thread or blend as the perceived measure sees it.
inline LabColour RecordLab(const DMCColourData &record) {
  return ComponentsLab(record.Red, record.Green, record.Blue);
}

}  // namespace huefinder
