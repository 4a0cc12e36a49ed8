// Distances between a colour and a thread or blend, and the RMS error shown.
#include "match/Distance.h"

#include <cmath>

namespace huefinder {

namespace {

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

}  // namespace

std::uint64_t TrueSquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                                  std::int32_t blue) {
  const std::uint64_t dr = distance_internal::AbsDifference(target.Red, red);
  const std::uint64_t dg = distance_internal::AbsDifference(target.Green, green);
  const std::uint64_t db = distance_internal::AbsDifference(target.Blue, blue);
  return SaturatingAdd(SaturatingAdd(dr * dr, dg * dg), db * db);
}

std::int64_t RmsFromDistance(std::uint64_t squared) {
  // A floating estimate of the root, corrected in exact integer steps (near
  // 2^64 the estimate can be one off).
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(squared)));
  while (root > 0 && root > squared / root) --root;
  while (root + 1 <= squared / (root + 1)) ++root;
  return static_cast<std::int64_t>(root * root == squared ? root : root + 1);
}

std::int64_t RmsError(const rgbcolour &target, const DMCColourData &record) {
  return RmsFromDistance(TrueSquaredDistance(target, record.Red, record.Green, record.Blue));
}

}  // namespace huefinder
