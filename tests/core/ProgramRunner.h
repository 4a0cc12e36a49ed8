// Runs one of the project's programs as a user would and collects what it says.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace huefinder::tests {

namespace fs = std::filesystem;

struct Outcome {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

inline std::string Quote(const std::string &arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

inline std::string ReadAll(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Standard input comes from `input` when given, else from the test's own.
inline Outcome RunProgram(const std::string &exe, const std::vector<std::string> &args,
                          const fs::path &input = {}) {
  const fs::path err =
      fs::temp_directory_path() / ("huefinder-match-stderr-" + std::to_string(::getpid()));
  std::string command = Quote(exe);
  for (const auto &a : args) command += " " + Quote(a);
  if (!input.empty()) command += " <" + Quote(input.string());
  command += " 2>" + Quote(err.string());
  Outcome run;
  FILE *pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Err = ReadAll(err);
  fs::remove(err);
  return run;
}

// The same through /bin/sh, with `shell` (redirections, a pipe into the
// program) after the arguments, and bounds for runs on endless input: code
// that reads it all then fails the test instead of taking the machine's
// memory. The bound is on address space, or, under AddressSanitizer (whose
// shadow reserves far more than it uses), on resident memory.
inline Outcome RunBounded(const std::string &exe, const std::vector<std::string> &args,
                          const std::string &shell = "") {
  std::string command = Quote(exe);
  for (const auto &a : args) command += " " + Quote(a);
#if defined(__SANITIZE_ADDRESS__)
  command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:hard_rss_limit_mb=1024\" timeout -s KILL 120 " + command;
#else
  command = "ulimit -v 1048576; timeout -s KILL 120 " + command;
#endif
  return RunProgram("/bin/sh", {"-c", command + " " + shell});
}

}  // namespace huefinder::tests
