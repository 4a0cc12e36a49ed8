// Lists of thread numbers: the threads a stitcher owns, as they are stored,
// imported and exported. The plain form is one number a line; an import also
// takes numbers separated by commas, semicolons or blanks, and a thread list
// file, read from its first column.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

// The numbers a text names, in the order written, each as often as written.
// The text is Windows-1252, decoded already. Lines whose first non-blank is
// "#" are skipped. A line in the thread list format (see IsThreadListLine)
// gives its first column; any other line is split at commas, semicolons and
// blanks.
std::vector<std::string> ReadThreadNumbers(std::string_view text);

// The numbers a list file's bytes name, in any encoding ReadNumbersFile reads.
// Entries are found where the file's own marks are and only then turned into
// Windows-1252, which spells some characters it lacks as a blank, a comma or a
// semicolon: so no such character splits a number, and an edit of the bytes
// (ApplyOwnedChanges) finds the entries that a read finds.
std::vector<std::string> NumbersInListBytes(std::string_view bytes);

// The numbers one line names, as ReadThreadNumbers reads it, as parts of the
// line. Only ASCII marks them (#, commas, semicolons, blanks), so the line may
// as well be UTF-8 as Windows-1252.
std::vector<std::string_view> LineNumbers(std::string_view line);

// True for a record of a thread list file: at least six comma-separated
// columns, a second column that is not a whole number (a name), and whole
// numbers in the third to sixth (red, green, blue, colour value). A line of
// numbers alone never has a name, so it is never taken for one.
bool IsThreadListLine(std::string_view line);

// The plain form: one number a line, each ending in LF.
std::string ThreadNumbersText(const std::vector<std::string> &numbers);

struct MatchedNumbers {
  // The range's spelling of each number found, once each, in the order first
  // named.
  std::vector<std::string> Known;
  // The numbers that are no thread of the range, once each, in the order first
  // named, as written.
  std::vector<std::string> Unknown;
};

// A list of thread numbers is small; anything larger is not one.
inline constexpr std::int64_t MaxNumbersFileBytes = std::int64_t{4} * 1024 * 1024;

struct NumbersFile {
  enum class State {
    Read,     // Numbers holds what the file names
    Missing,  // no such file: an empty list
    Failed,   // there, but not read; Reason says why
  };
  State Status = State::Missing;
  std::vector<std::string> Numbers;  // Windows-1252, in file order, as written
  std::string Bytes;                 // the file as read, for a save that keeps it
  std::string Reason;                // in the system's words, for a message
};

// Reads a file of thread numbers in any form ReadThreadNumbers takes. Only a
// regular file is read, and at most MaxNumbersFileBytes of it, counted as
// read: a FIFO would keep the reader waiting, a device or a file of /proc
// might never end. A byte-order mark selects the
// encoding; without one, valid UTF-8 is taken as UTF-8 and anything else as
// Windows-1252.
NumbersFile ReadNumbersFile(const std::string &path);

// Finds the threads that numbers name: the whole number, exactly; failing
// that, ignoring case ("ecru" names Ecru), the first such thread. A thread
// without a number (a blank line of its list) is never named.
MatchedNumbers MatchThreadNumbers(const std::vector<std::string> &numbers,
                                  const DynamicArray<DMCColourData> &threads);

// Which threads are owned: one flag a thread, in list order, set when an owned
// number names it as MatchThreadNumbers finds threads (every thread of that
// number then). A thread without a number is never owned.
std::vector<std::uint8_t> OwnedFlags(const DynamicArray<DMCColourData> &threads,
                                     const std::set<std::string> &owned);

}  // namespace huefinder
