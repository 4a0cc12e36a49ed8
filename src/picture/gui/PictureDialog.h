// The dialog in which a picture file is chosen.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace huefinder {

// The file-type list, "All Graphics Files" first.
QStringList PictureFileFilters();

// A file-open dialog named OpenPictureDialog1, kept by its parent so that it
// opens where the last picture was found.
QFileDialog *MakeOpenPictureDialog(QWidget *parent);

// Runs the dialog; the chosen file, or empty when cancelled.
QString RunOpenPictureDialog(QFileDialog *dialog);

}  // namespace huefinder
