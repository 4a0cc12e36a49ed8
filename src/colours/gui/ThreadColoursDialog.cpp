/*
 * Shows the threads with their listed and user's colours, and carries out what the user does to
 * them. The edits go to colours_, a copy of the dialog's own, while threads_ stays as listed;
 * accept hands the copy to save_. After a change to colours_ the same steps follow: the lines
 * touched are drawn again, then ShowChosen, ShowCount and FilterChange bring the controls, the
 * count and the hidden lines into step. A line knows its thread by an index into threads_ kept in
 * the item, and that index is what the methods pass around.
 */
#include "colours/gui/ThreadColoursDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "colours/Measurements.h"
#include "colours/TypedColour.h"
#include "colours/gui/ColourStore.h"
#include "colours/gui/RangeColours.h"
#include "colours/gui/ThreadColoursParts.h"
#include "entry/Entry.h"
#include "match/ColourDifference.h"
#include "qt/Accessible.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"
#include "qt/ThreadListFilter.h"
#include "qt/ThreadListParts.h"

namespace huefinder {

using namespace threadcolours;

namespace {

QString Caption() {
  return QCoreApplication::translate("huefinder::TThreadColoursDialog", "Thread Colours");
}

rgbcolour ListedComponents(const DMCColourData &thread) {
  return {ClampComponent(thread.Red), ClampComponent(thread.Green), ClampComponent(thread.Blue)};
}

ColourValue ListedColour(const DMCColourData &thread) {
  const rgbcolour rgb = ListedComponents(thread);
  return MakeColour(rgb.Red, rgb.Green, rgb.Blue);
}

// The index BuildList stored, not the row: the two part at the first blank line of the list. With
// index 2 blank, row 2 holds thread 3.
int ThreadOf(const QTreeWidgetItem *item) { return item->data(NumberColumn, Qt::UserRole).toInt(); }

// A text of a list file, cut where a label would grow past the screen.
QString ListText(const std::string &cp1252) {
  return QStringFromCp1252(MessageText(cp1252, MessageTextChars, TextCode::Cp1252));
}

QString LabText(const LabColour &lab) {
  return QCoreApplication::translate("huefinder::TThreadColoursDialog", "L* %1, a* %2, b* %3")
      .arg(lab.L, 0, 'f', 2)
      .arg(lab.a, 0, 'f', 2)
      .arg(lab.b, 0, 'f', 2);
}

}  // namespace

// ---- the lines ----

void TThreadColoursDialog::BuildList() {
  // The items are gathered first and added in one call, which spares the list an update for each
  // line.
  QList<QTreeWidgetItem *> items;
  for (std::size_t i = 0; i < threads_.size(); ++i) {
    const DMCColourData &thread = threads_[i];
    // A blank line of the list is no thread to colour.
    if (TrimText(thread.Number).empty()) continue;
    auto *item = new QTreeWidgetItem;
    item->setData(NumberColumn, Qt::UserRole, static_cast<int>(i));
    item->setText(NumberColumn, QStringFromCp1252(thread.Number));
    item->setText(NameColumn, QStringFromCp1252(thread.Name));
    item->setText(ListedColumn, QString::fromStdString(RgbText(ListedColour(thread))));
    items << item;
  }
  ColoursList->addTopLevelItems(items);
  // Before the columns are measured, since the swatches, the user's colours and the differences
  // are filled in here and not in the loop above.
  ShowAllLines();
  ColoursList->header()->setStretchLastSection(false);
  for (const Column column : {NumberColumn, SwatchColumn, ListedColumn, YoursColumn, DeltaEColumn})
    ColoursList->resizeColumnToContents(column);
  // The name takes the width the other columns leave, which is why the last column was told not to
  // stretch.
  ColoursList->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  // Room for a colour of the user's in a column still empty.
  ColoursList->setColumnWidth(YoursColumn, std::max(ColoursList->columnWidth(YoursColumn),
                                                    ColoursList->columnWidth(ListedColumn)));
}

// Fills the columns that depend on colours_; number, name and listed colour were set once by
// BuildList. It must run again whenever the thread's entry in colours_ changes.
void TThreadColoursDialog::ShowLine(QTreeWidgetItem *item) {
  const int thread = ThreadOf(item);
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  const std::optional<ColourValue> yours = colours_.Of(thread);
  item->setIcon(SwatchColumn, PairSwatch(ListedColour(listed), yours, devicePixelRatioF()));
  // The texts are emptied and not just left alone, because the line may have shown a colour before
  // a reset.
  if (!yours) {
    item->setText(YoursColumn, QString());
    item->setText(DeltaEColumn, QString());
    item->setToolTip(SwatchColumn, tr("The listed colour; no colour of yours"));
    // The swatch is only a picture, so a screen reader gets the two colours in words through this
    // role.
    item->setData(SwatchColumn, Qt::AccessibleTextRole,
                  tr("Listed colour %1; none of yours").arg(SpokenColour(ListedColour(listed))));
    return;
  }
  // Both sides are screen colours taken through the same conversion. A reading, where there is
  // one, is shown in the hint but has no part in this number.
  const double deltaE =
      DeltaE2000(SrgbToLab(ListedComponents(listed)), SrgbToLab(SplitColour(*yours)));
  item->setText(YoursColumn, QString::fromStdString(RgbText(*yours)));
  item->setText(DeltaEColumn, QString::fromStdString(DeltaEText(deltaE)));
  QString hint = tr("Left: the listed colour. Right: yours, %1")
                     .arg(QString::fromStdString(RgbHexText(*yours)));
  // A colour can be there without a reading, so the hint names one only when the entry holds it.
  if (const UserColourEntry *entry = colours_.EntryOf(thread); entry && entry->Reading)
    hint += tr(", from your reading %1 (D50)").arg(LabText(*entry->Reading));
  item->setToolTip(SwatchColumn, hint);
  item->setToolTip(YoursColumn, hint);
  item->setData(SwatchColumn, Qt::AccessibleTextRole,
                tr("Listed colour %1; yours %2")
                    .arg(SpokenColour(ListedColour(listed)), SpokenColour(*yours)));
}

void TThreadColoursDialog::ShowAllLines() {
  for (int row = 0; row < ColoursList->topLevelItemCount(); ++row)
    ShowLine(ColoursList->topLevelItem(row));
}

int TThreadColoursDialog::ChosenThread() const {
  const QTreeWidgetItem *item = ColoursList->currentItem();
  // -1 stands for no current line; callers test for it before they use the number as an index.
  return item ? ThreadOf(item) : -1;
}

// Looks for the line by its stored index. A thread without a line, such as a blank one of the
// list, leaves the choice as it was. Making the item current raises currentItemChanged, which the
// constructor ties to ShowChosen.
void TThreadColoursDialog::ChooseThread(int thread) {
  for (int row = 0; row < ColoursList->topLevelItemCount(); ++row) {
    QTreeWidgetItem *item = ColoursList->topLevelItem(row);
    if (ThreadOf(item) != thread) continue;
    ColoursList->setCurrentItem(item);
    ColoursList->scrollToItem(item);
    return;
  }
}

// Runs when another line becomes current and after each edit of colours_. It writes the colour
// edit anew, so text typed there but not yet set is lost when the choice moves.
void TThreadColoursDialog::ShowChosen() {
  const int thread = ChosenThread();
  const bool any = thread >= 0;
  // The casts give the braced list one element type; without them the loop could not deduce it
  // from a line edit and buttons.
  for (QWidget *control :
       {static_cast<QWidget *>(ColourEdit), static_cast<QWidget *>(SetColourButton),
        static_cast<QWidget *>(ChooseColourButton), static_cast<QWidget *>(UseEnteredButton)})
    control->setEnabled(any);
  ResetButton->setEnabled(any && colours_.Of(thread).has_value());
  ResetAllButton->setEnabled(colours_.Count() > 0);
  if (!any) {
    ChosenThreadLabel->setText(tr("Choose a thread in the list."));
    ColourEdit->clear();
    return;
  }
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  const std::optional<ColourValue> yours = colours_.Of(thread);
  // Both texts go into one arg call, which fills the markers in a single pass: a name that itself
  // holds %1 or %2 is shown as written.
  ChosenThreadLabel->setText((yours ? tr("%1 %2: your colour") : tr("%1 %2: the listed colour"))
                                 .arg(ListText(listed.Number), ListText(listed.Name)));
  ColourEdit->setText(QString::fromStdString(RgbText(yours.value_or(ListedColour(listed)))));
}

// Writes the line above the buttons. With two colours set and one number the range lacks, it reads
// as "2 threads use your colours." followed by the sentence on what is kept. Those numbers are
// UTF-8, unlike the list's own texts, which are Windows-1252.
void TThreadColoursDialog::ShowCount() {
  QString text = UserColouredText(colours_.Count()) + QLatin1Char('.');
  const std::vector<std::string> unknown = colours_.UnknownNumbers();
  if (!unknown.empty()) {
    text += QLatin1Char(' ') +
            CountText("huefinder::TThreadColoursDialog",
                      "Kept as they are: %n colours for numbers that name no thread of %1 (%2).",
                      "Kept as they are: %n colour for a number that names no thread of %1 (%2).",
                      int(unknown.size()))
                .arg(listTitle_, NumberList(unknown, TextCode::Utf8));
  }
  ColoursCount->setText(text);
}

void TThreadColoursDialog::FilterChange() {
  // Brought to the list's code page and to lower case once, ahead of the loop, so that the test
  // for each thread works on bytes of the same kind.
  const std::string typed = LowerCp1252(Cp1252FromQString(ColoursFilter->text()));
  const bool onlyYours = OnlyYoursCheck->isChecked();
  ShowThreadsWhere(ColoursList, NumberColumn, [&](int thread) {
    // A thread must pass both tests. As the first depends on colours_, a thread that loses its
    // colour while the box is ticked drops out of the list, but only once FilterChange runs.
    return (!onlyYours || colours_.Of(thread).has_value()) &&
           FilterShows(threads_[static_cast<std::size_t>(thread)], typed);
  });
}

// ---- giving the chosen thread a colour ----

void TThreadColoursDialog::SetChosenColour(ColourValue colour) {
  // The one way in for a typed, chosen or entered colour. Without a chosen thread nothing happens,
  // so callers need no test of their own. colours_ is set first because the calls after it read
  // from it, and the current item is the line of this very thread.
  const int thread = ChosenThread();
  if (thread < 0) return;
  colours_.Set(thread, colour);
  ShowLine(ColoursList->currentItem());
  ShowChosen();
  ShowCount();
  FilterChange();
}

void TThreadColoursDialog::ColourEditReturn() {
  // Reached from the Set button and from Return in the edit. Text that is no colour is left
  // standing there, to be corrected.
  const std::optional<ColourValue> typed = ParseTypedColour(Cp1252FromQString(ColourEdit->text()));
  if (!typed) {
    ShowMessageBox(this, MessageSeverity::Warning,
                   tr("\"%1\" is not a colour. Type red, green and blue, each 0 to "
                      "255, such as 200,60,80, or #C83C50 (red first).")
                       .arg(ColourEdit->text()),
                   Caption());
    return;
  }
  SetChosenColour(*typed);
}

void TThreadColoursDialog::ChooseColourClick() {
  const int thread = ChosenThread();
  if (thread < 0) return;
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  // Opens on the colour the thread shows now. Qt's own dialog is asked for in place of the
  // system's because it has the button that picks from the screen. Cancel returns an invalid
  // colour, and then nothing is set.
  const QColor chosen = QColorDialog::getColor(
      ToQColor(colours_.Of(thread).value_or(ListedColour(listed))), this,
      tr("Colour of %1 %2").arg(QStringFromCp1252(listed.Number), QStringFromCp1252(listed.Name)),
      QColorDialog::DontUseNativeDialog);
  if (chosen.isValid()) SetChosenColour(MakeColour(chosen.red(), chosen.green(), chosen.blue()));
}

void TThreadColoursDialog::UseEnteredClick() { SetChosenColour(entered_); }

void TThreadColoursDialog::ResetClick() {
  const int thread = ChosenThread();
  // When Clear reports that it took nothing away, there is nothing to draw again.
  if (thread < 0 || !colours_.Clear(thread)) return;
  ShowLine(ColoursList->currentItem());
  ShowChosen();
  ShowCount();
  FilterChange();
}

void TThreadColoursDialog::ResetAllClick() {
  // Goes by thread index, so colours kept for numbers that name no thread of the range are not
  // reached and stay in the count's second sentence.
  for (std::size_t i = 0; i < threads_.size(); ++i) colours_.Clear(static_cast<std::int32_t>(i));
  ShowAllLines();
  ShowChosen();
  ShowCount();
  FilterChange();
}

// ---- import and export ----

void TThreadColoursDialog::ImportClick() {
  transfer_.ImportClick(
      [this](const std::string &bytes, const QString &name) { return Import(bytes, name); });
}

void TThreadColoursDialog::ImportFile(const QString &path) {
  transfer_.Import(
      path, [this](const std::string &bytes, const QString &name) { return Import(bytes, name); });
}

ImportOutcome TThreadColoursDialog::Import(const std::string &bytes, const QString &name) {
  // Works in three stages: parse the table, try it on a copy, and only then replace colours_. Each
  // early return comes before the replacement, so a refused or empty table leaves the dialog as it
  // was.
  const MeasurementImport import = ParseMeasurements(DecodeColoursText(bytes), threads_);
  if (!import.Ok()) return {ImportOutcome::Kind::Refused, QString::fromStdString(import.Error)};
  if (import.Entries.empty())
    return {ImportOutcome::Kind::Empty, tr("%1 holds no readings: nothing was changed.").arg(name)};
  UserColours taken = colours_;
  taken.Add(import);
  // What OK could not keep is not taken now.
  if (const std::optional<std::string> fault = StoredColoursFault(UserColoursText(taken))) {
    return {ImportOutcome::Kind::Refused,
            tr("your colours with it could not be kept: %1").arg(QString::fromStdString(*fault))};
  }
  colours_ = std::move(taken);
  // A table can touch any thread, so all lines are drawn again.
  ShowAllLines();
  ShowChosen();
  ShowCount();
  FilterChange();

  // Entries can hold readings for numbers the range lacks, and these are left out of the count of
  // threads. Of 20 readings with one such number, the message speaks of 19 colours taken, and the
  // odd one gets its own paragraph below.
  std::size_t known = 0;
  for (const Measurement &reading : import.Entries) known += reading.Known() ? 1 : 0;
  // With nothing clipped and nothing unknown there is no more to tell than the list itself shows,
  // so the outcome carries no text.
  if (import.Clipped == 0 && import.Unknown.empty()) return {};
  QString text =
      CountText("huefinder::TThreadColoursDialog", "%n colours of %1 threads were taken from %2.",
                "%n colour of %1 threads was taken from %2.", int(known))
          .arg(listTitle_, name);
  if (import.Clipped > 0) {
    text += QStringLiteral("\n\n") +
            CountText("huefinder::TThreadColoursDialog",
                      "%n readings lay beyond the colours a screen shows and were taken to the "
                      "nearest it has; the readings themselves are kept as read:\n%1",
                      "%n reading lay beyond the colours a screen shows and was taken to the "
                      "nearest it has; the reading itself is kept as read:\n%1",
                      import.Clipped)
                .arg(NumberList(import.ClippedNumbers, TextCode::Utf8));
  }
  if (!import.Unknown.empty()) {
    text += QStringLiteral("\n\n") +
            CountText("huefinder::TThreadColoursDialog",
                      "%n numbers name no thread of %1; their colours are kept in your list as "
                      "written, for a later version of the range:\n%2",
                      "%n number names no thread of %1; its colour is kept in your list as "
                      "written, for a later version of the range:\n%2",
                      int(import.Unknown.size()))
                .arg(listTitle_, NumberList(import.Unknown, TextCode::Utf8));
  }
  return {ImportOutcome::Kind::Taken, text};
}

void TThreadColoursDialog::ExportClick() {
  // Writes the colours as they stand in the dialog, including changes that OK has not saved yet.
  transfer_.ExportClick(tr("My %1 colours.csv").arg(listTitle_),
                        [this](const QString &path, QString *reason) {
                          return WriteUserColoursFile(path, colours_, reason);
                        });
}

bool TThreadColoursDialog::ExportFile(const QString &path) {
  return transfer_.Export(path, [this](const QString &to, QString *reason) {
    return WriteUserColoursFile(to, colours_, reason);
  });
}

void TThreadColoursDialog::accept() {
  // Without a save function OK simply closes. Otherwise the dialog closes only when saving
  // succeeds, so a failure costs the user none of the edits.
  if (!save_ || save_(this, colours_)) QDialog::accept();
}

// Return or Down in the filter goes on to the first line shown; typing in the
// list starts a new filter. Return in the colour edit sets the colour and
// leaves the dialog open.
bool TThreadColoursDialog::eventFilter(QObject *watched, QEvent *event) {
  // Installed on the filter, the list and the colour edit. Returning true ends the key there; the
  // rest goes on to QDialog.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *press = static_cast<QKeyEvent *>(event);
  const int key = press->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // If the key went on, the dialog would take Return as a press of its default button, and OK
  // would save and close in the middle of an edit. Key_Enter is the one on the number pad.
  if (watched == ColourEdit && enter) {
    ColourEditReturn();
    return true;
  }
  if (watched == ColoursList && TypingGoesToFilter(*press, ColoursFilter)) return true;
  if (watched == ColoursFilter && FilterKeyEntersList(*press, ColoursList, NumberColumn))
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace huefinder
