/*
 * Reads single entries out of a CHM file through chm_lib. Open() passes the library's handle to a
 * ChmFile, which closes it when destroyed; Read() checks the path, looks the entry up and copies
 * it whole into a string.
 */
#include "app/ChmFile.h"

#include <chm_lib.h>

namespace huefinder {
namespace {

// Pages and pictures lie under "/"; names beginning with "#" or "$" at the top
// and everything under "::" are the file's index and directory data.
bool IsContentPath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/' || path.size() > CHM_MAX_PATHLEN) return false;
  if (path[1] == '#' || path[1] == '$') return false;
  if (path.back() == '/') return false;
  // A null inside the path would end the name early at c_str(), and another entry than the one
  // checked would be looked up.
  return path.find('\0') == std::string_view::npos && path.find("::") == std::string_view::npos;
}

}  // namespace

std::unique_ptr<ChmFile> ChmFile::Open(const std::string &path) {
  chmFile *handle = chm_open(path.c_str());
  if (!handle) return nullptr;
  return std::unique_ptr<ChmFile>(new ChmFile(handle));
}

ChmFile::~ChmFile() { chm_close(handle_); }

std::optional<std::string> ChmFile::Read(std::string_view path) const {
  if (!IsContentPath(path)) return std::nullopt;
  const std::string name(path);
  chmUnitInfo unit{};
  if (chm_resolve_object(handle_, name.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  // The length comes from the file, so it is held to the limit before memory is taken for it.
  if (unit.length > MaxEntrySize) return std::nullopt;

  std::string bytes(static_cast<std::size_t>(unit.length), '\0');
  // An empty entry is a success with no bytes, not a failure.
  if (bytes.empty()) return bytes;
  const LONGINT64 got = chm_retrieve_object(handle_, &unit,
                                            reinterpret_cast<unsigned char *>(bytes.data()), 0,
                                            static_cast<LONGINT64>(bytes.size()));
  if (got != static_cast<LONGINT64>(bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace huefinder
