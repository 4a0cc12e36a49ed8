// What the fuzz targets share: a check that stops the run where a reader
// breaks a promise of its header, and files in a folder of the run's own for
// the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// A broken promise is a fault like a crash: the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

inline std::string_view Bytes(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// A folder of this process's own, made at the first call and taken away at
// the end: in /dev/shm where there is one, so that writing a file a run
// costs no disk.
inline const std::filesystem::path &RunFolder() {
  static const struct Folder {
    std::filesystem::path Path;
    Folder() {
      namespace fs = std::filesystem;
      const fs::path base =
          fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
      Path = base / ("huefinder-fuzz-" + std::to_string(::getpid()));
      fs::create_directories(Path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(Path, ignored);
    }
  } folder;
  return folder.Path;
}

// Writes the bytes as the file `name` of the run's folder; its path.
inline std::string WriteFile(const std::string &name, std::string_view bytes) {
  const std::filesystem::path path = RunFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  FUZZ_CHECK(out.good());
  return path.string();
}

}  // namespace fuzz
