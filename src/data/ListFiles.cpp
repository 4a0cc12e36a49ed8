/*
 * Reads, checks and writes the comma-separated thread and blend lists, and loads a range's pair of
 * them into the window's state. A path goes through opening, a size-limited read and decoding to
 * Windows-1252 text, which is then cut into lines and parsed into records. Failures travel as a
 * status and a reason, and become messages only when a range is loaded. The state is changed only
 * after both lists of a range have been read, so a failed load leaves the lists it holds in place.
 */
#include "data/ListFiles.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/RegularFile.h"
#include "data/TextEncoding.h"
#include "data/Translatable.h"

namespace huefinder {

namespace {

// The first CR or LF from `at`, or `end`: sixteen bytes at a time where SSE2
// is there, as lines are long and breaks rare.
const char *LineBreak(const char *at, const char *end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  // A block is loaded only while sixteen bytes remain, so no read passes the end; the loop below
  // takes the tail byte by byte.
  for (; end - at >= 16; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    const auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
    // Bit k of the mask stands for byte k, so the count of trailing zeros is the offset of the
    // first break. That count is undefined for zero, hence the test.
    if (mask != 0) return at + __builtin_ctz(mask);
  }
#endif
  while (at < end && *at != '\r' && *at != '\n') ++at;
  return at;
}

// Calls line(text of the line) for every line, as SplitLines cuts them.
template <typename Line>
void ForEachLine(std::string_view text, Line &&line) {
  const char *at = text.data();
  const char *const end = at + text.size();
  // A break at the very end starts no further line: "a\r\n" is one line, while "a\n\nb" is three,
  // the middle one empty.
  while (at < end) {
    const char *const lineEnd = LineBreak(at, end);
    line(std::string_view(at, static_cast<std::size_t>(lineEnd - at)));
    if (lineEnd == end) return;
    // CR LF is skipped as one break. The bound is tested before the byte after CR is looked at, as
    // CR may be the last byte.
    at = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
  }
}

// At least the number of lines, for reserving.
std::size_t LinesAtMost(std::string_view text) {
  auto breaks = std::count(text.begin(), text.end(), '\n');
  if (breaks == 0) breaks = std::count(text.begin(), text.end(), '\r');
  return static_cast<std::size_t>(breaks) + 1;
}

bool HasByteOrderMark(std::string_view bytes) {
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" || bytes.substr(0, 2) == "\xFF\xFE" ||
         bytes.substr(0, 2) == "\xFE\xFF";
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

ListFileContents ParseListText(std::string_view text, ListFileKind kind) {
  ListFileContents contents;
  contents.Status = ListFileStatus::Loaded;
  contents.Records.reserve(LinesAtMost(text));
  bool darkColumn = false;
  ForEachLine(text, [&](std::string_view line) {
    // Lines starting with "#" make no record. Every other line makes one, an empty line included.
    if (!line.empty() && line.front() == '#') {
      if (kind == ListFileKind::Threads && line.find("Title=") != std::string_view::npos)
        contents.Title = std::string(AfterDelimiter(line, "="));
      if (kind == ListFileKind::Threads && TrimText(line) == DarkColumnComment) darkColumn = true;
      return;
    }
    ReadRecordInto(line, contents.Records.emplace_back());
  });
  // Done after all lines are read, so the comment that announces the column may stand anywhere in
  // the text. A record whose extra column holds neither word keeps the Dark value it had.
  if (darkColumn) {
    for (DMCColourData &record : contents.Records) {
      if (record.Extra == DarkText) record.Dark = true;
      if (record.Extra == LightText) record.Dark = false;
    }
  }
  return contents;
}

ListFileText ReadListFileText(const std::string &path) {
  ListFileText read;
  OpenedFile file = OpenRegularFile(path);
  switch (file.Status) {
    case OpenStatus::Opened:
      break;
    // A folder, FIFO or device is no list file: as good as none.
    case OpenStatus::Missing:
    case OpenStatus::NotRegular:
      read.Status = ListFileStatus::Missing;
      return read;
    case OpenStatus::Failed:
      read.Status = ListFileStatus::Unreadable;
      read.Reason = std::move(file.Reason);
      return read;
  }
  // The size limit applies while reading; a failed read is reported as unreadable, unlike a
  // missing file.
  std::optional<std::string> bytes = ReadToEnd(file.Handle.Get(), &read.Reason, MaxListFileBytes);
  if (!bytes) {
    read.Status = ListFileStatus::Unreadable;
    return read;
  }
  read.Status = ListFileStatus::Loaded;
  // Text without a byte-order mark is taken as it is, without a copy.
  read.Text = HasByteOrderMark(*bytes) ? DecodeToCp1252(*bytes) : std::move(*bytes);
  return read;
}

ListFileContents ReadListFile(const std::string &path, ListFileKind kind) {
  ListFileText read = ReadListFileText(path);
  if (read.Status != ListFileStatus::Loaded) {
    ListFileContents failed;
    failed.Status = read.Status;
    failed.Reason = std::move(read.Reason);
    return failed;
  }
  return ParseListText(read.Text, kind);
}

namespace {

// A whole number as the list columns read one, blanks around it allowed: two
// different defaults give the same value only when it converts.
bool IsWholeNumber(std::string_view text) {
  const std::string_view t = TrimText(text);
  return !t.empty() && StrToIntDef(t, 0) == StrToIntDef(t, 1);
}

}  // namespace

// Needs a number in the first column and whole numbers in the third to sixth, as in
// "7,Black,0,0,0,0". The name may be empty, further columns are allowed, and the size of the
// numbers is not checked.
bool IsThreadLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return false;
  const std::vector<std::string_view> columns = SplitAtCommas(line);
  if (columns.size() < 6 || TrimText(columns[0]).empty()) return false;
  for (std::size_t c = 2; c < 6; ++c)
    if (!IsWholeNumber(columns[c])) return false;
  return true;
}

// Returns the reason for refusing the text, or nothing when it will do. A single thread line is
// enough; other lines may be anything without NUL bytes.
std::optional<std::string> NotAThreadList(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return "it holds NUL bytes";
  bool found = false;
  // ForEachLine cannot be stopped early, so once a thread line is found the remaining lines skip
  // the costlier check.
  ForEachLine(text, [&found](std::string_view line) { found = found || IsThreadLine(line); });
  if (!found) return "it holds no thread line";
  return std::nullopt;
}

// Writes the form that ParseListText reads back. Title, numbers and names go in as they are, so
// the caller must keep commas and line breaks out of them.
std::string ThreadListText(std::string_view title, const DynamicArray<DMCColourData> &threads,
                           bool darkColumn) {
  std::string text;
  text.reserve(40 * threads.size() + title.size() + 32);
  text.append("#Title=").append(title).append("\r\n");
  if (darkColumn) text.append(DarkColumnComment).append("\r\n");
  for (const DMCColourData &t : threads) {
    // An empty column would be read as the next column's text: a thread
    // without a name gets a blank one.
    text.append(t.Number).append(",").append(t.Name.empty() ? " " : t.Name).append(",");
    text.append(NumberText(t.Red)).append(",").append(NumberText(t.Green)).append(",");
    text.append(NumberText(t.Blue)).append(",").append(NumberText(t.Colour));
    // The seventh column has one use at a time: with darkColumn it holds the dark or light word
    // and Extra is not written; otherwise it holds Extra, and is left out when that is empty.
    if (darkColumn)
      text.append(",").append(t.Dark ? DarkText : LightText);
    else if (!t.Extra.empty())
      text.append(",").append(t.Extra);
    text.append("\r\n");
  }
  return text;
}

std::string ThreadListPath(const std::string &stem) { return stem + ".csv"; }
std::string BlendListPath(const std::string &stem) { return stem + "Blend.csv"; }

// A stored key wins, even an empty one. Without one the key is the last part of the range's path,
// so "lists/abc" gives "abc". A range beyond both lists gives an empty key.
std::string FileKeyOf(const RangeState &state, std::size_t range) {
  if (range < state.FileKeys.size()) return state.FileKeys[range];
  if (range >= state.RangeFiles.size()) return {};
  const std::string &stem = state.RangeFiles[range];
  const std::size_t slash = stem.find_last_of('/');
  return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

std::size_t DeclaredRangeCount(const RangeState &state) {
  // Taking the smaller count keeps the unsigned subtraction from wrapping: 5 files and 2 user
  // titles give 3, while 2 files and 5 titles give 0.
  return state.RangeFiles.size() - std::min(state.UserTitles.size(), state.RangeFiles.size());
}

std::string NearestHeading(std::string_view listTitle) {
  return "Nearest " + std::string(listTitle) + " Colour";
}

namespace {

// The box for a list that was not read; nothing when it was.
std::optional<LoadMessage> ListMessage(const ListFileContents &list, const std::string &path,
                                       const char *what) {
  // The path comes from the settings: shown, not obeyed, by a terminal.
  const std::string shown = MessageText(path, MessagePathChars);
  switch (list.Status) {
    case ListFileStatus::Loaded:
      return std::nullopt;
    case ListFileStatus::Missing:
      return LoadMessage{
          std::string(what) + " (" + shown + ") not found in the application directory",
          QT_TRANSLATE_NOOP("ListFiles", "Error")};
    case ListFileStatus::Unreadable:
      return LoadMessage{
          "The " + std::string(what) + " (" + shown + ") could not be read: " + list.Reason,
          QT_TRANSLATE_NOOP("ListFiles", "Error")};
  }
  return std::nullopt;
}

// Gives 0 even when there are no ranges at all, so test for an empty list before using the result
// as an index.
std::int32_t RangeOrFirst(const RangeState &state, std::int32_t range) {
  return range < 0 || static_cast<std::size_t>(range) >= state.RangeFiles.size() ? 0 : range;
}

}  // namespace

RangeLoad LoadRangeLists(RangeState &state, std::int32_t range) {
  RangeLoad load;
  if (state.RangeFiles.empty()) return load;
  range = RangeOrFirst(state, range);
  const std::string &stem = state.RangeFiles[static_cast<std::size_t>(range)];

  // Both lists are read before either replaces what the window shows: a range
  // is taken whole or not at all.
  const std::string threadPath = ThreadListPath(stem);
  const std::string blendPath = BlendListPath(stem);
  ListFileContents threads = ReadListFile(threadPath, ListFileKind::Threads);
  ListFileContents blends = ReadListFile(blendPath, ListFileKind::Blends);
  // Both lists are checked before returning, so one attempt reports both when both fail.
  for (auto message : {ListMessage(threads, threadPath, "Thread Colour List"),
                       ListMessage(blends, blendPath, "Blend Colour List")}) {
    if (message) load.Messages.push_back(std::move(*message));
  }
  if (!load.Messages.empty()) return load;

  // A thread list without a title line leaves the previous title standing.
  if (threads.Title) state.ListTitle = std::move(*threads.Title);
  state.Threads = std::move(threads.Records);
  state.Blends = std::move(blends.Records);
  state.CurrentRange = range;
  load.Loaded = true;
  return load;
}

std::vector<LoadMessage> LoadRangeLists(RangeState &state) {
  return LoadRangeLists(state, state.CurrentRange).Messages;
}

// Loads the range named in the state, falling back to the first one. If range 3 fails and range 0
// loads, the result counts as loaded, CurrentRange is 0 and the messages about range 3 are still
// returned.
RangeLoad LoadStartRange(RangeState &state) {
  const std::int32_t named = RangeOrFirst(state, state.CurrentRange);
  // Cleared before the attempt, as only a successful load sets it again; if both attempts fail, no
  // range is marked as current. The wanted number has to be saved first.
  state.CurrentRange = NoRange;
  RangeLoad load = LoadRangeLists(state, named);
  // When the first range was the one that failed, a second attempt would only repeat its messages.
  if (load.Loaded || named == 0) return load;
  RangeLoad first = LoadRangeLists(state, 0);
  load.Loaded = first.Loaded;
  for (LoadMessage &message : first.Messages) load.Messages.push_back(std::move(message));
  return load;
}

}  // namespace huefinder
