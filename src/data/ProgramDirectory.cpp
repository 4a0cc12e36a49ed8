/*
 * Works out the program's directories from the running executable's location, and the user's from
 * the environment. ExecutableDirectory gives the starting point; ProgramDirectoryFor and
 * HelperProgramFor each look there first and then along a path relative to it. File tests use
 * error codes, so a file that cannot be examined counts as absent instead of throwing.
 */
#include "data/ProgramDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Set by the build from the install layout (bin/ to share/huefinder/ and to
// libexec/huefinder/).
#ifndef HUEFINDER_DATA_FROM_BIN
#define HUEFINDER_DATA_FROM_BIN "../share/huefinder"
#endif
#ifndef HUEFINDER_HELPERS_FROM_BIN
#define HUEFINDER_HELPERS_FROM_BIN "../libexec/huefinder"
#endif

namespace huefinder {
namespace fs = std::filesystem;

namespace {

bool IsExecutableFile(const fs::path &path) {
  std::error_code ec;
  // The file test is needed because a directory can carry execute permission too.
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string WithoutTrailingSeparator(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string ExecutableDirectory(const char *argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // A null argv0 becomes an empty string, since a path must not be built from a null pointer.
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return WithoutTrailingSeparator(exe.parent_path().string());
}

std::string ProgramDirectoryFor(const std::string &executableDir) {
  const fs::path exeDir(executableDir);
  std::error_code ec;
  if (fs::is_regular_file(exeDir / RangeMarkerFile, ec)) {
    return WithoutTrailingSeparator(executableDir);
  }
  // The .. is resolved in the text alone: with the default macro, /usr/bin gives
  // /usr/share/huefinder.
  return WithoutTrailingSeparator((exeDir / HUEFINDER_DATA_FROM_BIN).lexically_normal().string());
}

std::string UserDataDirectory() {
  const char *data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return WithoutTrailingSeparator(data) + "/Huefinder";
  const char *home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return WithoutTrailingSeparator(home) + "/.local/share/Huefinder";
}

std::string HelperProgramFor(const std::string &executableDir, std::string_view name) {
  const fs::path exeDir(executableDir);
  for (const fs::path &candidate : {exeDir / name, exeDir / HUEFINDER_HELPERS_FROM_BIN / name}) {
    if (IsExecutableFile(candidate)) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace huefinder
