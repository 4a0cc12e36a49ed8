// The main window's handlers for the stitcher's own data: the threads they
// own, the colours they give threads, and Equivalents, which reads both.
#include <QAction>

#include "app/Equivalents.h"
#include "app/ResultDisplay.h"
#include "app/ThreadPicker.h"
#include "app/ThreadPickerControls.h"
#include "app/UserPreferences.h"
#include "colours/gui/RangeColours.h"
#include "owned/gui/OwnedThreads.h"
#include "qt/Convert.h"
#include "qt/OwnerDraw.h"

namespace huefinder {

// ---- threads I own ----

// Edit > Only Threads I Own is on and this range has owned threads: the
// results come from owned threads alone.
bool TThreadPickerForm::Restricted() const { return onlyOwned_ && owned_->AnyOwned(); }

// Where Import and Export of My Threads and Thread Colours start.
TransferFolder TThreadPickerForm::ImportExportFolder() {
  return {preferences_->TransferFolder(),
          [this](const QString &folder) { preferences_->SetTransferFolder(folder); }};
}

void TThreadPickerForm::MyThreads1Click() {
  owned_->Edit(this, QStringFromCp1252(lists_.ListTitle), ImportExportFolder());
  // Also after Cancel: the list was read again as the dialog opened.
  ShowOwnedState();
  SearchForColour(targetColour_);
}

void TThreadPickerForm::OnlyOwnedThreadsClick() {
  onlyOwned_ = ui_->OnlyOwnedThreads->isChecked();
  preferences_->SetOnlyOwnedThreads(onlyOwned_);
  ShowOwnedState();
  SearchForColour(targetColour_);
}

void TThreadPickerForm::ShowOwnedState() {
  QAction *item = ui_->OnlyOwnedThreads;
  item->setEnabled(owned_->AnyOwned());
  item->setChecked(Restricted());
  item->setToolTip(owned_->NoneOwnedHint());
  result_->ShowHeadings(lists_.ListTitle, Restricted());
}

// ---- thread colours and equivalents ----

void TThreadPickerForm::ThreadColours1Click() {
  SetThreadColours(colours_->Edit(this, QStringFromCp1252(lists_.ListTitle), targetColour_,
                                  ProgramDirPath(), ImportExportFolder()));
}

void TThreadPickerForm::SetThreadColours(UserColours colours) {
  // The ranking indexes the blends about to be made again.
  if (!colours_->Replace(std::move(colours), [this] { result_->DropRanking(); })) return;
  const int chosen = ui_->ComboBox1->currentIndex();
  ShowListsAgain();
  ui_->ComboBox1->setCurrentIndex(chosen < ui_->ComboBox1->count() ? chosen : 0);
  SearchEnteredColour();
}

void TThreadPickerForm::Equivalents1Click() { equivalents_->Open(EquivalentsFor()); }

EquivalentsQuery TThreadPickerForm::EquivalentsFor() const {
  EquivalentsQuery query;
  query.Colour = targetColour_;
  query.Measure = measure_;
  query.Lists = &lists_;
  query.CurrentMarks = &colours_->ThreadMarks();
  query.CurrentOwned = Restricted() ? &owned_->Matcher().Flags() : nullptr;
  query.OnlyOwned = onlyOwned_;
  query.ChosenThread = ChosenThread();
  query.ProgramDir = ProgramDirPath();
  return query;
}

}  // namespace huefinder
