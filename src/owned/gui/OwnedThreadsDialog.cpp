/*
 * Lets the user tick the threads they own and passes the ticked numbers to a save function when OK
 * is pressed. The check boxes are the only record of what is ticked; each row also carries the
 * index of its thread in the caller's list, which is how the filter, import, export and save get
 * from a row back to its thread. Bulk changes mute the list's signals and then refresh the count
 * once, while a single click refreshes it through the list's change signal.
 */
#include "owned/gui/OwnedThreadsDialog.h"

#include <set>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "entry/Entry.h"
#include "owned/OwnedNumbers.h"
#include "owned/gui/OwnedStore.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"
#include "qt/ThreadListFilter.h"
#include "qt/ThreadListParts.h"

namespace huefinder {

namespace {

// Same order as the header labels. OwnColumn holds the check box and, under Qt::UserRole, the
// thread's index.
enum Column { OwnColumn, NumberColumn, NameColumn };

// Gives an index into threads_, which is not the row number: blank entries get no row, so with
// entry 2 blank, row 2 stands for entry 3.
int ThreadOf(const QTreeWidgetItem *item) { return item->data(OwnColumn, Qt::UserRole).toInt(); }

// A free function has no tr(), so the class name is spelt out as context to keep these texts with
// the dialog's own translations.
TransferKind NumberFiles() {
  TransferKind kind;
  kind.ImportTitle =
      QCoreApplication::translate("huefinder::TOwnedThreadsDialog", "Import Thread Numbers");
  kind.ImportFilter = QCoreApplication::translate(
      "huefinder::TOwnedThreadsDialog", "Lists of thread numbers (*.txt *.csv);;All files (*)");
  kind.ExportTitle =
      QCoreApplication::translate("huefinder::TOwnedThreadsDialog", "Export Thread Numbers");
  kind.ExportFilter = QCoreApplication::translate("huefinder::TOwnedThreadsDialog",
                                                  "Text files (*.txt);;All files (*)");
  kind.MaxImportBytes = static_cast<std::size_t>(MaxNumbersFileBytes);
  kind.ImportWhat = "a list of thread numbers";
  return kind;
}

}  // namespace

// The list is filled before its change signal is connected, so filling it sets off no recount per
// row; one ShowCount at the end gives the first figure.
TOwnedThreadsDialog::TOwnedThreadsDialog(const QString &listTitle,
                                         const DynamicArray<DMCColourData> &threads,
                                         const std::vector<std::uint8_t> &owned,
                                         const QString &notice, SaveFunction save,
                                         TransferFolder folder, QWidget *parent)
    : QDialog(parent),
      threads_(threads),
      listTitle_(listTitle),
      save_(std::move(save)),
      transfer_(this, NumberFiles(), std::move(folder)) {
  setObjectName(QStringLiteral("OwnedThreadsDialog"));
  setWindowTitle(tr("My Threads - %1").arg(listTitle));
  auto *layout = new QVBoxLayout(this);

  auto *intro =
      new QLabel(tr("Check the %1 threads you own. With Edit > Only Threads I Own, the nearest "
                    "thread and the blends come from these alone.")
                     .arg(listTitle),
                 this);
  intro->setObjectName(QStringLiteral("OwnedIntro"));
  // Plain text keeps a title holding markup characters from being read as rich text.
  intro->setTextFormat(Qt::PlainText);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  if (!notice.isEmpty()) {
    auto *warning = new QLabel(notice, this);
    warning->setObjectName(QStringLiteral("OwnedNotice"));
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);
    // With the width hint ignored, a long unbroken path in the notice cannot force the dialog
    // wider.
    warning->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    warning->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(warning);
  }

  OwnedFilter = new QLineEdit(this);
  OwnedFilter->setObjectName(QStringLiteral("OwnedFilter"));
  OwnedFilter->setPlaceholderText(tr("Show only: number or part of a name"));
  OwnedFilter->setAccessibleName(tr("Show only the threads"));
  OwnedFilter->setClearButtonEnabled(true);
  // Key presses in the filter and in the list both pass through eventFilter, which moves the user
  // between the two.
  OwnedFilter->installEventFilter(this);
  layout->addWidget(OwnedFilter);

  OwnedList = new QTreeWidget(this);
  OwnedList->setObjectName(QStringLiteral("OwnedList"));
  OwnedList->setAccessibleName(tr("Threads of %1").arg(listTitle));
  OwnedList->setRootIsDecorated(false);
  OwnedList->setUniformRowHeights(true);
  OwnedList->setAllColumnsShowFocus(true);
  OwnedList->setHeaderLabels({tr("I own this"), tr("Number"), tr("Name")});
  OwnedList->setIconSize(QSize(ListSwatchSize, ListSwatchSize));
  OwnedList->installEventFilter(this);
  const qreal ratio = devicePixelRatioF();
  // Rows are made without a parent and gathered here, then added in one call; from then on the
  // tree owns them.
  QList<QTreeWidgetItem *> items;
  for (std::size_t i = 0; i < threads.size(); ++i) {
    const DMCColourData &thread = threads[i];
    // A blank line of the list is no thread to own.
    if (thread.Number.empty()) continue;
    auto *item = new QTreeWidgetItem;
    // Setting the flags outright drops the drag and drop that a new item allows by default.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(OwnColumn, Qt::UserRole, static_cast<int>(i));
    // A thread beyond the end of the flags counts as not owned, so a short or empty `owned` just
    // leaves boxes clear.
    item->setCheckState(OwnColumn, i < owned.size() && owned[i] ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(OwnColumn, tr("I own this"));
    // The tick box's cell has no text: a screen reader hears whose it is.
    item->setData(
        OwnColumn, Qt::AccessibleTextRole,
        tr("I own %1 %2").arg(QStringFromCp1252(thread.Number), QStringFromCp1252(thread.Name)));
    item->setIcon(NumberColumn, FramedSwatch(ToQColor(thread.Colour), ratio));
    item->setText(NumberColumn, QStringFromCp1252(thread.Number));
    item->setText(NameColumn, QStringFromCp1252(thread.Name));
    items << item;
  }
  OwnedList->addTopLevelItems(items);
  OwnedList->header()->setStretchLastSection(true);
  // Columns are measured from their contents, so this has to follow the adding of the rows.
  OwnedList->resizeColumnToContents(OwnColumn);
  OwnedList->resizeColumnToContents(NumberColumn);
  layout->addWidget(OwnedList, 1);

  OwnedCount = new QLabel(this);
  OwnedCount->setObjectName(QStringLiteral("OwnedCount"));
  layout->addWidget(OwnedCount);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("OwnedButtons"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OwnedOk"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OwnedCancel"));
  // ActionRole buttons neither accept nor reject, so the dialog stays open after a click.
  const auto addButton = [&](const char *name, const QString &caption, auto handler) {
    QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default and would take Return when focused; with that off,
    // Return is left to the default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
  };
  addButton("CheckAllButton", tr("Check All"), &TOwnedThreadsDialog::CheckAllClick);
  addButton("UncheckAllButton", tr("Uncheck All"), &TOwnedThreadsDialog::UncheckAllClick);
  addButton("ImportButton", tr("Import…"), &TOwnedThreadsDialog::ImportClick);
  addButton("ExportButton", tr("Export…"), &TOwnedThreadsDialog::ExportClick);
  connect(buttons, &QDialogButtonBox::accepted, this, &TOwnedThreadsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TOwnedThreadsDialog::reject);
  layout->addWidget(buttons);

  connect(OwnedFilter, &QLineEdit::textChanged, this, &TOwnedThreadsDialog::FilterChange);
  // Only a change in the check box column can alter the count.
  connect(OwnedList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
    if (column == OwnColumn) ShowCount();
  });
  ShowCount();
  resize(520, 600);
  OwnedFilter->setFocus();
}

// Goes through hidden rows too, so a filter left on at OK or Export loses no checked thread.
std::vector<std::string> TOwnedThreadsDialog::CheckedNumbers() const {
  std::vector<std::string> numbers;
  std::set<std::string> seen;
  for (int row = 0; row < OwnedList->topLevelItemCount(); ++row) {
    const QTreeWidgetItem *item = OwnedList->topLevelItem(row);
    if (item->checkState(OwnColumn) != Qt::Checked) continue;
    // The number comes from the thread itself, not from the cell, whose text has been converted
    // for display.
    const std::string &number = threads_[static_cast<std::size_t>(ThreadOf(item))].Number;
    // The set only spots repeats while the vector keeps list order: if 310 stands on two checked
    // rows, the second insert fails and 310 is returned once.
    if (seen.insert(number).second) numbers.push_back(number);
  }
  return numbers;
}

void TOwnedThreadsDialog::FilterChange() {
  // The typed text is brought to the threads' own encoding and lower case once, before the rows
  // are gone through.
  const std::string typed = LowerCp1252(Cp1252FromQString(OwnedFilter->text()));
  ShowThreadsWhere(OwnedList, OwnColumn, [&](int thread) {
    return FilterShows(threads_[static_cast<std::size_t>(thread)], typed);
  });
}

// Changes only the rows the filter leaves visible: with 3 of 400 rows shown, Check All ticks those
// 3 and the other 397 keep their state.
void TOwnedThreadsDialog::CheckShown(bool owned) {
  {
    // Without this each changed row would emit itemChanged and run ShowCount, itself a pass over
    // the whole list.
    const QSignalBlocker quiet(OwnedList);
    for (int row = 0; row < OwnedList->topLevelItemCount(); ++row) {
      QTreeWidgetItem *item = OwnedList->topLevelItem(row);
      if (!item->isHidden()) item->setCheckState(OwnColumn, owned ? Qt::Checked : Qt::Unchecked);
    }
  }
  OwnedList->viewport()->update();
  // The muted signal did not update the count, so it is done by hand.
  ShowCount();
}

void TOwnedThreadsDialog::CheckAllClick() { CheckShown(true); }
void TOwnedThreadsDialog::UncheckAllClick() { CheckShown(false); }

// Counts rows, hidden ones included, not distinct numbers: a number on two checked rows adds 2
// here but appears once in CheckedNumbers.
void TOwnedThreadsDialog::ShowCount() {
  int checked = 0;
  for (int row = 0; row < OwnedList->topLevelItemCount(); ++row)
    if (OwnedList->topLevelItem(row)->checkState(OwnColumn) == Qt::Checked) ++checked;
  OwnedCount->setText(
      tr("%1 of %2 threads checked").arg(checked).arg(OwnedList->topLevelItemCount()));
}

void TOwnedThreadsDialog::ImportClick() {
  // The same callback serves ImportFile, so both ways in end in Import.
  transfer_.ImportClick(
      [this](const std::string &bytes, const QString &name) { return Import(bytes, name); });
}

void TOwnedThreadsDialog::ImportFile(const QString &path) {
  transfer_.Import(
      path, [this](const std::string &bytes, const QString &name) { return Import(bytes, name); });
}

// Only ever adds checks: rows the file does not name keep their state, and hidden rows are checked
// as well.
ImportOutcome TOwnedThreadsDialog::Import(const std::string &bytes, const QString &name) {
  const std::vector<std::string> numbers = StoredNumbers(bytes);
  // Tested before any row is touched, so a file without numbers leaves the list as it was.
  if (numbers.empty()) {
    return {ImportOutcome::Kind::Empty,
            tr("%1 holds no thread numbers: nothing was checked.").arg(name)};
  }
  // Splits the numbers by whether the range has them: given 310 and a number absent from the
  // range, 310 gets checked and the other is listed in the message below.
  const MatchedNumbers matched = MatchThreadNumbers(numbers, threads_);
  const std::set<std::string> known(matched.Known.begin(), matched.Known.end());
  {
    const QSignalBlocker quiet(OwnedList);
    for (int row = 0; row < OwnedList->topLevelItemCount(); ++row) {
      QTreeWidgetItem *item = OwnedList->topLevelItem(row);
      // Compared by number, so every row sharing a known number is checked.
      if (known.contains(threads_[static_cast<std::size_t>(ThreadOf(item))].Number))
        item->setCheckState(OwnColumn, Qt::Checked);
    }
  }
  OwnedList->viewport()->update();
  ShowCount();
  if (matched.Unknown.empty()) return {};
  // One arg() for all: a path or a number holding "%1" stays as it is.
  const std::size_t found = matched.Known.size(), unknown = matched.Unknown.size();
  return {ImportOutcome::Kind::Taken,
          CountText("huefinder::TOwnedThreadsDialog", "%n threads of %1 were checked from %2.",
                    "%n thread of %1 was checked from %2.", int(found))
                  .arg(listTitle_, name) +
              QStringLiteral("\n\n") +
              CountText("huefinder::TOwnedThreadsDialog",
                        "%n numbers name no thread of %1, and were not checked:",
                        "%n number names no thread of %1, and was not checked:", int(unknown))
                  .arg(listTitle_) +
              QLatin1Char('\n') + NumberList(matched.Unknown)};
}

void TOwnedThreadsDialog::ExportClick() {
  transfer_.ExportClick(tr("My %1 threads.txt").arg(listTitle_),
                        [this](const QString &path, QString *reason) {
                          // Writes the boxes as they stand now, including ticks not yet saved with
                          // OK.
                          return WriteNumbersFile(path, CheckedNumbers(), reason);
                        });
}

bool TOwnedThreadsDialog::ExportFile(const QString &path) {
  return transfer_.Export(path, [this](const QString &to, QString *reason) {
    return WriteNumbersFile(to, CheckedNumbers(), reason);
  });
}

void TOwnedThreadsDialog::accept() {
  // Set only once the save has returned, so a save that is cut short leaves this false and the
  // dialog open.
  bool saved = false;
  const auto failed = [](const QString &reason) {
    return tr("The list of threads you own could not be saved: %1.").arg(reason);
  };
  // A dialog given no save function counts as saved and simply closes.
  RunGuarded(this, tr("My Threads"), failed,
             [&] { saved = !save_ || save_(this, CheckedNumbers()); });
  // The base class closes the dialog with an accepted result; skipping it keeps the user's ticks
  // on screen for another try.
  if (saved) QDialog::accept();
}

// Return or Down in the filter goes on to the first line shown, where Space
// checks it; Return there presses OK. Typing in the list starts a new filter.
bool TOwnedThreadsDialog::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *press = static_cast<QKeyEvent *>(event);
  // Returning true swallows the key, so the watched widget does not handle it a second time.
  if (watched == OwnedList && TypingGoesToFilter(*press, OwnedFilter)) return true;
  if (watched == OwnedFilter && FilterKeyEntersList(*press, OwnedList, OwnColumn)) return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace huefinder
