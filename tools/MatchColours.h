// huefinder-match's --colours (the user's colours of the range searched) and
// --every-range (a colour's nearest thread in each range).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MatchOutput.h"
#include "data/ListFiles.h"
#include "data/Settings.h"
#include "match/Search.h"

namespace huefinder::matchtool {

// A --colours file, read before any range is loaded.
struct ColoursOption {
  std::string Path;  // as given
  std::string Text;  // decoded
};

// Reads FILE as Thread Colours imports it (only a regular file, and only so
// much). The message of a usage error when it cannot be read.
std::optional<std::string> ReadColoursOption(const std::string &path, ColoursOption &option);

// What the colours marked: a flag a thread and a blend of the lists.
struct ColourMarks {
  std::vector<std::uint8_t> Threads;
  std::vector<std::uint8_t> Blends;
};

// Takes the colours into a loaded range: its threads and blends become those
// with the colours, as in the window. Numbers of no thread of the range, and
// readings beyond the screen's colours, are told on `err`. The message of a
// usage error for a table that is not one (naming its line).
std::optional<std::string> ApplyColoursOption(const ColoursOption &option,
                                              const std::string &rangeTitle, RangeState &state,
                                              ColourMarks &marks, std::ostream &err);

// --every-range: what it needs of the command line.
struct EveryRangeRequest {
  std::string Dir;                   // the program directory
  std::optional<std::string> Range;  // --range: the range of --thread, --colours, --owned
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  std::optional<ColourValue> Colour;                       // R G B
  std::optional<std::string> ThreadNumber;                 // --thread (UTF-8)
  const ColoursOption *Colours = nullptr;                  // --colours
  const std::vector<std::string> *OwnedNumbers = nullptr;  // --owned
  std::string OwnedFile;
  enum class Format { Text, Json, Csv } Output = Format::Text;
};

// Writes the nearest thread of each range to standard output. The exit code
// as huefinder-match's: 1 when the range searched from (for --thread,
// --colours or --owned) or every range cannot be read; 2 for bad usage; a
// message on `err`. Nothing is written on failure.
int WriteEveryRange(const EveryRangeRequest &request, std::ostream &out, std::ostream &err);

}  // namespace huefinder::matchtool
