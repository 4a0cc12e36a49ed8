// Edit > My Threads: every thread of the range on a line of its own, with its
// swatch, number and name and a check box "I own this"; a filter; buttons to
// check or uncheck the lines shown, and to import and export lists of numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "data/Stitchstructures.h"
#include "qt/FileTransfer.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace huefinder {

class TOwnedThreadsDialog : public QDialog {
  Q_OBJECT
 public:
  // Called by OK with the dialog (the parent of any box) and the checked
  // numbers; false keeps the dialog open (it has told the user why).
  using SaveFunction =
      std::function<bool(QWidget *dialog, const std::vector<std::string> &numbers)>;

  // The threads must outlive the dialog; `owned` holds a flag a thread
  // (OwnedFlags). `notice`, when not empty, is shown above the list (why the
  // list starts empty, say). Import and Export start in `folder`.
  TOwnedThreadsDialog(const QString &listTitle, const DynamicArray<DMCColourData> &threads,
                      const std::vector<std::uint8_t> &owned, const QString &notice,
                      SaveFunction save, TransferFolder folder = {}, QWidget *parent = nullptr);

  // The numbers of the checked threads, in list order, once each.
  std::vector<std::string> CheckedNumbers() const;

  // What Import and Export do with the file the user chose. Whatever fails,
  // a box says why in words of its own, never in an exception's.
  void ImportFile(const QString &path);
  bool ExportFile(const QString &path);

 public slots:
  void FilterChange();
  void CheckAllClick();
  void UncheckAllClick();
  void ImportClick();
  void ExportClick();
  void accept() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void CheckShown(bool owned);
  void ShowCount();
  ImportOutcome Import(const std::string &bytes, const QString &name);

  const DynamicArray<DMCColourData> &threads_;
  QString listTitle_;
  SaveFunction save_;
  TFileTransfer transfer_;

  QLineEdit *OwnedFilter = nullptr;
  QTreeWidget *OwnedList = nullptr;
  QLabel *OwnedCount = nullptr;
};

}  // namespace huefinder
