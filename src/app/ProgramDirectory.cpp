/*
 * Finds the directory of the running executable and, from it, the directory of the program's data.
 * A marker file beside the executable makes that directory the data directory; otherwise a
 * relative path leads there.
 */
#include "app/ProgramDirectory.h"

#include <filesystem>
#include <system_error>

// Set by the build from the install layout (bin/ to share/huefinder/).
#ifndef HUEFINDER_DATA_FROM_BIN
#define HUEFINDER_DATA_FROM_BIN "../share/huefinder"
#endif

namespace huefinder {
namespace fs = std::filesystem;

namespace {

std::string WithoutTrailingSeparator(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

std::string ExecutableDirectory(const char *argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, argv0 is taken relative to the current directory.
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return WithoutTrailingSeparator(exe.parent_path().string());
}

std::string ProgramDirectoryFor(const std::string &executableDir) {
  const fs::path exeDir(executableDir);
  std::error_code ec;
  if (fs::is_regular_file(exeDir / RangeMarkerFile, ec)) {
    return WithoutTrailingSeparator(executableDir);
  }
  // With the default path, /usr/bin gives /usr/share/huefinder.
  return WithoutTrailingSeparator((exeDir / HUEFINDER_DATA_FROM_BIN).lexically_normal().string());
}

}  // namespace huefinder
