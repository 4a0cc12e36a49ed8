// What huefinder-match writes: one search as text, JSON or CSV rows, and a
// conversion chart as CSV or JSON. Texts of the list files are Windows-1252
// and are written as UTF-8.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "data/Stitchstructures.h"
#include "match/ConversionChart.h"
#include "match/Search.h"

namespace huefinder::matchtool {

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
  std::size_t Limit = 0;  // blends to show
  std::int32_t Line = 0;  // the input line it came from; 0 for a colour of the command line
};

// The search as one JSON object: "metric", "range", "colour", "nearest" and
// "blends" (and "line" for an input line).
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
};
void PrintChartCsv(std::ostream &out, const Chart &chart);
void PrintChartJson(std::ostream &out, const Chart &chart);

}  // namespace huefinder::matchtool
