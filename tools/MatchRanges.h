// huefinder-match and the floss ranges of the user's own: every range
// declared (the built-in ones, those of Strandmix.ini, then the user's, in
// menu order), a range named by index, stem or title, --add-range and
// --remove-range (the store the window's Floss Ranges dialog uses), and
// --export-palette.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/ListFiles.h"
#include "data/Settings.h"

namespace huefinder::matchtool {

// Declares every range of a program directory in menu order, the user's own
// last; a note on `err` for each of the user's ranges that is left out.
ThreadSettings DeclareEveryRange(const std::string &dir, RangeState &state, std::ostream &err);

// A range's title in menu order (UTF-8).
std::string RangeTitleOf(const ThreadSettings &settings, const RangeState &state,
                         std::int32_t index);

// The range `option` names: an index, a stem or a title in any case; the
// message of a usage error when it names none.
std::optional<std::int32_t> ResolveRange(const char *option, const std::string &name,
                                         const ThreadSettings &settings, const RangeState &state,
                                         std::string &error);

// --add-range FILE [--title TITLE]: adds the range, prints its stem on `out`
// and the notes of the file's rows on `err`. The exit code: 0, 1 when the
// file is refused or the range cannot be written.
// `dir`: the program directory, whose ranges' names the new one must not take.
int AddRange(const std::string &dir, const std::string &file,
             const std::optional<std::string> &title, std::ostream &out, std::ostream &err);

// --remove-range STEM. The exit code: 0, 1 when it cannot be written, 2 when
// no range of the user's has that stem.
int RemoveRange(const std::string &stem, std::ostream &err);

// --export-palette: the threads of the loaded range, as shown (with the
// user's colours, marked by `marks`, a flag a thread; may be null), only
// those `owned` flags when not null.
struct PaletteRequest {
  std::string Format;  // "gpl" or "csv"
  std::string Title;   // UTF-8
  const DynamicArray<DMCColourData> *Threads = nullptr;
  const std::vector<std::uint8_t> *Marks = nullptr;
  const std::vector<std::uint8_t> *Owned = nullptr;
};
void WritePalette(const PaletteRequest &request, std::ostream &out);

}  // namespace huefinder::matchtool
