// What huefinder-match writes: one search as text, JSON or CSV rows, and a
// conversion chart as CSV or JSON. Texts of the list files are Windows-1252
// and are written as UTF-8.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "colours/EveryRange.h"
#include "data/Stitchstructures.h"
#include "match/ConversionChart.h"
#include "match/Search.h"

namespace huefinder::matchtool {

// Outside text in a message on standard error (a number, a title, a line),
// and a file name: never commands to the terminal, never endless.
std::string Shown(std::string_view text);
std::string ShownPath(std::string_view path);

// The most numbers a message lists one by one.
inline constexpr std::size_t MaxListedNumbers = 20;

// "3 numbers name no thread of TITLE: 9999 abc x" for numbers (UTF-8): the
// first MaxListedNumbers, then "and N more".
std::string UnknownNumbersNote(const std::vector<std::string> &numbers,
                               const std::string &rangeTitle);
// The numbers alone, in that form: " 9999 abc and 3 more".
std::string ListedNumbers(const std::vector<std::string> &numbers);

// The thread a number of the command line (UTF-8) names: the whole number,
// exactly or else in any case ("blanc" names Blanc), as the lists of
// numbers a stitcher gives name threads.
std::optional<std::size_t> FindThreadNumbered(const std::string &number,
                                              const DynamicArray<DMCColourData> &threads);

// A floss range as the output names it.
struct RangeName {
  std::int32_t Index = 0;
  std::string Stem;
  std::string Title;  // UTF-8, as the settings give it
};

// One search and what to show of it.
struct Report {
  RangeName Range;
  const DynamicArray<DMCColourData> *Threads = nullptr;
  const DynamicArray<DMCColourData> *Blends = nullptr;
  SearchResult Result;
  // The combinations of a blend of the list that count (owned, within the
  // spread limit); empty: all. Mixes of three strands carry their own.
  std::function<DynamicArray<tweedcolour>(const DynamicArray<tweedcolour> &)> Allowed;
  std::size_t Limit = 0;  // blends to show
  std::int32_t Line = 0;  // the input line it came from; 0 for a colour of the command line
  // With --colours: a flag a thread and a blend, set for those whose colour
  // comes from a colour of the user's ("user_colour": true in JSON).
  const std::vector<std::uint8_t> *ThreadMarks = nullptr;
  const std::vector<std::uint8_t> *BlendMarks = nullptr;
};

// The search as one JSON object: "metric", "range", "colour", "nearest" and
// "blends" (and "line" for an input line). Each blend lists its
// "combinations", each a list of threads with their "strands"; a line of
// three-strand mixes has no "index" in the blend list (null).
nlohmann::ordered_json ReportJson(const Report &report);
void PrintJson(std::ostream &out, const Report &report, bool oneLine);
void PrintText(std::ostream &out, const Report &report);

// CSV: a header line, then per search a row for the nearest thread and one
// for each blend shown.
void PrintCsvHeader(std::ostream &out);
void PrintCsvRows(std::ostream &out, const Report &report);

// The chart from one range's threads to another's.
struct Chart {
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  RangeName From, To;
  const DynamicArray<DMCColourData> *FromThreads = nullptr;
  const DynamicArray<DMCColourData> *ToThreads = nullptr;
  std::vector<ChartEntry> Entries;
  const std::vector<std::uint8_t> *FromMarks = nullptr;  // as Report's ThreadMarks
};
void PrintChartCsv(std::ostream &out, const Chart &chart);
void PrintChartJson(std::ostream &out, const Chart &chart);

// --every-range: one colour's nearest thread in each range.
struct RangeRow {
  RangeName Range;
  // Its threads, null when they could not be read (Error says why).
  const DynamicArray<DMCColourData> *Threads = nullptr;
  const std::vector<std::uint8_t> *Marks = nullptr;  // as Report's ThreadMarks
  RangeNearest Nearest;
  std::string Error;
};
struct EveryRange {
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  std::vector<RangeRow> Rows;  // in range order
};
// JSON: an array, one object a range: "index", "stem", "title", "nearest"
// (as a search's, null when no thread counts) and "error" for a range not read.
void PrintEveryRangeJson(std::ostream &out, const EveryRange &ranges);
// CSV: a header line, then a row a range.
void PrintEveryRangeCsv(std::ostream &out, const EveryRange &ranges);
// Text: a line a range.
void PrintEveryRangeText(std::ostream &out, const EveryRange &ranges);

}  // namespace huefinder::matchtool
