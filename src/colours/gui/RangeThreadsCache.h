// The threads of floss ranges other than the one on show, each with the
// user's colours of that range, for the comparison of every range side by
// side: read once, and again only when the thread list or the colours file
// changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QString>

#include "colours/gui/ColourStore.h"
#include "data/Stitchstructures.h"

namespace huefinder {

struct CachedRange {
  DynamicArray<DMCColourData> Threads;  // with the user's colours
  std::vector<std::uint8_t> Marks;      // a flag a thread: it has a colour of the user's
  // Why the thread list could not be read (Threads is then empty), or why the
  // user's colours could not be (the threads are then as listed); else empty.
  QString Failure;
  // Changes each time the threads are read again.
  std::uint64_t Generation = 0;
};

// A file's size and time of change, to tell whether it changed since last
// read; "-" while it does not exist.
QString FileSignature(const QString &path);

class TRangeThreadsCache {
 public:
  // colourFolder: where the user's colours are kept; empty for the user's data directory.
  explicit TRangeThreadsCache(const QString &colourFolder = QString());

  // The range of this list file stem, whose files of the user's have this
  // key (FileKeyOf), read when not read yet or when one of its files changed
  // since. The reference holds until the next call.
  const CachedRange &Get(const std::string &stem, const std::string &key);

 private:
  struct Entry {
    QString Signature;  // the files as last read: sizes and times
    CachedRange Range;
  };
  QString Signature(const std::string &stem, const std::string &key) const;

  TUserColourStore store_;
  std::map<std::string, Entry> entries_;
  std::uint64_t generation_ = 0;
};

}  // namespace huefinder
