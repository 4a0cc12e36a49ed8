// Pictures in and out of the window: opening each kind of file (and damaged,
// sideways, colour-managed, transparent and oversized ones), the open dialog,
// a dropped file, and paste and copy through the clipboard.
#include <optional>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include "../core/EmfWriter.h"
#include "../core/FifoFeeder.h"
#include "GuiTestSupport.h"
#include "picture/PictureMemory.h"
#include "picture/PngColourTags.h"
#include "picture/gui/MetafileRender.h"
#include "picture/gui/PictureDialog.h"
#include "picture/gui/PictureFile.h"
#include "picture/gui/PictureLoader.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

// qRgb sets the alpha byte to 255, and so does pixel() on an RGB32 image, so these constants can
// be compared with picture pixels directly. Red, Green and Blue are also the brush colours in
// Drawing(), which lets the metafile tests use the same names.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 160, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);

// 64 by 32 pixels: four blocks of 32 by 16, red, green / blue, yellow. Blocks
// on JPEG's 16 by 16 colour blocks come back nearly as they were.
QImage Quarters() {
  // A new QImage has undefined pixels, so the loops below must cover the whole area.
  QImage image(64, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The row picks the pair and the column picks within it: (40, 20) has y >= 16 and x >= 32,
      // so it is Yellow.
      image.setPixel(x, y, y < 16 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : Yellow));
    }
  }
  return image;
}

// Returns the image as the bytes of a file in the given format. Quality 100 keeps the loss in JPEG
// small enough for the tolerance of 12 in Fixtures(). A format that Qt cannot write ends the whole
// run through qFatal, since the tests built on it would have nothing to open.
QByteArray Encode(const QImage &image, const char *format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(100);
  if (!writer.write(image)) qFatal("cannot write a %s fixture", format);
  return bytes;
}

// A GIF by hand (Qt writes none): 4 colours, each pixel one LZW code after a
// clear code, so the codes stay 3 bits wide.
QByteArray Gif(int width, int height, const QList<QRgb> &palette, const QList<int> &indices,
               int transparent = -1) {
  QByteArray gif("GIF89a");
  // GIF stores numbers with the low byte first: 64 becomes 40 00 in hex.
  auto u16 = [&gif](int v) {
    gif += char(v & 0xff);
    gif += char((v >> 8) & 0xff);
  };
  u16(width);
  u16(height);
  gif += char(0x81);  // a global table of 4 entries
  gif += char(0);
  gif += char(0);
  // The header byte above promises four entries, so four are written whatever the palette holds,
  // with black for the missing ones. GifClaiming() counts on these 12 bytes when it works out
  // where the image descriptor lies.
  for (int i = 0; i < 4; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : 0;
    gif += char(qRed(c));
    gif += char(qGreen(c));
    gif += char(qBlue(c));
  }
  if (transparent >= 0) {
    gif += QByteArray::fromHex("21f90401000000");
    gif[gif.size() - 2] = char(transparent);
    gif += char(0);
  }
  // The image descriptor: a marker, left and top at 0, then a width and height equal to the
  // screen's, and a flag byte of 0 for no colour table of its own.
  gif += char(0x2c);
  u16(0);
  u16(0);
  u16(width);
  u16(height);
  gif += char(0);
  gif += char(2);  // minimum code size
  QByteArray data;
  quint32 bits = 0;
  int count = 0;
  // Packs 3-bit codes from the low end of each byte. For clear, 1, clear the buffer holds 4, then
  // 4 + (1 << 3) = 12, then 12 + (4 << 6) = 268 with 9 bits; the byte 12 goes out, and the value 1
  // with one bit stays for the next code.
  auto code = [&](int c) {
    bits |= quint32(c) << count;
    count += 3;
    while (count >= 8) {
      data += char(bits & 0xff);
      bits >>= 8;
      count -= 8;
    }
  };
  // The clear code before each pixel resets the decoder's table. Without it the table would grow
  // past eight entries, and the decoder would start to expect 4-bit codes while these stay at 3.
  for (int index : indices) {
    code(4);  // clear
    code(index);
  }
  code(5);  // end
  // Fewer than 8 bits can be left over here. They need a byte of their own, or the end code might
  // be lost.
  if (count > 0) data += char(bits & 0xff);
  // Each data block starts with its length in one byte, so it holds at most 255. The 64 by 32
  // picture takes 2048 * 6 + 3 bits, or 1537 bytes: six full blocks and one of 7. The zero written
  // after the loop is the empty block that ends the data.
  for (int at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif += char(block.size());
    gif += block;
  }
  gif += char(0);
  gif += char(0x3b);
  return gif;
}

// Turns each pixel of Quarters() into its place in the palette. The palette must hold every colour
// in the picture: indexOf gives -1 for an absent one, and that would spoil the code stream.
QByteArray QuartersGif() {
  QList<int> indices;
  const QImage q = Quarters();
  const QList<QRgb> palette = {Red, Green, Blue, Yellow};
  for (int y = 0; y < q.height(); ++y) {
    for (int x = 0; x < q.width(); ++x) indices << int(palette.indexOf(q.pixel(x, y)));
  }
  return Gif(q.width(), q.height(), palette, indices);
}

// A bitmap with run-length coded 8-bit rows: two palette entries and the
// coded stream as it is.
QByteArray Rle8Bitmap(int width, int height, QRgb colour0, QRgb colour1, const QByteArray &stream) {
  QByteArray bmp("BM");
  auto u16 = [&bmp](quint32 v) {
    bmp += char(v & 0xff);
    bmp += char((v >> 8) & 0xff);
  };
  // Low half first, and each half low byte first, as a bitmap stores its numbers.
  auto u32 = [&u16](quint32 v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  // The pixels follow a 14-byte file header, a 40-byte info header and two palette entries of 4
  // bytes, so they start at byte 62.
  const quint32 pixelsAt = 14 + 40 + 8;
  u32(pixelsAt + quint32(stream.size()));
  u32(0);
  u32(pixelsAt);
  u32(40);
  u32(quint32(width));
  // A positive height means that the rows are stored from the bottom up, so the first row of the
  // stream is the lowest row of the picture.
  u32(quint32(height));
  u16(1);
  u16(8);
  u32(1);  // BI_RLE8
  u32(quint32(stream.size()));
  u32(2835);
  u32(2835);
  u32(2);
  u32(2);
  // A palette entry is blue, green, red and a zero byte. Written low byte first, blue must
  // therefore sit in the lowest bits: Red becomes 0x00ff0000 and is stored as 00 00 ff 00.
  for (QRgb c : {colour0, colour1}) u32(qBlue(c) | (qGreen(c) << 8) | (qRed(c) << 16));
  return bmp + stream;
}

// Frees memory full of a pattern, so that a reader that leaves pixels unset
// would show the pattern.
void DirtyTheHeap(QSize size) {
  // At 4 bytes a pixel this buffer is as large as that of an RGB32 picture of the same size, so
  // the allocator may hand the freed block to the next picture opened. Callers pass the size of
  // that picture for this reason.
  QImage dirty(size, QImage::Format_ARGB32);
  dirty.fill(qRgba(0x5a, 0x5a, 0x5a, 0x5a));
}

// A 50 by 40 mm drawing: a red rectangle, a blue ellipse, a green triangle,
// an orange line and purple text.
QByteArray Drawing() {
  using namespace emftest;
  // The first pair is the frame in hundredths of a millimetre; the shapes use the second pair's
  // units, 188 across and 150 down. At 96 dots per inch the frame is 189 by 151 pixels, so a unit
  // is then nearly a pixel.
  EmfWriter w(5000, 4000, 188, 150);
  // The null pen stays selected for the ellipse and the triangle too, so no shape gets an outline
  // that would change its edge colour. It lasts until the ExtPen for the line is selected.
  w.SolidBrush(1, emftest::Rgb(255, 0, 0)).Select(1).Select(NullPen).Rectangle(10, 10, 90, 60);
  w.SolidBrush(2, emftest::Rgb(0, 0, 255)).Select(2).Ellipse(100, 10, 180, 90);
  w.SolidBrush(3, emftest::Rgb(0, 160, 0)).Select(3).Polygon({{10, 145}, {60, 95}, {110, 145}});
  w.ExtPen(4, 5, emftest::Rgb(255, 128, 0)).Select(4).Polyline({{120, 100}, {180, 140}});
  w.Font(5, 20, u"DejaVu Sans")
      .Select(5)
      .TextColour(emftest::Rgb(128, 0, 128))
      .Text(10, 64, u"Hue");
  const std::string bytes = w.Bytes();
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The picture of each kind, and where its red and yellow pixels lie.
struct Fixture {
  const char *Extension;
  QByteArray Bytes;
  // Left invalid for the metafile, whose size depends on the screen's resolution; opensEachKind()
  // then asks DrawingSize() instead.
  QSize Size;
  // A point well inside each block, away from edges that lossy formats blur. A null YellowAt marks
  // the metafile, which has no yellow, and sends the test to its other shapes.
  QPoint RedAt, YellowAt;
  int Tolerance;  // JPEG changes colours a little
};

// Builds the list afresh on each call but in a fixed order, so an index stored in a data row still
// finds the same kind when the test function calls it again.
QList<Fixture> Fixtures() {
  return {
      {".bmp", Encode(Quarters(), "bmp"), {64, 32}, {8, 8}, {56, 24}, 0},
      {".jpg", Encode(Quarters(), "jpeg"), {64, 32}, {8, 8}, {56, 24}, 12},
      {".jpeg", Encode(Quarters(), "jpeg"), {64, 32}, {8, 8}, {56, 24}, 12},
      {".gif", QuartersGif(), {64, 32}, {8, 8}, {56, 24}, 0},
      {".png", Encode(Quarters(), "png"), {64, 32}, {8, 8}, {56, 24}, 0},
      {".emf", Drawing(), {}, {50, 35}, {}, 0},
      // Today's photo formats, through Qt's image plugins.
      {".webp", Encode(Quarters(), "webp"), {64, 32}, {8, 8}, {56, 24}, 12},
      {".tif", Encode(Quarters(), "tiff"), {64, 32}, {8, 8}, {56, 24}, 0},
      {".tiff", Encode(Quarters(), "tiff"), {64, 32}, {8, 8}, {56, 24}, 0},
  };
}

// The metafile's frame, 50 by 40 mm, in pixels of the screen it is shown on.
QSize DrawingSize(const TThreadPickerForm &w) {
  // An inch is 2540 hundredths of a millimetre. At 96 dots per inch, 5000 * 96 / 2540 = 188.98
  // gives 189, and 4000 * 96 / 2540 = 151.2 gives 151.
  const double dpi = w.screen()->logicalDotsPerInch();
  return QSize(qRound(5000 * dpi / 2540), qRound(4000 * dpi / 2540));
}

// Sums the differences of the three channels and ignores alpha. The result runs from 0 for equal
// colours to 765 for black against white, so a tolerance of 12 is shared between the channels.
int Distance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Writes the bytes under the temporary folder and returns the full path. The file is closed, and
// so flushed, when the function returns, which lets the window read it at once. Empty bytes give
// an empty file. A name with folders in it needs those folders to exist, and the caller's
// QTemporaryDir must outlive the use of the path.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

// What the view draws, as opposed to PictureBitmap(), the picture itself. Since this returns a
// reference, a test that compares before with after must first copy it into a QImage of its own.
const QImage &View(const TThreadPickerForm &w) {
  return Find<huefinder::TViewImage>(w, "Image1")->ViewBitmap();
}

// A start picture, so that a failed open has something to leave alone.
void PasteStartPicture(TThreadPickerForm &w) {
  QImage start(10, 10, QImage::Format_RGB32);
  start.fill(qRgb(9, 99, 199));
  QGuiApplication::clipboard()->setImage(start);
  w.PasteImage1Click();
  // A failed QCOMPARE returns from this helper by default, not from the test that called it. The
  // test is marked as failed but runs on.
  QCOMPARE(w.PictureBitmap().pixel(0, 0), qRgb(9, 99, 199));
}

// The APP1 segment of a JPEG that says which way is up (EXIF orientation).
QByteArray ExifOrientation(int orientation) {
  QByteArray tiff = QByteArray::fromHex(
      "4d4d002a00000008"      // big-endian, first IFD at 8
      "0001"                  // one entry
      "011200030000000100");  // orientation, SHORT, 1
  // The value is a big-endian SHORT at the left of a 4-byte field: the last byte above was its
  // high half, this is its low half. Orientation 6 reads 00 06, followed by two bytes of padding.
  tiff += char(orientation);
  tiff += QByteArray::fromHex(
      "0000"
      "00000000");  // padding, no next IFD
  // The explicit length of 6 keeps the two zero bytes, at which a plain C string would end.
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  // The segment's length counts its own two bytes but not the marker. With 6 + 26 bytes of payload
  // it is 34, stored as 00 22.
  const int length = int(payload.size()) + 2;
  return QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xff) + payload;
}

// Builds one chunk: length, type, data and checksum, with the numbers high byte first. The length
// counts the data alone, while the checksum covers type and data. A chunk with 4 bytes of data
// therefore takes 16 bytes, and one without data, such as IEND, takes 12.
QByteArray PngChunk(const char *type, const QByteArray &data) {
  QByteArray chunk;
  const quint32 length = quint32(data.size());
  for (int s = 24; s >= 0; s -= 8) chunk += char((length >> s) & 0xff);
  const QByteArray body = QByteArray(type) + data;
  const quint32 crc = huefinder::PngChunkCrc(std::string_view(body.constData(), body.size()));
  chunk += body;
  for (int s = 24; s >= 0; s -= 8) chunk += char((crc >> s) & 0xff);
  return chunk;
}

// A PNG whose header asks for 900000 by 900000 pixels, some 3 TB.
QByteArray HugePng() {
  QByteArray header = QByteArray::fromHex(
      "000dbba0000dbba0"
      "0806000000");
  // The data chunk holds no rows of pixels, so the file stays tiny and the size in its header is
  // all there is to judge it by.
  return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", header) +
         PngChunk("IDAT", QByteArray::fromHex("789c0300000000")) + PngChunk("IEND", {});
}

// A JPEG of a few hundred bytes whose frame header claims width by height.
QByteArray JpegClaiming(int width, int height) {
  QByteArray jpeg = Encode(Quarters(), "jpeg");
  // Finds the baseline frame header. After the 2-byte marker come a 2-byte length and one byte of
  // precision, so the height starts at offset 5 and the width at 7, both high byte first: 65000 is
  // stored as fd e8.
  const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
  if (frame < 0) qFatal("no frame header");
  jpeg[frame + 5] = char(height >> 8);
  jpeg[frame + 6] = char(height & 0xff);
  jpeg[frame + 7] = char(width >> 8);
  jpeg[frame + 8] = char(width & 0xff);
  return jpeg;
}

// The same skeleton as HugePng() with a size to choose. PNG has four bytes for each side, so far
// more than the 65535 of JPEG and GIF would fit.
QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray header;
  for (quint32 v : {width, height})
    for (int s = 24; s >= 0; s -= 8) header += char((v >> s) & 0xff);
  header += QByteArray::fromHex("0806000000");
  return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", header) +
         PngChunk("IDAT", QByteArray::fromHex("789c0300000000")) + PngChunk("IEND", {});
}

QByteArray GifClaiming(int width, int height) {
  QByteArray gif = QuartersGif();
  // The screen size follows the 6-byte signature. The descriptor starts at 6 + 7 + 12 = 25, and
  // its width lies 5 bytes in, at 30. This holds only for a GIF without a transparent colour, as
  // QuartersGif() makes it, because the extra block would push the descriptor back.
  for (int at : {6, 6 + 7 + 12 + 5}) {  // the screen, and the one image's descriptor
    gif[at] = char(width & 0xff);
    gif[at + 1] = char(width >> 8);
    gif[at + 2] = char(height & 0xff);
    gif[at + 3] = char(height >> 8);
  }
  return gif;
}

// A metafile whose frame is this many hundredths of a millimetre square.
QByteArray MetafileOfSide(int hundredths) {
  const std::string bytes = emftest::EmfWriter(hundredths, hundredths, 100, 100).Bytes();
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Stands in for the decoding: runs until released or cancelled.
struct SlowDecoder {
  // The flags are atomic because the test sets and reads them from its own thread while the
  // decoder sleeps on another. If both ran on one thread, the timers that release or cancel it
  // could not fire.
  std::atomic<bool> Release{false};
  std::atomic<bool> SawCancel{false};
  std::atomic<int> Runs{0};
  // Handed out as the decoded picture. It is a plain QImage, so a test must fill it in before it
  // starts the open.
  QImage Result;

  // The returned function keeps a pointer to this object, so the object must outlive each decode.
  // The tests put the default decoder back, and where they cancel, they also wait for SawCancel
  // before they end.
  huefinder::PictureDecoder Decoder() {
    return [this](const QString &, double, const std::atomic<bool> &cancelled) {
      ++Runs;
      // Looks at the flags every 5 ms and gives up after about 20 seconds, so a test that forgets
      // to release the decoder fails late instead of hanging.
      for (int waited = 0; waited < 20000 && !Release && !cancelled; waited += 5)
        QThread::msleep(5);
      huefinder::OpenedPicture opened;
      // Cancelling wins when both flags are set. After SawCancel is set this branch touches only
      // the local result, so the object may go away once a test has seen the flag.
      if (cancelled) {
        SawCancel = true;
        opened.Result = huefinder::OpenedPicture::Cancelled;
      } else {
        opened.Result = huefinder::OpenedPicture::Opened;
        opened.Picture = Result;
      }
      return opened;
    };
  }
};

// Counts the paint events a control receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
  std::atomic<int> Count{0};

 protected:
  // Returning false lets the event go on to the control, which still paints as usual.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// Looks the box up by its object name each time, since it comes and goes with a decode. The result
// is null while there is none, and the tests take that as the sign that the box was removed.
QProgressDialog *ProgressOf(const TThreadPickerForm &w) {
  return w.findChild<QProgressDialog *>(QStringLiteral("PictureProgress"));
}

}  // namespace

// Each slot is one test, run once for each row of the matching _data slot if it has one. Most
// tests record message boxes in a BoxRecorder, make a window of their own and check both. The
// decoder, progress delay, memory limit and metafile helper are set for the whole program, so a
// test that changes one must put it back, or the tests after it run with the wrong one.
class PictureFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // The error boxes are expected to carry the application name as their caption, and opening a
  // metafile needs the path of the helper program. Both must be set before the first window opens
  // a picture.
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Huefinder"));
    huefinder::SetMetafileHelperPath(QStringLiteral(HUEFINDER_EMF_EXE));
  }

  void opensEachKind_data() {
    // The row carries only a place in Fixtures(), which the test calls again to get the bytes and
    // the expected pixels.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    const QList<Fixture> fixtures = Fixtures();
    for (int i = 0; i < fixtures.size(); ++i) {
      const QString name = QStringLiteral("picture") + QLatin1String(fixtures[i].Extension);
      QTest::addRow("%s", qPrintable(name)) << i << name;
      // An upper-case extension names the same kind.
      QTest::addRow("%s", qPrintable(name.toUpper())) << i << name.toUpper();
    }
  }
  void opensEachKind() {
    QFETCH(int, index);
    QFETCH(QString, name);
    const Fixture fixture = Fixtures()[index];
    QTemporaryDir dir;
    const QString path = WriteFile(dir, name, fixture.Bytes);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, path);

    // The condition guards Boxes[0], because the message may be evaluated even when the check
    // passes and the list is empty.
    QVERIFY2(boxes.Boxes.empty(), boxes.Boxes.empty() ? "" : qPrintable(boxes.Boxes[0].Text));
    const QImage &picture = w.PictureBitmap();
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture.size(), fixture.Size.isValid() ? fixture.Size : DrawingSize(w));
    QVERIFY(Distance(picture.pixel(fixture.RedAt), Red) <= fixture.Tolerance);
    if (!fixture.YellowAt.isNull()) {
      QVERIFY(Distance(picture.pixel(fixture.YellowAt), Yellow) <= fixture.Tolerance);
    } else {
      // The metafile: its shapes over white.
      const int height = picture.height();
      QCOMPARE(picture.pixel(2, 2), White);
      // Scales a point from the drawing's 188 by 150 units to pixels. The ellipse's centre (140,
      // 50) becomes (141, 50) in a picture of 189 by 151. The triangle's point (60, 135) is
      // treated in the same way.
      QCOMPARE(picture.pixel(qRound(140 * picture.width() / 188.0), qRound(50 * height / 150.0)),
               Blue);
      QCOMPARE(picture.pixel(qRound(60 * picture.width() / 188.0), qRound(135 * height / 150.0)),
               Green);
    }
    // The view shows it at once.
    QCOMPARE(View(w).pixel(fixture.RedAt), picture.pixel(fixture.RedAt));
  }

  void damagedFileLeavesEverythingAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const Fixture &f : Fixtures()) {
      const QString ext = QString::fromLatin1(f.Extension);
      // A GIF cut in its pixels shows what was read (see below); cut in its header it cannot.
      const qsizetype cut = ext == QLatin1String(".gif") ? 20 : f.Bytes.size() / 3;
      // The 20 bytes kept of a GIF end inside its colour table, which fills bytes 13 to 24, so no
      // image descriptor is left. The other kinds keep a third of their bytes.
      QTest::addRow("cut%s", f.Extension) << "cut" + ext << f.Bytes.left(cut);
      QTest::addRow("empty%s", f.Extension) << "empty" + ext << QByteArray();
    }
    // The extension chooses the decoder: a PNG named .jpg is a damaged JPEG.
    const QByteArray png = Encode(Quarters(), "png");
    QTest::addRow("png named .jpg") << "png.jpg" << png;
    QTest::addRow("png named .bmp") << "png.bmp" << png;
    QTest::addRow("png named .gif") << "png.gif" << png;
    QTest::addRow("png named .emf") << "png.emf" << png;
    QTest::addRow("jpeg named .png") << "jpeg.png" << Encode(Quarters(), "jpeg");
    QTest::addRow("too large to hold") << "huge.png" << HugePng();
  }
  void damagedFileLeavesEverythingAsItWas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, name, bytes);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    // Copies taken before the open. They stay as they are if the window replaces its picture, so
    // the comparisons below can notice it.
    const QImage picture = w.PictureBitmap();
    const QImage view = View(w);

    OpenPictureAndWait(w, path);

    QCOMPARE(boxes.Boxes.size(), size_t(1));
    QVERIFY2(boxes.Boxes[0].Text.contains(name), qPrintable(boxes.Boxes[0].Text));
    QCOMPARE(boxes.Boxes[0].Caption, QStringLiteral("Huefinder"));
    QCOMPARE(w.PictureBitmap(), picture);
    QCOMPARE(View(w), view);
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(w.PanX(), 0);
    // Only this row must also give the size as its reason; for the others the box need only name
    // the file.
    if (name == QLatin1String("huge.png")) {
      QVERIFY2(boxes.Boxes[0].Text.contains(QLatin1String("too large")),
               qPrintable(boxes.Boxes[0].Text));
    }
  }

  // A FIFO would block the window and a device never ends: only regular
  // files are read, and anything else is refused like a damaged picture.
  void specialFilesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("fed");  // what the FIFO gives a reader; null: /dev/zero
    for (const Fixture &f : Fixtures()) {
      QTest::addRow("fifo%s", f.Extension) << "fifo" + QString::fromLatin1(f.Extension) << f.Bytes;
    }
    // (Not as .emf: a helper that read it would fill memory until its time limit.)
    QTest::addRow("/dev/zero as .bmp") << "zero.bmp" << QByteArray();
    QTest::addRow("/dev/zero as .png") << "zero.png" << QByteArray();
  }
  void specialFilesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, fed);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    std::optional<huefinder::tests::FifoFeeder> fifo;
    // Null, not merely empty, selects the device: the data rows pass QByteArray() for it. The link
    // gives the device a name with a picture's extension, so the name alone cannot be the ground
    // for refusing it.
    if (fed.isNull()) {
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
      // The feeder exists only for the FIFO rows and stays alive until the test ends. It offers
      // the bytes of a good picture, so a refusal can only be due to the kind of file.
      fifo.emplace(QFile::encodeName(path).toStdString(), fed.toStdString());
    }
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();

    OpenPictureAndWait(w, path);

    QCOMPARE(boxes.Boxes.size(), size_t(1));
    QVERIFY2(boxes.Boxes[0].Text.contains(name), qPrintable(boxes.Boxes[0].Text));
    QVERIFY2(boxes.Boxes[0].Text.contains(QLatin1String("not a regular file")),
             qPrintable(boxes.Boxes[0].Text));
    QCOMPARE(w.PictureBitmap(), picture);
  }

  // Pictures cut short or with skipped pixels: what was not read is white or
  // the picture's own background, never what the memory happened to hold.
  void partlyReadablePicturesShowNoStrayPixels() {
    QTemporaryDir dir;
    const QByteArray gif = QuartersGif();
    // The whole GIF has 1582 bytes and 1054 are kept. After the 36 bytes of headers and the block
    // lengths, 1014 bytes of codes remain, at 6 bits a pixel enough for 1352 pixels: 21 rows of 64
    // and a little. Pixel (8, 8) was therefore read and (60, 31) was not.
    const QString cutGif = WriteFile(dir, QStringLiteral("cut.gif"), gif.left(gif.size() * 2 / 3));
    // Row by row from the bottom: one row of colour 1, then the end of the bitmap.
    const QString rle = WriteFile(dir, QStringLiteral("rle.bmp"),
                                  Rle8Bitmap(16, 8, Green, Red,
                                             QByteArray::fromHex("1001"
                                                                 "0000"
                                                                 "0001")));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));

    // Must come right before the open and have the picture's size, or the freed block is less
    // likely to be the one reused.
    DirtyTheHeap(QSize(64, 32));
    OpenPictureAndWait(w, cutGif);
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QCOMPARE(w.PictureBitmap().pixel(8, 8), Red);
    const QRgb unread = w.PictureBitmap().pixel(60, 31);
    // White and black both pass, but the grey 5a5a5a left by DirtyTheHeap() would fail.
    QVERIFY2(unread == White || unread == qRgb(0, 0, 0), qPrintable(QColor(unread).name()));

    DirtyTheHeap(QSize(16, 8));
    OpenPictureAndWait(w, rle);
    QCOMPARE(w.PictureBitmap().size(), QSize(16, 8));
    // The stream codes 16 pixels of colour 1, which is Red, and rows start at the bottom, so they
    // fill y = 7. The seven rows above were never coded and must show colour 0, Green.
    QCOMPARE(w.PictureBitmap().pixel(3, 7), Red);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 16; ++x) QCOMPARE(w.PictureBitmap().pixel(x, y), Green);
    }
    QVERIFY(boxes.Boxes.empty());
  }

  // Whatever is no picture of a kind the program reads gives the box a
  // damaged picture gives, naming the file and saying why.
  void whatIsNoPictureGivesTheOpenBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made");  // "file", "folder", "zero" (/dev/zero) or "none"
    QTest::addColumn<QString>("reason");
    const QString kind = QStringLiteral("does not read this kind of file");
    const QString special = QStringLiteral("not a regular file");
    QTest::newRow("text file") << "notes.txt"
                               << "file" << kind;
    QTest::newRow("unknown kind") << "photo.heic"
                                  << "file" << kind;
    QTest::newRow("no extension") << "picture"
                                  << "file" << kind;
    QTest::newRow("picture name, then .txt") << "picture.png.txt"
                                             << "file" << kind;
    QTest::newRow("folder") << "holiday"
                            << "folder" << special;
    QTest::newRow("folder named like a picture") << "album.png"
                                                 << "folder" << special;
    // This name has no extension, yet the reason expected is the special file and not the unknown
    // kind. Likewise missing.svg below must be reported as missing. What lies at the path thus
    // counts before its extension.
    QTest::newRow("device") << "zero"
                            << "zero" << special;
    QTest::newRow("missing, unknown kind") << "missing.svg"
                                           << "none" << QStringLiteral("No such file");
  }
  void whatIsNoPictureGivesTheOpenBox() {
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The content is a good PNG under every name, so only the extension can be the reason for
    // refusing it.
    if (made == QLatin1String("file")) WriteFile(dir, name, Encode(Quarters(), "png"));
    if (made == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(name));
    if (made == QLatin1String("zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();

    OpenPictureAndWait(w, path);

    QCOMPARE(boxes.Boxes.size(), size_t(1));
    const QString &text = boxes.Boxes[0].Text;
    QVERIFY2(text.startsWith(QStringLiteral("Cannot open the picture \"%1\"").arg(name)),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(boxes.Boxes[0].Caption, QStringLiteral("Huefinder"));
    QCOMPARE(w.PictureBitmap(), picture);
  }

  void transparentPixelsAreWhite() {
    QTemporaryDir dir;
    QImage clear(4, 1, QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Cover of 128 in 255 leaves 127 parts of white: red stays 255, while green and blue become
    // 255 * 127 / 255 = 127. The check below allows 3 for rounding.
    clear.setPixel(1, 0, qRgba(255, 0, 0, 128));  // half red over white
    clear.setPixel(2, 0, qRgba(0, 0, 255, 255));
    // If the alpha were simply dropped, this pixel would show as (12, 34, 56) instead of white.
    clear.setPixel(3, 0, qRgba(12, 34, 56, 0));  // colour without cover
    const QString png = WriteFile(dir, QStringLiteral("clear.png"), Encode(clear, "png"));
    const QString gif = WriteFile(dir, QStringLiteral("clear.gif"),
                                  Gif(2, 1, {Red, Blue}, {0, 1}, /*transparent=*/0));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));

    OpenPictureAndWait(w, png);
    QCOMPARE(w.PictureBitmap().pixel(0, 0), White);
    QVERIFY(Distance(w.PictureBitmap().pixel(1, 0), qRgb(255, 127, 127)) <= 3);
    QCOMPARE(w.PictureBitmap().pixel(2, 0), Blue);
    QCOMPARE(w.PictureBitmap().pixel(3, 0), White);

    OpenPictureAndWait(w, gif);
    // This pixel uses palette entry 0, the one marked as transparent, so its red must not show.
    QCOMPARE(w.PictureBitmap().pixel(0, 0), White);
    QCOMPARE(w.PictureBitmap().pixel(1, 0), Blue);
    QVERIFY(boxes.Boxes.empty());
  }

  void sidewaysPhotoIsShownUpright() {
    // Stored 64 wide and 32 high, with the note "turn a quarter clockwise".
    QByteArray jpeg = Encode(Quarters(), "jpeg");
    // Offset 2 is just after the start-of-image marker, which must stay first in the file.
    jpeg.insert(2, ExifOrientation(6));
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("phone.jpg"), jpeg);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, path);
    QVERIFY(boxes.Boxes.empty());
    const QImage &picture = w.PictureBitmap();
    // The quarter turn swaps the sides. A stored pixel (x, y) moves to (31 - y, x): red at (8, 8)
    // goes to (23, 8), and yellow at (56, 24) goes to (7, 56).
    QCOMPARE(picture.size(), QSize(32, 64));
    // The stored left column is now the top row: blue, red from left to right.
    QVERIFY(Distance(picture.pixel(8, 8), Blue) <= 12);
    QVERIFY(Distance(picture.pixel(24, 8), Red) <= 12);
    QVERIFY(Distance(picture.pixel(8, 56), Yellow) <= 12);
    QVERIFY(Distance(picture.pixel(24, 56), Green) <= 12);
  }

  // An embedded profile is converted, also with a gamma of 1/2.2 beside it.
  void colourProfileIsConvertedToSrgb_data() {
    QTest::addColumn<QByteArray>("chunks");
    QTest::newRow("profile") << QByteArray();
    QTest::newRow("profile and sRGB's gamma")
        << PngChunk("gAMA", QByteArray::fromHex("0000b18f"));  // 45455
  }
  void colourProfileIsConvertedToSrgb() {
    QFETCH(QByteArray, chunks);
    QImage adobe(8, 8, QImage::Format_RGB32);
    const QRgb stored = qRgb(100, 150, 50);
    adobe.fill(stored);
    adobe.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    QByteArray png = Encode(adobe, "png");
    // The signature takes 8 bytes and the header chunk 4 + 4 + 13 + 4 = 25, together 33. Colour
    // chunks must stand before the pixel data, and this is the first place where one may go.
    png.insert(33, chunks);  // after the signature and the header chunk
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("adobe.png"), png);
    // Checks the fixture itself: the profile was written and Qt still reads it with the extra
    // chunk in front. Without this, a lost profile would only show up as a puzzling colour further
    // down.
    QCOMPARE(QImageReader(path).read().colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
    // The expected colour comes from Qt's own conversion of the stored one, so the test holds no
    // hand-made value.
    const QRgb seen = QColorSpace(QColorSpace::AdobeRgb)
                          .transformationToColorSpace(QColorSpace(QColorSpace::SRgb))
                          .map(stored);
    QVERIFY(Distance(seen, stored) > 20);  // the profile matters for this colour

    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, path);
    QVERIFY(boxes.Boxes.empty());
    QVERIFY2(Distance(w.PictureBitmap().pixel(3, 3), seen) <= 3,
             qPrintable(QColor(w.PictureBitmap().pixel(3, 3)).name()));
  }

  // A PNG tagged only with sRGB's gamma (and chromaticities), as many
  // converters write every file, shows and picks the colours stored in it.
  // Other gammas and embedded profiles are still converted.
  void gammaTaggedPngIsTakenAsSrgb_data() {
    QTest::addColumn<QByteArray>("chunks");
    QTest::addColumn<bool>("asStored");
    // The chunk holds the gamma times 100000, so 1/2.2 = 0.45455 is written as 45455. In the same
    // way the row for 1/1.8 below stores 55556.
    const QByteArray gamma22 = PngChunk("gAMA", QByteArray::fromHex("0000b18f"));  // 45455
    const QByteArray srgbPoints = PngChunk(
        "cHRM", QByteArray::fromHex("00007a26 00008084 0000fa00 000080e8 00007530 0000ea60 "
                                    "00003a98 00001770"));
    QTest::newRow("gamma 1/2.2") << gamma22 << true;
    QTest::newRow("gamma 1/2.2 and sRGB's chromaticities") << gamma22 + srgbPoints << true;
    QTest::newRow("gamma 1/1.8") << PngChunk("gAMA", QByteArray::fromHex("0000d904")) << false;
    // The gamma is sRGB's but the green point is not: 21000 and 71000 stand where sRGB has 30000
    // and 60000. A correct gamma alone must therefore not be enough to take the colours as stored.
    // The spaces in the hex text are skipped by fromHex.
    QTest::newRow("gamma 1/2.2, other chromaticities")
        << gamma22 + PngChunk("cHRM", QByteArray::fromHex("00007a26 00008084 0000fa00 000080e8 "
                                                          "00005208 00011558 00003a98 00001770"))
        << false;
  }
  void gammaTaggedPngIsTakenAsSrgb() {
    QFETCH(QByteArray, chunks);
    QFETCH(bool, asStored);
    QImage image(8, 8, QImage::Format_RGB32);
    const QRgb stored = qRgb(23, 171, 97);
    image.fill(stored);
    QByteArray png = Encode(image, "png");
    png.insert(33, chunks);  // after the signature and the header chunk
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("tagged.png"), png);
    const QImage plain = QImageReader(path).read();
    QVERIFY(plain.colorSpace().isValid());  // Qt's reader sees the tags

    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, path);
    QVERIFY(boxes.Boxes.empty());
    const QRgb shown = w.PictureBitmap().pixel(3, 3);
    if (asStored) {
      QCOMPARE(QColor(shown), QColor(stored));
    } else {
      const QRgb converted =
          plain.colorSpace().transformationToColorSpace(QColorSpace(QColorSpace::SRgb)).map(stored);
      // The converted colour must lie well away from the stored one, or the check below, with its
      // tolerance of 2, could not tell whether a conversion took place.
      QVERIFY(Distance(converted, stored) > 6);
      QVERIFY2(Distance(shown, converted) <= 2, qPrintable(QColor(shown).name()));
    }
    // The pick gives what the view shows.
    QTest::mousePress(Find<QWidget>(w, "Image1"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(Fill(w, "Shape2"), QColor(shown));
  }

  // A picture whose header claims more pixels than the memory limit allows
  // is refused from its header, with its size and the limit, and nothing
  // changes.
  void picturesBeyondTheMemoryLimitAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("size");
    // 65000 fits the two-byte size fields of JPEG and GIF. At 4 bytes a pixel the picture would
    // need 16.9 billion bytes, while each file here is small.
    QTest::newRow("JPEG") << "huge.jpg" << JpegClaiming(65000, 65000) << "65000 x 65000";
    QTest::newRow("PNG") << "huge.png" << PngClaiming(65000, 65000) << "65000 x 65000";
    QTest::newRow("GIF") << "huge.gif" << GifClaiming(65000, 65000) << "65000 x 65000";
    QTest::newRow("PNG of 900000 by 900000") << "vast.png" << HugePng() << "900000 x 900000";
  }
  void picturesBeyondTheMemoryLimitAreRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, size);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, name, bytes);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();
    OpenPictureAndWait(w, path);
    QCOMPARE(boxes.Boxes.size(), size_t(1));
    const QString text = boxes.Boxes[0].Text;
    QVERIFY2(text.contains(name) && text.contains(size + QStringLiteral(" pixels")),
             qPrintable(text));
    // The default limit is worked out from the machine's memory, so the expected text is built
    // with the program's own functions instead of being written out.
    const QString limit =
        QString::fromStdString(huefinder::MemoryText(huefinder::PictureMemoryLimitInUse()));
    QVERIFY2(text.contains(QStringLiteral("at most ") + limit), qPrintable(text));
    QCOMPARE(w.PictureBitmap(), picture);
  }

  // The limit holds for every kind; here a small one, as tests can set.
  void limitIsTheOneInUse() {
    QTemporaryDir dir;
    QImage large(1000, 1000, QImage::Format_RGB32);
    large.fill(Green);
    QImage small(500, 500, QImage::Format_RGB32);
    small.fill(Blue);
    const QString largePng = WriteFile(dir, QStringLiteral("large.png"), Encode(large, "png"));
    const QString smallJpeg = WriteFile(dir, QStringLiteral("small.jpg"), Encode(small, "jpeg"));
    // 50 mm square: 189 pixels at 96 dots per inch, 140 KiB.
    const QString metafile = WriteFile(dir, QStringLiteral("drawing.emf"), MetafileOfSide(5000));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    // One MiB is 1048576 bytes. The large picture needs 1000 * 1000 * 4 = 4000000 and is refused;
    // the small one needs 500 * 500 * 4 = 1000000 and just fits.
    huefinder::SetPictureMemoryLimit(1 << 20);
    OpenPictureAndWait(w, largePng);
    OpenPictureAndWait(w, smallJpeg);
    // Taken now, while the small picture is the last one opened; it is checked only after the
    // limit has been put back.
    const QSize afterSmall = w.PictureBitmap().size();
    // 100 KiB is 102400 bytes, less than the 189 * 189 * 4 = 142884 the metafile needs at 96 dots
    // per inch. The limit thus also covers pictures whose size comes from a frame and a
    // resolution.
    huefinder::SetPictureMemoryLimit(100 << 10);
    OpenPictureAndWait(w, metafile);
    // Zero brings back the default limit, as the last check confirms. It is done before the
    // comparisons, since a failed one leaves the function at once and would leave the small limit
    // to later tests.
    huefinder::SetPictureMemoryLimit(0);
    QCOMPARE(afterSmall, QSize(500, 500));
    QCOMPARE(boxes.Boxes.size(), size_t(2));
    QVERIFY2(
        boxes.Boxes[0].Text.contains(QStringLiteral(
            "1000 x 1000 pixels would take 4 MiB of memory, and a picture may take at most 1 MiB")),
        qPrintable(boxes.Boxes[0].Text));
    QVERIFY2(boxes.Boxes[1].Text.contains(QStringLiteral("drawing.emf")) &&
                 boxes.Boxes[1].Text.contains(QStringLiteral("at most 100 KiB")),
             qPrintable(boxes.Boxes[1].Text));
    QCOMPARE(w.PictureBitmap().size(), QSize(500, 500));
    QVERIFY(huefinder::PictureMemoryLimitInUse() ==
            huefinder::PictureMemoryLimit(huefinder::PhysicalMemoryBytes()));
  }

  // A long decode: a busy cursor, after the delay a progress box with Cancel,
  // the window repainting all the while; Cancel leaves the old picture.
  void slowDecodeShowsProgressAndCancelKeepsThePicture() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();
    SlowDecoder slow;
    huefinder::SetPictureDecoder(slow.Decoder());
    huefinder::SetPictureProgressDelay(50);
    PaintCounter paints(Find<QWidget>(w, "Image1"));
    // The timer's function only notes what it sees, and the test checks the notes after the open.
    // A failed check inside the function would return from that function alone.
    bool busyWhileWaiting = false, repainted = false, boxShown = false, held = false;
    QTimer watch;
    watch.setInterval(10);
    // Runs while OpenPictureAndWait() below waits, so each tick already shows that the event loop
    // is alive during the decode.
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const QCursor *cursor = QGuiApplication::overrideCursor();
      busyWhileWaiting = busyWhileWaiting || (cursor && cursor->shape() == Qt::WaitCursor);
      // Each tick asks for a repaint, and a later tick sees whether one arrived. The count can
      // only rise if the window handles events between ticks.
      const int before = paints.Count;
      Find<QWidget>(w, "Image1")->update();
      if (before > 0) repainted = true;
      QProgressDialog *progress = ProgressOf(w);
      if (progress && progress->isVisible() && paints.Count > 1) {
        boxShown = true;
        // The window takes no clicks and no keys while the box shows.
        QTest::mouseClick(Find<QPushButton>(w, "Button2"), Qt::LeftButton);
        QTest::keyClick(Find<QLineEdit>(w, "Edit2"), Qt::Key_5);
        // Both must be as they were: the entry mode despite the click, and the empty field despite
        // the typed 5.
        held = w.ActiveEntryMode() == huefinder::EntryMode::ThreadEntry &&
               Find<QLineEdit>(w, "Edit2")->text().isEmpty();
        QVERIFY(progress->labelText().contains(QStringLiteral("slow.png")));
        // Stopped before Cancel is clicked, so that no further tick can go through these steps
        // again.
        watch.stop();
        progress->findChild<QPushButton *>()->click();
      }
    });
    watch.start();
    // No such file is needed, because SlowDecoder ignores the path. The name matters only for the
    // text in the progress box.
    OpenPictureAndWait(w, QStringLiteral("/nowhere/slow.png"));
    watch.stop();
    // An empty function brings back the real decoder, and -1 the usual delay. Both are reset
    // before the checks, so that a failed one does not leave them to later tests.
    huefinder::SetPictureDecoder({});
    huefinder::SetPictureProgressDelay(-1);

    QVERIFY(busyWhileWaiting);
    QVERIFY(repainted);
    QVERIFY(boxShown);
    QVERIFY(held);
    // The window may be done before the decoder wakes from its 5 ms sleep and sees the flag, so
    // this check waits. It also keeps the SlowDecoder alive for as long as its function still uses
    // it.
    QTRY_VERIFY(slow.SawCancel);
    QCOMPARE(w.PictureBitmap(), picture);
    QVERIFY(boxes.Boxes.empty());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!ProgressOf(w));
  }

  // The window closed while a picture decodes, by its close box, File > Exit
  // or the quit key: the decoding stops, the window closes and no picture
  // comes after.
  void closingTheWindowWhileAPictureDecodesClosesIt_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << QStringLiteral("close box");
    QTest::newRow("File > Exit") << QStringLiteral("Exit1");
    QTest::newRow("Ctrl+Q") << QStringLiteral("Ctrl+Q");
  }
  void closingTheWindowWhileAPictureDecodesClosesIt() {
    QFETCH(QString, how);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SlowDecoder slow;
    // An odd size and a plain colour that would be seen if this picture arrived after the window
    // had closed.
    slow.Result = QImage(7, 5, QImage::Format_RGB32);
    slow.Result.fill(Yellow);
    huefinder::SetPictureDecoder(slow.Decoder());
    huefinder::SetPictureProgressDelay(50);
    bool asked = false, unblocked = false;
    int ticksAfter = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QProgressDialog *progress = ProgressOf(w);
      // The ticks have two phases. Until the box is visible they wait, then one of them asks the
      // window to close. From then on they only count, and after 30 ticks, some 300 ms, the
      // decoder is released if it is still running.
      if (asked) {
        // A decode left running ends after a while, as a big picture's would.
        if (++ticksAfter == 30) slow.Release = true;
        return;
      }
      if (!progress || !progress->isVisible()) return;
      asked = true;
      // Nothing modal stands between the desktop's close request and the window.
      unblocked = QApplication::activeModalWidget() == nullptr;
      if (how == QStringLiteral("close box")) {
        // Closes the native window behind the widget, the way a request from the desktop arrives,
        // instead of calling the form's own close().
        w.windowHandle()->close();
      } else if (how == QStringLiteral("Exit1")) {
        Find<QAction>(w, "Exit1")->trigger();
      } else {
        // The key goes to whatever has the focus, as a real one would, or to the progress box if
        // nothing has it.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : progress, Qt::Key_Q, Qt::ControlModifier);
      }
    });
    watch.start();
    OpenPictureAndWait(w, QStringLiteral("/nowhere/big.png"));
    // The open may return as soon as the window closes. Waiting for the 30 ticks gives a decode
    // that was not stopped the time to deliver its picture, which the check for a null picture
    // would then notice.
    QTRY_VERIFY_WITH_TIMEOUT(ticksAfter >= 30, 5000);
    watch.stop();
    huefinder::SetPictureDecoder({});
    huefinder::SetPictureProgressDelay(-1);

    QVERIFY(asked);
    QVERIFY(unblocked);
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(slow.SawCancel);
    QVERIFY(w.PictureBitmap().isNull());
    QVERIFY(!ProgressOf(w));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(boxes.Boxes.empty());
  }

  // A decode that ends by itself takes the picture and closes the box; a
  // quick one shows no box at all.
  void decodesThatEndShowTheirPicture_data() {
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("boxExpected");
    // With 30 ms the box appears while the decoder still waits. With 5000 ms the first tick, after
    // about 10 ms, releases the decoder long before the box is due.
    QTest::newRow("after the box") << 30 << true;
    QTest::newRow("before the box") << 5000 << false;
  }
  void decodesThatEndShowTheirPicture() {
    QFETCH(int, delayMs);
    QFETCH(bool, boxExpected);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    SlowDecoder slow;
    slow.Result = QImage(7, 5, QImage::Format_RGB32);
    slow.Result.fill(Yellow);
    huefinder::SetPictureDecoder(slow.Decoder());
    huefinder::SetPictureProgressDelay(delayMs);
    bool boxShown = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (QProgressDialog *progress = ProgressOf(w); progress && progress->isVisible()) {
        boxShown = true;
      }
      // Where a box is expected the decoder is held until the box has been seen, so the outcome
      // does not depend on the machine's speed.
      if (boxShown || !boxExpected) slow.Release = true;
    });
    watch.start();
    OpenPictureAndWait(w, QStringLiteral("/nowhere/ends.png"));
    watch.stop();
    huefinder::SetPictureDecoder({});
    huefinder::SetPictureProgressDelay(-1);
    QCOMPARE(boxShown, boxExpected);
    QCOMPARE(w.PictureBitmap().size(), QSize(7, 5));
    QCOMPARE(w.PictureBitmap().pixel(6, 4), Yellow);
    QVERIFY(!ProgressOf(w));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(boxes.Boxes.empty());
  }

  // Cancelled, the real decoders stop: every kind reads no further.
  void cancelledDecodingStops() {
    QTemporaryDir dir;
    // Set before the decoders start, so each must notice it without any help from timing.
    const std::atomic<bool> cancelled{true};
    for (const Fixture &f : Fixtures()) {
      const QString path =
          WriteFile(dir, QStringLiteral("c") + QLatin1String(f.Extension), f.Bytes);
      QCOMPARE(huefinder::OpenPictureFile(path, 96, &cancelled).Result,
               huefinder::OpenedPicture::Cancelled);
      // The same file without the flag opens, which shows that the result above came from
      // cancelling and not from a bad fixture.
      QCOMPARE(huefinder::OpenPictureFile(path, 96).Result, huefinder::OpenedPicture::Opened);
    }
  }

  void metafileWithoutExtentIsWhite105() {
    // A frame of 0 by 0 gives no size to work out, and nothing is drawn. Such a file still opens
    // as a white picture, unlike one whose shapes all lie outside its frame, which
    // metafileDrawingOutsideItsFrameSaysSo() expects to be refused.
    const std::string bytes = emftest::EmfWriter(0, 0, 10, 10).Bytes();
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("empty.emf"),
                                   QByteArray(bytes.data(), qsizetype(bytes.size())));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, path);
    QVERIFY(boxes.Boxes.empty());
    QCOMPARE(w.PictureBitmap().size(), QSize(105, 105));
    QCOMPARE(w.PictureBitmap().pixel(104, 104), White);
  }

  // pstoedit's metafiles show their drawing, as Inkscape's do; one that
  // draws only outside its frame says so instead of showing white.
  void metafilesOfRealProducersShowTheirDrawing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("pstoedit") << "pstoedit.emf";
    QTest::newRow("pstoedit -OO") << "pstoedit-oo.emf";
    QTest::newRow("Inkscape") << "inkscape.emf";
  }
  void metafilesOfRealProducersShowTheirDrawing() {
    QFETCH(QString, name);
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, QStringLiteral(HUEFINDER_SOURCE_DIR "/tests/fixtures/emf/") + name);
    QVERIFY2(boxes.Boxes.empty(), boxes.Boxes.empty() ? "" : qPrintable(boxes.Boxes[0].Text));
    const QImage &picture = w.PictureBitmap();
    int red = 0, blue = 0, green = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb c = picture.pixel(x, y);
        // The comparison adds 1 for each exact match. Blended pixels along the edges of shapes do
        // not count.
        red += c == Red;
        blue += c == Blue;
        green += c == Green;
      }
    }
    const int area = picture.width() * picture.height();
    // Each colour must cover more than a twentieth of the picture, so 100 by 100 pixels would need
    // over 500 of each. A blank picture, or one with a shape missing, fails.
    QVERIFY2(red > area / 20 && blue > area / 20 && green > area / 20,
             qPrintable(QStringLiteral("%1 red, %2 blue, %3 green of %4")
                            .arg(red)
                            .arg(blue)
                            .arg(green)
                            .arg(area)));
  }

  void metafileDrawingOutsideItsFrameSaysSo() {
    emftest::EmfWriter outside(5000, 4000, 188, 150);
    // The frame ends at 188 by 150 units, so this rectangle from (400, 300) lies wholly beyond it.
    outside.SolidBrush(1, emftest::Rgb(255, 0, 0)).Select(1).Rectangle(400, 300, 500, 400);
    const std::string bytes = outside.Bytes();
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("outside.emf"),
                                   QByteArray(bytes.data(), qsizetype(bytes.size())));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();
    OpenPictureAndWait(w, path);
    QCOMPARE(boxes.Boxes.size(), size_t(1));
    QCOMPARE(boxes.Boxes[0].Text, QStringLiteral("Cannot open the picture \"outside.emf\": the "
                                                 "metafile draws nothing inside its frame."));
    QCOMPARE(w.PictureBitmap(), picture);
  }

  // The window never waits on a helper that hangs or dies, and says why.
  void metafileHelperFailures_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");
    // With exec the shell becomes the sleep itself, so the helper stays a single process with no
    // child left behind.
    QTest::addRow("hangs") << "exec sleep 30"
                           << "took too long";
    QTest::addRow("crashes") << "kill -SEGV $$"
                             << "converter stopped";
    QTest::addRow("refuses") << "echo 'the file is strange' >&2; exit 1"
                             << "the file is strange";
    QTest::addRow("writes nothing") << "exit 0"
                                    << "no usable picture";
    // The null script makes the test write no file, so the helper's path leads nowhere.
    QTest::addRow("missing") << QString() << "could not be started";
  }
  void metafileHelperFailures() {
    QFETCH(QString, script);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString helper = dir.filePath(QStringLiteral("helper.sh"));
    if (!script.isEmpty()) {
      WriteFile(dir, QStringLiteral("helper.sh"), "#!/bin/sh\n" + script.toUtf8() + "\n");
      // A newly written file is not executable. Without this, the rows that need a running script
      // would fail to start it and give the reason of the last row.
      QFile::setPermissions(helper, QFile::ReadOwner | QFile::ExeOwner);
    }
    const QString emf = WriteFile(dir, QStringLiteral("d.emf"), Drawing());
    huefinder::SetMetafileHelperPath(helper);
    const huefinder::RenderedMetafile drawn = huefinder::RenderMetafile(emf, 96, 500);
    // Put back before the checks, because later tests open metafiles again and a failed check
    // would leave the function here.
    huefinder::SetMetafileHelperPath(QStringLiteral(HUEFINDER_EMF_EXE));
    QVERIFY(drawn.Picture.isNull());
    QVERIFY2(drawn.Error.contains(reason), qPrintable(drawn.Error));
  }

  void droppedFileOpensAsOpenDoes() {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("drop.png"), Encode(Quarters(), "png"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    // The drag and drop events hold only a pointer to this data, so it must live until both have
    // been delivered.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    auto *view = Find<huefinder::TViewImage>(w, "Image1");
    // The view first gets the enter event, as in a real drag, and then the drop at the same point.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    // The drop event has been handled by now, but the picture is decoded in the background, so the
    // test must wait for it.
    WaitForPicture(w);
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QCOMPARE(w.PictureBitmap().pixel(56, 24), Yellow);
    QVERIFY(boxes.Boxes.empty());
  }

  void openDialog() {
    QTemporaryDir dir;
    const QString png = WriteFile(dir, QStringLiteral("chosen.png"), Encode(Quarters(), "png"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    auto *dialog = Find<QFileDialog>(w, "OpenPictureDialog1");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Image"));
    QCOMPARE(dialog->nameFilters(), huefinder::PictureFileFilters());
    // The specified kinds, then WebP and TIFF, in the first entry too.
    QCOMPARE(dialog->nameFilters(),
             (QStringList{
                 QStringLiteral("All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png *.webp "
                                "*.tif *.tiff)"),
                 QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("JPEG's (*.jpg *.jpeg)"),
                 QStringLiteral("Metafiles (*.emf)"), QStringLiteral("GIF's (*.gif)"),
                 QStringLiteral("PNG's (*.png)"), QStringLiteral("WebP pictures (*.webp)"),
                 QStringLiteral("TIFF pictures (*.tif *.tiff)")}));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("bmp"));

    // Cancelled: nothing changes.
    QString filterShown;
    // Queued before the dialog opens, because Open1Click() does not return until it is closed. The
    // zero timer then fires in the dialog's own event loop.
    QTimer::singleShot(0, dialog, [dialog, &filterShown] {
      filterShown = dialog->selectedNameFilter();
      dialog->reject();
    });
    w.Open1Click();
    QCOMPARE(filterShown, dialog->nameFilters().first());
    QVERIFY(w.PictureBitmap().isNull());

    // The path typed into the name field, as a person would.
    QTimer::singleShot(0, dialog, [dialog, png] {
      Find<QLineEdit>(*dialog, "fileNameEdit")->setText(png);
      // QFileDialog narrows access to accept(), while QDialog has it public. The call is virtual,
      // so the file dialog's version still runs.
      static_cast<QDialog *>(dialog)->accept();
      if (dialog->isVisible()) dialog->reject();  // fail, not hang
    });
    w.Open1Click();
    WaitForPicture(w);
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QVERIFY(boxes.Boxes.empty());
  }

  // A folder's name typed into the name field and Enter enter that folder,
  // wherever the program was started; a picture's name still opens it.
  void typedFolderNameEntersTheFolder_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("name") << "sub";
    QTest::newRow("name and slash") << "sub/";
    QTest::newRow("path") << "../pictures/sub";
  }
  void typedFolderNameEntersTheFolder() {
    QFETCH(QString, typed);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures/sub")));
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    const QString sub = dir.filePath(QStringLiteral("pictures/sub"));
    // A good picture inside the folder lets the test go on from entering the folder to opening a
    // file there by its bare name.
    WriteFile(dir, QStringLiteral("pictures/sub/inside.png"), Encode(Quarters(), "png"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    auto *dialog = Find<QFileDialog>(w, "OpenPictureDialog1");
    dialog->setDirectory(pictures);
    // The program's own folder is another one, as it is when started from a menu.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QStringList warnings;
    QString entered;
    QTimer::singleShot(0, dialog, [&] {
      auto *name = Find<QLineEdit>(*dialog, "fileNameEdit");
      name->setText(typed);
      // A warning box of the dialog's own would wait: take its text and close it.
      QTimer closer;
      QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
          if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
            warnings << box->text();
            box->done(QMessageBox::Ok);
          }
        }
      });
      closer.start(10);
      QTest::keyClick(name, Qt::Key_Return);
      // Gives the dialog time to change folders, and the closing timer time to catch a warning
      // box.
      QTest::qWait(50);
      entered = dialog->directory().absolutePath();
      // A dialog still open means that Enter took the name as a folder to enter and not as the
      // final choice. The bare file name typed next can only be found if the dialog really is in
      // that folder.
      if (dialog->isVisible()) {
        // Now the picture inside, by its name.
        name->setText(QStringLiteral("inside.png"));
        QTest::keyClick(name, Qt::Key_Return);
        // If the name was not accepted the dialog is closed here, so that Open1Click() returns and
        // the checks below can report it.
        if (dialog->isVisible()) dialog->reject();
      }
    });
    w.Open1Click();
    WaitForPicture(w);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // All three spellings must end in the same folder; absolute paths make them comparable.
    QCOMPARE(entered, QDir(sub).absolutePath());
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QVERIFY(boxes.Boxes.empty());
  }

  // Open at a size where every column of the file list shows in full, on
  // the screen, at any scale.
  void openDialogShowsItsColumnsInFull() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("a picture with a long name of its own.png"),
              Encode(Quarters(), "png"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    auto *dialog = Find<QFileDialog>(w, "OpenPictureDialog1");
    dialog->setDirectory(dir.path());
    bool checked = false;
    QTimer::singleShot(0, dialog, [&] {
      QTest::qWait(200);  // the folder is read in the background
      auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
      QVERIFY(list && list->isVisible());
      QHeaderView *header = list->header();
      const QRect screen = dialog->screen()->availableGeometry();
      QVERIFY2(screen.contains(dialog->frameGeometry()) || dialog->size().width() <= screen.width(),
               "larger than the screen");
      const QFontMetrics metrics(list->font());
      for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        // A column must be as wide as the larger of its heading and its widest cell. The model
        // holds a whole tree of folders, so rows are counted and fetched under the root index,
        // which is the folder on show.
        int widest = header->sectionSizeHint(column);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
          const QModelIndex cell = list->model()->index(row, column, list->rootIndex());
          widest = std::max(widest, list->sizeHintForIndex(cell).width());
        }
        QVERIFY2(header->sectionSize(column) >= widest,
                 qPrintable(QStringLiteral("column %1: %2 wide, needs %3")
                                .arg(column)
                                .arg(header->sectionSize(column))
                                .arg(widest)));
        // And the column lies inside the list's visible part.
        QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                list->viewport()->width());
      }
      // Reached only if no check above returned early; the test relies on it to know that the
      // columns were measured.
      checked = true;
      dialog->reject();
    });
    w.Open1Click();
    QVERIFY(checked);
  }

  void pasteResetsTheViewAndCopyTakesTheView() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(Hint(w, "PasteButton"), QStringLiteral("Paste Image"));
    QImage withAlpha = Quarters().convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QGuiApplication::clipboard()->setImage(withAlpha);

    Find<QToolButton>(w, "PasteButton")->click();

    QCOMPARE(Hint(w, "PasteButton"), QString());
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QCOMPARE(w.PictureBitmap().pixel(0, 0), White);  // transparent: over white
    QCOMPARE(w.PictureBitmap().pixel(56, 24), Yellow);
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
    QCOMPARE(Text(w, "Label26"), QStringLiteral("Zoom = 100%"));
    QCOMPARE(View(w).pixel(56, 24), Yellow);

    w.Copy1Click();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy has the size of the whole view and not of the 64 by 32 picture. Beyond the picture,
    // as at (100, 100), it holds the button colour.
    QCOMPARE(copied.size(), QSize(549, 617));
    // The clipboard may hand the image back in another pixel format, so it is brought to RGB32
    // before the two are compared.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), View(w));
    QCOMPARE(copied.pixel(56, 24), Yellow);
    QCOMPARE(QColor(copied.pixel(100, 100)), w.palette().color(QPalette::Button));
    QVERIFY(boxes.Boxes.empty());
  }

  // Opening keeps the magnification and the offsets; a paste starts afresh.
  void openKeepsTheViewAndPasteResetsIt() {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("next.png"), Encode(Quarters(), "png"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QImage large(200, 200, QImage::Format_RGB32);
    large.fill(qRgb(1, 2, 3));
    QGuiApplication::clipboard()->setImage(large);
    w.PasteImage1Click();
    // Two steps take the factor from 1 to 3.
    for (int i = 0; i < 2; ++i) w.ZoomInButtonClick();
    w.PanButtonClick();
    auto *view = Find<huefinder::TViewImage>(w, "Image1");
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(40, 70));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, 70));
    QCOMPARE(w.ZoomFactor(), 3);
    // The drag runs 60 pixels left and 30 up. At factor 3 that moves the picture by 60 / 3 = 20
    // and 30 / 3 = 10 of its own pixels.
    QCOMPARE(w.PanX(), 20);
    QCOMPARE(w.PanY(), 10);

    OpenPictureAndWait(w, path);
    QCOMPARE(w.PictureBitmap().size(), QSize(64, 32));
    QCOMPARE(w.ZoomFactor(), 3);
    QCOMPARE(w.PanX(), 20);
    QCOMPARE(w.PanY(), 10);
    QCOMPARE(Text(w, "Label26"), QStringLiteral("Zoom = 300%"));
    // Picture pixel (20, 10) is at the view's corner, three by three.
    QCOMPARE(View(w).pixel(0, 0), Red);
    // View point 37 is picture column 20 + 37 / 3 = 32, the first of the right half. In the next
    // line, view row 19 is picture row 10 + 19 / 3 = 16, the first of the lower half.
    QCOMPARE(View(w).pixel(3 * 12 + 1, 1), Green);
    QCOMPARE(View(w).pixel(3 * 12 + 1, 3 * 6 + 1), Yellow);

    QGuiApplication::clipboard()->setImage(Quarters());
    w.PasteImage1Click();
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
    QCOMPARE(Text(w, "Label26"), QStringLiteral("Zoom = 100%"));
    QCOMPARE(View(w).pixel(0, 0), Red);
    QCOMPARE(View(w).pixel(63, 31), Yellow);
    QVERIFY(boxes.Boxes.empty());
  }

  // Copy takes the view as shown: at factor 2 a 100 by 100 picture is a 200
  // by 200 block in the corner of 549 by 617 pixels.
  void copyTakesTheViewAsShown() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Blue);
    picture.setPixel(99, 99, Red);
    QGuiApplication::clipboard()->setImage(picture);
    w.PasteImage1Click();
    w.ZoomInButtonClick();
    w.Copy1Click();
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(549, 617));
    const QRgb face = w.palette().color(QPalette::Button).rgb();
    QCOMPARE(copied.pixel(0, 0), Blue);
    // At factor 2, view pixel 197 still belongs to picture pixel 98, and 198 and 199 are both the
    // red pixel 99. From 200 on the view shows its own background.
    QCOMPARE(copied.pixel(197, 197), Blue);
    QCOMPARE(copied.pixel(198, 198), Red);
    QCOMPARE(copied.pixel(199, 199), Red);
    QCOMPARE(copied.pixel(200, 199), face);
    QCOMPARE(copied.pixel(199, 200), face);
    QCOMPARE(copied.pixel(548, 616), face);
    QVERIFY(boxes.Boxes.empty());
  }

  void pasteWithoutAPictureChangesNothing() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    const QImage picture = w.PictureBitmap();
    // The clipboard now holds text in place of the start picture, so there is no image to paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("310"));
    w.PasteImage1Click();
    QCOMPARE(w.PictureBitmap(), picture);
    QCOMPARE(Hint(w, "PasteButton"), QString());
    QVERIFY(boxes.Boxes.empty());
  }

  // Truncated, bit-flipped and random bytes under every extension: each open
  // ends with an error box and the picture as it was, or with a new picture.
  void damagedAndRandomFilesNeverBreakTheWindow() {
    QTemporaryDir dir;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    PasteStartPicture(w);
    // A fixed seed makes each run write the same files, so a failure can be repeated.
    QRandomGenerator random(4242);
    const QList<Fixture> fixtures = Fixtures();
    int n = 0;
    for (const Fixture &source : fixtures) {
      // Each source gives 7 cut versions, 12 with altered bytes and one of noise. These 20 inputs
      // are written under each of the 9 extensions, so the 9 sources make 1620 files, all opened
      // in the same window.
      QList<QByteArray> inputs;
      for (int cut = 1; cut < 8; ++cut) inputs << source.Bytes.left(source.Bytes.size() * cut / 8);
      for (int i = 0; i < 12; ++i) {
        // Four random places get random bytes. A place may be hit twice and a new byte may equal
        // the old one, so some inputs are changed less than others.
        QByteArray flipped = source.Bytes;
        for (int f = 0; f < 4; ++f)
          flipped[random.bounded(int(flipped.size()))] = char(random.generate());
        inputs << flipped;
      }
      // From 1 to 3000 bytes, as bounded(3000) gives 0 to 2999.
      QByteArray noise(1 + random.bounded(3000), '\0');
      for (char &c : noise) c = char(random.generate());
      inputs << noise;
      for (const Fixture &named : fixtures) {
        for (const QByteArray &bytes : inputs) {
          const QString path = WriteFile(
              dir, QStringLiteral("f%1%2").arg(n++).arg(QLatin1String(named.Extension)), bytes);
          // A cheap copy that shares its data and cache key with the window's picture. The window
          // carries on from file to file, so this is whatever the last successful open left.
          const QImage before = w.PictureBitmap();
          const size_t boxesBefore = boxes.Boxes.size();
          OpenPictureAndWait(w, path);
          const QImage &after = w.PictureBitmap();
          if (boxes.Boxes.size() > boxesBefore) {
            QCOMPARE(boxes.Boxes.size(), boxesBefore + 1);
            // An equal key means that it is still the very same image, which is stricter than
            // equal pixels and saves comparing them for each file.
            QCOMPARE(after.cacheKey(), before.cacheKey());
          } else {
            QVERIFY(!after.isNull());
            QCOMPARE(after.format(), QImage::Format_RGB32);
          }
        }
      }
    }
  }
};

// Provides the main function, which creates the QApplication and runs the slots. The class is
// declared in a .cpp file, so the generated .moc file has to be included after it.
QTEST_MAIN(PictureFilesTest)
#include "test_picture_files.moc"
