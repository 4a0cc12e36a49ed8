// File names that are no UTF-8, as a file system may hold them: the name the
// command line gives keeps its bytes, and the picture it names opens.
#include <fstream>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "qt/FileNames.h"

using namespace guitest;
using huefinder::FileNameBytes;
using huefinder::FileNameFromBytes;

// Sends raw path bytes through FileNameFromBytes and back through FileNameBytes, and checks that
// they return unchanged. The rows of the first test cover valid UTF-8 and three ways of breaking
// it. The second test writes a real PNG under such a name and opens it in a window by the
// converted name, so the conversion is also tried against the file system.
class FileNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void bytesComeBackAsTheyWere_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");  // the name as Qt shows it
    QTest::newRow("ASCII") << QByteArray("/tmp/a b.png") << QStringLiteral("/tmp/a b.png");
    QTest::newRow("UTF-8") << QByteArray("/tmp/caf\xC3\xA9 \xE9\x9B\xAA.png")
                           << QString::fromUtf8("/tmp/caf\xC3\xA9 \xE9\x9B\xAA.png");
    QTest::newRow("no UTF-8") << QByteArray("/tmp/\xFF\xFE.png") << QString();
    QTest::newRow("Latin-1 among UTF-8") << QByteArray("/tmp/caf\xE9-\xC3\xA9.png") << QString();
    // E9 opens a sequence of three bytes and 9B continues it, but the dot stands where the third
    // byte should be.
    QTest::newRow("a cut sequence") << QByteArray("/tmp/\xE9\x9B.png") << QString();
  }
  void bytesComeBackAsTheyWere() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = FileNameFromBytes(bytes);
    QCOMPARE(FileNameBytes(name), bytes);
    // An empty shown sets no expectation for the visible text, so the rows of broken UTF-8 are
    // held only to the round trip and to their ASCII ends.
    if (!shown.isEmpty()) QCOMPARE(name, shown);
    QVERIFY(name.startsWith(QStringLiteral("/tmp/")));
    QVERIFY(name.endsWith(QStringLiteral(".png")));
  }

  // `huefinder $'/tmp/\xff\xfe.png'` opens that picture.
  void aPictureNamedWithBytesOfNoUtf8Opens() {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + "/\xFF\xFE.png";
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 60));
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // window reads the file.
    std::ofstream(path.toStdString(), std::ios::binary) << png.toStdString();
    BoxRecorder boxes;
    huefinder::TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, FileNameFromBytes(path));
    QVERIFY2(boxes.Boxes.empty(), boxes.Boxes.empty() ? "" : qPrintable(boxes.Boxes[0].Text));
    QCOMPARE(w.PictureBitmap().size(), QSize(6, 4));
    QCOMPARE(QColor(w.PictureBitmap().pixel(2, 2)), QColor(200, 40, 60));
  }
};

QTEST_MAIN(FileNamesTest)
#include "test_file_names.moc"
