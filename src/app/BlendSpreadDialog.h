// Edit > Blends > Limit Spread: how far apart, in CIEDE2000, the threads of a
// blend may look.
#pragma once

#include <optional>

#include <QDialog>

class QDoubleSpinBox;

namespace huefinder {

class TBlendSpreadDialog : public QDialog {
  Q_OBJECT
 public:
  TBlendSpreadDialog(double limit, QWidget *parent);

  double Limit() const;

  // Shows the dialog with the limit set now; the limit chosen, or nothing
  // when the user cancels. 0 is no limit.
  static std::optional<double> Ask(QWidget *parent, double limit);

 private:
  QDoubleSpinBox *value_ = nullptr;
};

}  // namespace huefinder
