// File > Open Recent: the pictures opened last, newest first. Paths are
// compared exactly as strings; the caller makes them absolute and clean
// first, so that one file has one spelling. No Qt here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace huefinder {

class RecentPictures {
 public:
  static constexpr std::size_t Capacity = 8;

  RecentPictures() = default;
  // From the list as stored: a hand-edited settings file may hold blanks,
  // repeats or more than eight, so blanks go, the first of repeats stays
  // and the rest is cut at eight, in the stored order.
  explicit RecentPictures(const std::vector<std::string> &stored);

  // Newest first, at most Capacity, no two alike, none empty.
  const std::vector<std::string> &Paths() const { return paths_; }

  // Puts the path at the top, moving it there when it is already listed;
  // the oldest falls off beyond eight. An empty path is ignored.
  void Add(const std::string &path);
  // Takes the path off (a picture that is gone); false when it was not listed.
  bool Remove(const std::string &path);
  void Clear() { paths_.clear(); }

 private:
  std::vector<std::string> paths_;
};

}  // namespace huefinder
