// Edit > Equivalents: the colour searched for against every floss range side
// by side, one line a range with its nearest thread and the error in the
// measure chosen. A tool window beside the main window that follows each
// search; a double click on a line switches to that range, and Copy puts the
// table on the clipboard as tab-separated text.
#pragma once

#include <vector>

#include <QString>
#include <QWidget>

#include "data/Stitchstructures.h"
#include "match/Search.h"

class QLabel;
class QTreeWidget;

namespace huefinder {

// One line: a range and what it offers.
struct EquivalentLine {
  QString Title;
  bool Current = false;     // the range on show in the main window
  bool Found = false;       // a thread counted; the fields below are its
  DMCColourData Thread;     // its number, name and colour as searched
  bool UserColour = false;  // its colour is one of the user's
  std::int64_t Rms = 0;
  double DeltaE = 0;
  // What the line's hint adds: among which threads, or why nothing was found.
  QString Note;
};

class TEquivalentsWindow : public QWidget {
  Q_OBJECT
 public:
  // A tool window of `parent`, which stays in front of it.
  explicit TEquivalentsWindow(QWidget *parent);

  // The colour, how it was measured, and a line a range in menu order.
  void ShowLines(ColourValue colour, MatchMeasure measure, std::vector<EquivalentLine> lines);
  const std::vector<EquivalentLine> &Lines() const { return lines_; }
  // The table as Copy puts it on the clipboard: a header line, then a line a
  // range, fields separated by tabs.
  QString TableText() const;

 signals:
  // A line was double-clicked, or Enter pressed on it: the index of its range.
  void RangeChosen(int range);

 public slots:
  void CopyClick() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ColourValue colour_ = 0;
  MatchMeasure measure_ = MatchMeasure::RgbDistance;
  std::vector<EquivalentLine> lines_;

  QLabel *EquivalentsColour = nullptr;
  QTreeWidget *EquivalentsList = nullptr;
};

}  // namespace huefinder
