// The colours a stitcher gives the threads of one range (measured with a
// colorimeter, or picked from a photo of the skein), and the file they are
// kept in: number,R,G,B,L,a,b, the same as an export, so an export is a
// stored list and a stored list can be imported into another machine.
// Numbers are UTF-8 here: a number the thread lists' Windows-1252 cannot
// write names no thread, and is kept as it was written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "colours/Measurements.h"
#include "data/Stitchstructures.h"

namespace huefinder {

// Where a thread has no colour of the user's (UserColours::PerThread).
inline constexpr ColourValue NoUserColour = -1;

struct UserColourEntry {
  // A thread's entry: the range's spelling of its number. Any other: the
  // number as written.
  std::string Number;
  ColourValue Colour = 0;
  std::int32_t Thread = NoThread;  // the thread it colours; NoThread for none of the range
  // The L*a*b* reading (D50) the colour was made from, when it came from one:
  // written in place of the colour's own L*a*b*, so nothing of it is lost.
  std::optional<LabColour> Reading;
  // An entry that names no thread, read from a text in the stored form: its
  // line, written back as it was.
  std::string Line;

  bool operator==(const UserColourEntry &) const = default;
};

// The user colours of one range: number to colour, in the order first given,
// with the entries that name no thread of the range kept in their places, so
// that a list written for another version of the range loses nothing.
class UserColours {
 public:
  UserColours() = default;
  // No colours yet, for a range of these threads.
  explicit UserColours(const DynamicArray<DMCColourData> &threads);

  // A colour a thread of the range, NoUserColour where it has none.
  const std::vector<ColourValue> &PerThread() const { return perThread_; }
  std::optional<ColourValue> Of(std::int32_t thread) const;
  // Threads with a colour of the user's: "N threads use your colours".
  std::int32_t Count() const { return count_; }
  bool Empty() const { return entries_.empty(); }

  // Gives a thread (an index in the range's list) a colour: its entry changes
  // in its place, or a new one comes last. An index outside the list, or of a
  // thread without a number, does nothing.
  void Set(std::int32_t thread, ColourValue colour);
  // A thread's entry, or null when it has no colour of the user's.
  const UserColourEntry *EntryOf(std::int32_t thread) const;
  // The entry of a number that names no thread, or null.
  const UserColourEntry *UnknownEntry(const std::string &number) const;
  // Takes the thread's colour away; false when it had none.
  bool Clear(std::int32_t thread);
  // Takes every reading of an import that was read (Ok()): as Set for those
  // that name a thread, a later reading replacing an earlier; one entry a
  // number for the others, in the same way.
  void Add(const MeasurementImport &import);

  // Every entry, in order.
  const std::vector<UserColourEntry> &Entries() const { return entries_; }
  // The numbers that name no thread of the range, in order.
  std::vector<std::string> UnknownNumbers() const;

 private:
  void Put(UserColourEntry entry);

  std::vector<std::string> numbers_;    // the range's, by thread
  std::vector<ColourValue> perThread_;  // by thread
  std::vector<std::int32_t> entryOf_;   // by thread: its entry, or -1
  std::vector<UserColourEntry> entries_;
  std::unordered_map<std::string, std::size_t> unknownOf_;  // entries naming no thread
  std::int32_t count_ = 0;
};

// The stored and exported form: the header line UserColoursHeader, then one
// line an entry, "number,R,G,B,L,a,b" with L*a*b* relative to D50 (Little CMS,
// relative colorimetric) to two decimals, each line ending in LF. Two decimals
// are what it takes for the L*a*b* columns alone to import back to the same
// colour. An entry with a reading writes the reading instead, with the
// decimals it has (two at least). A number holding a comma, a quotation mark
// or blanks at either end is quoted. UTF-8.
std::string UserColoursText(const UserColours &colours);

// One line of that form for a colour, and the reading it was made from.
std::string UserColourLine(std::string_view number, ColourValue colour,
                           const std::optional<LabColour> &reading = std::nullopt);
// The line of an entry: its own when it has one, else one of that form.
std::string UserColourLine(const UserColourEntry &entry);

struct StoredColours {
  UserColours Colours;
  std::string Error;  // as MeasurementImport's; the colours are then empty
  std::int32_t ErrorLine = 0;
  bool Ok() const { return Error.empty(); }
};

// Reads a range's stored colours (or any text ParseMeasurements takes). Text
// of blanks only, such as a file just made, is a list of no colours.
StoredColours ParseUserColoursText(std::string_view text,
                                   const DynamicArray<DMCColourData> &threads);

// A file's bytes as the text the parsers take (UTF-8): a byte-order mark
// selects the encoding; without one, valid UTF-8 is taken as UTF-8 and
// anything else as Windows-1252.
std::string DecodeColoursText(std::string_view bytes);

// Why a range's colours in these bytes would not be read back (too large, a
// line the reader refuses), in words for a message; nothing when they would.
// The program never writes a file it would refuse to read.
std::optional<std::string> StoredColoursFault(std::string_view bytes);

// What a save changes: the entries the Thread Colours dialog added, changed
// or took away, by thread, or by number for an entry of no thread.
struct ColourChange {
  std::int32_t Thread = NoThread;
  std::string Number;  // the entry's number (UTF-8)
  bool Removed = false;
  std::string Line;  // its line in the stored form, unless Removed
};
std::vector<ColourChange> ColourChangesBetween(const UserColours &before, const UserColours &after);

// A range's stored colours (`bytes`, in any encoding DecodeColoursText reads)
// with the changes made, as few bytes changed as can be:
// - a changed entry's first line takes the new line, in its place; a removed
//   entry's lines go, and so do later lines of a changed one, which would
//   otherwise win over it;
// - new entries come after the last entry, in the file's line ending;
// - every other byte stays, in the file's own encoding; a Windows-1252 file
//   that cannot write a new line's characters becomes UTF-8.
// Text the reader refuses, or text not in the stored form (a table in
// another layout), is written anew in the stored form with what it holds.
std::string ApplyColourChanges(std::string_view bytes, const DynamicArray<DMCColourData> &threads,
                               const std::vector<ColourChange> &changes);

struct ColoursFile {
  enum class State {
    Read,     // Text holds the file's text
    Missing,  // no such file: no colours
    Failed,   // there, but not read; Reason says why
  };
  State Status = State::Missing;
  std::string Bytes;   // as read, for a save that keeps them
  std::string Text;    // decoded (DecodeColoursText)
  std::string Reason;  // in the system's words, for a message
};

// Reads a table of colours from a file: only a regular file, and at most
// MaxMeasurementsBytes of it (a larger one fails). Never throws.
ColoursFile ReadColoursFile(const std::string &path);

}  // namespace huefinder
