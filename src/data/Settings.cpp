#include "data/Settings.h"

#include <algorithm>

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
  return value ? StrToIntDef(*value, def) : def;
}

}  // namespace

ThreadSettings ReadThreadSettings(const std::string &iniPath) {
  // A missing or unreadable file leaves every key at its default.
  const IniFile keys = IniFile::Read(iniPath);

  ThreadSettings settings;
  settings.NumberofRanges = ReadInteger(keys, "NumberofRanges", 3);
  settings.CurrentRange = ReadInteger(keys, "CurrentRange", 0);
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

std::string SettingsPath(const std::string &programDir) {
  return programDir + "/" + SettingsFileName;
}

ThreadSettings DeclareRanges(const std::string &programDir, RangeState &state) {
  ThreadSettings settings = ReadThreadSettings(SettingsPath(programDir));
  state.RangeFiles = BuildRangeFiles(programDir, settings);
  state.CurrentRange = settings.CurrentRange;
  return settings;
}

}  // namespace huefinder
