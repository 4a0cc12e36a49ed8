/*
 * Fills a table with one row for each line it is given, and turns rows back into range indexes and
 * into text. ShowLines keeps the lines and the measure as well as drawing them, because TableText
 * builds the copied text from what was kept, not from the widgets. Rows are added in the order of
 * the lines and are not sorted here, so a row number serves directly as the range index that
 * RangeChosen carries. A double click and the Enter key reach that signal by separate paths, one
 * through a connection and one through the event filter.
 */
#include "colours/gui/EquivalentsWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qt/Convert.h"
#include "qt/ThreadListParts.h"

namespace huefinder {
namespace {

// The order must match the header labels set in ShowLines. The copied table has its own, wider
// layout with red, green and blue after the name.
enum Column { RangeColumn, NumberColumn, NameColumn, ErrorColumn };

// Both the list and the copied table take their error text from here, so the two agree for the
// same line and measure.
QString Error(MatchMeasure measure, const EquivalentLine &line) {
  return QString::fromStdString(ErrorText(measure, line.Rms, line.DeltaE));
}

}  // namespace

TEquivalentsWindow::TEquivalentsWindow(QWidget *parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("EquivalentsWindow"));
  setWindowTitle(tr("Equivalents"));
  auto *layout = new QVBoxLayout(this);

  EquivalentsColour = new QLabel(this);
  EquivalentsColour->setObjectName(QStringLiteral("EquivalentsColour"));
  layout->addWidget(EquivalentsColour);

  EquivalentsList = new QTreeWidget(this);
  EquivalentsList->setObjectName(QStringLiteral("EquivalentsList"));
  EquivalentsList->setAccessibleName(tr("Nearest thread of every range"));
  EquivalentsList->setRootIsDecorated(false);
  EquivalentsList->setUniformRowHeights(true);
  EquivalentsList->setAllColumnsShowFocus(true);
  EquivalentsList->setIconSize(QSize(ListSwatchSize, ListSwatchSize));
  EquivalentsList->setToolTip(tr("Double-click a line to switch to that range"));
  layout->addWidget(EquivalentsList, 1);
  // A double click, or Enter on the line (some styles activate an item with
  // a single click, so activation is not taken).
  connect(EquivalentsList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
    // The index is -1 for an item that is not a top-level one, hence the test before the signal.
    const int range = EquivalentsList->indexOfTopLevelItem(item);
    if (range >= 0) emit RangeChosen(range);
  });
  // Key presses go to the list while it has the focus, so the window must filter them there to see
  // Enter.
  EquivalentsList->installEventFilter(this);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName(QStringLiteral("EquivalentsButtons"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("EquivalentsClose"));
  // The action role neither accepts nor rejects, so the window stays open after copying.
  QPushButton *copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("EquivalentsCopy"));
  copy->setToolTip(tr("Put the table on the clipboard, as tab-separated text"));
  connect(copy, &QPushButton::clicked, this, &TEquivalentsWindow::CopyClick);
  // A standard Close button has the reject role, so its click arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
  layout->addWidget(buttons);
  // Esc closes it, as it closes a dialog.
  auto *close = new QAction(this);
  close->setObjectName(QStringLiteral("EquivalentsCloseKey"));
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  // Limited to this window and its children, so that Esc pressed in the main window does not close
  // this one.
  close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  resize(560, 240);
}

// Replaces the whole content. The list is rebuilt from scratch, and the chosen row is carried over
// by number, not by title.
void TEquivalentsWindow::ShowLines(ColourValue colour, MatchMeasure measure,
                                   std::vector<EquivalentLine> lines) {
  colour_ = colour;
  measure_ = measure;
  // From here on the argument is empty; the loop below and TableText read the member.
  lines_ = std::move(lines);
  // The swatch pixmaps are drawn for the screen's scale, so they stay sharp on a high-density
  // display.
  const qreal ratio = devicePixelRatioF();
  EquivalentsColour->setText(tr("Nearest thread of every range to %1")
                                 .arg(QString::fromStdString(ComponentText(SplitColour(colour)))));
  EquivalentsColour->setToolTip(QString::fromStdString(HexText(colour)));

  EquivalentsList->setHeaderLabels(
      {tr("Range"), tr("Number"), tr("Name"), CoreText("ResultText", ErrorCaption(measure))});
  // Made again whole: a handful of lines.
  const int row = EquivalentsList->currentIndex().row();
  EquivalentsList->clear();
  QList<QTreeWidgetItem *> items;
  for (const EquivalentLine &line : lines_) {
    // Made without a parent and added together below; the tree then owns the items and deletes
    // them at the next clear.
    auto *item = new QTreeWidgetItem;
    item->setText(RangeColumn, line.Title);
    QFont font = EquivalentsList->font();
    font.setBold(line.Current);
    item->setFont(RangeColumn, font);
    if (line.Found) {
      item->setIcon(NumberColumn, FramedSwatch(ToQColor(line.Thread.Colour), ratio));
      item->setText(NumberColumn, QStringFromCp1252(line.Thread.Number));
      item->setText(NameColumn, QStringFromCp1252(line.Thread.Name));
      item->setText(ErrorColumn, Error(measure, line));
      QString hint = QStringFromCp1252(ThreadHint(line.Thread));
      if (line.UserColour) hint = tr("%1 (your colour)").arg(hint);
      item->setToolTip(NumberColumn, hint);
      item->setToolTip(NameColumn, hint);
    } else {
      // The error cell and the hints of the number and name stay empty, as the thread's fields
      // mean nothing when none was found.
      item->setText(NumberColumn, QStringLiteral("-"));
    }
    QString rangeHint = line.Current ? tr("The range on show") : QString();
    // The colon joins two parts only when both are there: a current range with the note "x" gives
    // "The range on show: x", another range gives just "x".
    if (!line.Note.isEmpty())
      rangeHint += (rangeHint.isEmpty() ? QString() : QStringLiteral(": ")) + line.Note;
    item->setToolTip(RangeColumn, rangeHint);
    items << item;
  }
  EquivalentsList->addTopLevelItems(items);
  // Done after the rows are in, so the widths fit the new texts.
  for (const Column column : {RangeColumn, NumberColumn, NameColumn, ErrorColumn})
    EquivalentsList->resizeColumnToContents(column);
  // With fewer lines than before the old row may be gone: row 4 of a list that now has 3 rows
  // chooses nothing.
  if (row >= 0 && row < EquivalentsList->topLevelItemCount())
    EquivalentsList->setCurrentItem(EquivalentsList->topLevelItem(row));
}

QString TEquivalentsWindow::TableText() const {
  const QChar tab = QLatin1Char('\t');
  QString text = QStringList{tr("Range"),
                             tr("Number"),
                             tr("Name"),
                             tr("Red"),
                             tr("Green"),
                             tr("Blue"),
                             CoreText("ResultText", ErrorCaption(measure_))}
                     .join(tab) +
                 QLatin1Char('\n');
  for (const EquivalentLine &line : lines_) {
    QStringList fields{line.Title};
    if (line.Found) {
      fields << QStringFromCp1252(line.Thread.Number) << QStringFromCp1252(line.Thread.Name)
             << QString::number(line.Thread.Red) << QString::number(line.Thread.Green)
             << QString::number(line.Thread.Blue) << Error(measure_, line);
    } else {
      // Six empty fields after the title keep the line at the header's seven columns, so a
      // spreadsheet still lines it up. The window's "-" is not copied.
      fields << QString() << QString() << QString() << QString() << QString() << QString();
    }
    // A tab or line break inside a name would break the table.
    for (QString &field : fields) {
      // Each character becomes one space, so a carriage return with a line feed leaves two.
      field.replace(tab, QLatin1Char(' '));
      field.replace(QLatin1Char('\n'), QLatin1Char(' '));
      field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    text += fields.join(tab) + QLatin1Char('\n');
  }
  return text;
}

// Takes Enter from both the main keys and the keypad when a row is current. Returning true keeps
// the list from handling the key too; other events go on as usual.
bool TEquivalentsWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == EquivalentsList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const int range = EquivalentsList->currentIndex().row();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && range >= 0) {
      emit RangeChosen(range);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TEquivalentsWindow::CopyClick() const { QGuiApplication::clipboard()->setText(TableText()); }

}  // namespace huefinder
