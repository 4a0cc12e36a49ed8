// huefinder-match: the window's search from the command line.
//
//   huefinder-match [options] R G B            nearest thread and blends to a colour
//   huefinder-match [options] --thread NUMBER  alternatives to a thread of the range
//   huefinder-match [options] --input FILE|-   the same for every colour of a list
//   huefinder-match [options] --chart INDEX    each thread's nearest in another range
//
// Loads the floss range the program would load (or --range N) from the program
// directory and prints the nearest thread and the best blends, as a table, as
// JSON or as CSV; --metric chooses how "nearest" is measured, --owned FILE
// keeps to the threads a list names, as the window's Only Threads I Own does
// (for a chart, to those of the range converted to). Exit codes:
// 0 success, 1 a list file missing or unreadable or the output not written,
// 2 bad usage or a bad input line (nothing is written to standard output then).
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MatchOutput.h"
#include "data/Settings.h"
#include "data/ListFiles.h"
#include "data/ProgramDirectory.h"
#include "data/RegularFile.h"
#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"
#include "entry/ColourList.h"
#include "entry/Entry.h"
#include "match/ConversionChart.h"
#include "match/Search.h"
#include "owned/OwnedNumbers.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;
using namespace huefinder::matchtool;

namespace {

constexpr int ExitLoadFailed = 1;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char *Usage =
    "usage: huefinder-match [--dir DIR] [--range N] [--limit N] [--metric rgb|de2000] "
    "[--owned FILE] [--json | --csv] (R G B | --thread NUMBER | --input FILE|- | --chart "
    "RANGE_INDEX)";

int UsageError(const std::string &message) {
  std::cerr << "huefinder-match: " << message << "\n" << Usage << "\n";
  return ExitUsage;
}

std::string RangeTitle(const ThreadSettings &settings, std::int32_t index) {
  if (index < BuiltInRangeCount) return BuiltInRanges[index].Title;
  return settings.Extra[static_cast<std::size_t>(index - BuiltInRangeCount)].Title;
}

bool InRange(const RangeState &state, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < state.RangeFiles.size();
}

std::string NotARange(const char *option, std::int32_t index, const RangeState &state) {
  return std::string(option) + " " + std::to_string(index) + " is not a range: there are " +
         std::to_string(state.RangeFiles.size()) + " (0.." +
         std::to_string(state.RangeFiles.size() - 1) + ")";
}

// Loads the current range's lists; false, with the messages written, when a
// file is missing or unreadable.
bool Load(RangeState &state) {
  const std::vector<LoadMessage> messages = LoadRangeLists(state);
  for (const LoadMessage &m : messages) std::cerr << "huefinder-match: " << m.Text << "\n";
  return messages.empty();
}

RangeName NameOf(const RangeState &state, const ThreadSettings &settings) {
  return {state.CurrentRange, state.RangeFiles[static_cast<std::size_t>(state.CurrentRange)],
          RangeTitle(settings, state.CurrentRange)};
}

// A list named on the command line is read as the shell hands it over: a file,
// or a pipe such as <(...), which the user chose to give. Only a folder is
// refused. (The files the program finds for itself are read only when regular.)
std::optional<std::string> ReadNamedInput(const std::string &path, std::string *reason) {
  const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) {
    *reason = std::strerror(errno);
    return std::nullopt;
  }
  if (S_ISDIR(status.st_mode)) {
    *reason = "it is a folder";
    return std::nullopt;
  }
  return ReadToEnd(file.Get(), reason);
}

// The colours of --input, read before anything is loaded: a bad line costs
// no range load and writes nothing.
std::optional<ColourList> ReadInput(const std::string &input, std::string &error) {
  std::optional<std::string> text;
  if (input == "-") {
    text = std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    if (std::cin.bad()) {
      error = "cannot read standard input";
      return std::nullopt;
    }
  } else {
    std::string reason;
    text = ReadNamedInput(input, &reason);
    if (!text) {
      error = "cannot read " + input + ": " + reason;
      return std::nullopt;
    }
  }
  ColourList list = ReadColourList(*text);
  if (list.Error) {
    error = (input == "-" ? std::string("standard input") : input) + ": " +
            ColourListErrorText(*list.Error);
    return std::nullopt;
  }
  return list;
}

// The owned numbers of --owned that are threads of a range. The others are
// listed on standard error; they are no failure.
std::set<std::string> OwnedIn(const std::vector<std::string> &numbers,
                              const DynamicArray<DMCColourData> &threads, const std::string &file,
                              const std::string &rangeTitle) {
  const MatchedNumbers matched = MatchThreadNumbers(numbers, threads);
  if (!matched.Unknown.empty()) {
    std::cerr << "huefinder-match: --owned " << file << ": " << matched.Unknown.size()
              << (matched.Unknown.size() == 1 ? " number names" : " numbers name")
              << " no thread of " << rangeTitle << ":";
    for (const std::string &number : matched.Unknown) std::cerr << " " << Cp1252ToUtf8(number);
    std::cerr << "\n";
  }
  if (matched.Known.empty())
    std::cerr << "huefinder-match: --owned " << file << ": no thread of " << rangeTitle
              << " is owned\n";
  return {matched.Known.begin(), matched.Known.end()};
}

// 0 once all output has arrived; output that did not (a full disk,
// /dev/full) is a failure.
int Written() {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0) {
    std::cerr << "huefinder-match: cannot write the output: " << std::strerror(errno) << "\n";
    return ExitWriteFailed;
  }
  return 0;
}

enum class Format { Text, Json, Csv };

// One search: a colour and, in thread mode, the chosen thread.
using Searcher = std::function<SearchResult(ColourValue, std::int32_t)>;

// Every colour of the list against one loaded range, in input order.
void WriteBatch(const ColourList &list, Report report, const Searcher &search, Format format) {
  if (format == Format::Csv) PrintCsvHeader(std::cout);
  bool first = true;
  for (const ListedColour &c : list.Colours) {
    report.Line = c.Line;
    report.Result = search(MakeColour(c.Colour.Red, c.Colour.Green, c.Colour.Blue), NoThread);
    if (format == Format::Json) {
      PrintJson(std::cout, report, true);
    } else if (format == Format::Csv) {
      PrintCsvRows(std::cout, report);
    } else {
      if (!first) std::cout << "\n";
      PrintText(std::cout, report);
    }
    first = false;
  }
}

}  // namespace

int main(int argc, char **argv) {
  CLI::App app{"Finds the nearest thread and the best two-thread blends of a floss range."};
  std::string dir;
  std::optional<std::int32_t> range;
  std::size_t limit = 10;
  bool json = false;
  bool csv = false;
  std::string metric = "rgb";
  std::optional<std::string> threadNumber;
  std::optional<std::string> input;
  std::optional<std::int32_t> chartRange;
  std::optional<std::string> ownedFile;
  std::vector<std::string> components;

  app.add_option(
      "--dir", dir,
      "program directory holding the ranges and Strandmix.ini "
      "(default: beside this program, or its installed data directory ../share/huefinder)");
  app.add_option("--range", range,
                 "index of the floss range (default: CurrentRange of the settings)");
  app.add_option("--limit", limit, "number of blends to print, 0..100 (default 10)")
      ->check(CLI::Range(0, MaxRankedBlends));
  app.add_option("--metric", metric,
                 "how nearness is measured: rgb (red-green-blue distance, the default) or "
                 "de2000 (perceived difference, CIEDE2000)")
      ->check(CLI::IsMember({"rgb", "de2000"}));
  app.add_flag("--json", json, "print JSON (one object a line for --input)");
  app.add_flag("--csv", csv, "print CSV with a header line");
  app.add_option("--thread", threadNumber,
                 "search for alternatives to the thread of this number (thread mode)");
  app.add_option("--input", input,
                 "search for every colour of FILE (- for standard input): one a line, "
                 "\"R G B\" or \"R,G,B\"; # comment lines and blank lines are skipped");
  app.add_option("--chart", chartRange,
                 "for every thread of the range, the nearest thread of range RANGE_INDEX");
  app.add_option("--owned", ownedFile,
                 "match with the threads FILE numbers alone, as Only Threads I Own does: one "
                 "number a line, or separated by commas, semicolons or blanks, or a thread list "
                 "read from its first column; with --chart, threads of the range converted to. "
                 "Numbers of no thread of the range are listed on standard error");
  app.add_option("components", components, "red, green and blue, each read as a component edit");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    return UsageError(e.what());
  }

  const int sources = (threadNumber ? 1 : 0) + (input ? 1 : 0) + (chartRange ? 1 : 0) +
                      (components.empty() ? 0 : 1);
  if (sources > 1) return UsageError("give one of R G B, --thread, --input and --chart");
  if (sources == 0 || (!components.empty() && components.size() != 3))
    return UsageError(
        "expected three components R G B, --thread NUMBER, --input FILE or "
        "--chart RANGE_INDEX");
  if (json && csv) return UsageError("give --json or --csv, not both");
  const MatchMeasure measure = MeasureNamed(metric).value_or(MatchMeasure::RgbDistance);
  const Format format = json ? Format::Json : (csv ? Format::Csv : Format::Text);

  std::optional<ColourList> colours;
  if (input) {
    std::string error;
    colours = ReadInput(*input, error);
    if (!colours) return UsageError(error);
  }

  std::vector<std::string> ownedNumbers;
  if (ownedFile) {
    const NumbersFile file = ReadNumbersFile(*ownedFile);
    if (file.Status != NumbersFile::State::Read)
      return UsageError("cannot read --owned " + *ownedFile + ": " +
                        (file.Status == NumbersFile::State::Missing ? std::string("no such file")
                                                                    : file.Reason));
    ownedNumbers = file.Numbers;
  }

  // Found as the window finds its own: beside the tool, or its data directory.
  if (dir.empty()) dir = ProgramDirectoryFor(ExecutableDirectory(argv[0]));
  dir = WithoutTrailingSeparator(dir);
  RangeState state;
  const ThreadSettings settings = DeclareRanges(dir, state);
  if (range) {
    if (!InRange(state, *range)) return UsageError(NotARange("--range", *range, state));
    state.CurrentRange = *range;
  }
  if (chartRange && !InRange(state, *chartRange))
    return UsageError(NotARange("--chart", *chartRange, state));

  if (!Load(state)) return ExitLoadFailed;

  if (chartRange) {
    RangeState other = state;
    other.CurrentRange = *chartRange;
    if (!Load(other)) return ExitLoadFailed;
    Chart chart;
    chart.Measure = measure;
    chart.From = NameOf(state, settings);
    chart.To = NameOf(other, settings);
    chart.FromThreads = &state.Threads;
    chart.ToThreads = &other.Threads;
    chart.Entries =
        ownedFile ? OwnedConversionChart(
                        state.Threads, other.Threads,
                        OwnedFlags(other.Threads, OwnedIn(ownedNumbers, other.Threads, *ownedFile,
                                                          chart.To.Title)),
                        measure)
                  : ConversionChart(state.Threads, other.Threads, measure);
    if (format == Format::Json)
      PrintChartJson(std::cout, chart);
    else
      PrintChartCsv(std::cout, chart);
    return Written();
  }

  Report report;
  report.Range = NameOf(state, settings);
  report.Threads = &state.Threads;
  report.Blends = &state.Blends;
  report.Limit = limit;
  report.Result.Measure = measure;
  const BlendTable table(state.Blends);
  OwnedSelection owned;
  if (ownedFile) {
    owned.Reset(state.Threads, state.Blends);
    owned.SetOwned(OwnedIn(ownedNumbers, state.Threads, *ownedFile, report.Range.Title));
  }
  const Searcher search = [&](ColourValue colour, std::int32_t chosen) {
    return ownedFile ? owned.Find(colour, chosen, measure)
                     : FindMatches(state.Threads, table, colour, chosen, measure);
  };

  if (colours) {
    WriteBatch(*colours, report, search, format);
    return Written();
  }

  ColourValue colour = 0;
  std::int32_t chosen = NoThread;
  if (threadNumber) {
    const std::string wanted = Utf8ToCp1252(*threadNumber);
    const auto found = std::find_if(state.Threads.begin(), state.Threads.end(),
                                    [&](const DMCColourData &t) { return t.Number == wanted; });
    if (found == state.Threads.end())
      return UsageError("no thread numbered \"" + *threadNumber + "\" in this range");
    chosen = static_cast<std::int32_t>(found - state.Threads.begin());
    colour = MakeColour(ClampComponent(found->Red), ClampComponent(found->Green),
                        ClampComponent(found->Blue));
  } else {
    colour = MakeColour(ComponentFromText(components[0]), ComponentFromText(components[1]),
                        ComponentFromText(components[2]));
  }

  report.Result = search(colour, chosen);
  if (format == Format::Json) {
    PrintJson(std::cout, report, false);
  } else if (format == Format::Csv) {
    report.Line = 1;
    PrintCsvHeader(std::cout);
    PrintCsvRows(std::cout, report);
  } else {
    PrintText(std::cout, report);
  }
  return Written();
}
