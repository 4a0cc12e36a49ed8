/*
 * Asks for a palette's file format and whether to restrict it to owned threads, and builds a file
 * name from a range title. The dialog writes nothing itself: the caller runs it, then reads Format
 * and OnlyOwned and passes the format on to PaletteFileName.
 */
#include "colours/gui/ExportPaletteDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace huefinder {

TExportPaletteDialog::TExportPaletteDialog(const QString &rangeTitle, bool anyOwned,
                                           QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ExportPaletteDialog"));
  setWindowTitle(tr("Export Palette"));
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(
      tr("The threads of %1 as a palette, in the colours the window shows them (yours where "
         "you gave one):")
          .arg(rangeTitle),
      this);
  // The title is put into the text, so it is shown as written and not read as markup.
  heading->setTextFormat(Qt::PlainText);
  heading->setWordWrap(true);
  layout->addWidget(heading);
  GimpPaletteChoice = new QRadioButton(
      tr("&GIMP palette (.gpl), for GIMP, Inkscape, Krita and pattern programs"), this);
  GimpPaletteChoice->setObjectName(QStringLiteral("GimpPaletteChoice"));
  // One choice is set from the start. Radio buttons under the same parent exclude each other, so
  // Format needs to test just one of them.
  GimpPaletteChoice->setChecked(true);
  CsvChoice = new QRadioButton(tr("&CSV: number, name, R, G, B, hex"), this);
  CsvChoice->setObjectName(QStringLiteral("CsvChoice"));
  OnlyOwnedCheck = new QCheckBox(tr("&Only the threads I own"), this);
  OnlyOwnedCheck->setObjectName(QStringLiteral("OnlyOwnedCheck"));
  OnlyOwnedCheck->setEnabled(anyOwned);
  if (!anyOwned)
    OnlyOwnedCheck->setToolTip(tr("You own no thread of this range yet (Edit > My Threads)."));
  layout->addWidget(GimpPaletteChoice);
  layout->addWidget(CsvChoice);
  layout->addWidget(OnlyOwnedCheck);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("ExportPaletteButtons"));
  // Changing the caption leaves the button's accept role as it was.
  buttons->button(QDialogButtonBox::Save)->setText(tr("&Save…"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

PaletteFormat TExportPaletteDialog::Format() const {
  return CsvChoice->isChecked() ? PaletteFormat::Csv : PaletteFormat::Gimp;
}

bool TExportPaletteDialog::OnlyOwned() const {
  // A disabled box counts as unticked, whatever its check mark.
  return OnlyOwnedCheck->isEnabled() && OnlyOwnedCheck->isChecked();
}

// Turns a title into a bare file name without a folder: "A/B: C" as CSV gives "A-B- C.csv".
QString PaletteFileName(const QString &rangeTitle, PaletteFormat format) {
  QString name = rangeTitle;
  // Slashes, characters that Windows forbids in names and control characters each become a hyphen.
  // This runs before the trim, so a tab at the end stays as a hyphen.
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F]")),
               QStringLiteral("-"));
  name = name.trimmed();
  // An empty name would leave just the extension, and a leading dot would hide the file on Unix: a
  // blank title gives "Palette.gpl", and ".x" gives "Palette.x.gpl".
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("Palette"));
  return name + (format == PaletteFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".gpl"));
}

}  // namespace huefinder
