#include "data/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huefinder {
namespace {

constexpr const char *NotRegularReason = "it is not a regular file";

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

std::optional<std::string> ReadToEnd(int fd, std::string *reason) {
  std::string bytes;
  struct stat st {};
  // The size is only a hint: a sparse file may claim far more than it holds.
  constexpr off_t MaxReserve = off_t{64} << 20;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(std::min(st.st_size, MaxReserve)));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return bytes;
    if (got < 0) {
      if (errno == EINTR) continue;
      if (reason) *reason = std::strerror(errno);
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason) {
  OpenedFile file = OpenRegularFile(path);
  if (file.Status != OpenStatus::Opened) {
    if (reason) *reason = file.Reason;
    return std::nullopt;
  }
  return ReadToEnd(file.Handle.Get(), reason);
}

}  // namespace huefinder
