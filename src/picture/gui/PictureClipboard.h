// The picture's way in and out through the clipboard.
#pragma once

#include <QImage>

namespace huefinder {

struct ClipboardPicture {
  enum Outcome {
    NoPicture,  // the clipboard offers no picture: nothing to do, nothing to say
    Taken,      // Picture holds the working picture
    Failed,     // a picture was offered but could not be taken
  };
  Outcome Result = NoPicture;
  QImage Picture;  // Format_RGB32, opaque: profile converted, over white
};

ClipboardPicture TakeClipboardPicture();

// The clipboard offers a picture and no text: nothing that a text box could
// paste.
bool ClipboardOffersOnlyPicture();

// Puts a copy of the picture on the clipboard, in place of whatever was there.
// False when it could not.
bool PutPictureOnClipboard(const QImage &picture);

}  // namespace huefinder
