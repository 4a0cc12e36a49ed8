/*
 * Asks for the spread limit in a small modal dialog. The constructor builds one sentence around a
 * spin box, and Ask() runs the dialog and hands back the value only after OK.
 */
#include "app/BlendSpreadDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "match/StrandMixes.h"

namespace huefinder {

TBlendSpreadDialog::TBlendSpreadDialog(double limit, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BlendSpreadDialog"));
  setWindowTitle(tr("Limit Spread"));

  value_ = new QDoubleSpinBox(this);
  value_->setObjectName(QStringLiteral("BlendSpreadValue"));
  value_->setDecimals(1);
  // Decimals and range are set before the value, because setValue() rounds and clamps to those in
  // force at the time.
  value_->setRange(0.0, MaxSpreadLimit);
  value_->setSingleStep(1.0);
  value_->setValue(limit);
  value_->setAccessibleName(tr("Spread limit in ΔE2000"));

  // One sentence with the value in it; the words either side are its parts,
  // so that a translation may put the value where its language wants it.
  const QString sentence = tr("Blend only threads within %1 ΔE2000 of each other (0: no limit)");
  // In the English sentence the mark is at 26, so the left label takes 26 characters and the right
  // one starts at 28, past the two of "%1". A translation has to keep the mark.
  const qsizetype at = sentence.indexOf(QStringLiteral("%1"));
  auto *before = new QLabel(sentence.left(at), this);
  before->setObjectName(QStringLiteral("BlendSpreadBefore"));
  before->setBuddy(value_);
  auto *after = new QLabel(sentence.mid(at + 2), this);
  after->setObjectName(QStringLiteral("BlendSpreadAfter"));

  auto *row = new QHBoxLayout;
  row->addWidget(before);
  row->addWidget(value_);
  row->addWidget(after);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("BlendSpreadButtons"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(buttons);
  value_->selectAll();
}

double TBlendSpreadDialog::Limit() const { return value_->value(); }

std::optional<double> TBlendSpreadDialog::Ask(QWidget *parent, double limit) {
  TBlendSpreadDialog dialog(limit, parent);
  // Cancel and Escape give nothing, which the caller can tell from 0, a chosen "no limit".
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Limit();
}

}  // namespace huefinder
