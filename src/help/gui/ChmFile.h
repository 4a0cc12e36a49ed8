// The pages and pictures of a compiled-help (.chm) file, read out by the
// helper program huefinder-chm (chmlib runs there, never in the window).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace huefinder {

class ChmFile {
 public:
  // Nothing when the file is missing, is not a compiled-help file, is damaged,
  // or the helper cannot be run or takes too long.
  static std::unique_ptr<ChmFile> Open(const std::string &path);

  // The bytes of a page or picture by its path inside the file ("/help.html",
  // "/images/window.png"), without regard to case, as in compiled help.
  std::optional<std::string> Read(std::string_view path) const;

  // The helper program huefinder-chm, found as our helper programs are
  // (qt/HelperProgram.h), unless one is set.
  static QString ReaderProgram();
  static void SetReaderProgram(const QString &program);  // empty: look as above

 private:
  ChmFile() = default;
  std::map<std::string, std::string> entries_;  // by lower-case path
};

}  // namespace huefinder
