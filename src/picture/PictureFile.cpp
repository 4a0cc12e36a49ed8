#include "picture/PictureFile.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <new>

#include "picture/BitmapFile.h"
#include "picture/MetafileRender.h"
#include "picture/PictureKind.h"
#include "picture/PngColourTags.h"
#include "picture/WorkingPicture.h"

namespace huefinder {
namespace {

OpenedPicture Failed(const QString &path, const QString &reason) {
  OpenedPicture failed;
  failed.Result = OpenedPicture::Failed;
  failed.Error =
      QStringLiteral("Cannot open the picture \"%1\": %2.").arg(QFileInfo(path).fileName(), reason);
  return failed;
}

OpenedPicture Opened(QImage picture) {
  OpenedPicture opened;
  opened.Result = OpenedPicture::Opened;
  opened.Picture = std::move(picture);
  return opened;
}

QString TooLarge(const QSize &size) {
  return QStringLiteral("it is too large to hold in memory (%1 x %2 pixels)")
      .arg(size.width())
      .arg(size.height());
}

QByteArray ReaderFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bitmap:
      return "bmp";
    case PictureKind::Jpeg:
      return "jpeg";
    case PictureKind::Gif:
      return "gif";
    case PictureKind::Png:
      return "png";
    default:
      return {};
  }
}

// The colour chunks lie before the pixels, mostly in the first few kilobytes.
constexpr qint64 PngHeadLimit = 16 << 20;

// A PNG file tagged with sRGB's gamma and nothing more is sRGB.
bool GammaTaggedSrgbFile(QFile &file) {
  const QByteArray head = file.peek(std::min(file.size(), PngHeadLimit));
  return GammaTaggedSrgb(
      ReadPngColourTags(std::string_view(head.constData(), static_cast<std::size_t>(head.size()))));
}

OpenedPicture ReadRaster(const QString &path, PictureKind kind) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failed(path, file.errorString());
  if (kind == PictureKind::Bitmap) {
    const QByteArray head = file.peek(BitmapHeadSize);
    if (const auto shortfall = BitmapShortfall(std::string_view(head.data(), head.size()),
                                               static_cast<std::uint64_t>(file.size()))) {
      return Failed(path, QString::fromStdString(*shortfall));
    }
  }
  const bool srgbByGamma = kind == PictureKind::Png && GammaTaggedSrgbFile(file);
  QImageReader reader(&file, ReaderFormat(kind));
  reader.setAutoDetectImageFormat(false);
  // Phone photos are stored sideways with an EXIF note of which way is up.
  reader.setAutoTransform(true);
  // No limit on a picture's size but the memory there is.
  reader.setAllocationLimit(0);
  const QSize declared = reader.size();
  QImage decoded;
  if (kind == PictureKind::Bitmap && declared.isValid() && !declared.isEmpty()) {
    // Run-length bitmaps may skip pixels, and the reader leaves those as the
    // memory held. Given a cleared image of the right size and format, it
    // draws into that one.
    decoded = QImage(declared, reader.imageFormat());
    decoded.fill(0);
  }
  if (!reader.read(&decoded)) {
    // A size whose pixels could not be allocated: say so plainly.
    if (declared.isValid() && !declared.isEmpty() &&
        QImage(declared, QImage::Format_ARGB32).isNull()) {
      return Failed(path, TooLarge(declared));
    }
    return Failed(path, reader.errorString());
  }
  if (srgbByGamma) decoded.setColorSpace(QColorSpace(QColorSpace::SRgb));
  const QSize size = decoded.size();
  QImage working = MakeWorkingPicture(std::move(decoded));
  if (working.isNull()) return Failed(path, TooLarge(size));
  return Opened(std::move(working));
}

}  // namespace

OpenedPicture OpenPictureFile(const QString &path, double dotsPerInch) {
  const PictureKind kind = PictureKindOf(QFile::encodeName(path).toStdString());
  if (kind == PictureKind::None) return {};
  try {
    if (kind == PictureKind::Metafile) {
      RenderedMetafile drawn = RenderMetafile(path, dotsPerInch);
      if (drawn.Picture.isNull()) return Failed(path, drawn.Error);
      return Opened(std::move(drawn.Picture));
    }
    return ReadRaster(path, kind);
  } catch (const std::bad_alloc &) {
    return Failed(path, QStringLiteral("there is not enough memory to hold it"));
  }
}

}  // namespace huefinder
