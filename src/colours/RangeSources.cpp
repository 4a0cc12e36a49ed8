/*
 * Looks up one section of an ini file, named by the last part of a path, and returns its texts as
 * a record.
 */
#include "colours/RangeSources.h"

#include "data/IniFile.h"

namespace huefinder {

std::optional<RangeSource> ReadRangeSource(const std::string &programDir, std::string_view stem) {
  const std::size_t slash = stem.find_last_of('/');
  // "ranges/Mine" gives "Mine"; a stem that ends in a slash gives an empty name and no record.
  const std::string_view section = slash == std::string_view::npos ? stem : stem.substr(slash + 1);
  if (section.empty()) return std::nullopt;
  const IniFile file = IniFile::Read(programDir + "/" + RangeSourcesFileName, MaxRangeSourcesBytes);
  RangeSource source;
  bool any = false;
  const auto read = [&](const char *key, std::string &value) {
    if (const std::optional<std::string> found = file.Value(section, key)) {
      value = *found;
      any = true;
    }
  };
  read("Source", source.Source);
  read("Licence", source.Licence);
  read("Method", source.Method);
  read("Measured", source.Measured);
  read("Notes", source.Notes);
  // One key found is enough for a record.
  if (!any) return std::nullopt;
  return source;
}

}  // namespace huefinder
