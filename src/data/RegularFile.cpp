#include "data/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/Translatable.h"

namespace huefinder {
namespace {

constexpr const char *NotRegularReason =
    QT_TRANSLATE_NOOP("RegularFile", "it is not a regular file");

OpenedFile Refused(OpenStatus status, std::string reason) {
  OpenedFile refused;
  refused.Status = status;
  refused.Reason = std::move(reason);
  return refused;
}

OpenedFile FromErrno(int error) {
  // A path through something that is not a folder names nothing either.
  const OpenStatus status =
      error == ENOENT || error == ENOTDIR ? OpenStatus::Missing : OpenStatus::Failed;
  return Refused(status, std::strerror(error));
}

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle &FileHandle::operator=(FileHandle &&other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

int FileHandle::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

OpenedFile OpenRegularFile(const std::string &path) {
  // A look at the name first, so that devices are not even opened (opening
  // some has effects of its own); the descriptor is what decides.
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
    return Refused(OpenStatus::NotRegular, NotRegularReason);

  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return FromErrno(errno);
  OpenedFile opened;
  opened.Handle = FileHandle(fd);

  struct stat st {};
  if (::fstat(fd, &st) != 0) return FromErrno(errno);
  if (!S_ISREG(st.st_mode)) return Refused(OpenStatus::NotRegular, NotRegularReason);
  // Reads of a regular file do not wait anyway; back to the plain mode.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  opened.Status = OpenStatus::Opened;
  return opened;
}

namespace {

// Counts lines as SplitLines cuts them, a chunk at a time: a CR LF split
// between two chunks is still one break.
class LineCounter {
 public:
  explicit LineCounter(std::size_t maxLineBytes) : max_(maxLineBytes) {}

  // False once the current line is longer than the limit.
  bool Take(const char *bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const char c = bytes[i];
      if (c == '\n' || c == '\r') {
        if (!(c == '\n' && afterCr_)) ++line_;
        length_ = 0;
        afterCr_ = c == '\r';
        continue;
      }
      afterCr_ = false;
      if (++length_ > max_) return false;
    }
    return true;
  }
  std::int64_t Line() const { return line_; }

 private:
  std::size_t max_;
  std::int64_t line_ = 1;
  std::size_t length_ = 0;
  bool afterCr_ = false;
};

LimitedRead Stopped(LimitedRead::State status, std::string reason, std::int64_t line = 0) {
  LimitedRead stopped;
  stopped.Status = status;
  stopped.Reason = std::move(reason);
  stopped.Line = line;
  return stopped;
}

}  // namespace

LimitedRead ReadLimited(int fd, const ReadLimits &limits) {
  LimitedRead read;
  struct stat st {};
  // The size is only a hint: a sparse file may claim far more than it holds.
  constexpr off_t MaxReserve = off_t{64} << 20;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    read.Bytes.reserve(static_cast<std::size_t>(
        std::min({st.st_size, MaxReserve, static_cast<off_t>(limits.MaxBytes)})));
  LineCounter lines(limits.MaxLineBytes);
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Stopped(LimitedRead::State::Failed, std::strerror(errno));
    }
    const auto n = static_cast<std::size_t>(got);
    if (limits.MaxLineBytes > 0 && !lines.Take(chunk, n))
      return Stopped(LimitedRead::State::LineTooLong,
                     "line " + std::to_string(lines.Line()) + " is longer than " +
                         std::to_string(limits.MaxLineBytes) + " bytes",
                     lines.Line());
    std::string &bytes = read.Bytes;
    if (n > limits.MaxBytes - bytes.size())
      return Stopped(LimitedRead::State::TooLarge,
                     "it is larger than " + std::to_string(limits.MaxBytes) + " bytes");
    // Grown by doubling, but never past the limit.
    if (bytes.capacity() - bytes.size() < n)
      bytes.reserve(std::min(limits.MaxBytes, std::max(bytes.capacity() * 2, bytes.size() + n)));
    bytes.append(chunk, n);
  }
  read.Status = LimitedRead::State::Read;
  return read;
}

std::optional<std::string> ReadToEnd(int fd, std::string *reason, std::size_t maxBytes) {
  LimitedRead read = ReadLimited(fd, {maxBytes, 0});
  if (read.Status == LimitedRead::State::Read) return std::move(read.Bytes);
  if (reason) *reason = std::move(read.Reason);
  return std::nullopt;
}

std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason,
                                         std::size_t maxBytes) {
  OpenedFile file = OpenRegularFile(path);
  if (file.Status != OpenStatus::Opened) {
    if (reason) *reason = file.Reason;
    return std::nullopt;
  }
  return ReadToEnd(file.Handle.Get(), reason, maxBytes);
}

StoredFile ReadStoredFile(const std::string &path, std::size_t maxBytes, std::string_view what) {
  StoredFile file;
  const OpenedFile opened = OpenRegularFile(path);
  if (opened.Status == OpenStatus::Missing) return file;
  file.Status = StoredFile::State::Failed;
  if (opened.Status == OpenStatus::NotRegular) {
    file.Reason = QT_TRANSLATE_NOOP("RegularFile", "it is not a plain file");
    return file;
  }
  if (opened.Status != OpenStatus::Opened) {
    file.Reason = opened.Reason;
    return file;
  }
  // Counted as read: a file of /proc claims to be empty and may never end.
  LimitedRead read = ReadLimited(opened.Handle.Get(), {maxBytes, 0});
  if (read.Status == LimitedRead::State::TooLarge) {
    file.Reason = "it is too large for " + std::string(what) + " (more than " +
                  std::to_string(maxBytes) + " bytes)";
    return file;
  }
  if (read.Status != LimitedRead::State::Read) {
    file.Reason = std::move(read.Reason);
    return file;
  }
  file.Status = StoredFile::State::Read;
  file.Bytes = std::move(read.Bytes);
  return file;
}

}  // namespace huefinder
