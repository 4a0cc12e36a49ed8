#include "picture/gui/PictureFile.h"

#include <algorithm>
#include <climits>
#include <new>

#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

#include "data/RegularFile.h"
#include "picture/BitmapFile.h"
#include "picture/PictureKind.h"
#include "picture/PictureMemory.h"
#include "picture/PngColourTags.h"
#include "picture/gui/MetafileRender.h"
#include "picture/gui/WorkingPicture.h"
#include "qt/Convert.h"
#include "qt/FileNames.h"

namespace huefinder {
namespace {

OpenedPicture Failed(const QString &path, const QString &reason) {
  OpenedPicture failed;
  failed.Result = OpenedPicture::Failed;
  failed.Error = QCoreApplication::translate("PictureFile", "Cannot open the picture \"%1\": %2.")
                     .arg(QFileInfo(path).fileName(), reason);
  return failed;
}

OpenedPicture Opened(QImage picture) {
  OpenedPicture opened;
  opened.Result = OpenedPicture::Opened;
  opened.Picture = std::move(picture);
  return opened;
}

OpenedPicture Cancelled() {
  OpenedPicture cancelled;
  cancelled.Result = OpenedPicture::Cancelled;
  return cancelled;
}

bool IsSet(const std::atomic<bool> *flag) { return flag != nullptr && flag->load(); }

std::atomic<std::uint64_t> &LimitOverride() {
  static std::atomic<std::uint64_t> limit{0};
  return limit;
}

// Why a picture of this size is refused, or empty when it fits.
QString SizeRefusal(std::uint64_t width, std::uint64_t height, std::uint32_t bytesPerPixel) {
  const auto refusal = PictureTooLarge(width, height, bytesPerPixel, PictureMemoryLimitInUse());
  return refusal ? QString::fromStdString(*refusal) : QString();
}

// The file as Qt's reader reads it, until the reading is cancelled: from then
// on every read fails, and the reader gives up.
class CancellableFile : public QIODevice {
 public:
  CancellableFile(QFile &file, const std::atomic<bool> *cancelled)
      : file_(file), cancelled_(cancelled) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return file_.size(); }
  bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_.seek(pos); }

 protected:
  qint64 readData(char *data, qint64 maxSize) override {
    if (IsSet(cancelled_)) return -1;
    return file_.read(data, maxSize);
  }
  qint64 writeData(const char *, qint64) override { return -1; }

 private:
  QFile &file_;
  const std::atomic<bool> *cancelled_;
};

QString TooLarge(const QSize &size) {
  return QCoreApplication::translate("PictureFile",
                                     "it is too large to hold in memory (%1 x %2 pixels)")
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
    case PictureKind::Webp:
      return "webp";
    case PictureKind::Tiff:
      return "tiff";
    default:
      return {};
  }
}

// Opens only a regular file: a FIFO would block the window, a device never ends.
QString OpenRegular(const QString &path, QFile &file) {
  OpenedFile opened = OpenRegularFile(FileNameBytes(path).toStdString());
  if (opened.Status != OpenStatus::Opened)
    return CoreText("RegularFile", opened.Reason, QString::fromLocal8Bit(opened.Reason.c_str()));
  if (!file.open(opened.Handle.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return file.errorString();
  opened.Handle.Release();
  return {};
}

// The colour chunks lie before the pixels, mostly in the first few kilobytes.
constexpr qint64 PngHeadLimit = 16 << 20;

// A PNG file tagged with sRGB's gamma and nothing more is sRGB.
bool GammaTaggedSrgbFile(QFile &file) {
  const QByteArray head = file.peek(std::min(file.size(), PngHeadLimit));
  return GammaTaggedSrgb(
      ReadPngColourTags(std::string_view(head.constData(), static_cast<std::size_t>(head.size()))));
}

// A file of no kind the program reads. What keeps any reading from it (no
// such file, a folder, a device) is said first, as for a picture.
OpenedPicture NotAPicture(const QString &path) {
  QFile file;
  QString why = OpenRegular(path, file);
  if (why.isEmpty()) {
    why = QCoreApplication::translate("PictureFile",
                                      "Huefinder does not read this kind of file; it opens BMP, "
                                      "JPEG, GIF, PNG, EMF, WebP and TIFF pictures");
  }
  OpenedPicture refused = Failed(path, why);
  refused.Result = OpenedPicture::NotAPicture;
  return refused;
}

OpenedPicture ReadRaster(const QString &path, PictureKind kind,
                         const std::atomic<bool> *cancelled) {
  QFile file;
  if (const QString why = OpenRegular(path, file); !why.isEmpty()) return Failed(path, why);
  if (kind == PictureKind::Bitmap) {
    const QByteArray head = file.peek(BitmapHeadSize);
    if (const auto shortfall = BitmapShortfall(std::string_view(head.data(), head.size()),
                                               static_cast<std::uint64_t>(file.size()))) {
      return Failed(path, CoreText("PictureCheck", *shortfall));
    }
  }
  const bool srgbByGamma = kind == PictureKind::Png && GammaTaggedSrgbFile(file);
  CancellableFile device(file, cancelled);
  QImageReader reader(&device, ReaderFormat(kind));
  reader.setAutoDetectImageFormat(false);
  // Phone photos are stored sideways with an EXIF note of which way is up.
  reader.setAutoTransform(true);
  // The size in the header decides before any pixel is read. A decoder
  // without one is held to the limit by the reader itself (HoldReadersToPictureLimit).
  const QSize declared = reader.size();
  if (declared.isValid()) {
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    const QString refusal = SizeRefusal(static_cast<std::uint64_t>(declared.width()),
                                        static_cast<std::uint64_t>(declared.height()),
                                        static_cast<std::uint32_t>(std::max(4, bits / 8)));
    if (!refusal.isEmpty()) return Failed(path, refusal);
  }
  QImage decoded;
  if (kind == PictureKind::Bitmap && declared.isValid() && !declared.isEmpty()) {
    // Run-length bitmaps may skip pixels, and the reader leaves those as the
    // memory held. Given a cleared image of the right size and format, it
    // draws into that one.
    decoded = QImage(declared, reader.imageFormat());
    decoded.fill(0);
  }
  if (!reader.read(&decoded)) {
    if (IsSet(cancelled)) return Cancelled();
    // A size whose pixels could not be allocated: say so plainly.
    if (declared.isValid() && !declared.isEmpty() &&
        QImage(declared, QImage::Format_ARGB32).isNull()) {
      return Failed(path, TooLarge(declared));
    }
    return Failed(path, reader.errorString());
  }
  if (IsSet(cancelled)) return Cancelled();
  if (srgbByGamma) decoded.setColorSpace(QColorSpace(QColorSpace::SRgb));
  const QSize size = decoded.size();
  QImage working = MakeWorkingPicture(std::move(decoded));
  if (working.isNull()) return Failed(path, TooLarge(size));
  return Opened(std::move(working));
}

}  // namespace

std::uint64_t PictureMemoryLimitInUse() {
  const std::uint64_t set = LimitOverride().load();
  return set ? set : PictureMemoryLimit(PhysicalMemoryBytes());
}

void SetPictureMemoryLimit(std::uint64_t bytes) {
  LimitOverride() = bytes;
  HoldReadersToPictureLimit();
}

void HoldReadersToPictureLimit() {
  // Qt counts in whole MiB.
  QImageReader::setAllocationLimit(
      static_cast<int>(std::min<std::uint64_t>(PictureMemoryLimitInUse() >> 20, INT_MAX)));
}

OpenedPicture OpenPictureFile(const QString &path, double dotsPerInch,
                              const std::atomic<bool> *cancelled) {
  const PictureKind kind = PictureKindOf(FileNameBytes(path).toStdString());
  if (kind == PictureKind::None) return NotAPicture(path);
  try {
    if (kind == PictureKind::Metafile) {
      // The helper holds the picture to the limit: only it knows its size.
      RenderedMetafile drawn = RenderMetafile(path, dotsPerInch, MetafileTimeLimitMs, cancelled,
                                              PictureMemoryLimitInUse());
      if (IsSet(cancelled)) return Cancelled();
      if (drawn.Picture.isNull()) return Failed(path, drawn.Error);
      return Opened(std::move(drawn.Picture));
    }
    return ReadRaster(path, kind, cancelled);
  } catch (const std::bad_alloc &) {
    return Failed(
        path, QCoreApplication::translate("PictureFile", "there is not enough memory to hold it"));
  }
}

}  // namespace huefinder
