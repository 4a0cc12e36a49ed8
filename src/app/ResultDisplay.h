// The result side of the main window: the colour searched for, the nearest
// thread, the ranked blends and the chosen blend with the pairs of threads
// that make it. The window runs the search; this shows what it found.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>

#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "match/Search.h"

class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QPushButton;
class QRect;

namespace huefinder {

class TRangeColours;
class TShape;

// The controls the result side fills, made by the window's layout.
struct ResultControls {
  // The colour searched for.
  TShape *Shape2 = nullptr;
  QLabel *Original = nullptr;
  // The nearest thread.
  QLabel *Label1 = nullptr;  // the heading
  TShape *Shape1 = nullptr;
  QLabel *DMCNumber = nullptr;
  QLabel *DMCName = nullptr;
  QLabel *DMCRed = nullptr;
  QLabel *DMCGreen = nullptr;
  QLabel *DMCBlue = nullptr;
  QLabel *DMCHex = nullptr;
  QLabel *Label24 = nullptr;  // the error's caption
  QLabel *ErrorRMSSolid = nullptr;
  // The ranked blends and the chosen one.
  QLabel *Label7 = nullptr;  // the heading
  QListWidget *TweedPallette = nullptr;
  QLabel *TweedName = nullptr;
  QLabel *TweedRed = nullptr;
  QLabel *TweedGreen = nullptr;
  QLabel *TweedBlue = nullptr;
  QLabel *TweedHex = nullptr;
  QLabel *Label25 = nullptr;  // the error's caption
  QLabel *ErrorRMSTweed = nullptr;
  TShape *Shape3 = nullptr;
  // The threads that make the chosen blend, one combination at a time: a
  // swatch a strand.
  QLabel *TweedComponentsLabel = nullptr;
  TShape *Shape4 = nullptr;
  TShape *Shape5 = nullptr;
  TShape *Shape6 = nullptr;        // the third strand of a three-strand mix
  QPushButton *BitBtn1 = nullptr;  // the pair before
  QLabel *Label19 = nullptr;       // how many pairs
  QPushButton *BitBtn2 = nullptr;  // the pair after
  // Opened by a right click on a value, to copy it.
  QMenu *PopupMenu2 = nullptr;
};

// The combinations of a blend of the list that count (of owned threads,
// within the spread limit); empty: all of them.
using CombinationFilter =
    std::function<DynamicArray<tweedcolour>(const DynamicArray<tweedcolour> &)>;

class TResultDisplay : public QObject {
  Q_OBJECT
 public:
  // lists: the range on show, kept by the window, which outlives this.
  TResultDisplay(const ResultControls &controls, const RangeState &lists, QObject *parent);

  const DynamicArray<nearestcolour> &BlendRanking() const { return ranking_; }
  const DynamicArray<tweedcolour> &Combinations() const { return combinations_; }
  std::int32_t CurrentCombination() const { return currentCombination_; }
  // The text of the value last clicked, which Copy puts on the clipboard.
  const std::string &CopyText() const { return copyText_; }

  // The user's colours of the range on show, for the marks of what shows
  // them; kept by the window, which outlives this.
  void SetRangeColours(const TRangeColours *colours) { colours_ = colours; }

  // Shows what a search found. A blend of the list shows the pairs that
  // `allowed` keeps; a line of three-strand mixes shows its own mixes.
  void Show(SearchResult result, CombinationFilter allowed);
  // The ranking and its lines go: they index the blends of a range that is
  // being replaced. The blend and pairs on show stay until the next search.
  void DropRanking();
  // Forgets the ranking and the pairs; the controls keep what they show.
  void Clear();

  // The chosen line of TweedPallette, with its pairs from the first.
  void ShowChosenBlend();
  void ShowCombination();
  void PreviousCombination();
  void NextCombination();

  void ShowHeadings(std::string_view listTitle, bool restricted);
  void ShowErrorCaptions(MatchMeasure measure) const;
  void CopyClickedValue() const;

  // Draws line `index` of TweedPallette into a rectangle.
  void DrawBlendItem(QPainter &canvas, int index, const QRect &rect) const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void ShowNearest(const SearchResult &result);
  void ShowNoBlend();
  void ShowPairThread(TShape *shape, std::int32_t thread, const std::string &componentText);
  // Two swatches side by side as designed, or three in the same room.
  void ArrangeSwatches(int strands);
  // The blend on a line of TweedPallette, or null when the line or its ranking
  // entry lies outside the lists.
  const DMCColourData *RankedBlend(int line) const;

  ResultControls controls_;
  const RangeState &lists_;
  // What the last search was for, and how it measured; the chosen blend's error
  // is measured again from them.
  rgbcolour target_;
  MatchMeasure measure_ = MatchMeasure::RgbDistance;
  CombinationFilter allowed_;
  const TRangeColours *colours_ = nullptr;
  DynamicArray<nearestcolour> ranking_;
  // Three strands: the lines' own records and mixes, which the ranking indexes.
  std::int32_t strands_ = 2;
  DynamicArray<DMCColourData> mixes_;
  DynamicArray<DynamicArray<tweedcolour>> mixCombinations_;
  // Where the swatches of the combination lie: left edge, width and gap.
  int swatchLeft_ = 0, swatchRoom_ = 0, swatchGap_ = 0;
  DynamicArray<tweedcolour> combinations_;
  std::int32_t currentCombination_ = 0;
  std::string copyText_;
};

}  // namespace huefinder
