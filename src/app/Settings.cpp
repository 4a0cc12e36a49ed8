/*
 * Reads the thread range settings from an ini file and turns them into the list of range file
 * stems. Parsing gathers one section into a map with lower-case keys, from which
 * ReadThreadSettings takes values or defaults. BuildRangeFiles then puts the built-in ranges first
 * and the extra ones after them, so a stem's position is its range number.
 */
#include "app/Settings.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "data/Stitchstructures.h"

namespace huefinder {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Section and key names match without regard to case; the first occurrence of
// a key wins, as with the Windows profile functions the sibling program uses.
using KeyValues = std::map<std::string, std::string>;

// Called by ini_parse for each key, with the map as user. Returning 1 means success to inih, so
// keys of other sections are passed over without counting as errors.
int CollectThreadSettings(void *user, const char *section, const char *name, const char *value) {
  if (Lower(section) != "threadsettings") return 1;
  auto &keys = *static_cast<KeyValues *>(user);
  // emplace leaves an existing key alone, which makes the first occurrence win.
  keys.emplace(Lower(name), value);
  return 1;
}

std::string ReadString(const KeyValues &keys, const std::string &key, const std::string &def) {
  auto it = keys.find(Lower(key));
  return it == keys.end() ? def : it->second;
}

std::int32_t ReadInteger(const KeyValues &keys, const std::string &key, std::int32_t def) {
  auto it = keys.find(Lower(key));
  return it == keys.end() ? def : StrToIntDef(it->second, def);
}

}  // namespace

ThreadSettings ReadThreadSettings(const std::string &iniPath) {
  KeyValues keys;
  // A missing or unreadable file leaves every key at its default.
  ini_parse(iniPath.c_str(), CollectThreadSettings, &keys);

  ThreadSettings settings;
  settings.NumberofRanges = ReadInteger(keys, "NumberofRanges", 3);
  settings.CurrentRange = ReadInteger(keys, "CurrentRange", 0);
  // NumberofRanges includes the built-in ranges, so a count no higher than theirs adds none. Only
  // the loop is capped; the setting keeps the value read.
  const std::int32_t count = std::min(settings.NumberofRanges, MaxRangeCount);
  for (std::int32_t n = BuiltInRangeCount; n < count; ++n) {
    // A missing key still adds an entry with the defaults, so later ranges keep their numbers.
    settings.Extra.push_back({ReadString(keys, "RangeFilename" + NumberText(n), "DMCCottonFloss"),
                              ReadString(keys, "RangeTitle" + NumberText(n), "DMC Cotton Floss")});
  }
  return settings;
}

// A bare name such as "Silk" is placed in the program directory. A name with either kind of slash
// is taken as a path: "lists\Silk" becomes "lists/Silk", with no directory put before it.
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
  for (const auto &range : settings.Extra) stems.push_back(ResolveRangeStem(programDir, range.Filename));
  return stems;
}

std::string SettingsPath(const std::string &programDir) {
  return programDir + "/" + SettingsFileName;
}

}  // namespace huefinder
