// Edit > Thread Colours: every thread of the range on a line, with its listed
// colour beside the one the stitcher gave it and the difference between the
// two; a filter, which can also keep to the threads with colours of the
// user's; ways to give the chosen thread a colour (a colour dialog with its
// screen picker, typed components or #RRGGBB, the window's entered colour),
// to take colours back to the list's, and to import and export tables of
// colours. Where the range's colours come from is shown on top.
#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "colours/RangeSources.h"
#include "colours/UserColours.h"
#include "data/Stitchstructures.h"
#include "qt/FileTransfer.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace huefinder {

class TThreadColoursDialog : public QDialog {
  Q_OBJECT
 public:
  // Called by OK with the dialog (the parent of any box) and the colours;
  // false keeps the dialog open (it has told the user why).
  using SaveFunction = std::function<bool(QWidget *dialog, const UserColours &colours)>;

  // `threads`, the range's threads as listed, must outlive the dialog.
  // `entered`: the window's colour, for Use Entered Colour. `notice`, when
  // not empty, is shown above the list (why the list starts empty, say).
  // Import and Export start in `folder`.
  TThreadColoursDialog(const QString &listTitle, const DynamicArray<DMCColourData> &threads,
                       UserColours colours, ColourValue entered,
                       const std::optional<RangeSource> &source, const QString &notice,
                       SaveFunction save, TransferFolder folder = {}, QWidget *parent = nullptr);

  const UserColours &Colours() const { return colours_; }

  // The line of a thread (an index in the list) becomes the chosen one.
  void ChooseThread(int thread);
  // The chosen thread, or -1.
  int ChosenThread() const;
  // Gives the chosen thread a colour.
  void SetChosenColour(ColourValue colour);

  // What Import and Export do with the file the user chose.
  void ImportFile(const QString &path);
  bool ExportFile(const QString &path);

 public slots:
  void FilterChange();
  void ColourEditReturn();
  void ChooseColourClick();
  void UseEnteredClick();
  void ResetClick();
  void ResetAllClick();
  void ImportClick();
  void ExportClick();
  void accept() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The controls, made once by the constructor (ThreadColoursLayout.cpp).
  void BuildSources(QVBoxLayout *layout, const std::optional<RangeSource> &source,
                    const QString &notice);
  void BuildFilterAndList(QVBoxLayout *layout);
  void BuildColourWays(QVBoxLayout *layout);
  void BuildButtons(QVBoxLayout *layout);
  QPushButton *AddButton(QBoxLayout *row, const char *name, const QString &caption,
                         void (TThreadColoursDialog::*handler)());

  void BuildList();
  ImportOutcome Import(const std::string &bytes, const QString &name);
  void ShowLine(QTreeWidgetItem *item);
  void ShowAllLines();
  void ShowChosen();
  void ShowCount();

  const DynamicArray<DMCColourData> &threads_;
  UserColours colours_;
  ColourValue entered_;
  QString listTitle_;
  SaveFunction save_;
  TFileTransfer transfer_;

  QLineEdit *ColoursFilter = nullptr;
  QCheckBox *OnlyYoursCheck = nullptr;
  QTreeWidget *ColoursList = nullptr;
  QLabel *ChosenThreadLabel = nullptr;
  QLineEdit *ColourEdit = nullptr;
  QPushButton *SetColourButton = nullptr;
  QPushButton *ChooseColourButton = nullptr;
  QPushButton *UseEnteredButton = nullptr;
  QPushButton *ResetButton = nullptr;
  QPushButton *ResetAllButton = nullptr;
  QLabel *ColoursCount = nullptr;
};

}  // namespace huefinder
