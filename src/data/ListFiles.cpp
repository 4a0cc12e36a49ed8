#include "data/ListFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/TextEncoding.h"

namespace huefinder {

namespace {

// Calls line(text of the line) for every line, as SplitLines cuts them.
template <typename Line>
void ForEachLine(std::string_view text, Line &&line) {
  std::size_t start = 0;
  const std::size_t n = text.size();
  const char *data = text.data();
  while (start < n) {
    // The next LF, then any CR before it: lines are long, breaks rare.
    const void *lf = std::memchr(data + start, '\n', n - start);
    const std::size_t lfAt =
        lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - data) : n;
    const void *cr = std::memchr(data + start, '\r', lfAt - start);
    const std::size_t at =
        cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - data) : lfAt;
    line(text.substr(start, at - start));
    if (at == n) return;
    start = at + (data[at] == '\r' && at + 1 < n && data[at + 1] == '\n' ? 2 : 1);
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
  ForEachLine(text, [&](std::string_view line) {
    if (!line.empty() && line.front() == '#') {
      if (kind == ListFileKind::Threads && line.find("Title=") != std::string_view::npos)
        contents.Title = std::string(AfterDelimiter(line, "="));
      return;
    }
    ReadRecordInto(line, contents.Records.emplace_back());
  });
  return contents;
}

namespace {

// Like the original platform's file test: a directory is not a list file.
bool IsExistingFile(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason) {
  const auto fail = [reason]() -> std::optional<std::string> {
    if (reason) *reason = std::strerror(errno);
    return std::nullopt;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail();
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      errno = error;
      return fail();
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

ListFileContents ReadListFile(const std::string &path, ListFileKind kind) {
  ListFileContents failed;
  if (!IsExistingFile(path)) {
    failed.Status = ListFileStatus::Missing;
    return failed;
  }
  const std::optional<std::string> bytes = ReadFileBytes(path, &failed.Reason);
  if (!bytes) {
    failed.Status = ListFileStatus::Unreadable;
    return failed;
  }
  // Text without a byte-order mark is taken as it is, without a copy.
  if (!HasByteOrderMark(*bytes)) return ParseListText(*bytes, kind);
  return ParseListText(DecodeToCp1252(*bytes), kind);
}

std::string ThreadListPath(const std::string &stem) { return stem + ".csv"; }
std::string BlendListPath(const std::string &stem) { return stem + "Blend.csv"; }

std::string NearestHeading(std::string_view listTitle) {
  return "Nearest " + std::string(listTitle) + " Colour";
}

std::vector<LoadMessage> LoadRangeLists(RangeLists &state) {
  std::vector<LoadMessage> messages;
  if (state.CurrentRange < 0 ||
      static_cast<std::size_t>(state.CurrentRange) >= state.RangeFiles.size())
    state.CurrentRange = 0;
  if (state.RangeFiles.empty()) return messages;
  const std::string &stem = state.RangeFiles[static_cast<std::size_t>(state.CurrentRange)];

  // Each list is replaced whole or kept whole, never half loaded.
  const std::string threadPath = ThreadListPath(stem);
  ListFileContents threads = ReadListFile(threadPath, ListFileKind::Threads);
  switch (threads.Status) {
    case ListFileStatus::Loaded:
      if (threads.Title) state.ListTitle = std::move(*threads.Title);
      state.Threads = std::move(threads.Records);
      break;
    case ListFileStatus::Missing:
      messages.push_back({"Thread Colour List (" + threadPath +
                              ") not found in the application directory",
                          "Error"});
      break;
    case ListFileStatus::Unreadable:
      messages.push_back({"The Thread Colour List (" + threadPath +
                              ") could not be read: " + threads.Reason,
                          "Error"});
      break;
  }

  const std::string blendPath = BlendListPath(stem);
  ListFileContents blends = ReadListFile(blendPath, ListFileKind::Blends);
  switch (blends.Status) {
    case ListFileStatus::Loaded:
      state.Blends = std::move(blends.Records);
      break;
    case ListFileStatus::Missing:
      messages.push_back({"Blend Colour List (" + blendPath +
                              ") not found in the application directory",
                          "Error"});
      break;
    case ListFileStatus::Unreadable:
      messages.push_back({"The Blend Colour List (" + blendPath +
                              ") could not be read: " + blends.Reason,
                          "Error"});
      break;
  }
  return messages;
}

}  // namespace huefinder
