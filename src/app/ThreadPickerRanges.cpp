// The main window's handlers of floss ranges of the user's own (Edit > Floss
// Ranges) and of palettes out (File > Export Palette).
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "app/Equivalents.h"
#include "app/ThreadPicker.h"
#include "colours/Palettes.h"
#include "colours/RangeSources.h"
#include "colours/UserRanges.h"
#include "colours/gui/ExportPaletteDialog.h"
#include "colours/gui/FlossRangesDialog.h"
#include "colours/gui/RangeColours.h"
#include "data/Settings.h"
#include "data/TextEncoding.h"
#include "owned/gui/OwnedThreads.h"
#include "qt/MessageBox.h"
#include "qt/SaveFile.h"

namespace huefinder {

// ---- the user's own ranges ----

void TThreadPickerForm::DeclareUserRanges() {
  // A range that cannot be read is left out; the dialog says so too.
  for (const std::string &note : huefinder::DeclareUserRanges(UserRangesOnDisk(), lists_))
    std::fprintf(stderr, "huefinder: %s\n", MessageText(note, MessagePathChars).c_str());
}

// Range numbers run through three blocks: built-in ranges, extra ones from the settings, then the
// user's own. With 3 built-in and 5 declared ranges, 2 is built in, 4 is Extra[1] and 6 is
// UserTitles[1]. A number outside the list gives an empty title.
QString TThreadPickerForm::RangeTitle(std::int32_t range) const {
  if (range < 0 || static_cast<std::size_t>(range) >= lists_.RangeFiles.size()) return {};
  const auto at = static_cast<std::size_t>(range);
  const std::size_t declared = DeclaredRangeCount(lists_);
  if (at >= declared) return QString::fromStdString(lists_.UserTitles[at - declared]);
  if (range < BuiltInRangeCount) return QString::fromLatin1(BuiltInRanges[range].Title);
  // The settings are read from disk at each call, so they may list fewer extra ranges than lists_
  // holds. The file's name then stands in for the title.
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(ProgramDirPath()));
  const std::size_t extra = at - BuiltInRangeCount;
  if (extra < settings.Extra.size()) return QString::fromStdString(settings.Extra[extra].Title);
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(lists_.RangeFiles[at]))).fileName();
}

// Rebuilds the block of the user's own ranges from disk while keeping the range on show. Since
// positions may shift, that range is found again by its file stem: with 5 declared ranges and
// number 6 on show, removing number 5 makes it number 5.
void TThreadPickerForm::RefreshUserRanges() {
  const std::size_t declared = DeclaredRangeCount(lists_);
  const bool showsOwn = lists_.CurrentRange >= 0 &&
                        static_cast<std::size_t>(lists_.CurrentRange) >= declared &&
                        static_cast<std::size_t>(lists_.CurrentRange) < lists_.RangeFiles.size();
  // Copied before the lists are cut below, as the entries themselves are lost there.
  std::string stem, key, title;
  if (showsOwn) {
    const auto at = static_cast<std::size_t>(lists_.CurrentRange);
    stem = lists_.RangeFiles[at];
    key = FileKeyOf(lists_, at);
    title = lists_.UserTitles[at - declared];
  }
  // FileKeys may be shorter than the declared block. Filling it first gives each declared range
  // its real key; the resize below would otherwise pad it with empty ones.
  while (lists_.FileKeys.size() < declared)
    lists_.FileKeys.push_back(FileKeyOf(lists_, lists_.FileKeys.size()));
  lists_.RangeFiles.resize(declared);
  lists_.FileKeys.resize(declared);
  lists_.UserTitles.clear();
  DeclareUserRanges();
  // A declared range keeps its number, because that block comes first and was not cut.
  if (!showsOwn) return;
  for (std::size_t i = declared; i < lists_.RangeFiles.size(); ++i) {
    if (lists_.RangeFiles[i] != stem) continue;
    lists_.CurrentRange = static_cast<std::int32_t>(i);
    return;
  }
  // Gone from the index while on show (another window removed it): it stays
  // the range on show, at the end, until another is chosen.
  lists_.RangeFiles.push_back(stem);
  // RangeFiles, FileKeys and UserTitles must grow together: RangeTitle and this method find a
  // range's entries by position.
  lists_.FileKeys.push_back(key);
  lists_.UserTitles.push_back(title);
  lists_.CurrentRange = static_cast<std::int32_t>(lists_.RangeFiles.size() - 1);
}

// The Floss Ranges dialog calls this through the callback it is given. True means the range is
// not, or no longer, on show; false means the first range could not be loaded in its place.
bool TThreadPickerForm::LetGoOfRange(const std::string &stem) {
  const std::int32_t current = lists_.CurrentRange;
  const bool onShow =
      current >= 0 && static_cast<std::size_t>(current) < lists_.RangeFiles.size() &&
      static_cast<std::size_t>(current) >= DeclaredRangeCount(lists_) &&
      lists_.RangeFiles[static_cast<std::size_t>(current)] == UserRangesOnDisk().StemPath(stem);
  if (!onShow) return true;
  // The first range takes its place, as at start when the one named cannot be loaded.
  if (!LoadRangeLists(0)) return false;
  SearchEnteredColour();
  return true;
}

void TThreadPickerForm::FlossRanges1Click() {
  std::vector<DeclaredRangeLine> declared;
  std::vector<std::string> titles;
  const std::size_t count = DeclaredRangeCount(lists_);
  // Just the declared ranges are described here; the user's own reach the dialog through
  // UserRangesOnDisk.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string &stem = lists_.RangeFiles[i];
    DeclaredRangeLine line;
    line.Title = RangeTitle(static_cast<std::int32_t>(i));
    titles.push_back(line.Title.toStdString());
    if (const std::optional<RangeSource> source = ReadRangeSource(ProgramDirPath(), stem)) {
      line.Source = QString::fromStdString(source->Source);
    } else {
      line.Source = tr("Declared in Strandmix.ini: %1")
                        .arg(QDir::toNativeSeparators(
                            QFile::decodeName(QByteArray::fromStdString(ThreadListPath(stem)))));
    }
    declared.push_back(std::move(line));
  }
  TFlossRangesDialog dialog(
      std::move(declared), UserRangesOnDisk(), DeclaredNamesOf(lists_, titles),
      [this](const std::string &stem) { return LetGoOfRange(stem); }, this);
  dialog.exec();
  // The result of exec is not consulted: changes made in the dialog count however it was closed.
  if (!dialog.Changed()) return;
  RefreshUserRanges();
  // The query points at lists_, which has just been rebuilt, so Equivalents is given a new one.
  equivalents_->Follow(EquivalentsFor());
}

// ---- palettes out ----

void TThreadPickerForm::ExportPalette1Click() {
  const QString title = RangeTitle(lists_.CurrentRange);
  TExportPaletteDialog dialog(title, owned_->AnyOwned(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const PaletteFormat format = dialog.Format();
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save the Palette"), PaletteFileName(title, format),
      format == PaletteFormat::Csv ? tr("CSV (*.csv)") : tr("GIMP palettes (*.gpl)"));
  // An empty path means that the file dialog was cancelled.
  if (!path.isEmpty()) ExportPalette(path, format, dialog.OnlyOwned());
}

// Writes the range on show, and tells the user itself when saving fails, so a caller need not
// report a false result.
bool TThreadPickerForm::ExportPalette(const QString &path, PaletteFormat format, bool onlyOwned) {
  const std::vector<std::uint8_t> &marks = colours_->ThreadMarks();
  // When no thread of this range is owned, the restriction is dropped and null goes in place of
  // the flags.
  const bool owned = onlyOwned && owned_->AnyOwned();
  const std::string text = RangePaletteText(format, RangeTitle(lists_.CurrentRange).toStdString(),
                                            lists_.Threads, marks.empty() ? nullptr : &marks,
                                            owned ? &owned_->Matcher().Flags() : nullptr);
  QString reason;
  if (!SaveFileWhole(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                     &reason)) {
    ShowMessageBox(
        this, MessageSeverity::Error,
        tr("The palette could not be saved to %1: %2.").arg(QDir::toNativeSeparators(path), reason),
        tr("Export Palette"));
    return false;
  }
  return true;
}

}  // namespace huefinder
