// Saving a file whole or not at all, the one way the program writes the
// user's files (owned thread lists, exports, per-range lists of any kind).
#pragma once

#include <QByteArrayView>
#include <QString>

namespace huefinder {

// Replaces the file at `path` by `bytes`: written to a file beside it
// (QSaveFile), flushed and checked, and only then renamed over the old one.
// QSaveFile::write only buffers and its commit() renames even when the flush
// failed, so a full disk would leave an empty file; here any failure leaves
// the old file exactly as it was. Only a regular file is replaced (never a
// folder, FIFO or device). False on failure, with the system's reason in
// *reason (may be null).
bool SaveFileWhole(const QString &path, QByteArrayView bytes, QString *reason);

}  // namespace huefinder
