// Reading thread and blend list files, and loading the two lists of a floss range.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Stitchstructures.h"

namespace huefinder {

enum class ListFileKind { Threads, Blends };

enum class ListFileStatus {
  Loaded,      // records (and, for a thread list, any title) read
  Missing,     // no such file
  Unreadable,  // the file exists but could not be read; see Reason
};

struct ListFileContents {
  ListFileStatus Status = ListFileStatus::Missing;
  std::string Reason;                  // why an existing file could not be read
  DynamicArray<DMCColourData> Records;
  std::optional<std::string> Title;    // last "Title=" comment of a thread list
};

// Splits decoded text into lines at CR LF, LF or CR; a final line break adds no
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Takes decoded text apart: comment lines ("#" first) are removed, a thread
// list's title comment is noted, every other line (empty ones too) is a record.
ListFileContents ParseListText(std::string_view text, ListFileKind kind);

// A whole file's bytes; nothing when it cannot be opened or read, with the
// system's reason in *reason when asked for. Never throws.
std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason = nullptr);

// Reads and parses one list file. Never throws.
ListFileContents ReadListFile(const std::string &path, ListFileKind kind);

std::string ThreadListPath(const std::string &stem);  // stem + ".csv"
std::string BlendListPath(const std::string &stem);   // stem + "Blend.csv"

// What a load has to tell the user: a text and a caption for an error box.
struct LoadMessage {
  std::string Text;     // UTF-8: it names paths, which are in the file system's encoding
  std::string Caption;
};

// The part of the window's state that a range load reads and writes.
struct RangeLists {
  std::vector<std::string> RangeFiles;  // list file stems, built-in ranges first
  std::int32_t CurrentRange = 0;
  std::string ListTitle = "DMC";
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
};

// Loads the thread and blend lists of the current range. A current range
// outside RangeFiles falls back to 0. A missing or unreadable file leaves its
// list (and the title) as it was and yields a message; the other file is still
// loaded. Messages come in order, thread list first.
std::vector<LoadMessage> LoadRangeLists(RangeLists &state);

// "Nearest " + title + " Colour"
std::string NearestHeading(std::string_view listTitle);

}  // namespace huefinder
