// The picture loader's thread with the real decoders: a large photo opened to
// the end, one cancelled from the progress box while the thread still reads
// it, and one whose loader goes while it reads. ./test.sh runs this under
// ThreadSanitizer as well, where the hand-over of the result and of the
// cancel between the threads is checked.
#include <memory>

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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

QProgressDialog *Box(const QWidget &owner) {
  auto *box = owner.findChild<QProgressDialog *>(QStringLiteral("PictureProgress"));
  return box && box->isVisible() ? box : nullptr;
}

}  // namespace

class PictureLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    photo_ = WriteLargePhoto(dir_);
    huefinder::HoldReadersToPictureLimit();
    // The box at once, so that Cancel comes while the thread reads.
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
    huefinder::TPictureLoader loader(&owner);
    QSignalSpy loaded(&loader, &huefinder::TPictureLoader::Loaded);

    QVERIFY(loader.Start(photo_, 96));
    // One picture at a time.
    QVERIFY(!loader.Start(photo_, 96));
    QTRY_VERIFY(Box(owner));
    if (cancel) Box(owner)->findChild<QPushButton *>()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!loader.Loading(), 120000);

    QTRY_VERIFY(!owner.findChild<QProgressDialog *>());
    if (cancel) {
      QCOMPARE(loaded.count(), 0);
    } else {
      QCOMPARE(loaded.count(), 1);
      const auto opened = loaded.at(0).at(1).value<huefinder::OpenedPicture>();
      QCOMPARE(opened.Result, huefinder::OpenedPicture::Opened);
      QCOMPARE(opened.Picture.size(), QSize(PhotoWidth, PhotoHeight));
    }
    // The loader takes the next picture.
    QVERIFY(loader.Start(photo_, 96));
    loader.Cancel();
    QVERIFY(!loader.Loading());
  }

  // The loader goes, with the owner, while its thread reads: the thread is
  // stopped and joined, and nothing of theirs is touched after.
  void goesWhileDecoding() {
    auto owner = std::make_unique<QWidget>();
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    auto *loader = new huefinder::TPictureLoader(owner.get());
    loader->setParent(owner.get());
    QSignalSpy loaded(loader, &huefinder::TPictureLoader::Loaded);
    QVERIFY(loader->Start(photo_, 96));
    QTRY_VERIFY(Box(*owner));
    owner.reset();
    QCOMPARE(loaded.count(), 0);
    QTest::qWait(50);
  }

 private:
  QTemporaryDir dir_;
  QString photo_;
};

QTEST_MAIN(PictureLoaderTest)
#include "test_picture_loader.moc"
