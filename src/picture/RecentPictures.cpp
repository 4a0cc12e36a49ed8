/*
 * Keeps recent paths in a vector with the newest in front; the constructor and Add search it
 * before inserting, which keeps it free of repeats.
 */
#include "picture/RecentPictures.h"

#include <algorithm>

namespace huefinder {

RecentPictures::RecentPictures(const std::vector<std::string> &stored) {
  for (const std::string &path : stored) {
    if (paths_.size() == Capacity) break;
    if (path.empty() || std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
    paths_.push_back(path);
  }
}

void RecentPictures::Add(const std::string &path) {
  if (path.empty()) return;
  const auto listed = std::find(paths_.begin(), paths_.end(), path);
  if (listed != paths_.end()) {
    // Everything newer moves down one place; the path takes the top.
    std::rotate(paths_.begin(), listed, listed + 1);
    return;
  }
  // A listed path has already returned above, so reopening one from a full list drops nothing;
  // only a new path pushes out the oldest.
  if (paths_.size() == Capacity) paths_.pop_back();
  paths_.insert(paths_.begin(), path);
}

bool RecentPictures::Remove(const std::string &path) {
  const auto listed = std::find(paths_.begin(), paths_.end(), path);
  if (listed == paths_.end()) return false;
  paths_.erase(listed);
  return true;
}

}  // namespace huefinder
