// The colours a stitcher gives the threads of one range (measured with a
// colorimeter, or picked from a photo of the skein), and the file they are
// kept in: number,R,G,B,L,a,b, the same as an export, so an export is a
// stored list and a stored list can be imported into another machine.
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
  // An entry that names no thread, read from a text in the stored form: its
  // line, written back as it was.
  std::string Line;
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
// colour. A number holding a comma, a quotation mark or blanks at either end
// is quoted. Windows-1252, as every text of the core.
std::string UserColoursText(const UserColours &colours);

// One line of that form for a colour.
std::string UserColourLine(std::string_view number, ColourValue colour);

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

// A file's bytes as the text the parsers take: a byte-order mark selects the
// encoding; without one, valid UTF-8 is taken as UTF-8 and anything else as
// Windows-1252 already.
std::string DecodeColoursText(std::string_view bytes);

struct ColoursFile {
  enum class State {
    Read,     // Text holds the file's text
    Missing,  // no such file: no colours
    Failed,   // there, but not read; Reason says why
  };
  State Status = State::Missing;
  std::string Text;    // decoded (DecodeColoursText)
  std::string Reason;  // in the system's words, for a message
};

// Reads a table of colours from a file: only a regular file, and at most
// MaxMeasurementsBytes of it (a larger one fails). Never throws.
ColoursFile ReadColoursFile(const std::string &path);

}  // namespace huefinder
