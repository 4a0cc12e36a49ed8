/*
 * Draws a metafile in a separate helper process and brings the picture back through a raw file in
 * a temporary folder. RenderMetafile hands the helper its input, resolution and output path, then
 * turns each way the run can end into a picture or a translated reason. The output is read only
 * after exit code 0, and its header and length are checked before memory is taken for the pixels.
 * The helper path override is one value shared by the whole process, so set it before renders
 * start on other threads.
 */
#include "picture/gui/MetafileRender.h"

#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "picture/Metafile.h"
#include "qt/Convert.h"
#include "qt/HelperProgram.h"

namespace huefinder {
namespace {

QString &HelperOverride() {
  static QString path;
  return path;
}

RenderedMetafile Failure(const QString &reason) { return {QImage(), reason}; }

// The helper's last line on standard error, kept short.
QString HelperReason(const QByteArray &errorOutput) {
  // Trimming first keeps a closing newline from making the last line empty: "warning\nbad
  // header\n" yields "bad header".
  const QList<QByteArray> lines = errorOutput.trimmed().split('\n');
  const QByteArray last = lines.isEmpty() ? QByteArray() : lines.last().trimmed();
  QString reason =
      CoreText("PictureCheck", std::string_view(last.constData(), std::size_t(last.size())));
  if (reason.isEmpty())
    reason = QCoreApplication::translate("MetafileRender", "the metafile could not be drawn");
  // A cut reason is 203 characters long: 200 of the text and the three dots.
  if (reason.size() > 200) reason = reason.left(200) + QStringLiteral("...");
  return reason;
}

RenderedMetafile ReadRawPicture(const QString &path) {
  QFile file(path);
  RawPictureHeader header{};
  // The order of the tests matters: the header's fields mean something only once it was read
  // whole. The file must then have exactly the promised length, 20000 bytes after the header for
  // 100 by 50 pixels. The product is taken in 64 bits, because 32767 x 32767 x 4 does not fit a
  // signed 32-bit int.
  if (!file.open(QIODevice::ReadOnly) ||
      file.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header ||
      std::memcmp(header.Magic, RawPictureMagic, sizeof header.Magic) != 0 || header.Width < 1 ||
      header.Height < 1 || header.Width > 32767 || header.Height > 32767 ||
      file.size() !=
          static_cast<qint64>(sizeof header) + qint64(header.Width) * header.Height * 4) {
    return Failure(QCoreApplication::translate("MetafileRender",
                                               "the metafile helper gave no usable picture"));
  }
  QImage picture(int(header.Width), int(header.Height), QImage::Format_RGB32);
  if (picture.isNull())
    return Failure(
        QCoreApplication::translate("MetafileRender", "not enough memory to hold the picture"));
  // Rows of 32-bit pixels have no padding, in the file as in the image.
  const qint64 bytes = picture.sizeInBytes();
  // Reading goes on right behind the header, straight into the image's own memory.
  if (file.read(reinterpret_cast<char *>(picture.bits()), bytes) != bytes) {
    return Failure(QCoreApplication::translate("MetafileRender",
                                               "the metafile helper gave no usable picture"));
  }
  return {picture, QString()};
}

}  // namespace

void SetMetafileHelperPath(const QString &path) { HelperOverride() = path; }

QString MetafileHelperPath() {
  // An override is returned as it is, with no look whether a file is there.
  if (!HelperOverride().isEmpty()) return HelperOverride();
  return HelperProgramPath("huefinder-emf");
}

RenderedMetafile RenderMetafile(const QString &path, double dotsPerInch, int timeLimitMs,
                                const std::atomic<bool> *cancelled, std::uint64_t memoryLimit) {
  const QString helper = MetafileHelperPath();
  if (helper.isEmpty()) {
    return Failure(QCoreApplication::translate(
        "MetafileRender", "the metafile helper huefinder-emf is not installed"));
  }
  // The folder and the raw file in it are removed when this goes out of scope, on every return
  // below; the picture is in memory by then.
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    return Failure(QCoreApplication::translate("MetafileRender", "no temporary folder: %1")
                       .arg(scratch.errorString()));
  }
  const QString output = scratch.filePath(QStringLiteral("picture.raw"));

  // An absolute path does not depend on the helper's working directory. The number has a decimal
  // point in every locale: 96 becomes "96.000".
  QStringList arguments{QFileInfo(path).absoluteFilePath(), QString::number(dotsPerInch, 'f', 3),
                        output};
  // Without a limit the helper gets three arguments, not a fourth one of 0.
  if (memoryLimit > 0) arguments << QString::number(memoryLimit);
  const HelperRun run = RunHelper(helper, arguments, timeLimitMs, cancelled);

  switch (run.Result) {
    case HelperRun::NotStarted:
      return Failure(QCoreApplication::translate("MetafileRender",
                                                 "the metafile helper could not be started: %1")
                         .arg(run.StartError));
    case HelperRun::TimedOut:
      return Failure(
          QCoreApplication::translate("MetafileRender", "drawing the metafile took too long"));
    case HelperRun::Cancelled:
      return Failure(QCoreApplication::translate("MetafileRender", "cancelled"));
    case HelperRun::Crashed:
      return Failure(QCoreApplication::translate(
          "MetafileRender", "the metafile could not be drawn (its converter stopped)"));
    case HelperRun::Exited:
      break;
  }
  if (run.ExitCode != 0) return Failure(HelperReason(run.Errors));
  return ReadRawPicture(output);
}

}  // namespace huefinder
