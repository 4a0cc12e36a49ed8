#include "colours/gui/ThreadColoursDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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

const QString Caption = QStringLiteral("Thread Colours");

rgbcolour ListedComponents(const DMCColourData &thread) {
  return {ClampComponent(thread.Red), ClampComponent(thread.Green), ClampComponent(thread.Blue)};
}

ColourValue ListedColour(const DMCColourData &thread) {
  const rgbcolour rgb = ListedComponents(thread);
  return MakeColour(rgb.Red, rgb.Green, rgb.Blue);
}

int ThreadOf(const QTreeWidgetItem *item) { return item->data(NumberColumn, Qt::UserRole).toInt(); }

}  // namespace

// ---- the lines ----

void TThreadColoursDialog::BuildList() {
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
  ShowAllLines();
  ColoursList->header()->setStretchLastSection(false);
  for (const Column column : {NumberColumn, SwatchColumn, ListedColumn, YoursColumn, DeltaEColumn})
    ColoursList->resizeColumnToContents(column);
  ColoursList->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  // Room for a colour of the user's in a column still empty.
  ColoursList->setColumnWidth(YoursColumn, std::max(ColoursList->columnWidth(YoursColumn),
                                                    ColoursList->columnWidth(ListedColumn)));
}

void TThreadColoursDialog::ShowLine(QTreeWidgetItem *item) {
  const int thread = ThreadOf(item);
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  const std::optional<ColourValue> yours = colours_.Of(thread);
  item->setIcon(SwatchColumn, PairSwatch(ListedColour(listed), yours, devicePixelRatioF()));
  if (!yours) {
    item->setText(YoursColumn, QString());
    item->setText(DeltaEColumn, QString());
    item->setToolTip(SwatchColumn, QStringLiteral("The listed colour; no colour of yours"));
    item->setData(SwatchColumn, Qt::AccessibleTextRole,
                  tr("Listed colour %1; none of yours").arg(SpokenColour(ListedColour(listed))));
    return;
  }
  const double deltaE =
      DeltaE2000(SrgbToLab(ListedComponents(listed)), SrgbToLab(SplitColour(*yours)));
  item->setText(YoursColumn, QString::fromStdString(RgbText(*yours)));
  item->setText(DeltaEColumn, QString::fromStdString(DeltaEText(deltaE)));
  item->setToolTip(SwatchColumn, QStringLiteral("Left: the listed colour. Right: yours, %1")
                                     .arg(QString::fromStdString(RgbHexText(*yours))));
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
  return item ? ThreadOf(item) : -1;
}

void TThreadColoursDialog::ChooseThread(int thread) {
  for (int row = 0; row < ColoursList->topLevelItemCount(); ++row) {
    QTreeWidgetItem *item = ColoursList->topLevelItem(row);
    if (ThreadOf(item) != thread) continue;
    ColoursList->setCurrentItem(item);
    ColoursList->scrollToItem(item);
    return;
  }
}

void TThreadColoursDialog::ShowChosen() {
  const int thread = ChosenThread();
  const bool any = thread >= 0;
  for (QWidget *control :
       {static_cast<QWidget *>(ColourEdit), static_cast<QWidget *>(SetColourButton),
        static_cast<QWidget *>(ChooseColourButton), static_cast<QWidget *>(UseEnteredButton)})
    control->setEnabled(any);
  ResetButton->setEnabled(any && colours_.Of(thread).has_value());
  ResetAllButton->setEnabled(colours_.Count() > 0);
  if (!any) {
    ChosenThreadLabel->setText(QStringLiteral("Choose a thread in the list."));
    ColourEdit->clear();
    return;
  }
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  const std::optional<ColourValue> yours = colours_.Of(thread);
  ChosenThreadLabel->setText(
      QStringLiteral("%1 %2: %3")
          .arg(QStringFromCp1252(listed.Number), QStringFromCp1252(listed.Name),
               yours ? QStringLiteral("your colour") : QStringLiteral("the listed colour")));
  ColourEdit->setText(QString::fromStdString(RgbText(yours.value_or(ListedColour(listed)))));
}

void TThreadColoursDialog::ShowCount() {
  QString text = UserColouredText(colours_.Count()) + QLatin1Char('.');
  const std::vector<std::string> unknown = colours_.UnknownNumbers();
  if (!unknown.empty()) {
    text += QStringLiteral(" Kept as they are: %1 %2 no thread of %3 (%4).")
                .arg(unknown.size())
                .arg(unknown.size() == 1 ? QStringLiteral("colour for a number that names")
                                         : QStringLiteral("colours for numbers that name"),
                     listTitle_, NumberList(unknown));
  }
  ColoursCount->setText(text);
}

void TThreadColoursDialog::FilterChange() {
  const std::string typed = LowerCp1252(Cp1252FromQString(ColoursFilter->text()));
  ShowThreadsWhere(ColoursList, NumberColumn, [&](int thread) {
    return FilterShows(threads_[static_cast<std::size_t>(thread)], typed);
  });
}

// ---- giving the chosen thread a colour ----

void TThreadColoursDialog::SetChosenColour(ColourValue colour) {
  const int thread = ChosenThread();
  if (thread < 0) return;
  colours_.Set(thread, colour);
  ShowLine(ColoursList->currentItem());
  ShowChosen();
  ShowCount();
}

void TThreadColoursDialog::ColourEditReturn() {
  const std::optional<ColourValue> typed = ParseTypedColour(Cp1252FromQString(ColourEdit->text()));
  if (!typed) {
    ShowErrorBox(QStringLiteral("\"%1\" is not a colour. Type red, green and blue, each 0 to 255, "
                                "such as 200,60,80, or #C83C50 (red first).")
                     .arg(ColourEdit->text()),
                 Caption);
    return;
  }
  SetChosenColour(*typed);
}

void TThreadColoursDialog::ChooseColourClick() {
  const int thread = ChosenThread();
  if (thread < 0) return;
  const DMCColourData &listed = threads_[static_cast<std::size_t>(thread)];
  const QColor chosen = QColorDialog::getColor(
      ToQColor(colours_.Of(thread).value_or(ListedColour(listed))), this,
      QStringLiteral("Colour of %1 %2")
          .arg(QStringFromCp1252(listed.Number), QStringFromCp1252(listed.Name)),
      QColorDialog::DontUseNativeDialog);
  if (chosen.isValid()) SetChosenColour(MakeColour(chosen.red(), chosen.green(), chosen.blue()));
}

void TThreadColoursDialog::UseEnteredClick() { SetChosenColour(entered_); }

void TThreadColoursDialog::ResetClick() {
  const int thread = ChosenThread();
  if (thread < 0 || !colours_.Clear(thread)) return;
  ShowLine(ColoursList->currentItem());
  ShowChosen();
  ShowCount();
}

void TThreadColoursDialog::ResetAllClick() {
  for (std::size_t i = 0; i < threads_.size(); ++i) colours_.Clear(static_cast<std::int32_t>(i));
  ShowAllLines();
  ShowChosen();
  ShowCount();
}

// ---- import and export ----

void TThreadColoursDialog::ImportClick() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Import Thread Colours"), QDir::homePath(),
      QStringLiteral("Tables of colours (*.csv *.tsv *.txt);;All files (*)"));
  if (!path.isEmpty()) ImportFile(path);
}

void TThreadColoursDialog::ImportFile(const QString &path) {
  const QString caption = QStringLiteral("Import");
  const QString name = QDir::toNativeSeparators(path);
  const ColoursFile file = ReadColoursFile(QFile::encodeName(path).toStdString());
  if (file.Status == ColoursFile::State::Missing) {
    ShowErrorBox(QStringLiteral("%1 was not found.").arg(name), caption);
    return;
  }
  if (file.Status == ColoursFile::State::Failed) {
    ShowErrorBox(QStringLiteral("%1 could not be read: %2.")
                     .arg(name, QString::fromLocal8Bit(file.Reason.c_str())),
                 caption);
    return;
  }
  const MeasurementImport import = ParseMeasurements(file.Text, threads_);
  if (!import.Ok()) {
    ShowErrorBox(QStringLiteral("%1 could not be imported, and nothing was changed: %2.")
                     .arg(name, QStringFromCp1252(import.Error)),
                 caption);
    return;
  }
  if (import.Entries.empty()) {
    ShowMessage(QStringLiteral("%1 holds no readings: nothing was changed.").arg(name));
    return;
  }
  colours_.Add(import);
  ShowAllLines();
  ShowChosen();
  ShowCount();

  std::size_t known = 0;
  for (const Measurement &reading : import.Entries) known += reading.Known() ? 1 : 0;
  if (import.Clipped == 0 && import.Unknown.empty()) return;
  QString text =
      QStringLiteral("%1 %2 of %3 threads %4 taken from %5.")
          .arg(known)
          .arg(known == 1 ? QStringLiteral("colour") : QStringLiteral("colours"), listTitle_,
               known == 1 ? QStringLiteral("was") : QStringLiteral("were"), name);
  if (import.Clipped > 0) {
    text += QStringLiteral(
                "\n\n%1 %2 beyond the colours a screen shows and %3 taken to the "
                "nearest it has.")
                .arg(import.Clipped)
                .arg(import.Clipped == 1 ? QStringLiteral("reading lay")
                                         : QStringLiteral("readings lay"),
                     import.Clipped == 1 ? QStringLiteral("was") : QStringLiteral("were"));
  }
  if (!import.Unknown.empty()) {
    text += QStringLiteral(
                "\n\n%1 %2 no thread of %3; %4 kept in your list as written, for a "
                "later version of the range:\n%5")
                .arg(import.Unknown.size())
                .arg(import.Unknown.size() == 1 ? QStringLiteral("number names")
                                                : QStringLiteral("numbers name"),
                     listTitle_,
                     import.Unknown.size() == 1 ? QStringLiteral("its colour is")
                                                : QStringLiteral("their colours are"),
                     NumberList(import.Unknown));
  }
  ShowMessage(text);
}

void TThreadColoursDialog::ExportClick() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Export Thread Colours"),
      QDir::home().filePath(QStringLiteral("My %1 colours.csv").arg(listTitle_)),
      QStringLiteral("CSV files (*.csv);;All files (*)"));
  if (!path.isEmpty()) ExportFile(path);
}

bool TThreadColoursDialog::ExportFile(const QString &path) {
  QString reason;
  if (WriteUserColoursFile(path, colours_, &reason)) return true;
  ShowErrorBox(
      QStringLiteral("%1 could not be written: %2.").arg(QDir::toNativeSeparators(path), reason),
      QStringLiteral("Export"));
  return false;
}

void TThreadColoursDialog::accept() {
  if (!save_ || save_(colours_)) QDialog::accept();
}

// Return or Down in the filter goes on to the first line shown; typing in the
// list starts a new filter. Return in the colour edit sets the colour and
// leaves the dialog open.
bool TThreadColoursDialog::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *press = static_cast<QKeyEvent *>(event);
  const int key = press->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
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
