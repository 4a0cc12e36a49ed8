/*
 * Lists the declared ranges and the user's stored ones, and adds, renames or removes the latter
 * through the store. The rows of stored ranges carry the range's stem as item data, and that stem,
 * not the title or row number, ties the list to the store. Each click handler gathers the user's
 * choice and hands it to AddFile, RenameRange or RemoveRange. When the store succeeds, these set
 * the changed flag and call Fill, which reads the index again; on failure they show the reason and
 * leave the list alone.
 */
#include "colours/gui/FlossRangesDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "colours/RangeImport.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"
#include "qt/SaveFile.h"
#include "qt/UserDataFiles.h"

namespace huefinder {
namespace {

enum Column { TitleColumn, ThreadsColumn, SourceColumn, AddedColumn };
// Set on the title column of the user's ranges alone. Headings and declared ranges have no such
// data, which reads back as an empty stem.
constexpr int StemRole = Qt::UserRole;

QString Caption() { return QCoreApplication::translate("TFlossRangesDialog", "Floss Ranges"); }

QString Utf8(const std::string &text) { return QString::fromStdString(text); }

// A path the file system spells, shown.
QString Path(const std::string &path) {
  // Undoes Encoded: the bytes go back through the file system's encoding, not through UTF-8, and
  // the separators become the platform's.
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

std::string Encoded(const QString &path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// The store works with encoded byte paths and a save function that it is given, so the conversions
// to Qt's types and the whole-file saving are supplied here.
UserRangeStore UserRangesOnDisk(const QString &folder) {
  const QString where = folder.isEmpty() ? UserDataFolder(QStringLiteral("ranges")) : folder;
  return UserRangeStore(
      Encoded(where), [](const std::string &path, std::string_view bytes, std::string *reason) {
        QString why;
        const bool saved =
            SaveFileWhole(QFile::decodeName(QByteArray::fromStdString(path)),
                          QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), &why);
        // The caller may pass no place for the reason, so it is tested before being written.
        if (!saved && reason) *reason = why.toStdString();
        return saved;
      });
}

// Takes over its arguments, builds the widgets and fills the list at once, so the store must be
// ready to be read when the dialog is made.
TFlossRangesDialog::TFlossRangesDialog(std::vector<DeclaredRangeLine> declared,
                                       UserRangeStore store, DeclaredNames names,
                                       BeforeRemove beforeRemove, QWidget *parent)
    : QDialog(parent),
      declared_(std::move(declared)),
      store_(std::move(store)),
      names_(std::move(names)),
      beforeRemove_(std::move(beforeRemove)) {
  setObjectName(QStringLiteral("FlossRangesDialog"));
  setWindowTitle(Caption());
  auto *layout = new QVBoxLayout(this);

  RangesList = new QTreeWidget(this);
  RangesList->setObjectName(QStringLiteral("RangesList"));
  RangesList->setHeaderLabels({tr("Range"), tr("Threads"), tr("Where from"), tr("Added")});
  RangesList->setRootIsDecorated(false);
  RangesList->setItemsExpandable(false);
  RangesList->setWordWrap(false);
  // The last column would otherwise take the spare width; it goes to the source column, whose
  // paths are the long texts.
  RangesList->header()->setStretchLastSection(false);
  RangesList->header()->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
  layout->addWidget(RangesList, 1);

  RangesNotes = new QLabel(this);
  RangesNotes->setObjectName(QStringLiteral("RangesNotes"));
  RangesNotes->setTextFormat(Qt::PlainText);
  RangesNotes->setWordWrap(true);
  layout->addWidget(RangesNotes);

  auto *row = new QHBoxLayout;
  const auto button = [&](const char *name, const QString &caption,
                          void (TFlossRangesDialog::*handler)()) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter from pressing one of these buttons by default, as a dialog's push buttons
    // otherwise may.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    row->addWidget(b);
    return b;
  };
  AddButton = button("AddButton", tr("&Add…"), &TFlossRangesDialog::AddClick);
  RenameButton = button("RenameButton", tr("&Rename…"), &TFlossRangesDialog::RenameClick);
  RemoveButton = button("RemoveButton", tr("Re&move"), &TFlossRangesDialog::RemoveClick);
  row->addStretch(1);
  auto *close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("CloseButton"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(close);
  layout->addLayout(row);

  // Connected after the buttons are made, because ShowButtons uses them as soon as the current
  // item changes.
  connect(RangesList, &QTreeWidget::currentItemChanged, this, &TFlossRangesDialog::ShowButtons);
  Fill();
  resize(760, 480);
  AddButton->setFocus();
}

// Rebuilds the list from the declared ranges and the index on disk, then brings back the choice by
// its stem. If that range is gone, no row is chosen.
void TFlossRangesDialog::Fill() {
  // Taken before the list is cleared, which destroys the items that hold the stems.
  const std::string chosen = ChosenStem();
  RangesList->clear();
  const auto heading = [this](const QString &text) {
    auto *item = new QTreeWidgetItem(RangesList, {text});
    QFont bold = item->font(TitleColumn);
    bold.setBold(true);
    item->setFont(TitleColumn, bold);
    // Enabled but not selectable: a heading is shown at full strength yet cannot be picked.
    item->setFlags(Qt::ItemIsEnabled);
    item->setFirstColumnSpanned(true);
    return item;
  };
  heading(tr("Ranges that come with Huefinder or Strandmix.ini declares (read only)"));
  for (const DeclaredRangeLine &line : declared_) {
    // The four spaces set the row under its heading, as the list draws no tree. RenameClick trims
    // them off again.
    auto *item = new QTreeWidgetItem(RangesList,
                                     {QStringLiteral("    ") + line.Title, QString(), line.Source});
    item->setToolTip(SourceColumn, line.Source);
    item->setFlags(Qt::ItemIsEnabled);
  }
  yours_ = heading(tr("Your own ranges"));
  const UserRangeIndex index = store_.ReadIndex();
  QTreeWidgetItem *toChoose = nullptr;
  for (const UserRange &range : index.Ranges) {
    // Kept in UTC, shown in the user's time.
    const QDateTime added = QDateTime::fromString(Utf8(range.Added), Qt::ISODate);
    // A date that cannot be parsed is shown as the index spells it, not left blank.
    auto *item = new QTreeWidgetItem(
        RangesList, {QStringLiteral("    ") + Utf8(range.Title), QString::number(range.Threads),
                     Path(range.Source),
                     added.isValid() ? QLocale().toString(added.toLocalTime(), QLocale::ShortFormat)
                                     : Utf8(range.Added)});
    // This is what makes the row one that can be renamed or removed.
    item->setData(TitleColumn, StemRole, Utf8(range.Stem));
    item->setToolTip(SourceColumn, Path(range.Source));
    item->setTextAlignment(ThreadsColumn, Qt::AlignRight | Qt::AlignVCenter);
    // Remembered and chosen at the end, once the list is complete.
    if (range.Stem == chosen) toChoose = item;
  }
  if (index.Ranges.empty()) {
    auto *none = new QTreeWidgetItem(
        RangesList, {QStringLiteral("    ") + tr("None yet: Add… reads a thread list, a table, "
                                                 "a GIMP palette or a KXStitch scheme")});
    // No stem is set on this row, so Rename and Remove stay disabled on it.
    none->setFlags(Qt::ItemIsEnabled);
    none->setFirstColumnSpanned(true);
  }
  // The source column stretches, so it is not fitted to its contents.
  for (int c = TitleColumn; c <= AddedColumn; ++c)
    if (c != SourceColumn) RangesList->resizeColumnToContents(c);

  // Why some are left out, as the window leaves them out.
  RangeState scratch;
  QStringList notes;
  // The ranges are declared into a state that is thrown away, just to collect the notes; the
  // ranges the window uses are not touched.
  for (const std::string &note : DeclareUserRanges(store_, scratch)) notes << Utf8(note);
  RangesNotes->setText(notes.join(QLatin1Char('\n')));
  RangesNotes->setVisible(!notes.isEmpty());
  if (toChoose) RangesList->setCurrentItem(toChoose);
  // Called directly as well, since the buttons must be right even when no row was chosen and no
  // change of item is signalled.
  ShowButtons();
}

// Empty when no row is current or the row is not one of the user's ranges; callers take an empty
// stem as nothing to act on.
std::string TFlossRangesDialog::ChosenStem() const {
  const QTreeWidgetItem *item = RangesList ? RangesList->currentItem() : nullptr;
  return item ? item->data(TitleColumn, StemRole).toString().toStdString() : std::string();
}

// A stem that is not in the list leaves the choice as it is. After a change it must come after
// Fill, which makes the rows it searches.
void TFlossRangesDialog::ChooseRange(const std::string &stem) {
  for (int row = 0; row < RangesList->topLevelItemCount(); ++row) {
    QTreeWidgetItem *item = RangesList->topLevelItem(row);
    if (item->data(TitleColumn, StemRole).toString().toStdString() == stem)
      RangesList->setCurrentItem(item);
  }
}

void TFlossRangesDialog::ShowButtons() {
  const bool yours = !ChosenStem().empty();
  RenameButton->setEnabled(yours);
  RemoveButton->setEnabled(yours);
}

// An answer function set with SetConfirm replaces the message box altogether.
bool TFlossRangesDialog::Ask(const QString &question) {
  if (confirm_) return confirm_(question);
  // The title in the question is outside text: shown as written.
  QMessageBox box(QMessageBox::Question, Caption(), question, QMessageBox::Yes | QMessageBox::No,
                  this);
  box.setTextFormat(Qt::PlainText);
  // Enter pressed without reading must not delete a range.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void TFlossRangesDialog::AddClick() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Add a Floss Range"), QString(),
      tr("Floss ranges (*.csv *.tsv *.txt *.gpl *.xml);;All files (*)"));
  if (!path.isEmpty()) AddFile(path);
}

// Reads the file, settles the title, adds the range with a progress dialog and shows the result.
// It returns true only when the range was stored; a cancelled title or progress returns false
// without a message.
bool TFlossRangesDialog::AddFile(const QString &path, const std::optional<QString> &title) {
  const QString shown = QDir::toNativeSeparators(path);
  const RangeImport import = ReadRangeFile(Encoded(path));
  if (!import.Ok()) {
    ShowMessageBox(this, MessageSeverity::Error,
                   tr("%1 cannot be added as a floss range: %2.")
                       .arg(shown, CoreText("RangeImport", import.Error, Utf8(import.Error))),
                   Caption());
    return false;
  }
  // A title passed in is used as it is and the input dialog is skipped.
  QString name = title.value_or(QString());
  if (!title) {
    QString offered = Utf8(import.Title);
    // A file without a usable title offers its own name less the last extension: "floss.v2.csv"
    // gives "floss.v2".
    if (offered.trimmed().isEmpty()) offered = QFileInfo(path).completeBaseName();
    bool ok = false;
    name = QInputDialog::getText(this, tr("Title of the Floss Range"),
                                 tr("%n thread(s) read from %1 (a %2). The range's title:", nullptr,
                                    static_cast<int>(import.Threads.size()))
                                     .arg(QFileInfo(path).fileName(),
                                          CoreText("RangeImport", RangeFormatName(import.Format))),
                                 QLineEdit::Normal, offered, &ok);
    if (!ok) return false;
  }

  // A range of many threads takes a while: its progress, with Cancel.
  QProgressDialog progress(
      tr("Adding %1: making the blends of every two threads…").arg(name.trimmed()), tr("Cancel"), 0,
      1000, this);
  progress.setObjectName(QStringLiteral("AddRangeProgress"));
  progress.setWindowModality(Qt::WindowModal);
  // In milliseconds, so a small range is added without the dialog flashing up.
  progress.setMinimumDuration(300);
  // Without these two the dialog would hide and reset itself on reaching 1000, while the store may
  // still be at work; it is closed by hand below.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  const AddedRange added =
      store_.Add(import, name.toStdString(), Encoded(path), names_, [&progress](double done) {
        // The share done is scaled to the dialog's thousand steps: 0.25 becomes 250.
        progress.setValue(static_cast<int>(done * 1000));
        // The work runs on this thread, so a click on Cancel is noticed only when events are
        // handled here. The return value then tells the store to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
      });
  progress.close();
  if (added.Cancelled) return false;
  if (!added.Ok()) {
    ShowMessageBox(this, MessageSeverity::Error,
                   tr("%1 was not added: %2.")
                       .arg(shown, CoreText("UserRanges", added.Error, Utf8(added.Error))),
                   Caption());
    return false;
  }
  changed_ = true;
  Fill();
  // By the stem the store gave the new range, which is known only from its result.
  ChooseRange(added.Range.Stem);
  // The range is already stored at this point; the notes tell about the reading and do not undo
  // it.
  const std::string notes = RangeNotesText(import);
  if (!notes.empty()) {
    ShowMessageBox(this, MessageSeverity::Information,
                   tr("\"%1\" was added with %n thread(s). From %2:", nullptr, added.Range.Threads)
                           .arg(Utf8(added.Range.Title), QFileInfo(path).fileName()) +
                       QStringLiteral("\n\n") + Utf8(notes).trimmed(),
                   Caption());
  }
  return true;
}

void TFlossRangesDialog::RenameClick() {
  const std::string stem = ChosenStem();
  if (stem.empty()) return;
  // The row's text starts with the indent spaces, which must not end up in the offered title.
  const QString now = RangesList->currentItem()->text(TitleColumn).trimmed();
  bool ok = false;
  const QString title = QInputDialog::getText(
      this, tr("Rename a Floss Range"), tr("The range's new title:"), QLineEdit::Normal, now, &ok);
  if (ok) RenameRange(stem, title);
}

// The declared names go along so that the store can turn down a title they already use. The row is
// found again by its stem, which the rename is not expected to change.
bool TFlossRangesDialog::RenameRange(const std::string &stem, const QString &title) {
  std::string reason;
  if (!store_.Rename(stem, title.toStdString(), &reason, names_)) {
    ShowMessageBox(
        this, MessageSeverity::Error,
        tr("The range was not renamed: %1.").arg(CoreText("UserRanges", reason, Utf8(reason))),
        Caption());
    return false;
  }
  changed_ = true;
  Fill();
  ChooseRange(stem);
  return true;
}

void TFlossRangesDialog::RemoveClick() {
  const std::string stem = ChosenStem();
  if (!stem.empty()) RemoveRange(stem);
}

// The order matters: first the question, then the callback that lets the window release the range,
// and the files last. A no from either of the first two leaves the store untouched.
bool TFlossRangesDialog::RemoveRange(const std::string &stem) {
  // The stem stands in for the title in the question when the index has no such range.
  QString title = Utf8(stem);
  for (const UserRange &range : store_.ReadIndex().Ranges)
    if (range.Stem == stem) title = Utf8(range.Title);
  if (!Ask(tr("Remove the range \"%1\"? Its thread list and blend list are deleted.\n\n"
              "The threads you own in it and your colours of its threads stay on disk, so "
              "adding the same range again under the same title brings them back.")
               .arg(title)))
    return false;
  // No callback means that nobody needs to be asked.
  if (beforeRemove_ && !beforeRemove_(stem)) return false;
  std::string reason;
  if (!store_.Remove(stem, &reason)) {
    ShowMessageBox(this, MessageSeverity::Error,
                   tr("The range was not removed: %1.").arg(Utf8(reason)), Caption());
    return false;
  }
  changed_ = true;
  Fill();
  return true;
}

}  // namespace huefinder
