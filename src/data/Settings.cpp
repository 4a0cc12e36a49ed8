/*
 * Turns the settings file into the list of floss ranges the window can offer. DeclareRanges drives
 * it: it reads the settings, builds one stem per range, built-in ones first, and derives from each
 * stem the key under which the user's files for that range are kept. It fills in names only; the
 * thread and blend lists are not read here.
 */
#include "data/Settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data/IniFile.h"
#include "data/Stitchstructures.h"

namespace huefinder {
namespace {

constexpr std::string_view Section = "ThreadSettings";

std::string ReadString(const IniFile &file, const std::string &key, const std::string &def) {
  return file.Value(Section, key).value_or(def);
}

std::int32_t ReadInteger(const IniFile &file, const std::string &key, std::int32_t def) {
  const auto value = file.Value(Section, key);
  // Text that is no whole number counts like a missing key.
  return value ? StrToIntDef(*value, def) : def;
}

}  // namespace

ThreadSettings ReadThreadSettings(const std::string &iniPath) {
  // A missing or unreadable file leaves every key at its default.
  const IniFile keys = IniFile::Read(iniPath);

  ThreadSettings settings;
  settings.NumberofRanges = ReadInteger(keys, "NumberofRanges", 3);
  settings.CurrentRange = ReadInteger(keys, "CurrentRange", 0);
  // Only the loop is capped; NumberofRanges keeps the value read. A count up to BuiltInRangeCount,
  // negative ones included, adds no extra range.
  const std::int32_t count = std::min(settings.NumberofRanges, MaxRangeCount);
  for (std::int32_t n = BuiltInRangeCount; n < count; ++n) {
    settings.Extra.push_back({ReadString(keys, "RangeFilename" + NumberText(n), "DMCCottonFloss"),
                              ReadString(keys, "RangeTitle" + NumberText(n), "DMC Cotton Floss")});
  }
  return settings;
}

std::string ResolveRangeStem(const std::string &programDir, const std::string &filename) {
  if (filename.find_first_of("/\\") == std::string::npos) return programDir + "/" + filename;
  std::string path = filename;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::vector<std::string> BuildRangeFiles(const std::string &programDir,
                                         const ThreadSettings &settings) {
  std::vector<std::string> stems;
  for (const auto &range : BuiltInRanges) stems.push_back(programDir + "/" + range.Stem);
  for (const auto &range : settings.Extra)
    stems.push_back(ResolveRangeStem(programDir, range.Filename));
  return stems;
}

std::uint64_t TextHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // same path would hash differently there.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string RangeFileKey(const std::string &programDir, const std::string &stem) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(stem).lexically_normal();
  std::string name = path.filename().string();
  const fs::path folder = (fs::path(programDir) / "").lexically_normal();
  // Appending an empty name ends both folders in a separator, so programDir matches with or
  // without its own.
  if ((path.parent_path() / "").lexically_normal() == folder) return name;
  // Sixteen hex digits and the closing NUL. The hash covers the whole path, so equal file names in
  // different folders get different keys.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(TextHash(path.string())));
  return "elsewhere/" + name + "-" + hash;
}

std::string SettingsPath(const std::string &programDir) {
  return programDir + "/" + SettingsFileName;
}

ThreadSettings DeclareRanges(const std::string &programDir, RangeState &state) {
  ThreadSettings settings = ReadThreadSettings(SettingsPath(programDir));
  state.RangeFiles = BuildRangeFiles(programDir, settings);
  // Keys are matched to ranges by index, so they are rebuilt in the order of RangeFiles.
  state.FileKeys.clear();
  for (const std::string &stem : state.RangeFiles)
    state.FileKeys.push_back(RangeFileKey(programDir, stem));
  // RangeFiles now holds no ranges of the user's own; titles left over would claim its last
  // entries.
  state.UserTitles.clear();
  state.CurrentRange = settings.CurrentRange;
  return settings;
}

}  // namespace huefinder
