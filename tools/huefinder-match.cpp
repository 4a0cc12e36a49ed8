// huefinder-match: the window's search from the command line.
//
//   huefinder-match [options] R G B            nearest thread and blends to a colour
//   huefinder-match [options] R,G,B | #RRGGBB  the same, the colour as one argument
//   huefinder-match [options] --thread NUMBER  alternatives to a thread of the range
//   huefinder-match [options] --input FILE|-   the same for every colour of a list
//   huefinder-match [options] --chart INDEX    each thread's nearest in another range
//   huefinder-match [options] --every-range (R G B | --thread NUMBER)
//                                              the nearest thread of every range
//   huefinder-match [options] --export-palette gpl|csv
//                                              the range's threads as a palette
//   huefinder-match --add-range FILE [--title TITLE]   a floss range of your own
//   huefinder-match --remove-range STEM
//
// Loads the floss range the program would load (or --range N) from the program
// directory and prints the nearest thread and the best blends, as a table, as
// JSON or as CSV; --metric chooses how "nearest" is measured, --strands and
// --max-spread which blends are ranked (as Edit > Blends does), --owned FILE
// keeps to the threads a list names, as the window's Only Threads I Own does
// (for a chart, to those of the range converted to), --colours FILE gives
// threads of the range the user's colours, as Thread Colours does. Exit codes:
// 0 success, 1 a list file missing or unreadable, a bad line of --input (the
// good ones are answered all the same), the output not written or memory
// run out, 2 bad usage (nothing is written to standard output then).
// Outside text in a message (lines, numbers, names) is escaped and shortened
// by MessageText.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MatchColours.h"
#include "MatchOutput.h"
#include "MatchRanges.h"
#include "colours/TypedColour.h"
#include "data/ListFiles.h"
#include "data/NumberLookup.h"
#include "data/ProgramDirectory.h"
#include "data/RegularFile.h"
#include "data/Settings.h"
#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"
#include "entry/ColourList.h"
#include "entry/Entry.h"
#include "match/ConversionChart.h"
#include "match/Search.h"
#include "owned/BlendSearch.h"
#include "owned/OwnedNumbers.h"
#include "owned/OwnedSearch.h"

using namespace huefinder;
using namespace huefinder::matchtool;

namespace {

constexpr int ExitLoadFailed = 1;
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadLines = 1;
constexpr int ExitFailed = 1;  // memory ran out, or what no check foresaw
constexpr int ExitUsage = 2;

constexpr const char *Usage =
    "usage: huefinder-match [--dir DIR] [--range RANGE] [--limit N] [--metric rgb|de2000] "
    "[--strands 2|3] [--max-spread DE] [--owned FILE] [--colours FILE] [--every-range] "
    "[--json | --csv] (R G B | R,G,B | #RRGGBB | --thread NUMBER | --input FILE|- | "
    "--chart RANGE | --export-palette gpl|csv)\n"
    "       huefinder-match --add-range FILE [--title TITLE] | --remove-range STEM";

int UsageError(const std::string &message) {
  std::cerr << "huefinder-match: " << message << "\n" << Usage << "\n";
  return ExitUsage;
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
          RangeTitleOf(settings, state, state.CurrentRange)};
}

// A list named on the command line is read as the shell hands it over: a file,
// or a pipe such as <(...), which the user chose to give. Only a folder is
// refused. (The files the program finds for itself are read only when regular.)
// Whatever it is, no more than a list of colours may hold is read.
LimitedRead ReadNamedInput(const std::string &path) {
  LimitedRead failed;
  const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) {
    failed.Reason = std::strerror(errno);
    return failed;
  }
  if (S_ISDIR(status.st_mode)) {
    failed.Reason = "it is a folder";
    return failed;
  }
  return ReadLimited(file.Get(), {MaxColourListBytes, MaxColourLineBytes});
}

// The colours of --input, read before anything is loaded: a bad line costs
// no range load and writes nothing. inputClosed: the program was started
// with standard input closed.
std::optional<ColourList> ReadInput(const std::string &input, bool inputClosed,
                                    std::string &error) {
  const bool standard = input == "-";
  const std::string name = standard ? std::string("standard input") : ShownPath(input);
  if (standard && inputClosed) {
    error = "cannot read standard input: it is closed";
    return std::nullopt;
  }
  const LimitedRead read = standard
                               ? ReadLimited(STDIN_FILENO, {MaxColourListBytes, MaxColourLineBytes})
                               : ReadNamedInput(input);
  switch (read.Status) {
    case LimitedRead::State::Read:
      break;
    case LimitedRead::State::Failed:
      error = "cannot read " + name + ": " + read.Reason;
      return std::nullopt;
    case LimitedRead::State::LineTooLong:
      error = name + ": " + read.Reason + ", the most a line of a list of colours may hold";
      return std::nullopt;
    case LimitedRead::State::TooLarge:
      error = name + ": " + read.Reason + ", the most a list of colours may hold";
      return std::nullopt;
  }
  return ReadColourList(read.Bytes);
}

// The owned numbers of --owned that are threads of a range. The others are
// listed on standard error; they are no failure.
std::set<std::string> OwnedIn(const std::vector<std::string> &numbers,
                              const DynamicArray<DMCColourData> &threads, const std::string &file,
                              const std::string &rangeTitle) {
  const MatchedNumbers matched = MatchThreadNumbers(numbers, threads);
  if (!matched.Unknown.empty()) {
    std::vector<std::string> unknown;
    for (const std::string &number : matched.Unknown) unknown.push_back(Cp1252ToUtf8(number));
    std::cerr << "huefinder-match: --owned " << ShownPath(file) << ": "
              << UnknownNumbersNote(unknown, rangeTitle) << "\n";
  }
  if (matched.Known.empty())
    std::cerr << "huefinder-match: --owned " << ShownPath(file) << ": no thread of "
              << Shown(rangeTitle) << " is owned\n";
  return {matched.Known.begin(), matched.Known.end()};
}

int WriteFailed() {
  std::cerr << "huefinder-match: cannot write the output: " << std::strerror(errno) << "\n";
  return ExitWriteFailed;
}

// True once a write has failed (a full disk, /dev/full): the stream says so
// as soon as its buffer could not be written.
bool OutputFailed() { return !std::cout || std::ferror(stdout) != 0; }

// 0 once all output has arrived; output that did not is a failure.
int Written() {
  std::cout.flush();
  if (OutputFailed() || std::fflush(stdout) != 0) return WriteFailed();
  return 0;
}

enum class Format { Text, Json, Csv };

// What the command line asks for.
struct Options {
  std::string Dir;
  std::optional<std::string> Range;  // an index, a stem or a title
  std::size_t Limit = 10;
  bool Json = false;
  bool Csv = false;
  std::string Metric = "rgb";
  BlendSettings Blends;  // --strands, --max-spread
  std::optional<std::string> ThreadNumber;
  std::optional<std::string> Input;
  std::optional<std::string> ChartRange;
  std::int32_t ChartIndex = 0;  // the range ChartRange names, once the ranges are declared
  std::optional<std::string> ExportPalette;
  std::optional<std::string> AddRangeFile;
  std::optional<std::string> Title;
  std::optional<std::string> RemoveRangeStem;
  std::optional<std::string> OwnedFile;
  std::optional<std::string> ColoursFile;
  bool EveryRange = false;
  std::vector<std::string> Components;
  rgbcolour Colour;  // the components, once read

  MatchMeasure Measure() const { return MeasureNamed(Metric).value_or(MatchMeasure::RgbDistance); }
  Format OutputFormat() const { return Json ? Format::Json : (Csv ? Format::Csv : Format::Text); }
};

void DeclareOptions(CLI::App &app, Options &o) {
  app.add_option("--dir", o.Dir,
                 "program directory holding the ranges and Strandmix.ini (default: beside this "
                 "program, or its installed data directory ../share/huefinder)")
      ->type_name("DIR");
  app.add_option("--range", o.Range,
                 "the floss range: its index in menu order, its stem or its title, in any case "
                 "(default: CurrentRange of the settings)")
      ->type_name("RANGE");
  app.add_option("--limit", o.Limit, "number of blends to print, 0..100 (default 10)")
      ->check(CLI::Range(0, MaxRankedBlends))
      ->type_name("N");
  app.add_option("--metric", o.Metric,
                 "how nearness is measured: rgb (red-green-blue distance, the default) or "
                 "de2000 (perceived difference, CIEDE2000)")
      ->check(CLI::IsMember({"rgb", "de2000"}))
      ->type_name("METRIC");
  app.add_option("--strands", o.Blends.Strands,
                 "strands in the needle: 2 (the blend list's pairs, the default) or 3 (two "
                 "strands of one thread and one of another, or three threads)")
      ->check(CLI::IsMember({TwoStrands, ThreeStrands}))
      ->type_name("N");
  app.add_option("--max-spread", o.Blends.MaxSpread,
                 "blend only threads within DE (CIEDE2000, whatever --metric says) of each "
                 "other; 0, the default, is no limit. A chart and --every-range match single "
                 "threads and take no notice")
      ->check(CLI::Range(0.0, MaxSpreadLimit))
      ->type_name("DE");
  app.add_flag("--json", o.Json, "print JSON (one object a line for --input)");
  app.add_flag("--csv", o.Csv, "print CSV with a header line");
  app.add_option("--thread", o.ThreadNumber,
                 "search for alternatives to the thread of this number (thread mode)")
      ->type_name("NUMBER");
  app.add_option("--input", o.Input,
                 "search for every colour of FILE (- for standard input): one a line, "
                 "\"R G B\" or \"R,G,B\"; # comment lines and blank lines are skipped; at most "
                 "16 MiB, a line at most 4096 bytes")
      ->type_name("FILE");
  app.add_option("--chart", o.ChartRange,
                 "for every thread of the range, the nearest thread of range RANGE (an index, "
                 "a stem or a title)")
      ->type_name("RANGE");
  app.add_option("--export-palette", o.ExportPalette,
                 "write the range's threads as a palette, with --colours and --owned as for a "
                 "search: gpl (a GIMP palette) or csv (number,name,R,G,B,hex)")
      ->check(CLI::IsMember({"gpl", "csv"}))
      ->type_name("FORMAT");
  app.add_option("--add-range", o.AddRangeFile,
                 "add a floss range of your own from FILE (a Huefinder thread list, a table with "
                 "a header, a GIMP palette or a KXStitch scheme) and print its stem")
      ->type_name("FILE");
  app.add_option("--title", o.Title, "the title of the range --add-range adds")->type_name("TITLE");
  app.add_option("--remove-range", o.RemoveRangeStem, "remove a floss range of your own")
      ->type_name("STEM");
  app.add_option("--owned", o.OwnedFile,
                 "match with the threads FILE numbers alone, as Only Threads I Own does: one "
                 "number a line, or separated by commas, semicolons or blanks, or a thread list "
                 "read from its first column; at most 4 MiB; with --chart, threads of the range "
                 "converted to. Numbers of no thread of the range are listed on standard error")
      ->type_name("FILE");
  app.add_option("--colours", o.ColoursFile,
                 "give threads of the range the colours FILE holds, as Thread Colours does: a "
                 "table with a header naming the thread column (number or thread) and R,G,B, "
                 "hex or L,a,b columns, or the form Thread Colours exports")
      ->type_name("FILE");
  app.add_flag("--every-range", o.EveryRange,
               "the nearest thread of every range to R G B, or to --thread NUMBER of the range "
               "(there the nearest other thread)");
  app.add_option("components", o.Components,
                 "red, green and blue, each a whole number 0..255; or the colour as one "
                 "argument, R,G,B or #RRGGBB (red first)")
      ->type_name("COMPONENT");
  app.set_version_flag("--version", "huefinder-match " HUEFINDER_VERSION,
                       "print the version and exit");
}

// The options, or the exit code when the program is done: help was asked for
// or the command line is wrong.
std::optional<int> ParseOptions(int argc, char **argv, Options &o) {
  CLI::App app{"Finds the nearest thread and the best blends of a floss range."};
  DeclareOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    // Its words may quote an argument.
    return UsageError(MessageText(e.what(), MessagePathChars));
  }

  const int sources = (o.ThreadNumber ? 1 : 0) + (o.Input ? 1 : 0) + (o.ChartRange ? 1 : 0) +
                      (o.ExportPalette ? 1 : 0) + (o.Components.empty() ? 0 : 1);
  if (o.Title && !o.AddRangeFile) return UsageError("--title goes with --add-range");
  if (o.AddRangeFile || o.RemoveRangeStem) {
    if (sources > 0 || o.EveryRange || (o.AddRangeFile && o.RemoveRangeStem))
      return UsageError("--add-range and --remove-range go alone");
    return std::nullopt;
  }
  if (sources > 1)
    return UsageError("give one of R G B, --thread, --input, --chart and --export-palette");
  if (sources == 0 ||
      (!o.Components.empty() && o.Components.size() != 3 && o.Components.size() != 1))
    return UsageError(
        "expected three components R G B (or R,G,B or #RRGGBB), --thread NUMBER, --input FILE, "
        "--chart RANGE or --export-palette FORMAT");
  if (o.Json && o.Csv) return UsageError("give --json or --csv, not both");
  if (o.Components.size() == 1) {
    // As Thread Colours reads a typed colour.
    const std::optional<ColourValue> colour = ParseTypedColour(o.Components[0]);
    if (!colour)
      return UsageError("\"" + Shown(o.Components[0]) +
                        "\" is not a colour: give R G B, R,G,B or #RRGGBB (red first), each "
                        "component 0 to 255");
    o.Colour = SplitColour(*colour);
  } else if (!o.Components.empty()) {
    // As a line of --input reads them.
    std::int32_t *const parts[] = {&o.Colour.Red, &o.Colour.Green, &o.Colour.Blue};
    const char *const names[] = {"red", "green", "blue"};
    for (std::size_t k = 0; k < 3; ++k) {
      const std::optional<std::int32_t> value = ColourComponent(o.Components[k]);
      if (!value)
        return UsageError(std::string(names[k]) + " \"" + Shown(o.Components[k]) +
                          "\" is not a whole number from 0 to 255");
      *parts[k] = *value;
    }
  }
  if (o.EveryRange && (o.Input || o.ChartRange || o.ExportPalette))
    return UsageError(
        "--every-range takes R G B or --thread, not --input, --chart or --export-palette");
  return std::nullopt;
}

// The files the command line names, read before any range is loaded.
struct NamedFiles {
  std::optional<ColourList> Colours;           // of --input
  std::string InputName;                       // its name in a message
  std::vector<std::string> OwnedNumbers;       // of --owned
  std::optional<ColoursOption> ThreadColours;  // of --colours
  ColourMarks Marks;                           // what --colours changed, once applied
};

std::optional<int> ReadNamedFiles(const Options &o, bool inputClosed, NamedFiles &files) {
  if (o.Input) {
    std::string error;
    files.Colours = ReadInput(*o.Input, inputClosed, error);
    if (!files.Colours) return UsageError(error);
    files.InputName = *o.Input == "-" ? std::string("standard input") : ShownPath(*o.Input);
  }
  if (o.OwnedFile) {
    const NumbersFile file = ReadNumbersFile(*o.OwnedFile);
    if (file.Status != NumbersFile::State::Read)
      return UsageError(
          "cannot read --owned " + ShownPath(*o.OwnedFile) + ": " +
          (file.Status == NumbersFile::State::Missing ? std::string("no such file") : file.Reason));
    files.OwnedNumbers = file.Numbers;
  }
  if (o.ColoursFile) {
    files.ThreadColours.emplace();
    if (std::optional<std::string> error = ReadColoursOption(*o.ColoursFile, *files.ThreadColours))
      return UsageError(*error);
  }
  return std::nullopt;
}

// The range to search loaded into state, or the exit code of the failure.
std::optional<int> LoadChosenRange(Options &o, const char *argv0, RangeState &state,
                                   ThreadSettings &settings) {
  // Found as the window finds its own: beside the tool, or its data directory.
  const std::string dir = WithoutTrailingSeparator(
      o.Dir.empty() ? ProgramDirectoryFor(ExecutableDirectory(argv0)) : o.Dir);
  settings = DeclareEveryRange(dir, state, std::cerr);
  std::string error;
  if (o.Range) {
    const std::optional<std::int32_t> range =
        ResolveRange("--range", *o.Range, settings, state, error);
    if (!range) return UsageError(error);
    state.CurrentRange = *range;
  }
  if (o.ChartRange) {
    const std::optional<std::int32_t> chart =
        ResolveRange("--chart", *o.ChartRange, settings, state, error);
    if (!chart) return UsageError(error);
    o.ChartIndex = *chart;
  }
  if (!Load(state)) return ExitLoadFailed;
  return std::nullopt;
}

// --chart: each thread of the loaded range and its nearest in the other.
int WriteChart(const Options &o, const NamedFiles &files, const RangeState &state,
               const ThreadSettings &settings) {
  RangeState other = state;
  other.CurrentRange = o.ChartIndex;
  if (!Load(other)) return ExitLoadFailed;
  Chart chart;
  chart.Measure = o.Measure();
  chart.From = NameOf(state, settings);
  chart.To = NameOf(other, settings);
  chart.FromThreads = &state.Threads;
  chart.ToThreads = &other.Threads;
  if (files.ThreadColours) chart.FromMarks = &files.Marks.Threads;
  if (o.OwnedFile) {
    const std::set<std::string> owned =
        OwnedIn(files.OwnedNumbers, other.Threads, *o.OwnedFile, chart.To.Title);
    chart.Entries = OwnedConversionChart(state.Threads, other.Threads,
                                         OwnedFlags(other.Threads, owned), chart.Measure);
  } else {
    chart.Entries = ConversionChart(state.Threads, other.Threads, chart.Measure);
  }
  if (o.OutputFormat() == Format::Json)
    PrintChartJson(std::cout, chart);
  else
    PrintChartCsv(std::cout, chart);
  return Written();
}

// The search of the loaded range, with the blend settings; among the owned
// threads alone with --owned.
class RangeSearch {
 public:
  RangeSearch(const Options &o, const NamedFiles &files, const RangeState &state,
              const std::string &rangeTitle)
      : table_(state.Blends),
        measure_(o.Measure()),
        // Blends beyond those shown are not ranked at all.
        blendCount_(static_cast<std::int32_t>(o.Limit)),
        owned_(o.OwnedFile) {
    search_.Reset(state.Threads, state.Blends, table_);
    search_.SetSettings(o.Blends);
    if (!owned_) return;
    selection_.Reset(state.Threads, state.Blends);
    selection_.SetOwned(OwnedIn(files.OwnedNumbers, state.Threads, *o.OwnedFile, rangeTitle));
  }

  SearchResult operator()(ColourValue colour, std::int32_t chosen) {
    return search_.Find(colour, chosen, measure_, owned_ ? &selection_ : nullptr, blendCount_);
  }

  // The combinations of a blend of the list that the search counted.
  DynamicArray<tweedcolour> Allowed(const DynamicArray<tweedcolour> &combinations) const {
    return search_.Allowed(combinations, owned_ ? &selection_ : nullptr);
  }

 private:
  const BlendTable table_;
  const MatchMeasure measure_;
  const std::int32_t blendCount_;
  const bool owned_;
  OwnedSelection selection_;
  BlendSearch search_;
};

// --input: every colour of the list, in input order, up to the first write
// that fails; each bad line is told on standard error, in its place.
int WriteList(const ColourList &list, const std::string &name, Report report, RangeSearch &search,
              Format format) {
  if (format == Format::Csv) PrintCsvHeader(std::cout);
  bool first = true;
  auto bad = list.Errors.begin();
  const auto tellBadLinesBefore = [&](std::int32_t line) {
    for (; bad != list.Errors.end() && bad->Line < line; ++bad) {
      // After what came before it, so that the two streams read in order.
      std::cout.flush();
      std::cerr << "huefinder-match: " << name << ": " << ColourListErrorText(*bad) << "\n";
    }
  };
  for (const ListedColour &c : list.Colours) {
    tellBadLinesBefore(c.Line);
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
    if (OutputFailed()) return WriteFailed();
  }
  tellBadLinesBefore(std::numeric_limits<std::int32_t>::max());
  if (const int written = Written(); written != 0) return written;
  return list.Errors.empty() ? 0 : ExitBadLines;
}

// R G B or --thread: one search.
int WriteOne(const Options &o, const RangeState &state, Report report, RangeSearch &search) {
  ColourValue colour = 0;
  std::int32_t chosen = NoThread;
  if (o.ThreadNumber) {
    const std::optional<std::size_t> found = FindThreadNumbered(*o.ThreadNumber, state.Threads);
    if (!found)
      return UsageError("no thread numbered \"" + Shown(*o.ThreadNumber) + "\" in this range");
    chosen = static_cast<std::int32_t>(*found);
    const DMCColourData &thread = state.Threads[*found];
    colour = MakeColour(ClampComponent(thread.Red), ClampComponent(thread.Green),
                        ClampComponent(thread.Blue));
  } else {
    colour = MakeColour(o.Colour.Red, o.Colour.Green, o.Colour.Blue);
  }

  report.Result = search(colour, chosen);
  const Format format = o.OutputFormat();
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

// The list or the one colour, searched in the loaded range.
int WriteSearches(const Options &o, const NamedFiles &files, const RangeState &state,
                  const ThreadSettings &settings) {
  Report report;
  report.Range = NameOf(state, settings);
  report.Threads = &state.Threads;
  report.Blends = &state.Blends;
  report.Limit = o.Limit;
  report.Result.Measure = o.Measure();
  if (files.ThreadColours) {
    report.ThreadMarks = &files.Marks.Threads;
    report.BlendMarks = &files.Marks.Blends;
  }
  RangeSearch search(o, files, state, report.Range.Title);
  report.Allowed = [&search](const DynamicArray<tweedcolour> &combinations) {
    return search.Allowed(combinations);
  };
  if (files.Colours)
    return WriteList(*files.Colours, files.InputName, report, search, o.OutputFormat());
  return WriteOne(o, state, report, search);
}

// --colours: the loaded range's lists with the user's colours.
std::optional<int> ApplyColours(NamedFiles &files, RangeState &state,
                                const ThreadSettings &settings) {
  if (!files.ThreadColours) return std::nullopt;
  if (std::optional<std::string> error = ApplyColoursOption(
          *files.ThreadColours, NameOf(state, settings).Title, state, files.Marks, std::cerr))
    return UsageError(*error);
  return std::nullopt;
}

// --every-range: the colour, or the thread of the range, against every range.
int CompareEveryRange(const Options &o, const NamedFiles &files, const char *argv0) {
  EveryRangeRequest request;
  request.Dir = WithoutTrailingSeparator(
      o.Dir.empty() ? ProgramDirectoryFor(ExecutableDirectory(argv0)) : o.Dir);
  request.Range = o.Range;
  request.Measure = o.Measure();
  request.ThreadNumber = o.ThreadNumber;
  if (!o.Components.empty())
    request.Colour = MakeColour(o.Colour.Red, o.Colour.Green, o.Colour.Blue);
  if (files.ThreadColours) request.Colours = &*files.ThreadColours;
  if (o.OwnedFile) {
    request.OwnedNumbers = &files.OwnedNumbers;
    request.OwnedFile = *o.OwnedFile;
  }
  const Format format = o.OutputFormat();
  request.Output = format == Format::Json  ? EveryRangeRequest::Format::Json
                   : format == Format::Csv ? EveryRangeRequest::Format::Csv
                                           : EveryRangeRequest::Format::Text;
  std::ostringstream out;
  const int code = matchtool::WriteEveryRange(request, out, std::cerr);
  if (code == ExitUsage) std::cerr << Usage << "\n";
  if (code != 0) return code;
  std::cout << out.str();
  return Written();
}

// --export-palette: the loaded range's threads, as a search would see them.
int WriteRangePalette(const Options &o, const NamedFiles &files, const RangeState &state,
                      const ThreadSettings &settings) {
  PaletteRequest request;
  request.Format = *o.ExportPalette;
  request.Title = NameOf(state, settings).Title;
  request.Threads = &state.Threads;
  if (files.ThreadColours) request.Marks = &files.Marks.Threads;
  std::vector<std::uint8_t> owned;
  if (o.OwnedFile) {
    owned = OwnedFlags(state.Threads,
                       OwnedIn(files.OwnedNumbers, state.Threads, *o.OwnedFile, request.Title));
    request.Owned = &owned;
  }
  WritePalette(request, std::cout);
  return Written();
}

int Run(int argc, char **argv, bool inputClosed) {
  Options options;
  if (const std::optional<int> done = ParseOptions(argc, argv, options)) return *done;
  if (options.AddRangeFile) {
    const std::string dir = WithoutTrailingSeparator(
        options.Dir.empty() ? ProgramDirectoryFor(ExecutableDirectory(argv[0])) : options.Dir);
    const int code = AddRange(dir, *options.AddRangeFile, options.Title, std::cout, std::cerr);
    return code != 0 ? code : Written();
  }
  if (options.RemoveRangeStem) return RemoveRange(*options.RemoveRangeStem, std::cerr);
  NamedFiles files;
  if (const std::optional<int> failed = ReadNamedFiles(options, inputClosed, files)) return *failed;
  if (options.EveryRange) return CompareEveryRange(options, files, argv[0]);
  RangeState state;
  ThreadSettings settings;
  if (const std::optional<int> failed = LoadChosenRange(options, argv[0], state, settings))
    return *failed;
  if (const std::optional<int> failed = ApplyColours(files, state, settings)) return *failed;
  if (options.ChartRange) return WriteChart(options, files, state, settings);
  if (options.ExportPalette) return WriteRangePalette(options, files, state, settings);
  return WriteSearches(options, files, state, settings);
}

}  // namespace

int main(int argc, char **argv) {
  // Asked first: the first file opened would take a closed input's number.
  const bool inputClosed = ::fcntl(STDIN_FILENO, F_GETFD) == -1;
  // Whatever goes wrong ends in a message and exit code 1, never an abort.
  try {
    return Run(argc, argv, inputClosed);
  } catch (const std::bad_alloc &) {
    std::cerr << "huefinder-match: not enough memory\n";
  } catch (const std::exception &e) {
    std::cerr << "huefinder-match: " << MessageText(e.what(), MessagePathChars) << "\n";
  } catch (...) {
    std::cerr << "huefinder-match: an unexpected error\n";
  }
  return ExitFailed;
}
