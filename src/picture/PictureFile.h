// Opening a picture file as the working picture. The decoder is the one the
// file name's extension names; the content does not choose it.
#pragma once

#include <QImage>
#include <QString>

namespace huefinder {

struct OpenedPicture {
  enum Outcome {
    Opened,       // Picture holds the working picture
    NotAPicture,  // the extension is none of the accepted ones: nothing was read
    Failed,       // Error says why, naming the file
  };
  Outcome Result = NotAPicture;
  QImage Picture;  // Format_RGB32, opaque
  QString Error;
};

// Reads BMP, JPEG, GIF and PNG files through Qt's readers (upright by their
// EXIF orientation, converted to sRGB from a profile or a gamma other than
// sRGB's, over white, no size limit but memory)
// and metafiles through the metafile helper at the given screen resolution.
OpenedPicture OpenPictureFile(const QString &path, double dotsPerInch);

}  // namespace huefinder
