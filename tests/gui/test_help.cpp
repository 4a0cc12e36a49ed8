// The help window: Help opens the program's help file at the start of
// help.html, links inside the file are followed with Back and Forward, web
// links go to the user's browser, nothing outside the file is read, and a
// missing or broken help file opens nothing and says nothing.
#include <sys/stat.h>

#include <memory>
#include <random>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "GuiTestSupport.h"
#include "help/gui/ChmFile.h"
#include "help/gui/HelpWindow.h"
#include "qt/HelperProgram.h"

using namespace guitest;
using huefinder::ChmFile;
using huefinder::THelpBrowser;
using huefinder::THelpWindow;
using huefinder::TThreadPickerForm;

namespace {

// Drives the help window through the main form, against a fixture help file written into a
// temporary program directory. The usual path is ProgramDir, then a form built on that directory,
// then Help2Click, after which the browser's source, title and resources are inspected. The help
// file is read by a separate reader program whose path is shared by the whole run, so a test that
// changes it has to put it back. The help window is a child of the form and goes when the form
// does, which cleanup checks between tests.
const QString FixtureHelp = QStringLiteral(HUEFINDER_HELP_FIXTURE);
// The fixture's picture images/dot.png, and its double-size twin dot@2x.png
// for high-density screens (this test runs at scale 1 and at scale 2).
const QColor DotColour(201, 17, 143);
const QColor DoubleSizeDotColour(17, 143, 201);

// A program directory with a floss range, and the given help file (none when empty).
std::unique_ptr<QTemporaryDir> ProgramDir(const QByteArray *helpBytes) {
  // QTemporaryDir deletes its folder when it is destroyed, so callers keep the returned pointer
  // and declare it before the form that works in the folder.
  auto dir = std::make_unique<QTemporaryDir>();
  const QDir ranges(FixtureDir("search"));
  for (const QString &name : ranges.entryList(QDir::Files))
    QFile::copy(ranges.filePath(name), dir->filePath(name));
  // A null pointer leaves the help file out, while a pointer to an empty array writes a file of
  // zero bytes. The "missing" and "empty" rows depend on that difference.
  if (helpBytes) {
    QFile help(dir->filePath(QStringLiteral("Huefinder.chm")));
    if (!help.open(QIODevice::WriteOnly) || help.write(*helpBytes) != helpBytes->size())
      qFatal("cannot write the help file");
  }
  return dir;
}

QByteArray FileBytes(const QString &path) {
  QFile file(path);
  // QVERIFY returns without a value on failure and so does not fit a function that returns one;
  // qFatal ends the whole run instead.
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

THelpWindow *HelpWindowOf(const TThreadPickerForm &form) { return form.findChild<THelpWindow *>(); }

// Help > Help, and the help window once it shows; null when none came.
THelpWindow *ShowHelp(TThreadPickerForm &form) {
  form.Help2Click();
  THelpWindow *help = HelpWindowOf(form);
  // No window at all and a window not exposed in time both come back as null, so one QVERIFY in
  // the caller covers both.
  return help && QTest::qWaitForWindowExposed(help) ? help : nullptr;
}

// Clicks the middle of a link's text, as a person would.
void ClickLink(THelpBrowser *browser, const QString &text) {
  // The search starts at the top of the document and takes the first match, so the link's text
  // must not also occur earlier on the page. A failed check here returns from this helper only;
  // the test that called it is marked failed but runs on.
  const QTextCursor found = browser->document()->find(text);
  QVERIFY2(!found.isNull(), qPrintable(text));
  QTextCursor middle(browser->document());
  // A match from position 10 to 20 puts the cursor at 15, inside the link and away from its edges.
  middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
  browser->setTextCursor(middle);
  // The click needs a point within the viewport, and cursorRect is measured from the viewport's
  // corner, so the scrolling has to come before cursorRect is asked.
  browser->ensureCursorVisible();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(middle).center());
}

// Where a text of the page lies in the visible part of the browser.
int TopOf(THelpBrowser *browser, const QString &text) {
  const QTextCursor found = browser->document()->find(text);
  if (found.isNull()) qFatal("no text %s", qPrintable(text));
  // Measured from the top edge of the viewport: 0 is the first visible line, and text scrolled off
  // above gives a negative number.
  return browser->cursorRect(found).top();
}

QByteArray Nested(const char *open, int depth, const char *inside = "x") {
  // The tags are never closed, which is what makes them nest: "<ul><li>" at depth 2 gives
  // "<ul><li><ul><li>x", one list inside the other.
  return QByteArray(open).repeated(depth) + inside;
}

bool ShowsColour(const QImage &image, const QColor &colour) {
  // One pixel of exactly this colour is enough, so the test does not depend on where the layout
  // puts the picture.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

}  // namespace

// Receives the links that would go to the user's own programs.
class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  LinkRecorder() {
    // Qt calls the handler by its name, so Open must remain a slot with that spelling. Handlers
    // hold for the whole process, hence the destructor that removes the same list.
    for (const char *scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~LinkRecorder() override {
    for (const char *scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> Opened;

 public slots:
  void Open(const QUrl &url) { Opened << url; }

 private:
  // The list also holds schemes that the help must not hand over, such as file, javascript and mk.
  // A link wrongly passed on then shows up in Opened instead of starting a program on the machine
  // that runs the test.
  static constexpr const char *Schemes[] = {"http", "https", "mailto", "file", "javascript", "mk"};
};

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ChmFile::SetReaderProgram(QStringLiteral(HUEFINDER_CHM_READER)); }
  // Runs before each test and each data row, but after the row's _data function.
  void init() { fixtureBytes_ = FileBytes(FixtureHelp); }

  void cleanup() {
    // Nothing of one test may be left showing for the next.
    for (QWidget *w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<THelpWindow *>(w));
  }

  void helpOpensScrolledToStart() {
    BoxRecorder boxes;
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    form.Help2Click();

    THelpWindow *help = HelpWindowOf(form);
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Huefinder Help"));
    QVERIFY(!help->isModal());
    THelpBrowser *browser = help->Browser();
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/help.html#start")));
    // A scroll bar still at 0 would mean that the page had opened at its top and the #start anchor
    // had been ignored.
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    const int top = TopOf(browser, QStringLiteral("Start here"));
    // The 60 pixels leave room for margins above the heading, yet still require it to be at the
    // top of the view.
    QVERIFY2(top >= 0 && top < 60, qPrintable(QString::number(top)));
    QVERIFY(boxes.Boxes.empty());
  }

  void pictureOfTheHelpFileIsShown() {
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    THelpWindow *help = ShowHelp(form);
    QVERIFY(help);

    const bool doubleSize = help->Browser()->devicePixelRatioF() > 1.0;
    const QColor colour = doubleSize ? DoubleSizeDotColour : DotColour;
    const QVariant loaded =
        help->Browser()->loadResource(QTextDocument::ImageResource, QUrl("images/dot.png"));
    // A resource can arrive as a finished QImage or as the undecoded bytes of the picture file;
    // the test accepts either.
    const QImage direct = loaded.typeId() == QMetaType::QImage
                              ? loaded.value<QImage>()
                              : QImage::fromData(loaded.toByteArray());
    // At double size the image has 48 by 48 pixels and must carry a device pixel ratio of 2, since
    // 48 / 2 = 24. Without the ratio it would take up twice its width and height on the page.
    QCOMPARE(direct.deviceIndependentSize().toSize(), QSize(24, 24));
    QCOMPARE(direct.size(), doubleSize ? QSize(48, 48) : QSize(24, 24));
    QCOMPARE(direct.pixelColor(direct.width() / 2, direct.height() / 2), colour);
    // And drawn on the page, just under the start heading.
    QTRY_VERIFY(ShowsColour(help->Browser()->viewport()->grab().toImage(), colour));
  }

  void internalLinkIsFollowedAndBackReturns() {
    LinkRecorder links;
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    form.Help2Click();
    THelpWindow *help = HelpWindowOf(form);
    QVERIFY(help);
    // Waits for an active window, not merely an exposed one, because the Alt+Left below is a
    // shortcut and those work only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(help));
    THelpBrowser *browser = help->Browser();
    auto *back = Find<QAction>(*help, "HelpBack");
    auto *forward = Find<QAction>(*help, "HelpForward");
    QVERIFY(!back->isEnabled());

    ClickLink(browser, QStringLiteral("other page"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/other.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Fixture other"));
    QVERIFY(back->isEnabled());

    QTest::keyClick(help, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/help.html#start")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Fixture start"));
    QVERIFY(forward->isEnabled());

    forward->trigger();
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/other.html")));
    back->trigger();
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/help.html#start")));

    // A link with an anchor on another page, and Contents back to the start.
    forward->trigger();
    // This link is on other.html, which is why the test goes forward again first.
    ClickLink(browser, QStringLiteral("Back to the start"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/help.html#start")));
    Find<QAction>(*help, "HelpContents")->trigger();
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/help.html#start")));
    // Moving about inside the help file must not pass through the desktop's link handlers.
    QVERIFY(links.Opened.isEmpty());
  }

  void linksLeavingTheHelpFile_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");  // in the user's program; empty: not followed
    QTest::newRow("https") << "A secure web page"
                           << "https://example.org/huefinder";
    QTest::newRow("http") << "A plain web page"
                          << "http://example.org/";
    QTest::newRow("mailto") << "Write to us"
                            << "mailto:help@example.org";
    QTest::newRow("local file") << "A local file"
                                << "";
    QTest::newRow("other help file") << "Another help file"
                                     << "";
    QTest::newRow("script") << "A script"
                            << "";
  }

  void linksLeavingTheHelpFile() {
    QFETCH(QString, link);
    QFETCH(QString, opened);
    LinkRecorder links;
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    THelpWindow *help = ShowHelp(form);
    QVERIFY(help);
    THelpBrowser *browser = help->Browser();
    // The links under test are on other.html. Starting from there also exposes a click that
    // wrongly falls back to the start page.
    ClickLink(browser, QStringLiteral("other page"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/other.html")));

    ClickLink(browser, link);
    // The window stays on its page either way.
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/other.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Fixture other"));
    if (opened.isEmpty()) {
      // The message may be built even when the check passes, so it uses value(0), which gives an
      // empty QUrl for an empty list where an index would be out of range.
      QVERIFY2(links.Opened.isEmpty(), qPrintable(links.Opened.value(0).toString()));
    } else {
      // Comparing the whole list also fails when a single click opens the link twice.
      QCOMPARE(links.Opened, QList<QUrl>{QUrl(opened)});
    }
  }

  void nothingOutsideTheHelpFileIsRead() {
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    form.Help2Click();
    THelpWindow *help = HelpWindowOf(form);
    QVERIFY(help);
    THelpBrowser *browser = help->Browser();
    // A real file on the disk, right beside the help file.
    const QUrl onDisk = QUrl::fromLocalFile(dir->filePath(QStringLiteral("Strandmix.ini")));
    // If the file were not there, the empty results below would prove nothing.
    QVERIFY(QFile::exists(onDisk.toLocalFile()));
    for (int type : {int(QTextDocument::HtmlResource), int(QTextDocument::ImageResource),
                     int(QTextDocument::StyleSheetResource)}) {
      // The same file is asked for in two ways, by its absolute file URL and by a relative path
      // that climbs out of the help file's root.
      QVERIFY(browser->loadResource(type, onDisk).toByteArray().isEmpty());
      QVERIFY(browser->loadResource(type, QUrl(QStringLiteral("../Strandmix.ini")))
                  .toByteArray()
                  .isEmpty());
      // Nor does the document fall back to the disk by itself.
      QVERIFY(browser->document()->resource(type, onDisk).toByteArray().isEmpty());
    }
    // The help file's own bookkeeping is not served as a page either.
    QVERIFY(browser->loadResource(QTextDocument::HtmlResource, QUrl("chm:/#SYSTEM"))
                .toByteArray()
                .isEmpty());
    // The counterpart to the checks above: a page that does exist yields bytes, so the empty
    // results are refusals and not a loader that returns nothing for everything.
    QVERIFY(!browser->loadResource(QTextDocument::HtmlResource, QUrl("chm:/other.html"))
                 .toByteArray()
                 .isEmpty());
  }

  void missingOrBrokenHelpFileOpensNothing_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("not a help file")
        << true << QByteArray("<html>help.html</html>\n").repeated(200);
    // The fixture is read here directly because a _data function runs before init has filled
    // fixtureBytes_ for this test.
    QTest::newRow("cut short") << true << FileBytes(FixtureHelp).left(3000);
    QByteArray zeroed = FileBytes(FixtureHelp);
    // Keeps the first 256 bytes and zeroes the rest without changing the length, so the file
    // begins and measures like a real one but has nothing usable behind its start.
    zeroed.replace(0x100, zeroed.size() - 0x100, QByteArray(zeroed.size() - 0x100, '\0'));
    QTest::newRow("content zeroed") << true << zeroed;
  }

  void missingOrBrokenHelpFileOpensNothing() {
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    BoxRecorder boxes;
    auto dir = ProgramDir(present ? &bytes : nullptr);
    TThreadPickerForm form(dir->path());
    // Counted once the form exists, so that only a window added by Help2Click can change the
    // number.
    const int windowsBefore = QApplication::topLevelWidgets().size();

    form.Help2Click();
    // Lets the event loop run for a moment, so that a window or box opened with a delay is caught
    // too.
    QTest::qWait(50);
    QVERIFY(!HelpWindowOf(form));
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(boxes.Boxes.empty());
  }

  // The reader takes only a regular file: a FIFO in the help file's place
  // would keep it waiting for a writer until the window gives up on it.
  void readerRefusesAFifoAtOnce() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("Huefinder.chm"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const huefinder::HelperRun run =
        huefinder::RunHelper(QStringLiteral(HUEFINDER_CHM_READER), {fifo}, 2000);
    // A reader still waiting on the FIFO could not have ended with an exit code of its own.
    QCOMPARE(run.Result, huefinder::HelperRun::Exited);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Errors.contains("not a regular file"), run.Errors.constData());
    QVERIFY(run.Output.isEmpty());
  }

  void missingReaderOpensNothing() {
    BoxRecorder boxes;
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    ChmFile::SetReaderProgram(dir->filePath(QStringLiteral("no-such-reader")));
    form.Help2Click();
    // Restored before the checks: a failing QVERIFY returns at once, and the tests after this one
    // would then run with a reader that does not exist.
    ChmFile::SetReaderProgram(QStringLiteral(HUEFINDER_CHM_READER));
    QVERIFY(!HelpWindowOf(form));
    QVERIFY(boxes.Boxes.empty());
  }

  // chmlib reads past its buffers on some damaged files; that happens in the
  // reader's process, never in the window's.
  void damagedHelpFilesNeverTakeTheWindowDown() {
    BoxRecorder boxes;
    auto dir = ProgramDir(nullptr);
    const QString helpPath = dir->filePath(QStringLiteral("Huefinder.chm"));
    TThreadPickerForm form(dir->path());
    // The fixed seed produces the same damage on each run, so a failure can be repeated.
    std::mt19937 random(20200617);
    for (int round = 0; round < 40; ++round) {
      // Each round starts from the intact fixture, so damage does not add up from one round to the
      // next.
      QByteArray bytes = fixtureBytes_;
      // Rounds 0, 4, 8 and so on, ten of the 40, also cut the file to a random length below its
      // full size, possibly to nothing.
      if (round % 4 == 0) bytes.truncate(int(random() % bytes.size()));
      const int changes = 1 + int(random() % 16);
      // Between 1 and 16 bytes are overwritten. The isEmpty test is needed after a cut to zero
      // length, where the remainder below would divide by zero.
      for (int i = 0; i < changes && !bytes.isEmpty(); ++i)
        bytes[int(random() % bytes.size())] = char(random());
      QFile file(helpPath);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      // Closing flushes what QFile still buffers, so the reader's process finds the complete
      // damaged file.
      file.close();
      // Whether a window opens is left unchecked, since slight damage may leave the file readable.
      // What counts is that the call returns and, as checked after the loop, that no box was
      // shown.
      form.Help2Click();
    }
    QVERIFY(boxes.Boxes.empty());
    // QFile::copy does not overwrite an existing file, so the last damaged one has to go first.
    QFile::remove(helpPath);
    QVERIFY(QFile::copy(FixtureHelp, helpPath));
    form.Help2Click();
    // The form that went through all 40 rounds must still open an intact file; earlier failures
    // may not linger.
    QVERIFY(HelpWindowOf(form));
    QCOMPARE(HelpWindowOf(form)->Browser()->documentTitle(), QStringLiteral("Fixture start"));
  }

  void secondHelpReusesTheWindow() {
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    form.Help2Click();
    THelpWindow *first = HelpWindowOf(form);
    QVERIFY(first);
    // Leaves the start page, so that the next Help has somewhere to return from and the history
    // has an entry to keep.
    ClickLink(first->Browser(), QStringLiteral("other page"));
    first->close();
    QVERIFY(!first->isVisible());

    form.Help2Click();
    QCOMPARE(form.findChildren<THelpWindow *>().size(), 1);
    // The same pointer as before shows that the closed window was only hidden and is shown again,
    // not replaced.
    QCOMPARE(HelpWindowOf(form), first);
    QVERIFY(first->isVisible());
    // Back at the start, with the page read before still a step back.
    QCOMPARE(first->Browser()->source(), QUrl(QStringLiteral("chm:/help.html#start")));
    QVERIFY(first->Browser()->isBackwardAvailable());
  }

  void f1OpensTheHelp() {
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    QCOMPARE(Find<QAction>(form, "Help2")->shortcut(), QKeySequence(Qt::Key_F1));
    form.show();
    // F1 is a shortcut, so the key press has an effect only once the form is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(HelpWindowOf(form));
    QVERIFY(HelpWindowOf(form)->isVisible());
  }

  // A page that the text engine could not lay out in time, or at all, is
  // replaced by a notice; our pages are shown as they are.
  void pageTextIsCheckedBeforeItIsShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("notice");  // empty: shown as it is
    const int html = QTextDocument::HtmlResource;
    const QString deep = QStringLiteral("nested more than 16 deep");
    QTest::newRow("our page") << FileBytes(QStringLiteral(HUEFINDER_SOURCE_DIR "/help/help.html"))
                              << html << QString();
    // 16 is the deepest nesting let through and 17 the first refused; the pairs of rows for tables
    // and lists pin both sides of that limit.
    QTest::newRow("16 tables") << Nested("<table><tr><td>", 16) << html << QString();
    QTest::newRow("17 tables") << Nested("<table><tr><td>", 17) << html << deep;
    QTest::newRow("3000 tables") << Nested("<table><tr><td>", 3000) << html << deep;
    QTest::newRow("16 lists") << Nested("<ul><li>", 16) << html << QString();
    QTest::newRow("17 lists") << Nested("<ol><li>", 17) << html << deep;
    // Closed in the markup, yet each table nests in the one before.
    QTest::newRow("tables the reader nests anyway")
        << "<table><tr><td>a" + QByteArray("<tbody><td>b</table><td>c").repeated(9) << html << deep;
    // In UTF-16 a zero byte follows each ASCII character, so a search for tags in the raw bytes
    // would miss them all. This row requires the page to be decoded before its depth is counted,
    // with the byte order mark announcing the encoding.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 page") << QByteArray(
                                        utf16(QString::fromLatin1(Nested("<table><tr><td>", 17))))
                                 << html << deep;
    QTest::newRow("markdown page with tables")
        << Nested("<table><tr><td>", 17) << int(QTextDocument::MarkdownResource) << deep;
    // Exactly 2 * 1024 * 1024 = 2097152 bytes still passes; the next row has one byte more and is
    // refused.
    QTest::newRow("2 MB") << QByteArray(2 * 1024 * 1024, 'x') << html << QString();
    QTest::newRow("over 2 MB") << QByteArray(2 * 1024 * 1024 + 1, 'x') << html
                               << QStringLiteral("larger than 2 MB");
  }
  void pageTextIsCheckedBeforeItIsShown() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, notice);
    const QString text = huefinder::HelpPageText(bytes, type);
    if (notice.isEmpty()) {
      // The UTF-16 row expects a notice and never gets here, so the bytes can be compared as
      // UTF-8.
      QCOMPARE(text, QString::fromUtf8(bytes));
    } else {
      QVERIFY2(text.contains(QStringLiteral("This page of the help is not shown: ")) &&
                   text.contains(notice),
               qPrintable(text.left(200)));
    }
  }

  void tooDeepPageShowsTheNoticeAndBackReturns() {
    BoxRecorder boxes;
    auto dir = ProgramDir(&fixtureBytes_);
    TThreadPickerForm form(dir->path());
    THelpWindow *help = ShowHelp(form);
    QVERIFY(help);
    THelpBrowser *browser = help->Browser();
    browser->setSource(QUrl(QStringLiteral("chm:/deep.html")));
    // The browser keeps the address that was asked for although it shows the notice, so the page
    // is an ordinary step in the history and Back can leave it.
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/deep.html")));
    QVERIFY2(
        browser->toPlainText().startsWith(QStringLiteral("This page of the help is not shown")),
        qPrintable(browser->toPlainText().left(100)));
    QVERIFY(!browser->toPlainText().contains(QStringLiteral("innermost")));
    // Grabbing the viewport forces a paint, so the replacement page is laid out and drawn as well
    // as set.
    QVERIFY(!browser->viewport()->grab().isNull());
    Find<QAction>(*help, "HelpBack")->trigger();
    QCOMPARE(browser->documentTitle(), QStringLiteral("Fixture start"));
    QVERIFY(boxes.Boxes.empty());
  }

  // The shipped help file, as chmlib reads back what chmcmd wrote.
  void shippedHelpFileHoldsEveryPageUnchanged() {
    const auto file = ChmFile::Open(HUEFINDER_BINARY_DIR "/Huefinder.chm");
    QVERIFY(file);
    const QString helpDir = QStringLiteral(HUEFINDER_SOURCE_DIR "/help");
    QFile project(helpDir + QStringLiteral("/Huefinder.hhp"));
    QVERIFY(project.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList pages;
    bool inFiles = false;
    // inFiles is true from the [FILES] line until the next line that starts with a bracket. With
    // "[FILES]", "help.html", "[OTHER]", only help.html is collected; blank lines are skipped.
    for (const QByteArray &raw : project.readAll().split('\n')) {
      const QString line = QString::fromUtf8(raw).trimmed();
      if (line.startsWith(QLatin1Char('[')))
        inFiles = line == QLatin1String("[FILES]");
      else if (inFiles && !line.isEmpty())
        pages << line;
    }
    QVERIFY(pages.contains(QStringLiteral("help.html")));
    // Guards the loop below, which would pass without checking much if the project file were
    // parsed wrongly and gave few pages.
    QVERIFY(pages.size() >= 8);
    for (const QString &page : pages) {
      // Paths inside the help file start at its root, hence the slash put before the name from the
      // project file.
      const auto bytes = file->Read(("/" + page).toStdString());
      QVERIFY2(bytes.has_value(), qPrintable(page));
      QCOMPARE(QByteArray::fromStdString(*bytes), FileBytes(helpDir + QLatin1Char('/') + page));
    }
    // Help opens at help.html#start, which needs this anchor in the page. Using the result without
    // a check rests on the loop above, which has already read help.html.
    QVERIFY(file->Read("/help.html")->find("name=\"start\"") != std::string::npos);
  }

 private:
  // Tests pass its address to ProgramDir or damage a copy of it; none of them changes it in place.
  QByteArray fixtureBytes_;
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
