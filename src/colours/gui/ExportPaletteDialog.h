// File > Export Palette: the form (a GIMP palette, which GIMP, Inkscape, Krita
// and the pattern programs read, or CSV) and whether only the threads owned
// go in; Save… then asks where.
#pragma once

#include <QDialog>

#include "colours/Palettes.h"

class QCheckBox;
class QRadioButton;

namespace huefinder {

class TExportPaletteDialog : public QDialog {
  Q_OBJECT
 public:
  // `anyOwned`: some thread of the range is owned, so "only those" can be chosen.
  TExportPaletteDialog(const QString &rangeTitle, bool anyOwned, QWidget *parent = nullptr);

  PaletteFormat Format() const;
  bool OnlyOwned() const;

 private:
  QRadioButton *GimpPaletteChoice = nullptr;
  QRadioButton *CsvChoice = nullptr;
  QCheckBox *OnlyOwnedCheck = nullptr;
};

// The file name the save dialog offers: the title, made a file name, with the
// form's extension.
QString PaletteFileName(const QString &rangeTitle, PaletteFormat format);

}  // namespace huefinder
