// Start-up of the main window: settings, first load, messages, first search,
// composition and the shutdown.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "../core/FifoFeeder.h"
#include "GuiTestSupport.h"
#include "picture/gui/Cursors.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

// Each test builds a window on some directory and reads the state that its constructor left. Where
// files must differ from a fixture, a FixtureCopy is changed before the window is made. The
// recorder comes before the window, since the boxes of a failed load are raised during
// construction. Tests that need real sizes or visibility also show the window.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void missingListsGiveTwoBoxesThreadListFirst() {
    BoxRecorder recorder;
    const QString dir = FixtureDir("missing");
    TThreadPickerForm w(dir);

    // Its settings name range 7 of three: range 0 is tried instead, and
    // cannot be loaded either, so no range is current.
    QCOMPARE(w.CurrentRange(), huefinder::NoRange);
    // Exactly two boxes, one for each list of range 0. The number 7 lies outside the ranges and
    // adds no box of its own.
    QCOMPARE(recorder.Boxes.size(), std::size_t{2});
    QCOMPARE(recorder.Boxes[0].Text, QStringLiteral("Thread Colour List (") + dir +
                                         QStringLiteral("/DMCCottonFloss.csv) not found in the "
                                                        "application directory"));
    QCOMPARE(recorder.Boxes[0].Caption, QStringLiteral("Error"));
    QCOMPARE(recorder.Boxes[1].Text, QStringLiteral("Blend Colour List (") + dir +
                                         QStringLiteral("/DMCCottonFlossBlend.csv) not found in "
                                                        "the application directory"));
    QCOMPARE(recorder.Boxes[1].Caption, QStringLiteral("Error"));
    QVERIFY(w.Threads().empty());
    QVERIFY(w.Blends().empty());
    // Without a loaded list there is no title to take, and the label reads "DMC".
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    // Start-up still finishes: the view state and the picture area are set.
    QVERIFY(w.ViewReady());
    QCOMPARE(Find(w, "Panel2")->pos(), QPoint(383, 0));
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->count(), 0);

    // The range menu marks no range, and the first one can be tried again.
    auto *menu = Find<QMenu>(w, "Range1");
    emit menu->aboutToShow();
    for (const QAction *item : menu->actions()) QVERIFY(!item->isChecked());
    // Because no range is current, choosing range 0 counts as a real change and loads it again.
    // Both lists fail once more, which brings the boxes from two to four.
    Find<QAction>(w, "DMCFloss1")->trigger();
    QCOMPARE(recorder.Boxes.size(), std::size_t{4});
    QCOMPARE(w.CurrentRange(), huefinder::NoRange);
    for (const QAction *item : menu->actions()) QVERIFY(!item->isChecked());
  }

  // The range the settings name cannot be loaded: its box, then range 0.
  void rangeThatCannotBeLoadedAtStartGivesWayToTheFirst() {
    // A copy is used because the settings file is rewritten, and the fixture itself must stay as
    // it is for other tests.
    const FixtureCopy dir("shorter");
    // Range 3 has a blend list but no thread list.
    QVERIFY(WriteBytes(
        dir.FilePath("Strandmix.ini"),
        "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=OneBlend\nCurrentRange=3\n"));

    BoxRecorder recorder;
    TThreadPickerForm w(dir.Path());
    // One box for the thread list of range 3. Its blend list exists, and range 0 then loads
    // without a message.
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QVERIFY(recorder.Boxes[0].Text.contains(QStringLiteral("/OneBlend.csv) not found")));
    QCOMPARE(w.CurrentRange(), 0);
    // Four threads and four blends are those of range 0, so nothing of the failed range is left in
    // the lists, the chooser or the blend list.
    QCOMPARE(w.Threads().size(), std::size_t{4});
    QCOMPARE(w.Blends().size(), std::size_t{4});
    QCOMPARE(Find<QComboBox>(w, "ComboBox1")->count(), 4);
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->count(), 4);
    auto *menu = Find<QMenu>(w, "Range1");
    // The check marks are read after the menu has been told that it is about to open, as a user
    // would see them.
    emit menu->aboutToShow();
    QVERIFY(Find<QAction>(w, "DMCFloss1")->isChecked());
  }

  // A FIFO named Strandmix.ini would keep the window from ever appearing: it
  // reads as no settings file at all.
  void settingsFileThatIsAFifoGivesTheDefaults() {
    const FixtureCopy dir("search");
    const QString ini = dir.FilePath("Strandmix.ini");
    // The regular file has to go first, so that the FIFO can take its path.
    QVERIFY(QFile::remove(ini));
    // The text offered declares a fourth range and makes it current. Reading it would give four
    // range files and range 3, so the three files and range 0 checked below show that it was not
    // used.
    huefinder::tests::FifoFeeder fifo(
        QFile::encodeName(ini).toStdString(),
        "[ThreadSettings]\nNumberofRanges=4\nRangeFilename3=NoBlends\n"
        "CurrentRange=3\n");
    BoxRecorder recorder;
    TThreadPickerForm w(dir.Path());
    QVERIFY(recorder.Boxes.empty());
    QCOMPARE(w.RangeFiles().size(), std::size_t{3});
    QCOMPARE(w.CurrentRange(), 0);
    QCOMPARE(w.Threads().size(), std::size_t{4});
  }

  // A FIFO as the user's settings file would keep the window from ever
  // appearing: the window comes with the defaults, and a choice neither
  // waits on the FIFO nor puts a file in its place.
  void userSettingsFileThatIsAFifoGivesTheDefaults() {
    QTemporaryDir config;
    // Set up before the window is built, so that the window meets the FIFO as its user settings
    // file.
    const ConfigHome home(config.path());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Huefinder")));
    const QString path = config.filePath(QStringLiteral("Huefinder/Huefinder.conf"));
    // Both values offered differ from the defaults, so taking either one from the FIFO would fail
    // the checks on the measure and the sample size below.
    huefinder::tests::FifoFeeder fifo(QFile::encodeName(path).toStdString(),
                                      "[Matching]\nMatchBy=de2000\n[Picture]\nSampleSize=5\n");
    StandardErrorCapture errors;
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Measure(), huefinder::MatchMeasure::RgbDistance);
    QCOMPARE(w.EyedropperSample(), huefinder::SampleSize::Point);
    // The choice still takes effect in the running window, although the settings file cannot take
    // it.
    Find<QAction>(w, "MatchByPerceived")->trigger();
    QCOMPARE(w.Measure(), huefinder::MatchMeasure::PerceivedDifference);
    // Something that exists but is neither a regular file nor a directory is still the FIFO. A
    // save that replaced it would make isFile() true.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile() && !QFileInfo(path).isDir());
    QVERIFY(recorder.Boxes.empty());
    // The user is told on standard error, by the file's path, and not by a box.
    QVERIFY(errors.Text().contains(path));
  }

  void titleLineAndExtraRangesComeFromTheFiles() {
    BoxRecorder recorder;
    const QString dir = FixtureDir("anchor");
    TThreadPickerForm w(dir);

    QVERIFY(recorder.Boxes.empty());
    const std::string d = dir.toStdString();
    // The three fixed ranges come first, at indexes 0 to 2, followed by the declared ones in
    // order. DMCCottonFloss is declared again and kept as a second entry, so a file name does not
    // identify a range; its index does.
    const std::vector<std::string> expected = {d + "/DMCCottonFloss", d + "/DMCMonochromeFloss",
                                               d + "/AnchorFloss", d + "/Silk",
                                               d + "/DMCCottonFloss"};
    QCOMPARE(w.RangeFiles(), expected);
    // Index 2 is AnchorFloss, so the settings chose one of the fixed ranges and not a declared
    // one.
    QCOMPARE(w.CurrentRange(), 2);
    // The title of the loaded list reaches two places: the label, as "Nearest Anchor Colour", and
    // the front of each chooser text, as in "Anchor403  Black".
    QCOMPARE(w.ListTitle(), std::string("Anchor"));
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest Anchor Colour"));
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->itemText(0), QStringLiteral("Anchor403  Black"));
    QCOMPARE(chooser->currentIndex(), 0);
  }

  // The first search needs no user action: it runs for the chooser's first thread, in thread mode,
  // while the window is being built.
  void firstSearchRunsForTheFirstThread() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));

    QVERIFY(recorder.Boxes.empty());
    QCOMPARE(w.ActiveEntryMode(), huefinder::EntryMode::ThreadEntry);
    QCOMPARE(Text(w, "Label1"), QStringLiteral("Nearest DMC Colour"));
    QCOMPARE(Text(w, "Label10"), QStringLiteral("Entered Colour"));
    QCOMPARE(Text(w, "Original"), QStringLiteral("R:0 G:0 B:0"));
    // The first thread (310, black) is the chosen one, so another thread is nearest.
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("796"));
    QVERIFY(Find<QListWidget>(w, "TweedPallette")->count() > 0);
  }

  void windowIsComposedAsDesigned() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));

    QCOMPARE(w.windowTitle(), QStringLiteral("Huefinder - Search for Alternative Thread Colour"));
    QCOMPARE(Find(w, "ScrollBox1")->width(), 382);
    QCOMPARE(Find(w, "Panel1")->size(), QSize(361, 717));
    // The right side starts one pixel past the 382 wide left column, at 383. Likewise Image1
    // begins at 42, one pixel below the 41 high panel.
    QCOMPARE(Find(w, "Panel2")->geometry(), QRect(383, 0, 549, 41));
    QCOMPARE(Find(w, "Image1")->geometry(), QRect(383, 42, 549, 617));
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->sizeHintForRow(0), 16);
    // Shown before the central widget is measured, because its size is settled by the window's
    // layout.
    w.show();
    QCOMPARE(w.centralWidget()->size(), QSize(928, 717));
    // The left column follows the window's height.
    w.resize(w.width(), w.height() - 100);
    // Taking 100 from the window's height turns 717 into 617 here, while the width stays 382.
    QCOMPARE(Find(w, "ScrollBox1")->geometry(), QRect(0, 0, 382, 617));
    w.hide();

    // Thread mode at start: the component controls and "Calculate" are hidden.
    for (const char *name : {"RedEdit", "GreenEdit", "BlueEdit", "Label14", "Label16", "Label17",
                             "Label18", "Button1"}) {
      // isHidden() looks at the control's own state, so hiding the window just before does not
      // affect these checks.
      QVERIFY2(Find(w, name)->isHidden(), name);
    }
    for (const char *name : {"Label20", "ComboBox1", "Edit2", "Image2", "Button2"}) {
      QVERIFY2(!Find(w, name)->isHidden(), name);
    }
  }

  // Names and captions are pairs of plain strings. The control's name also serves as the row name,
  // so a failure tells which control is wrong.
  void captionsOfControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const std::pair<const char *, const char *> rows[] = {
        {"Label20", "Thread Colour"},
        {"Label14", "Enter Components"},
        {"Label16", "R"},
        {"Label17", "G"},
        {"Label18", "B"},
        {"Label2", "Number"},
        {"Label3", "Name"},
        {"Label4", "Red"},
        {"Label5", "Green"},
        {"Label6", "Blue"},
        {"Label8", "Hex"},
        {"Label24", "Error RMS"},
        {"Label7", "Closest Blended Colours. Nearer top = less error. "},
        {"Label9", "Red"},
        {"Label12", "Green"},
        {"Label13", "Blue"},
        {"Label15", "Hex"},
        {"Label25", "Error RMS"},
        {"Label11", "Components of Blend"},
        {"Label26", "Zoom = 100%"},
        {"Button1", "Calculate"},
        {"Button2", "Swap Entry Method"},
    };
    for (const auto &[name, caption] : rows) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption);
    }
  }

  void captionsOfControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // Looked up as a plain QObject because the rows mix labels and buttons, which have no common
    // text() method.
    QObject *control = w.findChild<QObject *>(name);
    QVERIFY(control);
    if (auto *label = qobject_cast<QLabel *>(control)) {
      QCOMPARE(label->text(), caption);
    } else {
      // What is not a label has to be a button here. A row for another kind of control would give
      // a null pointer, so it needs a branch of its own.
      QCOMPARE(qobject_cast<QAbstractButton *>(control)->text(), caption);
    }
  }

  // An expected item is written as its object name, a colon and its text. A separator has nothing
  // after the colon, as in "N1:". The order counts, because the lists are compared as a whole.
  void menusHoldTheirItemsInOrder_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File1") << "File1"
                           << "File"
                           << QStringList{"Open1:Open", "OpenRecent1Item:Open Recent",
                                          "ExportPalette1:Export Palette\u2026",
                                          "N1:", "Exit1:Exit"};
    // No picture opened yet.
    QTest::newRow("OpenRecent1") << "OpenRecent1"
                                 << "Open Recent"
                                 << QStringList{"RecentSeparator:", "ClearRecent1:Clear Recent"};
    // A submenu appears in its parent as an action whose name ends in "Item", such as Range1Item,
    // while the menu itself is Range1 and has its own row.
    QTest::newRow("Edit1") << "Edit1"
                           << "Edit"
                           << QStringList{"Copy1:Copy",
                                          "PasteImage1:Paste Image",
                                          "PickScreen1:Pick from Screen",
                                          "Navigator1:Navigator",
                                          "N11:",
                                          "PickColour1:Pick Colour",
                                          "PanImage1:Pan Image",
                                          "ZoomIn1:Zoom In",
                                          "ZoomOut1:Zoom Out",
                                          "N2:",
                                          "Range1Item:Choose Floss Range",
                                          "FlossRanges1:Floss Ranges\u2026",
                                          "MatchBy1Item:Match By",
                                          "Blends1Item:Blends",
                                          "N6:",
                                          "MyThreads1:My Threads\u2026",
                                          "OnlyOwnedThreads:Only Threads I Own",
                                          "N9:",
                                          "ThreadColours1:Thread Colours\u2026",
                                          "Equivalents1:Equivalents\u2026"};
    // This is the state before the menu is first opened. Ranges declared in the settings are added
    // when it is about to show, so "No Blends" is not listed here although this fixture declares
    // it.
    QTest::newRow("Range1") << "Range1"
                            << "Choose Floss Range"
                            << QStringList{"DMCFloss1:DMC Cotton Floss",
                                           "DMCMonochromeFloss1:DMC Monochrome Floss",
                                           "AnchorFloss1:Anchor Floss"};
    QTest::newRow("MatchBy1") << "MatchBy1"
                              << "Match By"
                              << QStringList{"MatchByRGB:RGB Distance",
                                             "MatchByPerceived:Perceived Difference (CIEDE2000)"};
    QTest::newRow("Blends1") << "Blends1"
                             << "Blends"
                             << QStringList{
                                    "BlendStrands2:Two Strands (1 + 1)",
                                    "BlendStrands3:Three Strands (2 + 1 and 1 + 1 + 1)",
                                    "BlendSpreadSeparator:", "BlendSpread1:Limit Spread\u2026"};
    QTest::newRow("Help1") << "Help1"
                           << "Help" << QStringList{"Help2:Help", "N3:", "About1:About"};
    // The navigator, tool and zoom entries carry the same object names as in Edit1, while Copy,
    // Paste Image and Open have names of their own. A popup menu has no title.
    QTest::newRow("PopupMenu1") << "PopupMenu1"
                                << ""
                                << QStringList{"Copy2:Copy",
                                               "PasteImage2:Paste Image",
                                               "N4:",
                                               "Open2:Open",
                                               "Navigator1:Navigator",
                                               "N12:",
                                               "PickColour1:Pick Colour",
                                               "PanImage1:Pan Image",
                                               "ZoomIn1:Zoom In",
                                               "ZoomOut1:Zoom Out",
                                               "N5:",
                                               "SampleSize1Item:Sample Size"};
    QTest::newRow("SampleSize1") << "SampleSize1"
                                 << "Sample Size"
                                 << QStringList{"SamplePoint:Point", "Sample3x3:3 by 3 Average",
                                                "Sample5x5:5 by 5 Average"};
    QTest::newRow("PopupMenu2") << "PopupMenu2"
                                << "" << QStringList{"Copy3:Copy"};
  }

  void menusHoldTheirItemsInOrder() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    auto *found = w.findChild<QMenu *>(menu);
    QVERIFY(found);
    QCOMPARE(Readable(found->title()), title);
    QStringList actual;
    for (const QAction *action : found->actions()) {
      // Texts pass through Readable() on the way, like the title above, so the rows hold its
      // result and not necessarily the raw menu text.
      actual << action->objectName() + QLatin1Char(':') +
                    (action->isSeparator() ? QString() : Readable(action->text()));
    }
    QCOMPARE(actual, items);
  }

  void rangeItemsCarryTheirRangeIndex() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // The items are tagged 0, 1 and 2, the positions of the same ranges in RangeFiles(). Choosing
    // an item relies on this number, so reordering one side means reordering the other.
    int tag = 0;
    for (const char *name : {"DMCFloss1", "DMCMonochromeFloss1", "AnchorFloss1"}) {
      QCOMPARE(Find<QAction>(w, name)->data().toInt(), tag++);
    }
  }

  void hintsOnlyWhereDesigned() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // Compared literally, so the two blanks after "of" are part of the expected text.
    QCOMPARE(Hint(w, "Edit2"), QStringLiteral("Type in number of  thread to search for."));
    QCOMPARE(Hint(w, "Label19"), QStringLiteral("Number of combinations making this colour."));
    QCOMPARE(Hint(w, "PasteButton"), QStringLiteral("Paste Image"));
    QCOMPARE(Hint(w, "PanButton"), QStringLiteral("Pan Image (Ctrl+Shift+H)"));
    QCOMPARE(Hint(w, "PickEyeDropper"), QStringLiteral("Pick Colour (Ctrl+Shift+I)"));
    QCOMPARE(Hint(w, "ZoomInButton"), QStringLiteral("Zoom In (Ctrl++)"));
    // Expecting an empty hint pins down that these controls have none, so adding one makes the
    // test fail.
    QCOMPARE(Hint(w, "ZoomOutButton"), QString());
    QCOMPARE(Hint(w, "Shape1"), QString());
    QCOMPARE(Hint(w, "Shape3"), QString());
    // This hint follows the search and is not fixed: at start the chosen thread is 310, whose
    // colour is 0,0,0.
    QCOMPARE(Hint(w, "Shape2"), QStringLiteral("R:0 G:0 B:0"));
  }

  void viewStateAndPickToolAtStart() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(w.ToolMode(), huefinder::PickTool);
    QCOMPARE(w.ZoomFactor(), 1);
    QCOMPARE(w.PanX(), 0);
    QCOMPARE(w.PanY(), 0);
    QVERIFY(w.ViewReady());
    QVERIFY(Find<QToolButton>(w, "PickEyeDropper")->isChecked());
    QVERIFY(!Find<QToolButton>(w, "PanButton")->isChecked());
    const QCursor cursor = Find(w, "Image1")->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The same hotspot as cursor 12 in the table below, which ties the picture area at start to
    // the dropper.
    QCOMPARE(cursor.hotSpot(), QPoint(9, 22));
  }

  void cursorsAreRegisteredUnderTheirIds_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("dropper") << 12 << QPoint(9, 22);
    QTest::newRow("grab") << 11 << QPoint(5, 11);
  }

  // A cursor pairs a bitmap for the ink with a mask for the opacity. Black in the mask means the
  // pixel is drawn, and black or white in the bitmap then gives its colour. For the dropper, pixel
  // (9, 22) must be black in both.
  void cursorsAreRegisteredUnderTheirIds() {
    QFETCH(int, id);
    QFETCH(QPoint, hotSpot);
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    const QCursor cursor = huefinder::CursorById(id);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), hotSpot);
    const QImage picture = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(mask.size(), QSize(32, 32));
    // In a bitmap black is a set bit: the hotspot is a drawn black pixel (the
    // tip, or the cross-hair's centre), and the corners are see-through.
    QCOMPARE(QColor(mask.pixel(hotSpot)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(hotSpot)), QColor(Qt::black));
    // The two bottom corners, at y = 31, lie outside both shapes.
    QCOMPARE(QColor(mask.pixel(0, 31)), QColor(Qt::white));
    QCOMPARE(QColor(mask.pixel(31, 31)), QColor(Qt::white));
    // Two colours: white ink too, where the mask is opaque.
    bool hasWhite = false;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // White in the picture counts only where the mask is black. White over a white mask is a
        // see-through pixel and proves nothing.
        hasWhite |= QColor(mask.pixel(x, y)) == QColor(Qt::black) &&
                    QColor(picture.pixel(x, y)) == QColor(Qt::white);
      }
    }
    QVERIFY(hasWhite);
  }

  // A directory given with or without a final slash must be kept in the same form, because file
  // names are made by adding a slash and a name.
  void programDirectoryHasNoTrailingSeparator_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    const QString dir = FixtureDir("search");
    QTest::newRow("plain") << dir << dir;
    QTest::newRow("trailing separator") << dir + QLatin1Char('/') << dir;
    // The test's own directory holds no ranges: the installed data directory beside it.
    QTest::newRow("empty: found from the executable's")
        << QString()
        << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/huefinder"));
  }

  void programDirectoryHasNoTrailingSeparator() {
    QFETCH(QString, given);
    QFETCH(QString, kept);
    BoxRecorder recorder;
    TThreadPickerForm w(given);
    QCOMPARE(w.ProgramDir(), kept);
    // With a slash kept at the end, this path would hold two in a row and the comparison would
    // fail.
    QCOMPARE(QString::fromStdString(w.RangeFiles().at(0)),
             kept + QStringLiteral("/DMCCottonFloss"));
  }

  void exitClosesTheWindowAndShutdownRunsOnce() {
    BoxRecorder recorder;
    TThreadPickerForm w(FixtureDir("search"));
    // Shown first, so that being invisible after Exit can only come from the action.
    w.show();
    QVERIFY(w.isVisible());
    Find<QAction>(w, "Exit1")->trigger();
    QVERIFY(!w.isVisible());

    // Called by hand, so that the emptied state can be read while the window object still exists.
    // Threads, blends, range files and ranking are released, and the view no longer counts as
    // ready.
    w.FormDestroy();
    QVERIFY(w.Threads().empty());
    QVERIFY(w.Blends().empty());
    QVERIFY(w.RangeFiles().empty());
    QVERIFY(w.BlendRanking().empty());
    QVERIFY(!w.ViewReady());
    w.FormDestroy();  // a second run changes nothing and must not fail
    QVERIFY(!w.ViewReady());
  }
};

// The window needs the application object that this macro creates before it runs the slots. The
// .moc file is included last because it needs the complete class above.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
