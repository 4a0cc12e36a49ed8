/*
 * Reads the thread list of a range, lays the user's colours over it and keeps the result under the
 * list's stem. Get compares the sizes and times of the range's two files with those noted at the
 * last read, and returns the kept range while they agree. Otherwise it reads both again and writes
 * over the entry in place, so a reference from an earlier call can then show other threads.
 */
#include "colours/gui/RangeThreadsCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "colours/UserColourLists.h"
#include "data/ListFiles.h"
#include "qt/Convert.h"

namespace huefinder {
namespace {

QString Decoded(const std::string &path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

QString FileSignature(const QString &path) {
  const QFileInfo file(path);
  if (!file.exists()) return QStringLiteral("-");
  return QString::number(file.size()) + QLatin1Char('@') +
         QString::number(file.lastModified().toMSecsSinceEpoch());
}

TRangeThreadsCache::TRangeThreadsCache(const QString &colourFolder) : store_(colourFolder) {}

QString TRangeThreadsCache::Signature(const std::string &stem, const std::string &key) const {
  return FileSignature(Decoded(ThreadListPath(stem))) + QLatin1Char('|') +
         FileSignature(store_.PathFor(key));
}

const CachedRange &TRangeThreadsCache::Get(const std::string &stem, const std::string &key) {
  const QString signature = Signature(stem, key);
  Entry &entry = entries_[stem];
  if (entry.Range.Generation != 0 && entry.Signature == signature) return entry.Range;
  // Taken before the files are read: one that changes during the read has another signature at the
  // next Get and is read again. A failed read is noted as well, so a missing list is not tried
  // again until its file appears.
  entry.Signature = signature;
  CachedRange &range = entry.Range;
  range = CachedRange();
  // One count for all ranges, starting at 1, so that 0 marks an entry that entries_ has only just
  // made.
  range.Generation = ++generation_;
  const std::string path = ThreadListPath(stem);
  ListFileContents list = ReadListFile(path, ListFileKind::Threads);
  if (list.Status != ListFileStatus::Loaded) {
    range.Failure =
        list.Status == ListFileStatus::Missing
            ? QCoreApplication::translate("TRangeThreadsCache", "%1 was not found")
                  .arg(QDir::toNativeSeparators(Decoded(path)))
            : QCoreApplication::translate("TRangeThreadsCache", "%1 could not be read: %2")
                  .arg(QDir::toNativeSeparators(Decoded(path)),
                       CoreText("RegularFile", list.Reason,
                                QString::fromLocal8Bit(list.Reason.c_str())));
    return range;
  }
  range.Threads = std::move(list.Records);
  range.Marks.assign(range.Threads.size(), 0);
  const LoadedColours colours = store_.Load(key, range.Threads);
  range.Failure = colours.Failure;
  for (std::size_t i = 0; i < range.Threads.size(); ++i) {
    if (const std::optional<ColourValue> colour =
            colours.Colours.Of(static_cast<std::int32_t>(i))) {
      SetRecordColour(range.Threads[i], *colour);
      range.Marks[i] = 1;
    }
  }
  return range;
}

}  // namespace huefinder
