// Floss ranges of the user's own in the window: Edit > Floss Ranges adds,
// renames and removes them; Choose Floss Range and Equivalents show them; a
// range's files of the user's belong to that range alone; File > Export
// Palette writes the range's threads as shown.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "app/UserPreferences.h"
#include "colours/UserColours.h"
#include "colours/gui/ColourStore.h"
#include "colours/gui/EquivalentsWindow.h"
#include "colours/gui/ExportPaletteDialog.h"
#include "colours/gui/FlossRangesDialog.h"
#include "colours/gui/RangeColours.h"
#include "owned/gui/OwnedStore.h"
#include "qt/UserDataFiles.h"

using namespace guitest;
using huefinder::TFlossRangesDialog;
using huefinder::TThreadPickerForm;

namespace {

// DMC (310 Black, 321 Red, 3865 Winter White, 796 Royal Blue Dark), DMC
// Monochrome and Anchor without files, and No Blends.
const char *const Range = "search";

const QByteArray CosmoTable =
    "number,name,R,G,B\n"
    "100,Pink,250,200,210\n"
    "2212,Navy,10,20,70\n"
    "300,Red,200,40,60\n";

// The user's data (ranges, owned threads, colours) gone before and after.
class ClearedData {
 public:
  ClearedData() { Clear(); }
  ~ClearedData() { Clear(); }
  ClearedData(const ClearedData &) = delete;
  ClearedData &operator=(const ClearedData &) = delete;

  static bool Write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    return WriteBytes(path, bytes);
  }

 private:
  static void Clear() {
    for (const char *kind : {"ranges", "owned", "colours"})
      QDir(huefinder::UserDataFolder(QString::fromLatin1(kind))).removeRecursively();
  }
};

QStringList RangeFilesIn() {
  return QDir(huefinder::UserDataFolder(QStringLiteral("ranges"))).entryList(QDir::Files);
}

// Runs `inside` on the Floss Ranges dialog while it is open, then closes it.
void WithFlossRanges(TThreadPickerForm &w,
                     const std::function<void(TFlossRangesDialog &)> &inside) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<TFlossRangesDialog *>(QApplication::activeModalWidget());
    if (!dialog) return;
    ran = true;
    inside(*dialog);
    dialog->accept();
  });
  Find<QAction>(w, "FlossRanges1")->trigger();
  QVERIFY(ran);
}

// The items of Choose Floss Range, as it shows them when it opens.
QList<QAction *> RangeItems(TThreadPickerForm &w) {
  auto *menu = Find<QMenu>(w, "Range1");
  emit menu->aboutToShow();
  return menu->actions();
}

QStringList RangeLines(TThreadPickerForm &w) {
  Find<QAction>(w, "Equivalents1")->trigger();
  auto *window = w.findChild<huefinder::TEquivalentsWindow *>(QStringLiteral("EquivalentsWindow"));
  auto *list = Find<QTreeWidget>(*window, "EquivalentsList");
  QStringList lines;
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    lines << list->topLevelItem(row)->text(0) + QLatin1Char(':') + list->topLevelItem(row)->text(1);
  return lines;
}

}  // namespace

class FlossRangesTest : public QObject {
  Q_OBJECT

 private slots:
  // Added through the dialog, chosen from the menu behind a separator, a line
  // of Equivalents, removed again (the window goes back to the first range).
  void addChooseCompareAndRemove() {
    ClearedSettings settings;
    ClearedData data;
    QTemporaryDir files;
    const QString cosmo = files.filePath(QStringLiteral("cosmo.csv"));
    QVERIFY(WriteBytes(cosmo, CosmoTable));
    TThreadPickerForm w(FixtureDir(Range));
    BoxRecorder boxes;
    WithFlossRanges(w, [&](TFlossRangesDialog &dialog) {
      QVERIFY(dialog.AddFile(cosmo, QStringLiteral("Cosmo")));
      auto *list = Find<QTreeWidget>(dialog, "RangesList");
      QVERIFY(!list->findItems(QStringLiteral("    Cosmo"), Qt::MatchExactly).isEmpty());
      QVERIFY(!list->findItems(QStringLiteral("    No Blends"), Qt::MatchExactly).isEmpty());
      QVERIFY(Find<QPushButton>(dialog, "RemoveButton")->isEnabled());
    });
    QVERIFY(boxes.Boxes.empty());
    QCOMPARE(RangeFilesIn(),
             (QStringList{QStringLiteral("Cosmo.csv"), QStringLiteral("CosmoBlend.csv"),
                          QStringLiteral("index.json")}));
    QCOMPARE(w.RangeFiles().size(), std::size_t{5});

    const QList<QAction *> items = RangeItems(w);
    QCOMPARE(items.size(), 6);
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5]->text(), QStringLiteral("Cosmo"));
    items[5]->trigger();
    QCOMPARE(w.CurrentRange(), 4);
    QCOMPARE(w.ListTitle(), std::string("Cosmo"));
    EnterComponents(w, "200", "40", "60");
    QCOMPARE(Text(w, "DMCNumber"), QStringLiteral("300"));
    QCOMPARE(w.Blends().size(), std::size_t{3});
    QVERIFY(RangeItems(w)[5]->isChecked());
    QCOMPARE(RangeLines(w).last(), QStringLiteral("Cosmo:300"));

    // The threads owned there are kept under the range's own key.
    QVERIFY(ClearedData::Write(huefinder::TOwnedStore().PathFor("ranges/Cosmo"), "300\n"));
    WithFlossRanges(w, [&](TFlossRangesDialog &dialog) {
      QString asked;
      dialog.SetConfirm([&](const QString &question) {
        asked = question;
        return true;
      });
      QVERIFY(dialog.RemoveRange("Cosmo"));
      QVERIFY(asked.contains(QStringLiteral("stay on disk")));
      QVERIFY(asked.contains(QStringLiteral("brings them back")));
    });
    QCOMPARE(w.CurrentRange(), 0);
    QCOMPARE(w.RangeFiles().size(), std::size_t{4});
    QCOMPARE(RangeItems(w).size(), 4);
    QCOMPARE(RangeLines(w).size(), 4);
    QCOMPARE(RangeFilesIn(), QStringList{QStringLiteral("index.json")});
    QVERIFY(QFile::exists(huefinder::TOwnedStore().PathFor("ranges/Cosmo")));
  }

  // Rename changes the menu's title; No keeps a range; a file that is no
  // range is refused with a box and writes nothing.
  void renameKeepAndRefuse() {
    ClearedSettings settings;
    ClearedData data;
    QTemporaryDir files;
    const QString cosmo = files.filePath(QStringLiteral("cosmo.csv"));
    const QString picture = files.filePath(QStringLiteral("photo.csv"));
    QVERIFY(WriteBytes(cosmo, CosmoTable));
    QVERIFY(WriteBytes(picture, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
    TThreadPickerForm w(FixtureDir(Range));
    BoxRecorder boxes;
    WithFlossRanges(w, [&](TFlossRangesDialog &dialog) {
      QVERIFY(dialog.AddFile(cosmo, QStringLiteral("Cosmo")));
      QVERIFY(!dialog.AddFile(cosmo, QStringLiteral("cosmo")));
      QVERIFY(!dialog.AddFile(picture, QStringLiteral("Photo")));
      QVERIFY(dialog.RenameRange("Cosmo", QStringLiteral("Cosmo Seasons")));
      QVERIFY(!dialog.RenameRange("Cosmo", QStringLiteral("no blends")));
      dialog.SetConfirm([](const QString &) { return false; });
      QVERIFY(!dialog.RemoveRange("Cosmo"));
    });
    QCOMPARE(boxes.Boxes.size(), std::size_t{3});
    QVERIFY(boxes.Boxes[0].Text.contains(QStringLiteral("already")));
    QVERIFY(boxes.Boxes[1].Text.contains(QStringLiteral("NUL bytes")));
    QVERIFY(boxes.Boxes[2].Text.contains(QStringLiteral("\"No Blends\" already")));
    QCOMPARE(RangeItems(w).last()->text(), QStringLiteral("Cosmo Seasons"));
    QCOMPARE(RangeFilesIn().size(), 3);
  }

  // A long addition shows its progress; Cancel stops it and nothing is written.
  void cancelStopsAnAddition() {
    ClearedSettings settings;
    ClearedData data;
    QTemporaryDir files;
    QByteArray table = "number,R,G,B\n";
    for (int i = 1; i <= 400; ++i)
      table += QByteArray::number(i) + ',' + QByteArray::number(i % 256) + ",20," +
               QByteArray::number((i * 7) % 256) + '\n';
    const QString many = files.filePath(QStringLiteral("many.csv"));
    QVERIFY(WriteBytes(many, table));
    TThreadPickerForm w(FixtureDir(Range));
    BoxRecorder boxes;
    WithFlossRanges(w, [&](TFlossRangesDialog &dialog) {
      bool cancelled = false;
      QTimer::singleShot(0, [&] {
        auto *progress = dialog.findChild<QProgressDialog *>(QStringLiteral("AddRangeProgress"));
        if (!progress) return;
        progress->cancel();
        cancelled = true;
      });
      QVERIFY(!dialog.AddFile(many, QStringLiteral("Many")));
      QVERIFY(cancelled);
    });
    QVERIFY(boxes.Boxes.empty());
    QVERIFY(RangeFilesIn().isEmpty());
    QCOMPARE(w.RangeFiles().size(), std::size_t{4});
  }

  // A range of Strandmix.ini elsewhere whose list is named as the shipped DMC
  // range's keeps its own owned threads and colours: DMC 310's colour and
  // ownership do not reach Anchor's 310 there.
  void aRangeElsewhereKeepsFilesOfItsOwn() {
    ClearedSettings settings;
    ClearedData data;
    FixtureCopy dir(Range);
    const QString elsewhere = FixtureDir("elsewhere") + QStringLiteral("/DMCCottonFloss");
    QVERIFY(WriteBytes(dir.FilePath("Strandmix.ini"),
                       "[ThreadSettings]\nNumberofRanges=4\nRangeTitle3=Elsewhere\n"
                       "RangeFilename3=" +
                           QFile::encodeName(elsewhere) + "\nCurrentRange=0\n"));
    QVERIFY(ClearedData::Write(huefinder::TUserColourStore().PathFor("DMCCottonFloss"),
                               "number,R,G,B\n310,1,2,3\n"));
    QVERIFY(ClearedData::Write(huefinder::TOwnedStore().PathFor("DMCCottonFloss"), "310\n"));
    huefinder::TUserPreferences().SetOnlyOwnedThreads(true);
    TThreadPickerForm w(dir.Path());
    QVERIFY(w.Restricted());
    QCOMPARE(w.RangeColours().Colours().Count(), 1);
    w.SwitchRange(3);
    QCOMPARE(w.CurrentRange(), 3);
    QCOMPARE(w.ListTitle(), std::string("Anchor"));
    QCOMPARE(w.RangeColours().Colours().Count(), 0);
    QCOMPARE(w.Threads()[0].Red, 181);
    QVERIFY(!w.Restricted());
    QVERIFY(w.RangeColours().FilePath() != huefinder::TUserColourStore().PathFor("DMCCottonFloss"));
  }

  // The colours shown go out, the user's marked; only the threads owned when asked.
  void exportPaletteWritesTheColoursShown() {
    ClearedSettings settings;
    ClearedData data;
    QVERIFY(ClearedData::Write(huefinder::TOwnedStore().PathFor("DMCCottonFloss"), "310\n321\n"));
    TThreadPickerForm w(FixtureDir(Range));
    huefinder::UserColours colours(w.RangeColours().ListedThreads());
    colours.Set(1, huefinder::MakeColour(200, 40, 60));
    w.SetThreadColours(colours);
    QTemporaryDir files;
    const QString gpl = files.filePath(QStringLiteral("dmc.gpl"));
    const QString csv = files.filePath(QStringLiteral("dmc.csv"));
    QVERIFY(w.ExportPalette(gpl, huefinder::PaletteFormat::Gimp, false));
    QVERIFY(w.ExportPalette(csv, huefinder::PaletteFormat::Csv, true));
    QFile palette(gpl);
    QVERIFY(palette.open(QIODevice::ReadOnly));
    const QByteArray text = palette.readAll();
    QVERIFY(text.startsWith("GIMP Palette\nName: DMC Cotton Floss\n"));
    QVERIFY(text.contains("not the listed ones: 321\n"));
    QVERIFY(text.contains("200  40  60\tRed 321\n"));
    QVERIFY(text.contains(" 17  65 109\tRoyal Blue Dark 796\n"));
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(table.readAll().endsWith(
        "number,name,R,G,B,hex\n310,Black,0,0,0,#000000\n321,Red,200,40,60,#C8283C\n"));

    // Through the menu: the dialog offers "only the threads I own" when some are.
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto *dialog =
          qobject_cast<huefinder::TExportPaletteDialog *>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = Find<QCheckBox>(*dialog, "OnlyOwnedCheck")->isEnabled();
      dialog->reject();
    });
    Find<QAction>(w, "ExportPalette1")->trigger();
    QVERIFY(shown);
  }
};

QTEST_MAIN(FlossRangesTest)
#include "test_floss_ranges.moc"
