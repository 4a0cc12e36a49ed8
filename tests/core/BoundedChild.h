// Runs a check in a child process with little memory and time to spare, for
// checks on files such as /dev/zero: code that wrongly reads one to its end
// then fails the check instead of taking the memory of the machine.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>

namespace huefinder::tests {

// True when the check ran to its end in the child and returned true, within
// `headroom` bytes of address space beyond what this process has now (so a
// sanitizer's reserved shadow does not count) and `seconds` seconds.
inline bool InBoundedChild(const std::function<bool()> &check,
                           std::size_t headroom = std::size_t{1} << 30, unsigned seconds = 30) {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + headroom;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    const rlimit bounded{limit, limit};
    ::setrlimit(RLIMIT_AS, &bounded);
    ::alarm(seconds);
    bool passed = false;
    try {
      passed = check();
    } catch (...) {
    }
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace huefinder::tests
