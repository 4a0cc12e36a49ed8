// Saving a list of owned threads by editing its text rather than writing it
// anew: the lines of threads newly checked are added, those of threads
// unchecked taken out, and every other byte stays. Entries the program cannot
// show (text outside Windows-1252, numbers of no thread, comments) and the
// way owned numbers were written ("ecru", " 310 ") survive a save, in their
// order and in the file's own encoding, so a save never makes a list larger
// than it must.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

// What a save changes: threads by the range's spelling of their numbers.
struct OwnedChanges {
  std::vector<std::string> Added;  // in the order their lines are to be written
  std::vector<std::string> Removed;
};

// The checks and unchecks that turn the threads owned `before` into those
// checked `after` (both range spellings).
OwnedChanges ChangesBetween(const std::vector<std::string> &before,
                            const std::vector<std::string> &after);

// `bytes` (a stored list, in any encoding ReadNumbersFile reads) with the
// changes made, in the same encoding:
// - every entry naming a removed thread goes; its line goes when nothing else
//   is left on it (a thread list line goes whole), otherwise only the entry
//   and the separators after it;
// - each added thread that no entry names yet gets a line of its own, with the
//   file's first line ending: after the last line that names a thread, or,
//   when none does, after the comments and blank lines at the top;
// - everything else stays byte for byte.
// Numbers name threads as MatchThreadNumbers finds them.
std::string ApplyOwnedChanges(std::string_view bytes, const DynamicArray<DMCColourData> &threads,
                              const OwnedChanges &changes);

// The numbers a stored list's bytes name, as ReadNumbersFile reads them.
std::vector<std::string> StoredNumbers(std::string_view bytes);

}  // namespace huefinder
