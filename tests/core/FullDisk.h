// Full disks for a check. FileSizeLimit makes this process's writes fail past
// a size. OnSmallDisk gives a real one: a child process in user and mount
// namespaces of its own mounts a 16 KiB tmpfs on a folder, where nothing but
// this child sees it, and runs the check there. Where the system allows no
// such namespaces (some containers), the check does not run and the test is
// skipped.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace huefinder::tests {

// Writes beyond `bytes` in a file fail (EFBIG, "File too large"), as on a full
// disk, while this lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  struct rlimit before_ {};
  void (*handler_)(int) = nullptr;
};

struct FullDiskRun {
  bool Ran = false;     // false: no namespace or no mount here; Failure says why
  std::string Failure;  // empty when the check passed
};

// Fills the file system holding `folder` to its last byte.
inline void FillDisk(const std::filesystem::path &folder) {
  const int fd =
      ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string block(4096, 'x');
  std::size_t size = block.size();
  while (size > 0) {
    const ssize_t written = ::write(fd, block.data(), size);
    if (written < 0 && errno != EINTR) size /= 2;  // the last pages, then the last bytes
  }
  ::close(fd);
}

// Runs `check` on `folder` (made if missing) with a small tmpfs mounted on it.
// The check returns what went wrong, or nothing when it passed.
inline FullDiskRun OnSmallDisk(
    const std::filesystem::path &folder,
    const std::function<std::string(const std::filesystem::path &)> &check) {
  std::filesystem::create_directories(folder);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {false, "no pipe"};
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  const pid_t child = ::fork();
  if (child < 0) return {false, "no fork"};
  if (child == 0) {
    ::close(pipeEnds[0]);
    const auto tell = [&](const std::string &text, int code) {
      (void)!::write(pipeEnds[1], text.data(), text.size());
      ::_exit(code);
    };
    constexpr int NotHere = 77;
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      tell(std::string("unshare: ") + std::strerror(errno), NotHere);
    // Files made in the namespace need an owner it knows.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
      tell(std::string("mount: ") + std::strerror(errno), NotHere);
    std::string failure;
    try {
      failure = check(folder);
    } catch (const std::exception &e) {
      failure = e.what();
    }
    tell(failure, failure.empty() ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::string told;
  char chunk[512];
  for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    told.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return {false, told};
  if (!WIFEXITED(status)) return {true, "the check ended by a signal"};
  return {true, WEXITSTATUS(status) == 0 ? std::string() : told};
}

}  // namespace huefinder::tests
