// Strandmix.ini, shared with the sibling blending program, which writes it.
// This program only reads it. No Qt here, so the command-line tool can use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ListFiles.h"

namespace huefinder {

inline constexpr const char *SettingsFileName = "Strandmix.ini";
inline constexpr int BuiltInRangeCount = 3;
// A settings file may declare absurd range counts; beyond this many the extra
// entries could only be default copies of the first range.
inline constexpr int MaxRangeCount = 1000;

// Texts of the settings file are UTF-8 here, whichever way the file was written;
// file names in UTF-8 are what the file system takes.
struct DeclaredRange {
  std::string Filename;  // RangeFilename<n> as written, default "DMCCottonFloss"
  std::string Title;     // RangeTitle<n>, default "DMC Cotton Floss"
};

struct ThreadSettings {
  std::int32_t NumberofRanges = 3;
  std::int32_t CurrentRange = 0;
  std::vector<DeclaredRange> Extra;  // ranges 3 .. NumberofRanges - 1
};

// Reads section ThreadSettings (see data/IniFile.h for the file's rules). A
// missing file, section or key, or an integer that does not convert, gives the
// default. Never throws for a bad file.
ThreadSettings ReadThreadSettings(const std::string &iniPath);

struct BuiltInRange {
  const char *Stem;
  const char *Title;
};
inline constexpr BuiltInRange BuiltInRanges[BuiltInRangeCount] = {
    {"DMCCottonFloss", "DMC Cotton Floss"},
    {"DMCMonochromeFloss", "DMC Monochrome Floss"},
    {"AnchorFloss", "Anchor Floss"},
};

// A declared file name: one holding "/" or "\" is a path (backslashes read as
// "/"); a bare name lies in the program directory.
std::string ResolveRangeStem(const std::string &programDir, const std::string &filename);

// The range stems in menu order: the three built-in ranges, then the declared ones.
std::vector<std::string> BuildRangeFiles(const std::string &programDir,
                                         const ThreadSettings &settings);

// Where a range's files of the user's (its owned threads, its colours) are
// kept, as a key the stores make a file name of, so that two different ranges
// never share them:
// - a range in the program directory (every shipped range, and a bare name
//   of the settings file): the file name of its stem, as always
//   ("DMCCottonFloss");
// - any other range (a path of the settings file): "elsewhere/", its file
//   name, "-" and 16 hex digits of a hash of its whole path, so that
//   /elsewhere/DMCCottonFloss keeps files apart from the shipped DMC range.
// The user's own ranges have keys of their own ("ranges/" and their stem),
// which these can never be.
std::string RangeFileKey(const std::string &programDir, const std::string &stem);

// FNV-1a, 64 bits: a short, stable name for a text.
std::uint64_t TextHash(std::string_view text);

std::string SettingsPath(const std::string &programDir);

// Reads the settings file of a program directory and declares its ranges in
// `state`: RangeFiles as BuildRangeFiles gives them, their FileKeys, and
// CurrentRange. The lists are not loaded. Returns the settings read.
ThreadSettings DeclareRanges(const std::string &programDir, RangeState &state);

}  // namespace huefinder
