// Reading pages and pictures out of a compiled-help (.chm) file through chmlib.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct chmFile;

namespace huefinder {

class ChmFile {
 public:
  // Nothing when the file is missing or is not a compiled-help file.
  static std::unique_ptr<ChmFile> Open(const std::string &path);
  ~ChmFile();
  ChmFile(const ChmFile &) = delete;
  ChmFile &operator=(const ChmFile &) = delete;

  // The bytes of a page or picture, by its path inside the file ("/help.html",
  // "/images/window.png"). Nothing for the file's own bookkeeping entries, for
  // anything that is not a plain file in it, and for entries beyond MaxEntrySize.
  std::optional<std::string> Read(std::string_view path) const;

  static constexpr std::size_t MaxEntrySize = 64u << 20;

 private:
  explicit ChmFile(chmFile *handle) : handle_(handle) {}
  chmFile *handle_;
};

}  // namespace huefinder
