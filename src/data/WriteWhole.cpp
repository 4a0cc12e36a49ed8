/*
 * Takes a TemporaryFile through creating, writing and renaming, stopping at the first step that
 * fails. The object's descriptor and path record what is still to be undone, and its destructor
 * does that on every way out.
 */
#include "data/WriteWhole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace huefinder {
namespace {

namespace fs = std::filesystem;

bool Fail(std::string *reason, const std::string &why) {
  if (reason) *reason = why;
  return false;
}

// A file made new beside the target, removed again unless it was renamed
// into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string &beside) {
    const fs::path target(beside);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The same folder keeps both names on one file system, which rename needs. mkostemp fills in
    // the six X characters in place, so the name must be a writable buffer.
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) path_ = std::move(name);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile &) = delete;
  TemporaryFile &operator=(const TemporaryFile &) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  // Writes all of bytes, makes them last and closes; false with errno set.
  bool WriteAndClose(std::string_view bytes) {
    // Read and write as a file made the usual way would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkostemp gives access to the owner alone; with a umask of 022 this makes it 0644.
    if (::fchmod(fd_, 0666 & ~mask) != 0) return false;
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      // A write may take only part of the bytes; the loop goes on with the rest.
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd_) != 0) return false;
    const int fd = fd_;
    // Cleared before closing, so that the destructor cannot close the same number again, even when
    // close reports an error.
    fd_ = -1;
    return ::close(fd) == 0;
  }

  bool RenameTo(const std::string &target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    // An empty path tells the destructor that there is nothing left to remove.
    path_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace

bool WriteFileWhole(const std::string &path, std::string_view bytes, std::string *reason) {
  try {
    struct stat existing {};
    // A failing stat, as for a target that does not exist yet, is no obstacle here.
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
      return Fail(reason, "it is not a regular file");
    TemporaryFile temporary(path);
    if (!temporary.IsOpen()) return Fail(reason, std::strerror(errno));
    // The message is built before the destructor runs, so its close and unlink cannot change errno
    // first.
    if (!temporary.WriteAndClose(bytes)) return Fail(reason, std::strerror(errno));
    if (!temporary.RenameTo(path)) return Fail(reason, std::strerror(errno));
    return true;
  } catch (const std::exception &e) {
    return Fail(reason, e.what());
  }
}

}  // namespace huefinder
