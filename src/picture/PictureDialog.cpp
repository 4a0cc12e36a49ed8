/*
 * Sets up a dialog for choosing one existing picture file, and runs it modally to get a path. The
 * two steps are separate, so one dialog can be run repeatedly.
 */
#include "picture/PictureDialog.h"

#include <QFileDialog>

namespace huefinder {

QStringList PictureFileFilters() {
  return {
      QStringLiteral("All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png)"),
      QStringLiteral("Bitmaps (*.bmp)"),
      QStringLiteral("JPEG's (*.jpg *.jpeg)"),
      QStringLiteral("Metafiles (*.emf)"),
      QStringLiteral("GIF's (*.gif)"),
      QStringLiteral("PNG's (*.png)"),
  };
}

// A non-null parent owns the dialog and deletes it; without one the caller must.
QFileDialog *MakeOpenPictureDialog(QWidget *parent) {
  auto *dialog = new QFileDialog(parent, QStringLiteral("Open Image"));
  dialog->setObjectName(QStringLiteral("OpenPictureDialog1"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = PictureFileFilters();
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filters.first());
  dialog->setDefaultSuffix(QStringLiteral("bmp"));
  return dialog;
}

QString RunOpenPictureDialog(QFileDialog *dialog) {
  // Cancelling gives an empty string, so callers have one case to test.
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog->selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace huefinder
