// One table of lists of owned threads and the threads each owns, shared by the
// tests of every place that reads such a list: the window (Only Threads I Own
// and My Threads), My Threads' Import and huefinder-match --owned. All follow
// the rule of ThreadNumberLookup: the number exactly, else ignoring case in
// Windows-1252.
#pragma once

#include <string>
#include <vector>

namespace huefinder::tests {

// The range of tests/fixtures/owned (DMCCottonFloss.csv, Windows-1252), in
// list order: Blanc, B5200, Ecru, 310, É1, C1, c1. Every thread has a colour
// of its own.
inline std::string OwnedCaseDir() { return HUEFINDER_SOURCE_DIR "/tests/fixtures/owned"; }

struct OwnedNumberCase {
  const char *Name;
  std::string List;  // the list file's bytes
  // The threads it owns, in range order and spelling; the numbers that name no
  // thread, as written. Windows-1252.
  std::vector<std::string> Owned;
  std::vector<std::string> Unknown;
};

inline const std::vector<OwnedNumberCase> &OwnedNumberCases() {
  static const std::vector<OwnedNumberCase> cases = {
      {"Exact", "310\nEcru\n", {"Ecru", "310"}, {}},
      {"LowerCase", "ecru\nb5200\n", {"B5200", "Ecru"}, {}},
      {"UpperCaseAndSeparators", "BLANC; ECRU,310", {"Blanc", "Ecru", "310"}, {}},
      // Windows-1252 case: "é1" in a UTF-8 list names É1.
      {"AccentedLowerCase",
       "\xC3\xA9"
       "1\n",
       {"\xC9"
        "1"},
       {}},
      // An exact match wins over one that ignores case.
      {"ExactBeforeAnyCase", "c1\n", {"c1"}, {}},
      {"ThreadListLine", "#Title=Mine\necru,Ecru,240,234,218,14347000\n", {"Ecru"}, {}},
      {"UnknownBeside", "b5200\n9999\necr\n", {"B5200"}, {"9999", "ecr"}},
  };
  return cases;
}

}  // namespace huefinder::tests
