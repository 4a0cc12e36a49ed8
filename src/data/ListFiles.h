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
  std::string Reason;  // why an existing file could not be read
  DynamicArray<DMCColourData> Records;
  std::optional<std::string> Title;  // last "Title=" comment of a thread list
};

// A thread list comment that makes column 7 say how a thread's text is drawn:
// "dark" (white text on the swatch) or "light" (black). Lists without it
// take Dark from the components as always; the program writes it into the
// lists of the user's own ranges, whose makers may have said so.
inline constexpr std::string_view DarkColumnComment = "#DarkColumn=7";
inline constexpr std::string_view DarkText = "dark";
inline constexpr std::string_view LightText = "light";

// Splits decoded text into lines at CR LF, LF or CR; a final line break adds no
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Takes decoded text apart: comment lines ("#" first) are removed, a thread
// list's title comment is noted, every other line (empty ones too) is a record.
// With DarkColumnComment in a thread list, column 7 of "dark" or "light" sets
// Dark.
ListFileContents ParseListText(std::string_view text, ListFileKind kind);

// The most a list file may hold: several times the blend list of a range of a
// thousand threads. A larger file (or a file of /proc that never ends) is
// unreadable.
inline constexpr std::size_t MaxListFileBytes = std::size_t{256} << 20;

// One list file's text, Windows-1252 (a byte-order mark's encoding converted),
// not yet taken apart; Status and Reason as ReadListFile gives them.
struct ListFileText {
  ListFileStatus Status = ListFileStatus::Missing;
  std::string Reason;
  std::string Text;
};
ListFileText ReadListFileText(const std::string &path);

// Reads and parses one list file, at most MaxListFileBytes. Anything but a
// regular file (a folder, a FIFO, a device) counts as missing. Never throws
// for the file's sake.
ListFileContents ReadListFile(const std::string &path, ListFileKind kind);

// Whether a line is a thread line: at least the six columns of a thread, a
// number first and whole numbers for red, green, blue and the colour value.
bool IsThreadLine(std::string_view line);

// Why decoded text is no thread list, for a message ("it holds NUL bytes",
// "it holds no thread line"); nothing when it is one. A thread line has at
// least the six columns of a thread, a number first and whole numbers for red,
// green, blue and the colour value; a picture or a program holds NUL bytes.
std::optional<std::string> NotAThreadList(std::string_view text);

// A thread list's text as the shipped lists have it: "#Title=" and the title,
// then Number,Name,Red,Green,Blue,Colour lines ending in CR LF. With
// `darkColumn`, DarkColumnComment follows the title and each line ends in a
// seventh column of DarkText or LightText from the record's Dark; without,
// a record's Extra, if any, is the seventh. Texts are Windows-1252 and must
// hold no comma or line break; an empty name is written as one blank, which
// the reader keeps, since an empty column takes the next one's text.
std::string ThreadListText(std::string_view title, const DynamicArray<DMCColourData> &threads,
                           bool darkColumn);

std::string ThreadListPath(const std::string &stem);  // stem + ".csv"
std::string BlendListPath(const std::string &stem);   // stem + "Blend.csv"

// What a load has to tell the user: a text and a caption for an error box.
struct LoadMessage {
  std::string Text;  // UTF-8: it names paths, which are in the file system's encoding
  std::string Caption;
};

// CurrentRange when no range is loaded: every range then can be chosen.
inline constexpr std::int32_t NoRange = -1;

// The part of the window's state that a range load reads and writes.
struct RangeState {
  std::vector<std::string> RangeFiles;  // list file stems, built-in ranges first
  // Where each range's files of the user's (owned threads, colours) are kept,
  // in the order of RangeFiles (RangeFileKey); a range beyond its end uses
  // the file name of its stem.
  std::vector<std::string> FileKeys;
  // The titles (UTF-8) of the user's own ranges, which are the last entries
  // of RangeFiles, after the built-in and declared ones.
  std::vector<std::string> UserTitles;
  std::int32_t CurrentRange = 0;  // the range Threads and Blends were read from
  std::string ListTitle = "DMC";
  DynamicArray<DMCColourData> Threads;
  DynamicArray<DMCColourData> Blends;
};

struct RangeLoad {
  bool Loaded = false;                // Threads, Blends and CurrentRange were replaced
  std::vector<LoadMessage> Messages;  // one per list not read, thread list first
};

// Loads the thread and blend lists of a range (range 0 when it lies outside
// RangeFiles), all or nothing: only when both files were read are Threads,
// Blends, CurrentRange and, if the thread list has a title line, ListTitle
// replaced. Otherwise the state is left exactly as it was.
RangeLoad LoadRangeLists(RangeState &state, std::int32_t range);

// The range CurrentRange names, as above; the messages of the load.
std::vector<LoadMessage> LoadRangeLists(RangeState &state);

// The first load: the range CurrentRange names (0 when it lies outside), and
// range 0 when that one cannot be loaded. When no range loads, the lists stay
// as they were and CurrentRange is NoRange. The messages of every attempt.
RangeLoad LoadStartRange(RangeState &state);

// The key of a range's files of the user's, as FileKeys gives it.
std::string FileKeyOf(const RangeState &state, std::size_t range);
// How many ranges come before the user's own: the built-in and declared ones.
std::size_t DeclaredRangeCount(const RangeState &state);

// "Nearest " + title + " Colour"
std::string NearestHeading(std::string_view listTitle);

}  // namespace huefinder
