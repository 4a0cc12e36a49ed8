// huefinder-chm: writes the pages and pictures of a compiled-help (.chm) file
// to standard output, in the stream form of help/HelpStream.h.
//
//   huefinder-chm FILE
//
// The help window runs this rather than reading the file itself: chmlib can
// overflow its buffers on a damaged file, and that must not take the window
// down. Exit codes: 0 success, 1 the file cannot be opened or read, 2 bad usage.
#include <chm_lib.h>

#include <cstdio>
#include <string>

#include "data/RegularFile.h"
#include "help/HelpStream.h"

using namespace huefinder;

namespace {

struct Walk {
  std::string Stream;
  bool Failed = false;
};

int AddEntry(chmFile *file, chmUnitInfo *unit, void *context) {
  auto *walk = static_cast<Walk *>(context);
  const std::string path(unit->path);
  if (!IsHelpContentPath(path)) return CHM_ENUMERATOR_CONTINUE;
  if (unit->length > MaxHelpEntrySize) return CHM_ENUMERATOR_CONTINUE;
  std::string bytes(static_cast<std::size_t>(unit->length), '\0');
  if (!bytes.empty()) {
    const LONGINT64 got =
        chm_retrieve_object(file, unit, reinterpret_cast<unsigned char *>(bytes.data()), 0,
                            static_cast<LONGINT64>(bytes.size()));
    if (got != static_cast<LONGINT64>(bytes.size())) {
      walk->Failed = true;
      return CHM_ENUMERATOR_FAILURE;
    }
  }
  if (walk->Stream.size() + bytes.size() > MaxHelpTotalSize) {
    walk->Failed = true;
    return CHM_ENUMERATOR_FAILURE;
  }
  AppendHelpEntry(walk->Stream, path, bytes);
  return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: huefinder-chm FILE\n");
    return 2;
  }
  // chmlib opens by name: it is given the file already opened and checked, by
  // its descriptor's name, so a FIFO or device named in its place never reaches it.
  OpenedFile opened = OpenRegularFile(argv[1]);
  if (opened.Status != OpenStatus::Opened) {
    std::fprintf(stderr, "huefinder-chm: %s: %s\n", argv[1], opened.Reason.c_str());
    return 1;
  }
  const std::string descriptor = "/proc/self/fd/" + std::to_string(opened.Handle.Get());
  chmFile *file = chm_open(descriptor.c_str());
  if (!file) {
    std::fprintf(stderr, "huefinder-chm: %s: not a readable compiled-help file\n", argv[1]);
    return 1;
  }
  Walk walk;
  walk.Stream = HelpStreamHeader();
  const int walked =
      chm_enumerate(file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, AddEntry, &walk);
  chm_close(file);
  if (!walked || walk.Failed) {
    std::fprintf(stderr, "huefinder-chm: %s: damaged\n", argv[1]);
    return 1;
  }
  walk.Stream += HelpStreamEnd();
  if (std::fwrite(walk.Stream.data(), 1, walk.Stream.size(), stdout) != walk.Stream.size() ||
      std::fflush(stdout) != 0)
    return 1;
  return 0;
}
