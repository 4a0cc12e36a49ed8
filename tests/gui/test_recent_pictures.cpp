// File > Open Recent: pictures opened go on top, a repeated one moves there,
// pastes are not listed, choosing one opens it, one that has gone is taken
// off with a box, Clear Recent empties the list, and the list outlives the
// window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "GuiTestSupport.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

// The paths the submenu lists, top first.
QStringList Listed(const TThreadPickerForm &w) {
  QStringList paths;
  for (const QAction *item : Find<QMenu>(w, "OpenRecent1")->actions())
    if (item->data().isValid()) paths << item->data().toString();
  return paths;
}

QAction *Item(const TThreadPickerForm &w, const QString &path) {
  for (QAction *item : Find<QMenu>(w, "OpenRecent1")->actions())
    if (item->data().toString() == path) return item;
  qFatal("no recent item for %s", qPrintable(path));
}

// A picture file of one colour.
QString WritePicture(const QTemporaryDir &dir, const char *name, QColor colour) {
  QImage picture(12, 9, QImage::Format_RGB32);
  picture.fill(colour);
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!picture.save(path)) qFatal("cannot write %s", name);
  return path;
}

QColor Corner(const TThreadPickerForm &w) { return QColor(w.PictureBitmap().pixel(0, 0)); }

}  // namespace

class RecentPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void newestFirstAndRemembered() {
    ClearedSettings cleared;
    BoxRecorder recorder;
    QTemporaryDir dir;
    const QString a = WritePicture(dir, "a.png", Qt::red);
    const QString b = WritePicture(dir, "b.bmp", Qt::green);
    const QString c = WritePicture(dir, "c.png", Qt::blue);
    {
      TThreadPickerForm w(FixtureDir("search"));
      QVERIFY(Listed(w).isEmpty());
      QVERIFY(!Find<QMenu>(w, "OpenRecent1")->menuAction()->isEnabled());
      OpenPictureAndWait(w, a);
      OpenPictureAndWait(w, b);
      // Spelt another way, it is the same file.
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
      OpenPictureAndWait(w, dir.path() + QStringLiteral("/./sub/../c.png"));
      QCOMPARE(Listed(w), (QStringList{c, b, a}));
      OpenPictureAndWait(w, a);
      QCOMPARE(Listed(w), (QStringList{a, c, b}));
      // A paste is not listed.
      QImage pasted(5, 5, QImage::Format_RGB32);
      pasted.fill(Qt::yellow);
      QApplication::clipboard()->setImage(pasted);
      Find<QAction>(w, "PasteImage1")->trigger();
      QCOMPARE(Corner(w), QColor(Qt::yellow));
      QCOMPARE(Listed(w), (QStringList{a, c, b}));
      // Choosing one opens it and puts it on top.
      Item(w, b)->trigger();
      WaitForPicture(w);
      QCOMPARE(Corner(w), QColor(Qt::green));
      QCOMPARE(Listed(w), (QStringList{b, a, c}));
      QVERIFY(Find<QMenu>(w, "OpenRecent1")->menuAction()->isEnabled());
    }
    TThreadPickerForm again(FixtureDir("search"));
    QCOMPARE(Listed(again), (QStringList{b, a, c}));
    QVERIFY(recorder.Boxes.empty());
  }

  void aPictureThatHasGoneIsTakenOffWithABox() {
    ClearedSettings cleared;
    BoxRecorder recorder;
    QTemporaryDir dir;
    const QString a = WritePicture(dir, "a.png", Qt::red);
    const QString gone = WritePicture(dir, "gone & lost.png", Qt::green);
    {
      TThreadPickerForm w(FixtureDir("search"));
      OpenPictureAndWait(w, gone);
      OpenPictureAndWait(w, a);
      QVERIFY(QFile::remove(gone));
      // The ampersand is shown, not taken for a mnemonic.
      QVERIFY(Item(w, gone)->text().contains(QStringLiteral("gone && lost.png")));
      Item(w, gone)->trigger();
      QCOMPARE(recorder.Boxes.size(), std::size_t{1});
      QCOMPARE(recorder.Boxes[0].Text,
               QStringLiteral("The picture ") + gone +
                   QStringLiteral(" is no longer there. It has been removed from the recent "
                                  "pictures."));
      QCOMPARE(Listed(w), QStringList{a});
      QCOMPARE(Corner(w), QColor(Qt::red));  // the picture shown stays
    }
    TThreadPickerForm again(FixtureDir("search"));
    QCOMPARE(Listed(again), QStringList{a});
  }

  void clearRecentEmptiesTheList() {
    ClearedSettings cleared;
    BoxRecorder recorder;
    QTemporaryDir dir;
    const QString a = WritePicture(dir, "a.png", Qt::red);
    {
      TThreadPickerForm w(FixtureDir("search"));
      QVERIFY(!Find<QAction>(w, "ClearRecent1")->isEnabled());
      OpenPictureAndWait(w, a);
      QVERIFY(Find<QAction>(w, "ClearRecent1")->isEnabled());
      Find<QAction>(w, "ClearRecent1")->trigger();
      QVERIFY(Listed(w).isEmpty());
      QVERIFY(!Find<QMenu>(w, "OpenRecent1")->menuAction()->isEnabled());
    }
    TThreadPickerForm again(FixtureDir("search"));
    QVERIFY(Listed(again).isEmpty());
    QVERIFY(recorder.Boxes.empty());
  }

  // A listed name that is there but no longer a picture (a folder now) gives
  // the box File > Open gives; the entry stays, since something is there.
  void aListedNameThatIsNoPictureGivesTheOpenBox() {
    ClearedSettings cleared;
    BoxRecorder recorder;
    QTemporaryDir dir;
    const QString a = WritePicture(dir, "a.png", Qt::red);
    const QString b = WritePicture(dir, "b.png", Qt::green);
    TThreadPickerForm w(FixtureDir("search"));
    OpenPictureAndWait(w, a);
    OpenPictureAndWait(w, b);
    QVERIFY(QFile::remove(a));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.png")));
    Item(w, a)->trigger();
    WaitForPicture(w);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(recorder.Boxes[0].Text,
             QStringLiteral("Cannot open the picture \"a.png\": it is not a regular file."));
    QCOMPARE(Corner(w), QColor(Qt::green));
    QCOMPARE(Listed(w), (QStringList{b, a}));
  }
};

QTEST_MAIN(RecentPicturesTest)
#include "test_recent_pictures.moc"
