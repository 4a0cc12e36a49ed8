// The main window's handlers of Edit > Blends: how many strands a blend has,
// and how far apart its threads may look.
#include <QAction>

#include "app/BlendSpreadDialog.h"
#include "app/ThreadPicker.h"
#include "app/ThreadPickerControls.h"
#include "app/UserPreferences.h"
#include "owned/BlendSearch.h"

namespace huefinder {

const BlendSettings &TThreadPickerForm::ChosenBlends() const { return blendSearch_->Settings(); }

void TThreadPickerForm::BlendStrandsClick() {
  BlendSettings settings = blendSearch_->Settings();
  settings.Strands = ui_->BlendStrands3->isChecked() ? ThreeStrands : TwoStrands;
  ApplyBlendSettings(settings);
}

void TThreadPickerForm::BlendSpread1Click() {
  BlendSettings settings = blendSearch_->Settings();
  const std::optional<double> limit = TBlendSpreadDialog::Ask(this, settings.MaxSpread);
  if (!limit) {
    // The item checked or unchecked itself as it was chosen.
    ShowBlendSettings();
    return;
  }
  settings.MaxSpread = *limit;
  ApplyBlendSettings(settings);
}

void TThreadPickerForm::ApplyBlendSettings(const BlendSettings &settings) {
  blendSearch_->SetSettings(settings);
  preferences_->SetBlends(blendSearch_->Settings());
  ShowBlendSettings();
  SearchEnteredColour();
}

void TThreadPickerForm::ShowBlendSettings() {
  const BlendSettings &settings = blendSearch_->Settings();
  (settings.Strands == ThreeStrands ? ui_->BlendStrands3 : ui_->BlendStrands2)->setChecked(true);
  QAction *spread = ui_->BlendSpread1;
  spread->setChecked(settings.Limited());
  spread->setText(settings.Limited()
                      ? tr("Limit &Spread (ΔE %1)…").arg(settings.MaxSpread, 0, 'g', 4)
                      : tr("Limit &Spread…"));
}

}  // namespace huefinder
