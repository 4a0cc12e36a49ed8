/*
 * Turns INI text into a map of sections, each a map of keys to values, and answers lookups from
 * it. Reading a file only decodes its bytes and goes through the same parser. Names are
 * lower-cased both when stored and when looked up, which makes matching ignore case.
 */
#include "data/IniFile.h"

#include "data/ListFiles.h"
#include "data/RegularFile.h"
#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

constexpr std::string_view Blanks = " \t\v\f";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(Blanks);
  return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view value) {
  // Two characters are the least: a lone quote is its own front and back, and would otherwise pass
  // as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniFile IniFile::FromText(std::string_view text) {
  IniFile file;
  // Keys before the first section belong to none and cannot be asked for.
  std::map<std::string, std::string> *section = nullptr;
  for (std::string_view line : SplitLines(text)) {
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The last bracket closes the name, so "[a]b] x" names "a]b" and the rest is dropped.
      // Without one the line is skipped and the section before it stays current.
      const std::size_t close = line.rfind(']');
      if (close == std::string_view::npos) continue;  // not a section header
      // A section named twice reads as one; its first keys still win.
      section = &file.sections_[AsciiLower(Trim(line.substr(1, close - 1)))];
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!section || equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    // Blanks go before the quotes do, so blanks inside the quotes survive. try_emplace leaves a
    // value already stored untouched.
    section->try_emplace(AsciiLower(key), Unquote(Trim(line.substr(equals + 1))));
  }
  return file;
}

IniFile IniFile::Read(const std::string &path, std::size_t maxBytes) {
  const std::optional<std::string> bytes = ReadFileBytes(path, nullptr, maxBytes);
  return bytes ? FromText(DecodeToUtf8(*bytes)) : IniFile();
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  const auto found = sections_.find(AsciiLower(section));
  if (found == sections_.end()) return std::nullopt;
  const auto value = found->second.find(AsciiLower(key));
  if (value == found->second.end()) return std::nullopt;
  return value->second;
}

}  // namespace huefinder
