// Where a range's files of the user's lie: one folder of the user's data
// directory per kind (owned/, colours/), one file per range, named after the
// range's list stem.
#pragma once

#include <string>

#include <QString>

namespace huefinder {

// `kind` under the user's data directory (~/.local/share/Huefinder/KIND).
QString UserDataFolder(const QString &kind);

// The file of a range in `folder`: the last part of the stem only, so that a
// stem holding "..", "/" or "\" still names a file in the folder.
QString RangeFileIn(const QString &folder, const std::string &rangeStem, const QString &suffix);

}  // namespace huefinder
