// Opening a picture file as the working picture. The decoder is the one the
// file name's extension names; the content does not choose it.
#pragma once

#include <atomic>
#include <cstdint>

#include <QImage>
#include <QString>

namespace huefinder {

struct OpenedPicture {
  enum Outcome {
    Opened,       // Picture holds the working picture
    NotAPicture,  // the extension is none of the accepted ones: nothing was decoded;
                  // Error says so, naming the file
    Failed,       // Error says why, naming the file
    Cancelled,    // stopped on request: nothing changes
  };
  Outcome Result = NotAPicture;
  QImage Picture;  // Format_RGB32, opaque
  QString Error;
};

// Reads BMP, JPEG, GIF, PNG, WebP and TIFF files through Qt's readers
// (upright by their EXIF orientation, converted to sRGB from a profile or a
// gamma other than sRGB's, over white) and metafiles through the metafile helper at the given
// screen resolution. A picture whose header gives a size that would not fit
// in the memory limit is refused before it is decoded. Safe to run off the
// window's thread; once cancelled is set, the reading stops soon after.
OpenedPicture OpenPictureFile(const QString &path, double dotsPerInch,
                              const std::atomic<bool> *cancelled = nullptr);

// The most memory a picture's decoded form may take: PictureMemoryLimit of
// this machine (picture/PictureMemory.h), unless one is set, as tests do.
std::uint64_t PictureMemoryLimitInUse();
// 0: this machine's again. Also holds Qt's readers to it: set it while no
// picture is being read.
void SetPictureMemoryLimit(std::uint64_t bytes);

// Holds Qt's image readers to the limit in use, for the pictures whose size
// they learn only as they decode. Qt keeps one such limit for the whole
// process, read by every decoding thread, so the program sets it once at
// start-up, before any picture is read.
void HoldReadersToPictureLimit();

}  // namespace huefinder
