// The Thread Colours dialog's controls, made once: where the colours come
// from, the filter and the list, the ways to give the chosen thread a colour,
// and the dialog's buttons.
#include <tuple>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "colours/Measurements.h"
#include "colours/gui/ThreadColoursDialog.h"
#include "colours/gui/ThreadColoursParts.h"
#include "entry/Entry.h"

namespace huefinder {

using namespace threadcolours;

namespace {

// What the file dialogs of Import and Export say and accept. It is a free function, called while
// the constructor is still setting up its members, so it names the dialog's translation context
// itself where a method would use tr. In the filters, two semicolons part one choice from the
// next.
TransferKind ColourFiles() {
  TransferKind kind;
  kind.ImportTitle =
      QCoreApplication::translate("huefinder::TThreadColoursDialog", "Import Thread Colours");
  kind.ImportFilter = QCoreApplication::translate(
      "huefinder::TThreadColoursDialog", "Tables of colours (*.csv *.tsv *.txt);;All files (*)");
  kind.ExportTitle =
      QCoreApplication::translate("huefinder::TThreadColoursDialog", "Export Thread Colours");
  kind.ExportFilter = QCoreApplication::translate("huefinder::TThreadColoursDialog",
                                                  "CSV files (*.csv);;All files (*)");
  kind.MaxImportBytes = MaxMeasurementsBytes;
  kind.ImportWhat = "a table of thread colours";
  return kind;
}

// A label of text from outside (a file's numbers, a reason with a path):
// plain text, wrapped, and never wider than the dialog makes it.
QLabel *OutsideTextLabel(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // Word wrap breaks at spaces, and a long path may have none; its width would then become the
  // least width of the dialog. Ignored takes the label's own wish for width out of the layout.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return label;
}

// Builds the rich text shown on top of the dialog. Whatever comes from the list title or the
// record is escaped before it is put in, so that an ampersand or an angle bracket in a source's
// text appears as typed and is not read as markup.
QString SourcesHtml(const QString &listTitle, const std::optional<RangeSource> &source) {
  QString html = QStringLiteral("<b>%1</b>")
                     .arg(QCoreApplication::translate("huefinder::TThreadColoursDialog",
                                                      "Where the %1 colours come from")
                              .arg(listTitle)
                              .toHtmlEscaped());
  if (!source) {
    return html + QStringLiteral("<br>") +
           QCoreApplication::translate("huefinder::TThreadColoursDialog",
                                       "Nothing is recorded for this range: its list file is not "
                                       "one that comes with Huefinder, or RangeSources.ini is "
                                       "missing.")
               .toHtmlEscaped();
  }
  // The macro only marks the captions for the translation tools and leaves them as plain strings;
  // they are translated in the loop below. The values are pointers into source, which outlives
  // this call, so no text is copied.
  const std::pair<const char *, const std::string *> fields[] = {
      {QT_TRANSLATE_NOOP("huefinder::TThreadColoursDialog", "Source"), &source->Source},
      {QT_TRANSLATE_NOOP("huefinder::TThreadColoursDialog", "Licence"), &source->Licence},
      {QT_TRANSLATE_NOOP("huefinder::TThreadColoursDialog", "How they were made"), &source->Method},
      {QT_TRANSLATE_NOOP("huefinder::TThreadColoursDialog", "Measured on a skein"),
       &source->Measured},
      {QT_TRANSLATE_NOOP("huefinder::TThreadColoursDialog", "Notes"), &source->Notes},
  };
  for (const auto &[name, value] : fields) {
    // A field the record leaves empty gets no caption either. A record with only a source and a
    // licence gives two lines under the heading.
    if (value->empty()) continue;
    // Caption and value are filled in by one arg call, so a percent sign with a digit in the value
    // is not taken for a marker.
    html += QStringLiteral("<br><b>%1:</b> %2")
                .arg(QCoreApplication::translate("huefinder::TThreadColoursDialog", name)
                         .toHtmlEscaped(),
                     QString::fromStdString(*value).toHtmlEscaped());
  }
  return html;
}

}  // namespace

// Sets the members, has the controls built, then connects and fills them. The order matters: the
// build methods read listTitle_, threads_, colours_ and entered_, and the slots reach across
// groups of controls, so nothing is connected until all of them exist. threads_ is kept as a
// reference, while colours is moved in and becomes the dialog's own copy.
TThreadColoursDialog::TThreadColoursDialog(const QString &listTitle,
                                           const DynamicArray<DMCColourData> &threads,
                                           UserColours colours, ColourValue entered,
                                           const std::optional<RangeSource> &source,
                                           const QString &notice, SaveFunction save,
                                           TransferFolder folder, QWidget *parent)
    : QDialog(parent),
      threads_(threads),
      colours_(std::move(colours)),
      entered_(entered),
      listTitle_(listTitle),
      save_(std::move(save)),
      transfer_(this, ColourFiles(), std::move(folder)) {
  setObjectName(QStringLiteral("ThreadColoursDialog"));
  setWindowTitle(tr("Thread Colours - %1").arg(listTitle));
  auto *layout = new QVBoxLayout(this);
  BuildSources(layout, source, notice);
  BuildFilterAndList(layout);
  BuildColourWays(layout);
  BuildButtons(layout);
  // Both the text and the box lead to the same slot, which reads the two controls afresh, so it
  // does not matter which of them changed.
  connect(ColoursFilter, &QLineEdit::textChanged, this, &TThreadColoursDialog::FilterChange);
  connect(OnlyYoursCheck, &QCheckBox::toggled, this, &TThreadColoursDialog::FilterChange);
  connect(ColoursList, &QTreeWidget::currentItemChanged, this, &TThreadColoursDialog::ShowChosen);
  // No signal has announced the starting state, so it is shown by hand: without these two calls
  // the buttons would be enabled with no thread chosen, and the count would be blank.
  ShowChosen();
  ShowCount();
  resize(720, 620);
  // Typing can then start at once to narrow the list.
  ColoursFilter->setFocus();
}

void TThreadColoursDialog::BuildSources(QVBoxLayout *layout,
                                        const std::optional<RangeSource> &source,
                                        const QString &notice) {
  auto *sources = new QTextBrowser(this);
  sources->setObjectName(QStringLiteral("RangeSources"));
  sources->setAccessibleName(tr("Where the colours come from"));
  sources->setHtml(SourcesHtml(listTitle_, source));
  // Room for about six lines of text; a longer record scrolls inside the box and leaves the height
  // to the list of threads.
  sources->setMaximumHeight(sources->fontMetrics().lineSpacing() * 6);
  // The Tab key passes the box by, while a click still gives it the focus, for selecting and
  // copying text.
  sources->setFocusPolicy(Qt::ClickFocus);
  layout->addWidget(sources);

  auto *intro =
      new QLabel(tr("Give a thread the colour it really has: measured with a colorimeter, or "
                    "picked from a photo of the skein. The nearest thread and the blends of %1 "
                    "then use it; the list's own colour stays beside it.")
                     .arg(listTitle_),
                 this);
  intro->setObjectName(QStringLiteral("ColoursIntro"));
  // The list's title is part of this text, and plain format keeps it from being read as markup.
  intro->setTextFormat(Qt::PlainText);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // With no notice there is no label at all, and so no gap in the layout.
  if (!notice.isEmpty()) {
    QLabel *warning = OutsideTextLabel("ColoursNotice", this);
    warning->setText(notice);
    warning->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(warning);
  }
}

// The filter above the list of threads.
void TThreadColoursDialog::BuildFilterAndList(QVBoxLayout *layout) {
  ColoursFilter = new QLineEdit(this);
  ColoursFilter->setObjectName(QStringLiteral("ColoursFilter"));
  ColoursFilter->setPlaceholderText(tr("Show only: number or part of a name"));
  ColoursFilter->setAccessibleName(tr("Show only the threads"));
  ColoursFilter->setClearButtonEnabled(true);
  // Lets eventFilter see Return and Down before the line edit does. Otherwise Return would end at
  // the dialog's default button.
  ColoursFilter->installEventFilter(this);
  OnlyYoursCheck = new QCheckBox(tr("Only threads with your colours"), this);
  OnlyYoursCheck->setObjectName(QStringLiteral("OnlyYoursCheck"));
  OnlyYoursCheck->setToolTip(tr("Show only the threads you gave a colour of your own"));
  auto *filterRow = new QHBoxLayout;
  filterRow->addWidget(ColoursFilter, 1);
  filterRow->addWidget(OnlyYoursCheck);
  layout->addLayout(filterRow);

  ColoursList = new QTreeWidget(this);
  ColoursList->setObjectName(QStringLiteral("ColoursList"));
  ColoursList->setAccessibleName(tr("Threads of %1 and their colours").arg(listTitle_));
  ColoursList->setRootIsDecorated(false);
  // Lets the list measure one row and use that height for the rest, which keeps a long range
  // quick. It holds only while the rows are equally high, as they are with one line of text and
  // icons of one size.
  ColoursList->setUniformRowHeights(true);
  ColoursList->setAllColumnsShowFocus(true);
  ColoursList->setSelectionMode(QAbstractItemView::SingleSelection);
  // The labels go by position, so they must stand in the order of the Column values that BuildList
  // and ShowLine write to. A new column needs a change in both places.
  ColoursList->setHeaderLabels({tr("Number"), tr("Name"), tr("Listed | Yours"), tr("Listed R,G,B"),
                                tr("Your R,G,B"), QStringLiteral("\u0394E 2000")});
  ColoursList->headerItem()->setToolTip(
      DeltaEColumn, tr("How far your colour lies from the listed one (CIEDE2000)"));
  // Wide enough for the two swatches side by side with the gap between them. With a swatch of 16
  // and a gap of 2 that would be 34 by 16. A smaller size would have the pair shrunk to fit.
  ColoursList->setIconSize(QSize(2 * SwatchSize + SwatchGap, SwatchSize));
  ColoursList->installEventFilter(this);
  // After the headings and the icon size, because BuildList measures the columns and both count
  // towards their widths.
  BuildList();
  layout->addWidget(ColoursList, 1);
}

// Makes the controls that ShowChosen enables and disables. Their handlers change colours_ through
// SetChosenColour or Clear, and none of them saves anything.
void TThreadColoursDialog::BuildColourWays(QVBoxLayout *layout) {
  // The chosen thread and the ways to give it a colour.
  auto *chosen = new QHBoxLayout;
  ChosenThreadLabel = OutsideTextLabel("ChosenThreadLabel", this);
  chosen->addWidget(ChosenThreadLabel, 1);
  ColourEdit = new QLineEdit(this);
  ColourEdit->setObjectName(QStringLiteral("ColourEdit"));
  ColourEdit->setPlaceholderText(tr("R,G,B or #RRGGBB"));
  ColourEdit->setAccessibleName(tr("Colour of the chosen thread"));
  ColourEdit->setToolTip(
      tr("Type red, green and blue (0 to 255), such as 200,60,80, or #C83C50 "
         "(red first), then press Enter"));
  ColourEdit->installEventFilter(this);
  chosen->addWidget(ColourEdit);
  // Does the same as Return in the edit, for those who use the mouse.
  SetColourButton =
      AddButton(chosen, "SetColourButton", tr("Set"), &TThreadColoursDialog::ColourEditReturn);
  layout->addLayout(chosen);

  auto *ways = new QHBoxLayout;
  ChooseColourButton = AddButton(ways, "ChooseColourButton", tr("Choose…"),
                                 &TThreadColoursDialog::ChooseColourClick);
  ChooseColourButton->setToolTip(
      tr("Choose the colour in a colour dialog, or pick it from the screen there"));
  UseEnteredButton = AddButton(ways, "UseEnteredButton", tr("Use Entered Colour"),
                               &TThreadColoursDialog::UseEnteredClick);
  // Drawn once, as entered_ does not change while the dialog is open.
  UseEnteredButton->setIcon(PlainSwatch(entered_, devicePixelRatioF()));
  UseEnteredButton->setToolTip(
      tr("The colour the main window searched for last (%1): typed, or picked from "
         "a picture of the skein")
          .arg(QString::fromStdString(ComponentText(SplitColour(entered_)))));
  ResetButton = AddButton(ways, "ResetButton", tr("Reset"), &TThreadColoursDialog::ResetClick);
  ResetButton->setToolTip(tr("The chosen thread takes its listed colour again"));
  ResetAllButton =
      AddButton(ways, "ResetAllButton", tr("Reset All"), &TThreadColoursDialog::ResetAllClick);
  ResetAllButton->setToolTip(tr("Every thread takes its listed colour again"));
  ways->addStretch(1);
  layout->addLayout(ways);
}

void TThreadColoursDialog::BuildButtons(QVBoxLayout *layout) {
  // Left empty here; ShowCount writes it. The numbers in it can come from an imported table, hence
  // a label for outside text.
  ColoursCount = OutsideTextLabel("ColoursCount", this);
  layout->addWidget(ColoursCount);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("ColoursButtons"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ColoursOk"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ColoursCancel"));
  // The elements of the list must have one type, so a further button here needs a handler with the
  // same signature as these two.
  for (const auto &[name, caption, handler] :
       {std::tuple{"ImportButton", tr("Import…"), &TThreadColoursDialog::ImportClick},
        std::tuple{"ExportButton", tr("Export…"), &TThreadColoursDialog::ExportClick}}) {
    // A button with the action role neither accepts nor rejects, so the dialog stays open after an
    // import or an export.
    QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
  }
  // OK goes to the dialog's own accept, where saving may fail and keep it open. Cancel goes to
  // reject, which never calls save_.
  connect(buttons, &QDialogButtonBox::accepted, this, &TThreadColoursDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TThreadColoursDialog::reject);
  layout->addWidget(buttons);
}

// Makes a button, ties its click to a method of the dialog and puts it at the end of the row. The
// dialog is its parent and deletes it; the pointer is returned for callers that enable the button
// later or give it a hint.
QPushButton *TThreadColoursDialog::AddButton(QBoxLayout *row, const char *name,
                                             const QString &caption,
                                             void (TThreadColoursDialog::*handler)()) {
  auto *button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons in a dialog are auto-default unless told otherwise, and Return could then press one of
  // these in place of OK.
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, handler);
  row->addWidget(button);
  return button;
}

}  // namespace huefinder
