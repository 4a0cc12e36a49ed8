/*
 * Takes a user's table of thread colours into a range, and finds the thread nearest to one colour
 * in each declared range. For the second, every thread list is read into its own slot, one range
 * is picked as home, and only that range gets the user's colours, the owned threads and the chosen
 * thread. Rows and comparisons hold pointers into these lists, so the lists must neither move nor
 * go away before printing ends. Messages go to err as they arise, while the result reaches out
 * only once the checks have passed.
 */
#include "MatchColours.h"

#include <algorithm>
#include <set>

#include "MatchRanges.h"
#include "colours/EveryRange.h"
#include "colours/UserColourLists.h"
#include "colours/UserColours.h"
#include "data/TextEncoding.h"
#include "owned/OwnedNumbers.h"

namespace huefinder::matchtool {
namespace {

constexpr int ExitLoadFailed = 1;
constexpr int ExitUsage = 2;

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// Reads the colours for the threads: the usage error's text for a bad table.
std::optional<std::string> ParseColours(const ColoursOption &option,
                                        const DynamicArray<DMCColourData> &threads,
                                        const std::string &rangeTitle, UserColours &colours,
                                        std::ostream &err) {
  const MeasurementImport import = ParseMeasurements(option.Text, threads);
  // The parser's message shows the file's text as MessageText does already.
  if (!import.Ok()) return "--colours " + ShownPath(option.Path) + ": " + import.Error;
  // Reached only for a good table, so on an error the caller's colours stay as they were. Unknown
  // numbers and clipped readings are warnings and do not stop the run.
  colours = UserColours(threads);
  colours.Add(import);
  if (!import.Unknown.empty()) {
    err << "huefinder-match: --colours " << ShownPath(option.Path) << ": "
        << UnknownNumbersNote(import.Unknown, rangeTitle) << "\n";
  }
  if (import.Clipped > 0)
    err << "huefinder-match: --colours " << ShownPath(option.Path) << ": " << import.Clipped
        << (import.Clipped == 1 ? " reading lies" : " readings lie")
        << " beyond the screen's colours, taken to the nearest:"
        << ListedNumbers(import.ClippedNumbers) << "\n";
  return std::nullopt;
}

}  // namespace

// The option is filled only after a successful read; on an error it keeps its old contents. A
// missing file gets fixed words, while other failures bring their own reason.
std::optional<std::string> ReadColoursOption(const std::string &path, ColoursOption &option) {
  const ColoursFile file = ReadColoursFile(path);
  if (file.Status != ColoursFile::State::Read)
    return "cannot read --colours " + ShownPath(path) + ": " +
           (file.Status == ColoursFile::State::Missing ? std::string("no such file") : file.Reason);
  option.Path = path;
  option.Text = file.Text;
  return std::nullopt;
}

std::optional<std::string> ApplyColoursOption(const ColoursOption &option,
                                              const std::string &rangeTitle, RangeState &state,
                                              ColourMarks &marks, std::ostream &err) {
  UserColours colours;
  // Parsing comes first and returns early, so a bad table leaves state and marks untouched.
  if (std::optional<std::string> error =
          ParseColours(option, state.Threads, rangeTitle, colours, err))
    return error;
  // Both new lists are worked out from the old threads and blends before either is replaced, which
  // keeps threads, blends and marks in step.
  EffectiveLists lists = ApplyUserColours(state.Threads, state.Blends, colours);
  state.Threads = std::move(lists.Threads);
  state.Blends = std::move(lists.Blends);
  marks.Threads = std::move(lists.ThreadMarks);
  marks.Blends = std::move(lists.BlendMarks);
  return std::nullopt;
}

namespace {

// Reads each range's thread list into threads and its row; a list that cannot
// be read leaves its row's error. Returns how many were read.
std::int32_t ReadEveryThreadList(const RangeState &state, const ThreadSettings &settings,
                                 std::vector<DynamicArray<DMCColourData>> &threads,
                                 EveryRange &ranges, std::ostream &err) {
  std::int32_t read = 0;
  const auto count = static_cast<std::int32_t>(state.RangeFiles.size());
  for (std::int32_t i = 0; i < count; ++i) {
    RangeRow &row = ranges.Rows[static_cast<std::size_t>(i)];
    const std::string &stem = state.RangeFiles[static_cast<std::size_t>(i)];
    // Set before the read, so a range whose list fails still prints under its index and title.
    row.Range = {i, stem, RangeTitleOf(settings, state, i)};
    const std::string path = ThreadListPath(stem);
    ListFileContents list = ReadListFile(path, ListFileKind::Threads);
    if (list.Status != ListFileStatus::Loaded) {
      row.Error = list.Status == ListFileStatus::Missing
                      ? ShownPath(path) + " was not found"
                      : ShownPath(path) + " could not be read: " + list.Reason;
      err << "huefinder-match: " << row.Error << "\n";
      continue;
    }
    // The row points at the slot in the outer vector. That vector has its full size before the
    // first read; growing it later could leave the row's pointer dangling.
    threads[static_cast<std::size_t>(i)] = std::move(list.Records);
    row.Threads = &threads[static_cast<std::size_t>(i)];
    ++read;
  }
  return read;
}

// Gives the home range's threads the user's colours, marking them; the usage
// error's text for a bad table.
std::optional<std::string> ColourHomeThreads(const ColoursOption &option,
                                             DynamicArray<DMCColourData> &list, RangeRow &home,
                                             std::vector<std::uint8_t> &marks, std::ostream &err) {
  UserColours colours;
  if (std::optional<std::string> error = ParseColours(option, list, home.Range.Title, colours, err))
    return error;
  // One flag for each thread, zeroed first, so a thread the table gives no colour reads as
  // unmarked.
  marks.assign(list.size(), 0);
  for (std::size_t t = 0; t < list.size(); ++t) {
    if (const std::optional<ColourValue> c = colours.Of(static_cast<std::int32_t>(t))) {
      SetRecordColour(list[t], *c);
      marks[t] = 1;
    }
  }
  // The row keeps only a pointer, so the caller's vector must outlive the printing. On a bad table
  // it stays unset and no thread has been changed.
  home.Marks = &marks;
  return std::nullopt;
}

// The home range's owned threads, a flag each; numbers of no thread are
// reported on err.
std::vector<std::uint8_t> OwnedOfHome(const EveryRangeRequest &request,
                                      const DynamicArray<DMCColourData> &list, const RangeRow &home,
                                      std::ostream &err) {
  const MatchedNumbers matched = MatchThreadNumbers(*request.OwnedNumbers, list);
  if (!matched.Unknown.empty()) {
    std::vector<std::string> unknown;
    for (const std::string &number : matched.Unknown) unknown.push_back(Utf8(number));
    err << "huefinder-match: --owned " << ShownPath(request.OwnedFile) << ": "
        << UnknownNumbersNote(unknown, home.Range.Title) << "\n";
  }
  return OwnedFlags(list, {matched.Known.begin(), matched.Known.end()});
}

void PrintEveryRange(EveryRangeRequest::Format format, std::ostream &out,
                     const EveryRange &ranges) {
  switch (format) {
    case EveryRangeRequest::Format::Json:
      PrintEveryRangeJson(out, ranges);
      break;
    case EveryRangeRequest::Format::Csv:
      PrintEveryRangeCsv(out, ranges);
      break;
    case EveryRangeRequest::Format::Text:
      PrintEveryRangeText(out, ranges);
      break;
  }
}

}  // namespace

int WriteEveryRange(const EveryRangeRequest &request, std::ostream &out, std::ostream &err) {
  const auto usage = [&](const std::string &message) {
    err << "huefinder-match: " << message << "\n";
    return ExitUsage;
  };
  RangeState state;
  const ThreadSettings settings = DeclareEveryRange(request.Dir, state, err);
  const auto count = static_cast<std::int32_t>(state.RangeFiles.size());
  std::int32_t current = state.CurrentRange;
  if (request.Range) {
    std::string error;
    const std::optional<std::int32_t> range =
        ResolveRange("--range", *request.Range, settings, state, error);
    if (!range) return usage(error);
    current = *range;
  }
  // As a load does: a current range outside the list is the first.
  if (current < 0 || current >= count) current = 0;

  // Only the thread lists: blends play no part.
  std::vector<DynamicArray<DMCColourData>> threads(static_cast<std::size_t>(count));
  EveryRange ranges;
  ranges.Measure = request.Measure;
  ranges.Rows.resize(static_cast<std::size_t>(count));
  const std::int32_t read = ReadEveryThreadList(state, settings, threads, ranges, err);
  RangeRow &home = ranges.Rows[static_cast<std::size_t>(current)];
  // A plain colour can do without the home list: if that one is unreadable, its row shows the
  // error and the other ranges are still searched. The three options named here work on the home
  // threads, so they cannot.
  const bool needsHome =
      request.ThreadNumber || request.Colours != nullptr || request.OwnedNumbers != nullptr;
  // No message is needed here, as ReadEveryThreadList has told each failure on err. With three
  // ranges and one unread, read is 2 and a plain colour goes on.
  if (read == 0 || (needsHome && home.Threads == nullptr)) return ExitLoadFailed;

  // The range searched from: the user's colours, the owned threads and the
  // chosen thread, which its own range leaves out.
  std::vector<RangeToCompare> compare(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const RangeRow &row = ranges.Rows[static_cast<std::size_t>(i)];
    // An unread range passes a null list, which keeps compare in step with the rows. The pointer
    // is to the list itself, so colours set below are seen by the search.
    compare[static_cast<std::size_t>(i)] = {row.Range.Title, row.Threads};
  }
  // Declared out here because the home row and its comparison point at them until the output is
  // written.
  std::vector<std::uint8_t> marks;
  std::vector<std::uint8_t> owned;
  ColourValue colour = request.Colour.value_or(0);
  if (home.Threads != nullptr) {
    DynamicArray<DMCColourData> &list = threads[static_cast<std::size_t>(current)];
    // The order matters: colours are applied before the chosen thread is looked up, so the target
    // taken from it is the user's colour where the table gives one.
    if (request.Colours != nullptr) {
      if (std::optional<std::string> error =
              ColourHomeThreads(*request.Colours, list, home, marks, err))
        return usage(*error);
    }
    if (request.OwnedNumbers != nullptr) {
      owned = OwnedOfHome(request, list, home, err);
      compare[static_cast<std::size_t>(current)].Owned = &owned;
    }
    if (request.ThreadNumber) {
      const std::optional<std::size_t> found = FindThreadNumbered(*request.ThreadNumber, list);
      if (!found)
        return usage("no thread numbered \"" + Shown(*request.ThreadNumber) + "\" in this range");
      compare[static_cast<std::size_t>(current)].LeftOut = static_cast<std::int32_t>(*found);
      const DMCColourData &thread = list[*found];
      colour = MakeColour(ClampComponent(thread.Red), ClampComponent(thread.Green),
                          ClampComponent(thread.Blue));
    }
  }
  const std::vector<RangeNearest> nearest = EveryRangeNearest(colour, compare, request.Measure);
  // Relies on one result for each comparison, in the same order, so that position i is the same
  // range in both.
  for (std::size_t i = 0; i < nearest.size(); ++i) ranges.Rows[i].Nearest = nearest[i];
  PrintEveryRange(request.Output, out, ranges);
  return 0;
}

}  // namespace huefinder::matchtool
