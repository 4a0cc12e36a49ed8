// huefinder-match: the window's search from the command line.
//
//   huefinder-match [options] R G B            nearest thread and blends to a colour
//   huefinder-match [options] --thread NUMBER  alternatives to a thread of the range
//
// Loads the floss range the program would load (or --range N) from the program
// directory and prints the nearest thread and the best blends, as a table or as
// JSON. Exit codes: 0 success, 1 a list file missing or unreadable or the
// output not written, 2 bad usage.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramDirectory.h"
#include "app/Settings.h"
#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"
#include "entry/Entry.h"
#include "match/Search.h"

using namespace huefinder;

namespace {

constexpr int ExitLoadFailed = 1;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char *Usage =
    "usage: huefinder-match [--dir DIR] [--range N] [--limit N] [--json] (R G B | --thread NUMBER)";

int UsageError(const std::string &message) {
  std::cerr << "huefinder-match: " << message << "\n" << Usage << "\n";
  return ExitUsage;
}

std::string RangeTitle(const ThreadSettings &settings, std::int32_t index) {
  if (index < BuiltInRangeCount) return BuiltInRanges[index].Title;
  return settings.Extra[static_cast<std::size_t>(index - BuiltInRangeCount)].Title;
}

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

nlohmann::ordered_json RecordJson(const DMCColourData &record, std::int32_t index) {
  return {{"index", index},
          {"number", Utf8(record.Number)},
          {"name", Utf8(record.Name)},
          {"red", record.Red},
          {"green", record.Green},
          {"blue", record.Blue},
          {"hex", HexText(record.Colour)}};
}

struct Report {
  std::int32_t RangeIndex = 0;
  std::string Stem;
  std::string Title;  // UTF-8, as the settings give it
  const DynamicArray<DMCColourData> *Threads = nullptr;
  const DynamicArray<DMCColourData> *Blends = nullptr;
  SearchResult Result;
  std::size_t Limit = 0;
};

void PrintJson(const Report &r) {
  const SearchResult &s = r.Result;
  nlohmann::ordered_json out;
  out["range"] = {{"index", r.RangeIndex}, {"stem", r.Stem}, {"title", r.Title}};
  out["colour"] = {{"red", s.Target.Red},
                   {"green", s.Target.Green},
                   {"blue", s.Target.Blue},
                   {"value", s.Colour}};
  if (s.Nearest == NoThread) {
    out["nearest"] = nullptr;
  } else {
    nlohmann::ordered_json nearest =
        RecordJson((*r.Threads)[static_cast<std::size_t>(s.Nearest)], s.Nearest);
    nearest["rms"] = s.NearestRms;
    out["nearest"] = std::move(nearest);
  }
  nlohmann::ordered_json blends = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < std::min(r.Limit, s.Ranking.size()); ++k) {
    const nearestcolour &entry = s.Ranking[k];
    const DMCColourData &blend = (*r.Blends)[static_cast<std::size_t>(entry.Index)];
    nlohmann::ordered_json line = RecordJson(blend, entry.Index);
    line["error"] = entry.Error;
    line["rms"] = RmsError(s.Target, blend);
    blends.push_back(std::move(line));
  }
  out["blends"] = std::move(blends);
  // Texts are converted already; replacing only guards against odd path bytes.
  std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadLeft(const std::string &text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void PrintText(const Report &r) {
  const SearchResult &s = r.Result;
  std::cout << "Range " << r.RangeIndex << ": " << r.Title << " (" << r.Stem << ")\n";
  std::cout << "Colour:  " << ComponentText(s.Target) << "  " << HexText(s.Colour) << "\n";
  if (s.Nearest == NoThread) {
    std::cout << "Nearest: -\n";
  } else {
    const DMCColourData &t = (*r.Threads)[static_cast<std::size_t>(s.Nearest)];
    std::cout << "Nearest: " << Utf8(t.Number) << "  " << Utf8(t.Name) << "  R:" << t.Red
              << " G:" << t.Green << " B:" << t.Blue << "  " << HexText(t.Colour) << "  RMS "
              << s.NearestRms << "\n";
  }
  const std::size_t count = std::min(r.Limit, s.Ranking.size());
  if (count == 0) {
    std::cout << "Blends:  -\n";
    return;
  }
  std::size_t numberWidth = 6;
  for (std::size_t k = 0; k < count; ++k)
    numberWidth = std::max(
        numberWidth, Utf8((*r.Blends)[static_cast<std::size_t>(s.Ranking[k].Index)].Number).size());
  std::cout << "Blends:\n"
            << PadLeft("#", 4) << "  " << Pad("Number", numberWidth) << "  " << PadLeft("R", 3)
            << " " << PadLeft("G", 3) << " " << PadLeft("B", 3) << "  " << Pad("Hex", 7) << "  "
            << PadLeft("Error", 8) << "  " << PadLeft("RMS", 4) << "  Name\n";
  for (std::size_t k = 0; k < count; ++k) {
    const nearestcolour &entry = s.Ranking[k];
    const DMCColourData &b = (*r.Blends)[static_cast<std::size_t>(entry.Index)];
    std::cout << PadLeft(std::to_string(k + 1), 4) << "  " << Pad(Utf8(b.Number), numberWidth)
              << "  " << PadLeft(NumberText(b.Red), 3) << " " << PadLeft(NumberText(b.Green), 3)
              << " " << PadLeft(NumberText(b.Blue), 3) << "  " << Pad(HexText(b.Colour), 7) << "  "
              << PadLeft(NumberText(entry.Error), 8) << "  "
              << PadLeft(std::to_string(RmsError(s.Target, b)), 4) << "  " << Utf8(b.Name) << "\n";
  }
}

}  // namespace

int main(int argc, char **argv) {
  CLI::App app{"Finds the nearest thread and the best two-thread blends of a floss range."};
  std::string dir;
  std::optional<std::int32_t> range;
  std::size_t limit = 10;
  bool json = false;
  std::optional<std::string> threadNumber;
  std::vector<std::string> components;

  app.add_option("--dir", dir,
                 "program directory holding the ranges and Strandmix.ini "
                 "(default: beside this program, or its installed data directory ../share/huefinder)");
  app.add_option("--range", range,
                 "index of the floss range (default: CurrentRange of the settings)");
  app.add_option("--limit", limit, "number of blends to print, 0..100 (default 10)")
      ->check(CLI::Range(0, MaxRankedBlends));
  app.add_flag("--json", json, "print JSON");
  app.add_option("--thread", threadNumber,
                 "search for alternatives to the thread of this number (thread mode)");
  app.add_option("components", components, "red, green and blue, each read as a component edit");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    return UsageError(e.what());
  }

  if (threadNumber && !components.empty())
    return UsageError("give either R G B or --thread, not both");
  if (!threadNumber && components.size() != 3)
    return UsageError("expected three components R G B, or --thread NUMBER");

  // Found as the window finds its own: beside the tool, or its data directory.
  if (dir.empty()) dir = ProgramDirectoryFor(ExecutableDirectory(argv[0]));
  dir = WithoutTrailingSeparator(dir);
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(dir));
  RangeLists state;
  state.RangeFiles = BuildRangeFiles(dir, settings);
  state.CurrentRange = settings.CurrentRange;
  if (range) {
    if (*range < 0 || static_cast<std::size_t>(*range) >= state.RangeFiles.size())
      return UsageError("--range " + std::to_string(*range) + " is not a range: there are " +
                        std::to_string(state.RangeFiles.size()) + " (0.." +
                        std::to_string(state.RangeFiles.size() - 1) + ")");
    state.CurrentRange = *range;
  }

  const std::vector<LoadMessage> messages = LoadRangeLists(state);
  if (!messages.empty()) {
    for (const LoadMessage &m : messages) std::cerr << "huefinder-match: " << m.Text << "\n";
    return ExitLoadFailed;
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

  Report report;
  report.RangeIndex = state.CurrentRange;
  report.Stem = state.RangeFiles[static_cast<std::size_t>(state.CurrentRange)];
  report.Title = RangeTitle(settings, state.CurrentRange);
  report.Threads = &state.Threads;
  report.Blends = &state.Blends;
  report.Result = FindMatches(state.Threads, BlendTable(state.Blends), colour, chosen);
  report.Limit = limit;

  if (json)
    PrintJson(report);
  else
    PrintText(report);
  // Output that did not arrive (a full disk, /dev/full) is a failure.
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0) {
    std::cerr << "huefinder-match: cannot write the output: " << std::strerror(errno) << "\n";
    return ExitWriteFailed;
  }
  return 0;
}
