// The About box as Help > About shows it: caption, size, title bar, picture
// and text, and that it is gone once closed.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/About.h"
#include "data/Settings.h"

using namespace guitest;
using huefinder::TAboutBox;
using huefinder::TThreadPickerForm;

namespace {

// Runs About1Click and hands the box to a check while it is up, then closes it.
void WhileAboutIsUp(TThreadPickerForm &w, const std::function<void(TAboutBox &)> &check) {
  QTimer::singleShot(0, &w, [&w, &check] {
    const QList<TAboutBox *> boxes = w.findChildren<TAboutBox *>();
    if (boxes.size() == 1) check(*boxes.front());
    for (TAboutBox *box : boxes) box->close();
    QCOMPARE(boxes.size(), 1);
  });
  w.About1Click();
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Huefinder")); }

  void boxHasItsCaptionSizeAndTitleBar() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.move(0, 0);  // so that the owner's centre is not the screen's
    bool seen = false;
    WhileAboutIsUp(w, [&seen](TAboutBox &box) {
      seen = true;
      QCOMPARE(box.windowTitle(), QStringLiteral("Huefinder - 17 June 2020"));
      QVERIFY(box.isModal());
      QCOMPARE(box.size(), QSize(536, 391));
      const Qt::WindowFlags flags = box.windowFlags();
      QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
      QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
      QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
      const QPoint centre = box.screen()->availableGeometry().center();
      // Within the few pixels of a window frame.
      const QPoint off = box.geometry().center() - centre;
      QVERIFY2(std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4, "not centred on the screen");
    });
    QVERIFY(seen);
  }

  void pictureAndTextAreAsDesigned() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    WhileAboutIsUp(w, [](TAboutBox &box) {
      auto *picture = Find(box, "Image1");
      QCOMPARE(picture->size(), QSize(80, 80));
      QVERIFY(picture->geometry().left() < 40);
      // Drawn from the picture in the resources: many colours, not a blank.
      const QImage shot = picture->grab().toImage();
      QSet<QRgb> colours;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
      QVERIFY2(colours.size() > 20, "the picture is not drawn");

      auto *memo = Find<QPlainTextEdit>(box, "Memo1");
      QVERIFY(memo->isReadOnly());
      QCOMPARE(memo->frameShape(), QFrame::NoFrame);
      QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QCOMPARE(memo->palette().color(QPalette::Base), box.palette().color(QPalette::Button));

      // The opening names the program, then a history, then the picture's animal.
      const QStringList paragraphs = memo->toPlainText().split(QStringLiteral("\n\n"));
      QVERIFY(paragraphs.size() >= 4);
      QVERIFY(paragraphs.front().startsWith(QStringLiteral("Huefinder")));
      QVERIFY(paragraphs.at(1).contains(QStringLiteral("thread")));
      const int history = paragraphs.indexOf(QRegularExpression(
          QStringLiteral("History:\n.+"), QRegularExpression::DotMatchesEverythingOption));
      QVERIFY2(history > 0 && history < paragraphs.size() - 1, "no History: section");
      QVERIFY(paragraphs.at(history).contains(QStringLiteral("17 June 2020")));
      QVERIFY(paragraphs.back().contains(QStringLiteral("sheep")));

      // The text grows with the box; the picture stays.
      const QSize before = memo->size();
      box.resize(636, 491);
      QCoreApplication::processEvents();
      QCOMPARE(memo->size(), before + QSize(100, 100));
      QCOMPARE(picture->size(), QSize(80, 80));
    });
  }

  // The ranges the text names are the ones that come with the program: the
  // built-in three and those its own Strandmix.ini declares.
  void textNamesEveryRangeThatComesWithTheProgram() {
    QStringList shipped;
    for (const huefinder::BuiltInRange &range : huefinder::BuiltInRanges) {
      shipped << QString::fromLatin1(range.Title);
    }
    const huefinder::ThreadSettings settings =
        huefinder::ReadThreadSettings(HUEFINDER_SOURCE_DIR "/data/Strandmix.ini");
    QVERIFY(!settings.Extra.empty());
    for (const huefinder::DeclaredRange &range : settings.Extra) {
      shipped << QString::fromStdString(range.Title);
      QVERIFY(QFile::exists(QStringLiteral(HUEFINDER_SOURCE_DIR "/data/") +
                            QString::fromStdString(range.Filename) + QStringLiteral(".csv")));
    }
    const QString text = huefinder::AboutText();
    for (const QString &title : shipped) QVERIFY2(text.contains(title), qPrintable(title));
    const QStringList counts = {QStringLiteral("One"),   QStringLiteral("Two"),
                                QStringLiteral("Three"), QStringLiteral("Four"),
                                QStringLiteral("Five"),  QStringLiteral("Six")};
    QVERIFY(shipped.size() <= counts.size());
    QVERIFY2(text.contains(counts.at(shipped.size() - 1) + QStringLiteral(" floss ranges")),
             "the number of ranges is not the one shipped");
  }

  void eachAboutMakesANewBoxThatGoesWhenClosed() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QPointer<TAboutBox> first;
    WhileAboutIsUp(w, [&first](TAboutBox &box) { first = &box; });
    QVERIFY(first.isNull());
    QVERIFY(w.findChildren<TAboutBox *>().isEmpty());
    int shown = 0;
    WhileAboutIsUp(w, [&shown](TAboutBox &) { ++shown; });
    QCOMPARE(shown, 1);
    QVERIFY(w.findChildren<TAboutBox *>().isEmpty());
    QVERIFY(recorder.Boxes.empty());
  }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
