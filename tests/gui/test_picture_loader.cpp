// The picture loader's worker thread with the real decoders: a large photo
// opened to the end, and one cancelled from the progress box while the worker
// still reads it. ./test.sh runs this under ThreadSanitizer as well, where the
// hand-over of the result and of the cancel between the threads is checked.
#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include "picture/gui/PictureLoader.h"

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;

// A photo-sized JPEG of fine grain, so that decoding it takes a while.
QString WriteLargePhoto(const QTemporaryDir &dir) {
  QImage photo(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
  quint32 grain = 2024;
  for (int y = 0; y < PhotoHeight; ++y) {
    auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
    for (int x = 0; x < PhotoWidth; ++x) {
      grain = grain * 1664525u + 1013904223u;
      row[x] = grain >> 8;
    }
  }
  const QString path = dir.filePath(QStringLiteral("large.jpg"));
  QImageWriter writer(path, "jpeg");
  writer.setQuality(95);
  if (!writer.write(photo)) qFatal("cannot write %s", qPrintable(path));
  return path;
}

}  // namespace

class PictureLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    photo_ = WriteLargePhoto(dir_);
    // The box at once, so that Cancel comes while the worker reads.
    huefinder::SetPictureProgressDelay(0);
  }
  void cleanupTestCase() { huefinder::SetPictureProgressDelay(-1); }

  void openOrCancel_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("opened to the end") << false;
    QTest::newRow("cancelled while decoding") << true;
  }
  void openOrCancel() {
    QFETCH(bool, cancel);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    bool boxShown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto *progress = owner.findChild<QProgressDialog *>(QStringLiteral("PictureProgress"));
      if (!progress || !progress->isVisible()) return;
      boxShown = true;
      if (cancel) {
        watch.stop();
        progress->findChild<QPushButton *>()->click();
      }
    });
    watch.start();
    const huefinder::OpenedPicture opened = huefinder::LoadPicture(&owner, photo_, 96);
    watch.stop();

    QVERIFY(boxShown);
    QVERIFY(!owner.findChild<QProgressDialog *>());
    if (cancel) {
      QCOMPARE(opened.Result, huefinder::OpenedPicture::Cancelled);
      QVERIFY(opened.Picture.isNull());
    } else {
      QCOMPARE(opened.Result, huefinder::OpenedPicture::Opened);
      QCOMPARE(opened.Picture.size(), QSize(PhotoWidth, PhotoHeight));
    }
    // The worker is done before the next row starts and before the photo goes.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
  }

 private:
  QTemporaryDir dir_;
  QString photo_;
};

QTEST_MAIN(PictureLoaderTest)
#include "test_picture_loader.moc"
