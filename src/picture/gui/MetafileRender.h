// Drawing an enhanced metafile by running the huefinder-emf helper, so that a
// damaged or hostile file can take down only the helper, never the window.
#pragma once

#include <atomic>
#include <cstdint>

#include <QImage>
#include <QString>

namespace huefinder {

// The helper's path: the one set for tests, else huefinder-emf found as our
// helper programs are (qt/HelperProgram.h). Empty when none is there.
QString MetafileHelperPath();
// For tests, and for a program run from somewhere else; empty restores the search.
void SetMetafileHelperPath(const QString &path);

// How long the helper may take before it is stopped.
inline constexpr int MetafileTimeLimitMs = 5000;

struct RenderedMetafile {
  QImage Picture;  // Format_RGB32, opaque; null on failure
  QString Error;   // why not, in a few words
};

// The metafile drawn over white at its own size at the given resolution, in
// no more than memoryLimit bytes (0: no limit). Safe to run off the window's
// thread; once cancelled is set, the helper is stopped.
RenderedMetafile RenderMetafile(const QString &path, double dotsPerInch,
                                int timeLimitMs = MetafileTimeLimitMs,
                                const std::atomic<bool> *cancelled = nullptr,
                                std::uint64_t memoryLimit = 0);

}  // namespace huefinder
