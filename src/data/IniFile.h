// Reading an INI file by the rules of the Windows profile functions, with
// which the sibling blending program writes Strandmix.ini:
// - lines of any length, ending at CR LF, LF or CR;
// - "[name]" starts a section; blanks around names, keys and values are dropped;
// - a line whose first non-blank character is ";" is a comment;
// - no comments after a value and no continuation lines: an indented line is a
//   line of its own, and a ";" inside a value is part of it;
// - one pair of matching quotes (double or single) around a whole value goes;
// - section and key names match without regard to case;
// - the first occurrence of a key in a section wins.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/RegularFile.h"

namespace huefinder {

class IniFile {
 public:
  // An empty file: every lookup finds nothing.
  IniFile() = default;

  // Takes decoded text apart.
  static IniFile FromText(std::string_view text);
  // Reads a file's bytes as UTF-8 (see DecodeToUtf8), at most maxBytes of
  // them. A missing or unreadable file, or a larger one, reads as an empty
  // one. Never throws for a bad file.
  static IniFile Read(const std::string &path, std::size_t maxBytes = DefaultMaxReadBytes);

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  // Keyed by the lower-case names.
  std::map<std::string, std::map<std::string, std::string>, std::less<>> sections_;
};

}  // namespace huefinder
