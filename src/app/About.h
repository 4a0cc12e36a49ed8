// The About box: a picture and a text that names the program, says what it
// does and how it came about.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace huefinder {

// The build date the About box shows after the program's title.
inline constexpr const char *BuildDate = "17 June 2020";

// The About box's text.
QString AboutText();

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget *owner = nullptr);

 private:
  QWidget *Image1 = nullptr;
  QPlainTextEdit *Memo1 = nullptr;
};

}  // namespace huefinder
