// Edit > Floss Ranges: the ranges the program comes with and those declared in
// Strandmix.ini, read-only, each with where its colours come from; and the
// user's own ranges (title, threads, the file each came from and when), which
// Add…, Rename… and Remove change.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "colours/UserRanges.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace huefinder {

// A range of the program or of the settings file, as the list shows it.
struct DeclaredRangeLine {
  QString Title;
  QString Source;  // where its colours come from, or the file declaring it
};

// The store of the user's ranges in the user's data directory, written with
// SaveFileWhole. An empty folder means "ranges" there.
UserRangeStore UserRangesOnDisk(const QString &folder = QString());

class TFlossRangesDialog : public QDialog {
  Q_OBJECT
 public:
  // Asked before a range of the user's is removed: the window lets go of it
  // (switching to another range when it is on show); false keeps the range.
  using BeforeRemove = std::function<bool(const std::string &stem)>;
  // A question with Yes and No; true for Yes.
  using Confirm = std::function<bool(const QString &question)>;

  // `names`: the declared ranges' stems and titles, which the user's ranges
  // do not take.
  TFlossRangesDialog(std::vector<DeclaredRangeLine> declared, UserRangeStore store,
                     DeclaredNames names, BeforeRemove beforeRemove, QWidget *parent = nullptr);

  // The user's ranges changed while the dialog was open.
  bool Changed() const { return changed_; }

  // What the buttons do once the user has chosen; for the tests, which give
  // the title and the answer themselves.
  bool AddFile(const QString &path, const std::optional<QString> &title = std::nullopt);
  bool RenameRange(const std::string &stem, const QString &title);
  bool RemoveRange(const std::string &stem);
  void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
  // The line of a range of the user's becomes the chosen one.
  void ChooseRange(const std::string &stem);

 public slots:
  void AddClick();
  void RenameClick();
  void RemoveClick();

 private:
  void Fill();
  void ShowButtons();
  std::string ChosenStem() const;
  bool Ask(const QString &question);

  std::vector<DeclaredRangeLine> declared_;
  UserRangeStore store_;
  DeclaredNames names_;
  BeforeRemove beforeRemove_;
  Confirm confirm_;
  bool changed_ = false;

  QTreeWidget *RangesList = nullptr;
  QTreeWidgetItem *yours_ = nullptr;  // the heading of the user's ranges
  QLabel *RangesNotes = nullptr;
  QPushButton *AddButton = nullptr;
  QPushButton *RenameButton = nullptr;
  QPushButton *RemoveButton = nullptr;
};

}  // namespace huefinder
