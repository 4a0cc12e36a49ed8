// Where a range's files of the user's lie: one folder of the user's data
// directory per kind (owned/, colours/), one file per range, named after the
// range's key (RangeFileKey): a file of the folder itself for the ranges of
// the program directory, or a file of one folder below it (elsewhere/,
// ranges/) for the others.
#pragma once

#include <string>

#include <QString>

namespace huefinder {

// `kind` under the user's data directory (~/.local/share/Huefinder/KIND).
QString UserDataFolder(const QString &kind);

// The file of a range in `folder`, from its key: "DMCCottonFloss" gives
// FOLDER/DMCCottonFloss + suffix, "ranges/Cosmo" FOLDER/ranges/Cosmo +
// suffix. Each part is taken as a file name only, so that a key holding "..",
// more folders or "\" still names a file at most one folder below `folder`.
QString RangeFileIn(const QString &folder, const std::string &rangeKey, const QString &suffix);

}  // namespace huefinder
