// The floss ranges a stitcher adds, kept in ranges/ of the user's data
// directory beside owned/ and colours/: STEM.csv and STEMBlend.csv in the
// shipped lists' forms (the blend list made by BuildBlendList, as blendlist
// makes it), and index.json, the titles:
//
//   {"ranges": [{"stem": "Cosmo", "title": "Cosmo", "threads": 500,
//                "source": "/home/me/cosmo.csv", "added": "2025-05-01T12:00:00Z"}]}
//
// Ranges are kept in the order of their titles, the order of the menu. A
// range's stem is made of its title and never changes; its files of the
// user's (owned threads, colours) have the key "ranges/" + stem, which no
// shipped or declared range can have, and stay when the range is removed, so
// adding it again under the same title brings them back. Every file is
// written whole or not at all; an index or a range that cannot be read is
// left out with a note and never written over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colours/RangeImport.h"
#include "data/ListFiles.h"

namespace huefinder {

inline constexpr const char *UserRangesFolderName = "ranges";
inline constexpr const char *UserRangesIndexName = "index.json";
// Far more than the index of any number of ranges a menu can show.
inline constexpr std::size_t MaxUserRangesIndexBytes = std::size_t{1} << 20;
inline constexpr std::size_t MaxRangeTitleBytes = 80;

struct UserRange {
  std::string Stem;   // the lists' file names without ".csv"
  std::string Title;  // UTF-8
  std::int32_t Threads = 0;
  std::string Source;  // the file it was added from, as named then
  std::string Added;   // when, in UTC: "2025-05-01T12:00:00Z"
};

struct UserRangeIndex {
  enum class State { Read, Missing, Failed };  // Missing: no range added yet
  State Status = State::Missing;
  std::string Reason;  // when Failed
  std::vector<UserRange> Ranges;
};

// Writes a file whole or not at all; the window's is SaveFileWhole.
using FileWriter =
    std::function<bool(const std::string &path, std::string_view bytes, std::string *reason)>;
// How far an addition has come, 0 to 1; false gives it up.
using AddProgress = std::function<bool(double done)>;

// The names of the ranges declared before the user's (the built-in ones and
// those of the settings file): a range of the user's takes none of them, so
// that a stem or a title names one range.
struct DeclaredNames {
  std::vector<std::string> Stems;   // file names of their stems
  std::vector<std::string> Titles;  // UTF-8
};
DeclaredNames DeclaredNamesOf(const RangeState &state, const std::vector<std::string> &titles);

struct AddedRange {
  std::string Error;  // UTF-8; empty when added, or when given up
  bool Cancelled = false;
  UserRange Range;
  bool Ok() const { return Error.empty() && !Cancelled; }
};

class UserRangeStore {
 public:
  // `folder`: the ranges/ folder; `writer` writes a file (WriteFileWhole
  // when none is given).
  explicit UserRangeStore(std::string folder, FileWriter writer = {});

  const std::string &Folder() const { return folder_; }
  std::string IndexPath() const;
  // A range's stem as RangeFiles holds it: a path.
  std::string StemPath(const std::string &stem) const;

  UserRangeIndex ReadIndex() const;

  // Adds the threads read under `title` (UTF-8; made one line, at most
  // MaxRangeTitleBytes): the thread list, the blend list of every pair
  // (progress told, and given up when it says so, before anything is
  // written), then the index. A title another range has, in any case, is
  // refused; the stem is none another range has. On any failure nothing
  // stays written.
  AddedRange Add(const RangeImport &import, std::string_view title, const std::string &source,
                 const DeclaredNames &declared = {}, const AddProgress &progress = {}) const;

  // Takes a range out of the index, then removes its lists. Its files of the
  // user's stay.
  bool Remove(const std::string &stem, std::string *reason) const;
  // Gives a range another title; the list's own title follows where it can
  // be read.
  bool Rename(const std::string &stem, std::string_view title, std::string *reason,
              const DeclaredNames &declared = {}) const;

 private:
  bool Write(const std::string &path, std::string_view bytes, std::string *reason) const;
  bool WriteIndex(const std::vector<UserRange> &ranges, std::string *reason) const;
  // The index for a change: false, with the reason, when it cannot be read.
  bool IndexForChange(UserRangeIndex &index, std::string *reason) const;

  std::string folder_;
  FileWriter writer_;
};

// The folder of the user's ranges in the user's data directory
// (UserDataDirectory); empty when there is none.
std::string DefaultUserRangesFolder();

// A title as kept: UTF-8 on one line, blanks around it dropped, at most
// MaxRangeTitleBytes.
std::string CleanRangeTitle(std::string_view title);

// The stem of a new range: the title's ASCII letters and digits, each word
// begun with a capital ("Cosmo seasons" gives CosmoSeasons), at most 40 of
// them, "Range" when none; a number added when a range of the index has it
// in any case, or a declared range's stem is it (Cosmo2, Cosmo3, ...).
std::string StemForTitle(std::string_view title, const std::vector<UserRange> &ranges,
                         const std::vector<std::string> &declaredStems = {});

// The key of a user range's files of the user's.
std::string UserRangeKey(const std::string &stem);

// Appends the user's ranges that can be read to a state whose declared ranges
// are in place (DeclareRanges): stems, keys and titles, in the index's order.
// Returns notes (UTF-8) for an index that cannot be read and for each range
// left out: its thread list is missing, no thread list or unreadable, or its
// blend list is missing.
std::vector<std::string> DeclareUserRanges(const UserRangeStore &store, RangeState &state);

// The range a name gives, in menu order: an index ("4"), or the first range
// whose stem's file name or whose title (`titles`, a range's title in menu
// order) is the name in any case.
std::optional<std::int32_t> FindRangeByName(const RangeState &state,
                                            const std::vector<std::string> &titles,
                                            std::string_view name);

}  // namespace huefinder
