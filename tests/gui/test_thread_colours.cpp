// Edit > Thread Colours: the colours a stitcher gives threads change what the
// window finds and shows, say so on the heading and the swatches, are kept
// per range in the user's data directory, imported and exported; a save that
// fails keeps the dialog open and the old file.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "app/UserPreferences.h"
#include "colours/gui/ColourStore.h"
#include "colours/gui/RangeColours.h"
#include "colours/gui/ThreadColoursDialog.h"
#include "colours/gui/ThreadColoursParts.h"
#include "owned/gui/OwnedStore.h"

using namespace guitest;
using huefinder::TThreadColoursDialog;
using huefinder::TThreadPickerForm;
using huefinder::TUserColourStore;

namespace {

// The fixture's first range, four threads: 310 Black 0,0,0; 321 Red
// 199,43,59; 3865 Winter White 249,247,241; 796 Royal Blue Dark 17,65,109.
const char *const Range = "search";
const std::string Stem = "DMCCottonFloss";
enum Thread { Black, Red, WinterWhite, RoyalBlue };

QString ColoursPath() { return TUserColourStore().PathFor(Stem); }

// Forgets every range's colours when made and again when it goes.
class ClearedColours {
 public:
  ClearedColours() { Clear(); }
  ~ClearedColours() { Clear(); }
  ClearedColours(const ClearedColours &) = delete;
  ClearedColours &operator=(const ClearedColours &) = delete;

 private:
  static void Clear() {
    const QString folder = TUserColourStore().Folder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
  }
};

bool WriteColours(const QByteArray &bytes) {
  QDir().mkpath(TUserColourStore().Folder());
  return WriteBytes(ColoursPath(), bytes);
}

QByteArray ReadColours() {
  QFile file(ColoursPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Press(TThreadColoursDialog &dialog, QDialogButtonBox::StandardButton button) {
  Find<QDialogButtonBox>(dialog, "ColoursButtons")->button(button)->click();
}

// Opens Thread Colours and runs `act` on the dialog from within it; a dialog
// still open after it is cancelled.
void WithThreadColours(TThreadPickerForm &w,
                       const std::function<void(TThreadColoursDialog &)> &act) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<TThreadColoursDialog *>(QApplication::activeModalWidget());
    if (!dialog) qFatal("Thread Colours showed no dialog");
    ran = true;
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  Find<QAction>(w, "ThreadColours1")->trigger();
  QVERIFY(ran);
}

// Gives a thread a colour typed in the dialog, then OK.
void GiveColour(TThreadPickerForm &w, int thread, const QString &typed) {
  WithThreadColours(w, [&](TThreadColoursDialog &d) {
    d.ChooseThread(thread);
    auto *edit = Find<QLineEdit>(d, "ColourEdit");
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(d.isVisible());  // Return sets the colour; OK saves
    Press(d, QDialogButtonBox::Ok);
  });
}

QStringList Lines(const TThreadPickerForm &w) {
  QStringList lines;
  const auto *list = Find<QListWidget>(w, "TweedPallette");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

const QString Mark = QStringLiteral(" \u25CF");

}  // namespace

class ThreadColoursTest : public QObject {
  Q_OBJECT

 private slots:
  // The colour picked from a photo of the skein becomes the thread's colour:
  // Winter White given a green is the nearest thread to that green, by either
  // measure; Reset All brings the listed answer back.
  void theEnteredColourBecomesAThreadsColourAndResetAllTakesItBack() {
    ClearedSettings settings;
    ClearedColours colours;
    TThreadPickerForm w(FixtureDir(Range));
    EnterComponents(w, "0", "200", "0");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Hint(w, "Label1"), QString());

    WithThreadColours(w, [](TThreadColoursDialog &d) {
      d.ChooseThread(WinterWhite);
      Find<QPushButton>(d, "UseEnteredButton")->click();
      QCOMPARE(d.Colours().Of(WinterWhite), std::optional(huefinder::MakeColour(0, 200, 0)));
      Press(d, QDialogButtonBox::Ok);
    });
    for (const char *measure : {"MatchByRGB", "MatchByPerceived"}) {
      Find<QAction>(w, measure)->trigger();
      QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("3865"));
      QCOMPARE(Text(w, "DMCRed"), QStringLiteral("0"));
      QCOMPARE(Text(w, "DMCGreen"), QStringLiteral("200"));
    }
    Find<QAction>(w, "MatchByRGB")->trigger();
    QCOMPARE(Text(w, "ErrorRMSSolid"), QStringLiteral("0"));
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour") + Mark);
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("1 thread uses your colours"));
    QVERIFY2(Hint(w, "Shape1").endsWith(QStringLiteral("(your colour; listed 249,247,241)")),
             qPrintable(Hint(w, "Shape1")));
    QVERIFY(ReadColours().startsWith("number,R,G,B,L,a,b\n3865,0,200,0,"));
    // The thread chooser shows the colour too.
    QCOMPARE(w.Threads()[WinterWhite].Colour, huefinder::MakeColour(0, 200, 0));

    WithThreadColours(w, [](TThreadColoursDialog &d) {
      Find<QPushButton>(d, "ResetAllButton")->click();
      QCOMPARE(d.Colours().Count(), 0);
      Press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Hint(w, "Label1"), QString());
    QCOMPARE(Hint(w, "Shape1"), QString());
    QCOMPARE(ReadColours(), QByteArray("number,R,G,B,L,a,b\n"));
    QCOMPARE(w.Threads()[WinterWhite].Colour, huefinder::MakeColour(249, 247, 241));
  }

  // Red made a light grey: the blends holding it are worked out again, and
  // the pair's swatch says whose colour it shows. The colours are kept for
  // the next window, and Reset takes one thread back.
  void theBlendsAndTheirSwatchesFollowAndTheColoursAreKept() {
    ClearedSettings settings;
    ClearedColours colours;
    {
      TThreadPickerForm w(FixtureDir(Range));
      GiveColour(w, Red, QStringLiteral("#C8C8C8"));
      GiveColour(w, Black, QStringLiteral(" 10, 20 30 "));
    }
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("2 threads use your colours"));
    // Every pair holding Red is worked out again from the colours of the
    // user's, each with a blend of its own colour: none keeps its listed one.
    QStringList numbers;
    const huefinder::DMCColourData *mixed = nullptr;
    for (const huefinder::DMCColourData &blend : w.Blends()) {
      numbers << QString::fromStdString(blend.Number);
      if (blend.Number == "310+321") mixed = &blend;
    }
    QCOMPARE(numbers, (QStringList{QStringLiteral("310+321"), QStringLiteral("321+3865"),
                                   QStringLiteral("321+796"), QStringLiteral("796999"),
                                   QStringLiteral("9000")}));
    QVERIFY(mixed);
    EnterComponents(w, qPrintable(QString::number(mixed->Red)),
                    qPrintable(QString::number(mixed->Green)),
                    qPrintable(QString::number(mixed->Blue)));
    QCOMPARE(Lines(w).first(), QStringLiteral("310+321"));
    QCOMPARE(Text(w, "ErrorRMSTweed"), QStringLiteral("0"));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("310 + 321"));
    QVERIFY2(Hint(w, "Shape4").endsWith(QStringLiteral("(your colour; listed 0,0,0)")),
             qPrintable(Hint(w, "Shape4")));
    QVERIFY2(Hint(w, "Shape5").startsWith(QStringLiteral("321 Red R:200 G:200 B:200")),
             qPrintable(Hint(w, "Shape5")));

    WithThreadColours(w, [](TThreadColoursDialog &d) {
      d.ChooseThread(Black);
      QVERIFY(Find<QPushButton>(d, "ResetButton")->isEnabled());
      Find<QPushButton>(d, "ResetButton")->click();
      QVERIFY(!Find<QPushButton>(d, "ResetButton")->isEnabled());
      Press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("1 thread uses your colours"));
    QVERIFY(ReadColours().contains("\n321,200,200,200,"));
    QVERIFY(!ReadColours().contains("\n310,"));
  }

  // Only Threads I Own searches the owned threads with the user's colours:
  // Winter White, owned and given the green searched for, wins over Black.
  void theOwnedThreadsAreSearchedWithTheUsersColours() {
    ClearedSettings settings;
    ClearedColours colours;
    const QString ownedFolder = huefinder::TOwnedStore().Folder();
    QDir(ownedFolder).removeRecursively();
    QDir().mkpath(ownedFolder);
    QVERIFY(WriteBytes(huefinder::TOwnedStore().PathFor(Stem), "310\n3865\n"));
    huefinder::TUserPreferences().SetOnlyOwnedThreads(true);
    TThreadPickerForm w(FixtureDir(Range));
    QVERIFY(w.Restricted());
    EnterComponents(w, "0", "200", "0");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("310"));
    GiveColour(w, WinterWhite, QStringLiteral("0,200,0"));
    QVERIFY(w.Restricted());
    for (const char *measure : {"MatchByRGB", "MatchByPerceived"}) {
      Find<QAction>(w, measure)->trigger();
      QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("3865"));
    }
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("1 thread uses your colours"));
    QDir(ownedFolder).removeRecursively();
  }

  void typedColoursAreReadRedFirstAndBadOnesRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("colour");  // -1: refused
    QTest::newRow("components") << QStringLiteral("200,60,80")
                                << huefinder::MakeColour(200, 60, 80);
    QTest::newRow("blanks") << QStringLiteral("200 60 80") << huefinder::MakeColour(200, 60, 80);
    QTest::newRow("hex, red first")
        << QStringLiteral("#C83C50") << huefinder::MakeColour(200, 60, 80);
    QTest::newRow("out of range") << QStringLiteral("200,60,256") << -1;
    QTest::newRow("hex without #") << QStringLiteral("C83C50") << -1;
  }
  void typedColoursAreReadRedFirstAndBadOnesRefused() {
    QFETCH(QString, typed);
    QFETCH(int, colour);
    ClearedSettings settings;
    ClearedColours colours;
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithThreadColours(w, [&](TThreadColoursDialog &d) {
      d.ChooseThread(Red);
      auto *edit = Find<QLineEdit>(d, "ColourEdit");
      QCOMPARE(edit->text(), QStringLiteral("199,43,59"));  // the listed colour to start from
      edit->setText(typed);
      Find<QPushButton>(d, "SetColourButton")->click();
      if (colour < 0) {
        QCOMPARE(boxes.Boxes.size(), std::size_t(1));
        QVERIFY(boxes.Boxes[0].Text.contains(typed));
        QVERIFY(!d.Colours().Of(Red));
      } else {
        QVERIFY(boxes.Boxes.empty());
        QCOMPARE(d.Colours().Of(Red), std::optional(colour));
        QCOMPARE(edit->text(), QStringLiteral("200,60,80"));
      }
      Press(d, QDialogButtonBox::Cancel);
    });
    // Cancel keeps nothing.
    QVERIFY(!QFile::exists(ColoursPath()));
    QCOMPARE(Hint(w, "Label1"), QString());
  }

  // A save that fails - the file written cut short by the file size limit,
  // or a folder that cannot be written - is told in a box; the dialog stays
  // open with its edits, and the old file is as it was.
  void aFailedSaveKeepsTheDialogAndTheOldFile_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a write cut short") << false;
    QTest::newRow("a read-only folder") << true;
  }
  void aFailedSaveKeepsTheDialogAndTheOldFile() {
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && ::geteuid() == 0) QSKIP("the superuser writes into a read-only folder");
    ClearedSettings settings;
    ClearedColours colours;
    const QByteArray old = "number,R,G,B\n310,1,2,3\n";
    QVERIFY(WriteColours(old));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("1 thread uses your colours"));
    const QString folder = TUserColourStore().Folder();
    WithThreadColours(w, [&](TThreadColoursDialog &d) {
      d.ChooseThread(RoyalBlue);
      d.SetChosenColour(huefinder::MakeColour(9, 9, 9));
      struct rlimit before {};
      if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
      } else {
        // Writes past a few bytes fail (EFBIG) for any user; the signal it
        // would raise is ignored.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before);
        struct rlimit small = before;
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
      }
      Press(d, QDialogButtonBox::Ok);
      if (readOnlyFolder) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      } else {
        ::setrlimit(RLIMIT_FSIZE, &before);
      }
      QVERIFY(d.isVisible());
      QCOMPARE(d.Colours().Of(RoyalBlue), std::optional(huefinder::MakeColour(9, 9, 9)));
      QCOMPARE(boxes.Boxes.size(), std::size_t(1));
      const QString &text = boxes.Boxes[0].Text;
      QVERIFY2(text.contains(QDir::toNativeSeparators(ColoursPath())), qPrintable(text));
      // In the system's words, never Qt's "Unknown error".
      QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
      if (!readOnlyFolder)
        QVERIFY2(text.contains(QStringLiteral("File too large")), qPrintable(text));
      QCOMPARE(boxes.Boxes[0].Parent, static_cast<QWidget *>(&d));
      QCOMPARE(boxes.Boxes[0].Severity, huefinder::MessageSeverity::Error);
      Press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(ReadColours(), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             QStringList{QStringLiteral("DMCCottonFloss.csv")});
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("1 thread uses your colours"));
    QVERIFY(!w.RangeColours().ThreadMarked(RoyalBlue));
  }

  // An import takes every reading it can read, tells which lay beyond the
  // screen's colours, and lists the numbers of no thread, which are kept. The
  // reading beyond is kept as read, and exported so.
  void importTellsWhatItTookAndKeepsUnknownNumbers() {
    ClearedSettings settings;
    ClearedColours colours;
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("readings.csv"));
    // L*a*b* 50, 120, 0 lies beyond sRGB.
    QVERIFY(WriteBytes(table, "number,L,a,b\n321,50,120,0\n9999,50,0,0\n796,40,0,0\n"));
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    QVERIFY(WriteBytes(bad, "number,R,G,B\n310,1,2,3\n321,1,2\n"));
    const QString exported = dir.filePath(QStringLiteral("out.csv"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithThreadColours(w, [&](TThreadColoursDialog &d) {
      d.ImportFile(bad);
      QCOMPARE(boxes.Boxes.size(), std::size_t(1));
      QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("Line 3")),
               qPrintable(boxes.Boxes[0].Text));
      QCOMPARE(d.Colours().Count(), 0);

      d.ImportFile(table);
      QCOMPARE(boxes.Boxes.size(), std::size_t(2));
      const QString &text = boxes.Boxes[1].Text;
      QVERIFY2(text.contains(QStringLiteral("2 colours of DMC threads were taken")),
               qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("1 reading lay beyond")), qPrintable(text));
      // The thread whose reading lay beyond is named.
      QVERIFY2(text.contains(QStringLiteral("kept as read:\n321\n")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("\n9999")), qPrintable(text));
      QCOMPARE(d.Colours().Count(), 2);
      QVERIFY(Find<QLabel>(d, "ColoursCount")->text().contains(QStringLiteral("9999")));
      QVERIFY(d.ExportFile(exported));
      Press(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(Hint(w, "Label1"), QStringLiteral("2 threads use your colours"));
    // The number of no thread is kept, in its place, in the store and the export.
    const QByteArray stored = ReadColours();
    QVERIFY2(stored.contains("\n9999,119,119,119,"), stored.constData());
    QVERIFY2(stored.contains(",50.00,120.00,0.00\n"), stored.constData());
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
  }

  void theDialogShowsWhereTheColoursComeFromAndFilters() {
    ClearedSettings settings;
    ClearedColours colours;
    FixtureCopy copy(Range);
    QVERIFY(WriteBytes(copy.FilePath("RangeSources.ini"),
                       "[DMCCottonFloss]\nSource=a chart of painted swatches\nMeasured=no\n"));
    TThreadPickerForm w(copy.Path());
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      const QString sources = Find<QTextBrowser>(d, "RangeSources")->toPlainText();
      QVERIFY2(sources.contains(QStringLiteral("Source: a chart of painted swatches")),
               qPrintable(sources));
      QVERIFY(sources.contains(QStringLiteral("Measured on a skein: no")));
      auto *filter = Find<QLineEdit>(d, "ColoursFilter");
      auto *list = Find<QTreeWidget>(d, "ColoursList");
      filter->setText(QStringLiteral("white"));
      QStringList shown;
      for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (!list->topLevelItem(row)->isHidden()) shown << list->topLevelItem(row)->text(0);
      QCOMPARE(shown, QStringList{QStringLiteral("3865")});
      QTest::keyClick(filter, Qt::Key_Return);
      QCOMPARE(d.ChosenThread(), int(WinterWhite));
    });
    // A range RangeSources.ini does not name says so.
    TThreadPickerForm plain(FixtureDir(Range));
    WithThreadColours(plain, [](TThreadColoursDialog &d) {
      QVERIFY(Find<QTextBrowser>(d, "RangeSources")
                  ->toPlainText()
                  .contains(QStringLiteral("Nothing is recorded")));
    });
  }

  // A file that cannot be read is told, the range shows its listed colours,
  // and the dialog says that OK replaces the file.
  void aColoursFileThatCannotBeReadIsToldAndNotOverwritten() {
    ClearedSettings settings;
    ClearedColours colours;
    const QByteArray damaged = "number,R,G,B\n310,1,2\n";
    QVERIFY(WriteColours(damaged));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    QCOMPARE(boxes.Boxes.size(), std::size_t(1));
    QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("Line 2")),
             qPrintable(boxes.Boxes[0].Text));
    QCOMPARE(Hint(w, "Label1"), QString());
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      QVERIFY(Find<QLabel>(d, "ColoursNotice")->text().contains(QStringLiteral("OK replaces")));
      Press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(ReadColours(), damaged);
  }

  // Two windows, or a window and a text editor, change the same file while
  // Thread Colours is open: OK makes the dialog's own changes on the file as
  // it is then, so the other's stay.
  void otherChangesMadeWhileTheDialogIsOpenStay_data() {
    QTest::addColumn<bool>("editor");
    QTest::newRow("another window") << false;
    QTest::newRow("a text editor") << true;
  }
  void otherChangesMadeWhileTheDialogIsOpenStay() {
    QFETCH(bool, editor);
    ClearedSettings settings;
    ClearedColours colours;
    TThreadPickerForm first(FixtureDir(Range));
    TThreadPickerForm second(FixtureDir(Range));
    WithThreadColours(first, [&](TThreadColoursDialog &mine) {
      if (editor) {
        QVERIFY(WriteColours("number,R,G,B\n310,10,10,10\n"));
      } else {
        GiveColour(second, Black, QStringLiteral("10,10,10"));
      }
      QVERIFY(ReadColours().contains("\n310,10,10,10"));
      mine.ChooseThread(Red);
      mine.SetChosenColour(huefinder::MakeColour(20, 20, 20));
      Press(mine, QDialogButtonBox::Ok);
      QVERIFY(!mine.isVisible());
    });
    const QByteArray stored = ReadColours();
    QVERIFY2(stored.contains("\n310,10,10,10"), stored.constData());
    QVERIFY2(stored.contains("\n321,20,20,20,"), stored.constData());
    // The window that saved last shows both.
    QCOMPARE(Hint(first, "Label1"), QStringLiteral("2 threads use your colours"));
    QCOMPARE(first.Threads()[Black].Colour, huefinder::MakeColour(10, 10, 10));
  }

  // Numbers that Windows-1252 cannot write stay as they were written, each a
  // number of its own, and so does every other byte of the file.
  void numbersBeyondTheCodePageSurviveASave() {
    ClearedSettings settings;
    ClearedColours colours;
    // "雪", "月" and "№5", numbers of no thread.
    const QByteArray unknown =
        "\xE9\x9B\xAA,1,2,3,0.75,0.47,-1.02\r\n\xE6\x9C\x88,1,2,3,0.75,0.47,-1.02\r\n"
        "\xE2\x84\x96"
        "5,4,5,6,1.50,0.00,0.00\r\n";
    QVERIFY(WriteColours("number,R,G,B,L,a,b\r\n" + unknown));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      const QString count = Find<QLabel>(d, "ColoursCount")->text();
      QVERIFY2(count.contains(QStringLiteral("3 colours for numbers")), qPrintable(count));
      QVERIFY2(count.contains(QString::fromUtf8("\xE9\x9B\xAA, \xE6\x9C\x88, \xE2\x84\x96"
                                                "5")),
               qPrintable(count));
      d.ChooseThread(Red);
      d.SetChosenColour(huefinder::MakeColour(20, 20, 20));
      Press(d, QDialogButtonBox::Ok);
    });
    QVERIFY(boxes.Boxes.empty());
    const QByteArray stored = ReadColours();
    QVERIFY2(stored.startsWith("number,R,G,B,L,a,b\r\n" + unknown + "321,20,20,20,"),
             stored.constData());
    QVERIFY(stored.endsWith("\r\n"));
  }

  // What the reader would refuse is never written: a number so long that its
  // line would pass the reader's limit is not imported, and the file stays
  // one the next window reads.
  void aColourTheReaderWouldRefuseIsNotKept() {
    ClearedSettings settings;
    ClearedColours colours;
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("long.csv"));
    QVERIFY(WriteBytes(table, "number,hex\n" + QByteArray(4080, '7') + ",#010203\n796,#0A0B0C\n"));
    BoxRecorder boxes;
    {
      TThreadPickerForm w(FixtureDir(Range));
      WithThreadColours(w, [&](TThreadColoursDialog &d) {
        d.ImportFile(table);
        QCOMPARE(boxes.Boxes.size(), std::size_t(1));
        QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("nothing was changed")),
                 qPrintable(boxes.Boxes[0].Text));
        QVERIFY2(boxes.Boxes[0].Text.contains(QStringLiteral("longer than 4096 bytes")),
                 qPrintable(boxes.Boxes[0].Text));
        QCOMPARE(d.Colours().Count(), 0);
        d.ChooseThread(RoyalBlue);
        d.SetChosenColour(huefinder::MakeColour(10, 11, 12));
        Press(d, QDialogButtonBox::Ok);
      });
    }
    TThreadPickerForm next(FixtureDir(Range));
    QCOMPARE(boxes.Boxes.size(), std::size_t(1));
    QCOMPARE(Hint(next, "Label1"), QStringLiteral("1 thread uses your colours"));
  }

  // A number of thousands of characters makes no dialog wider than a screen.
  void longTextsKeepTheDialogOnTheScreen() {
    ClearedSettings settings;
    ClearedColours colours;
    QVERIFY(WriteColours("number,R,G,B\n" + QByteArray(4000, '7') + ",1,2,3\n310,1,2,3\n"));
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir(Range));
    QVERIFY(boxes.Boxes.empty());
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      QVERIFY(Find<QLabel>(d, "ColoursCount")->text().contains(QStringLiteral("777")));
      QVERIFY2(d.sizeHint().width() < 1000, qPrintable(QString::number(d.sizeHint().width())));
      QVERIFY2(d.minimumSizeHint().width() < 1000,
               qPrintable(QString::number(d.minimumSizeHint().width())));
      QVERIFY2(d.width() < 1000, qPrintable(QString::number(d.width())));
    });
  }

  // "N threads use your colours": the filter shows just those, with or
  // without a typed filter, and follows the colours as they change.
  void theListCanKeepToTheThreadsWithYourColours() {
    ClearedSettings settings;
    ClearedColours colours;
    QVERIFY(WriteColours("number,R,G,B\n321,1,2,3\n3865,4,5,6\n"));
    TThreadPickerForm w(FixtureDir(Range));
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      auto *list = Find<QTreeWidget>(d, "ColoursList");
      const auto shown = [list] {
        QStringList numbers;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
          if (!list->topLevelItem(row)->isHidden()) numbers << list->topLevelItem(row)->text(0);
        return numbers.join(QLatin1Char(' '));
      };
      QCOMPARE(shown(), QStringLiteral("310 321 3865 796"));
      auto *only = Find<QCheckBox>(d, "OnlyYoursCheck");
      only->setChecked(true);
      QCOMPARE(shown(), QStringLiteral("321 3865"));
      Find<QLineEdit>(d, "ColoursFilter")->setText(QStringLiteral("3"));
      QCOMPARE(shown(), QStringLiteral("321 3865"));
      Find<QLineEdit>(d, "ColoursFilter")->setText(QStringLiteral("white"));
      QCOMPARE(shown(), QStringLiteral("3865"));
      Find<QLineEdit>(d, "ColoursFilter")->clear();
      d.ChooseThread(Red);
      Find<QPushButton>(d, "ResetButton")->click();
      QCOMPARE(shown(), QStringLiteral("3865"));
      only->setChecked(false);
      QCOMPARE(shown(), QStringLiteral("310 321 3865 796"));
    });
  }

  // A chosen line's swatches show the colours they stand for, not tinted by
  // the selection: 321's red is not made mauve.
  void theChosenLinesSwatchesKeepTheirColours() {
    ClearedSettings settings;
    ClearedColours colours;
    QVERIFY(WriteColours("number,R,G,B\n321,200,200,200\n"));
    TThreadPickerForm w(FixtureDir(Range));
    WithThreadColours(w, [](TThreadColoursDialog &d) {
      d.ChooseThread(Red);
      auto *list = Find<QTreeWidget>(d, "ColoursList");
      QTreeWidgetItem *item = list->currentItem();
      QVERIFY(item && item->isSelected());
      const QImage selected = item->icon(huefinder::threadcolours::SwatchColumn)
                                  .pixmap(list->iconSize(), d.devicePixelRatioF(), QIcon::Selected)
                                  .toImage();
      const qreal ratio = selected.devicePixelRatio();
      const auto at = [&](int x) {
        return selected.pixelColor(QPoint(qRound(x * ratio), qRound(7 * ratio)));
      };
      QCOMPARE(at(7), QColor(199, 43, 59));  // listed
      QCOMPARE(at(huefinder::threadcolours::SwatchSize + huefinder::threadcolours::SwatchGap + 7),
               QColor(200, 200, 200));  // yours
    });
  }

  // Import and Export start in the folder last used, in this dialog or My
  // Threads, in this window or the next.
  void importAndExportStartInTheFolderLastUsed() {
    ClearedSettings settings;
    ClearedColours colours;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("readings"));
    QVERIFY(QDir().mkpath(folder));
    const QString table = folder + QStringLiteral("/mine.csv");
    QVERIFY(WriteBytes(table, "number,R,G,B\n310,1,2,3\n"));
    BoxRecorder boxes;
    const auto startFolder = [](const char *button, TThreadColoursDialog &d) {
      QString shown;
      QTimer::singleShot(0, [&] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files) qFatal("%s showed no file dialog", button);
        shown = files->directory().absolutePath();
        files->reject();
      });
      Find<QPushButton>(d, button)->click();
      return shown;
    };
    {
      TThreadPickerForm w(FixtureDir(Range));
      WithThreadColours(w, [&](TThreadColoursDialog &d) {
        QCOMPARE(startFolder("ImportButton", d), QDir::homePath());
        d.ImportFile(table);
        QCOMPARE(d.Colours().Count(), 1);
        QCOMPARE(startFolder("ExportButton", d), folder);
      });
    }
    TThreadPickerForm next(FixtureDir(Range));
    WithThreadColours(
        next, [&](TThreadColoursDialog &d) { QCOMPARE(startFolder("ImportButton", d), folder); });
  }
};

QTEST_MAIN(ThreadColoursTest)
#include "test_thread_colours.moc"
