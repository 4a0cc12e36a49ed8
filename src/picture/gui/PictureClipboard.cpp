/*
 * Takes pictures from the system clipboard and puts them there. An offered image passes through
 * MakeWorkingPicture on its way in; one going out is confirmed by asking the clipboard again.
 */
#include "picture/gui/PictureClipboard.h"

#include <new>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "picture/gui/WorkingPicture.h"

namespace huefinder {

ClipboardPicture TakeClipboardPicture() {
  const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
  // The default Result, NoPicture, is returned, which callers can tell from a failure.
  if (!offered || !offered->hasImage()) return {};
  ClipboardPicture taken;
  try {
    taken.Picture = MakeWorkingPicture(qvariant_cast<QImage>(offered->imageData()));
  } catch (const std::bad_alloc &) {
    // Running out of memory ends as a null picture, so the caller gets Failed and no exception.
    taken.Picture = QImage();
  }
  taken.Result = taken.Picture.isNull() ? ClipboardPicture::Failed : ClipboardPicture::Taken;
  return taken;
}

bool ClipboardOffersOnlyPicture() {
  const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
  return offered != nullptr && offered->hasImage() && !offered->hasText();
}

bool PutPictureOnClipboard(const QImage &picture) {
  if (picture.isNull()) return false;
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->setImage(picture);
  // The clipboard says nothing when it cannot take the data; look whether it did.
  const QMimeData *now = clipboard->mimeData();
  return now != nullptr && now->hasImage();
}

}  // namespace huefinder
