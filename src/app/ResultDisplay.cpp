/*
 * Puts the outcome of a search into the window's labels, swatches and blend list, and keeps what
 * later clicks need without a new search. Show takes over the result, fills the list and goes on
 * to ShowChosenBlend, which gathers the combinations of the current row and leaves the drawing to
 * ShowCombination. RankedBlend ties a row to its ranking entry and that entry to a blend, so a
 * ranking is only usable while the blends it indexes are in place. Stepping moves
 * currentCombination_ and draws again.
 */
#include "app/ResultDisplay.h"

#include <algorithm>
#include <initializer_list>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "colours/gui/RangeColours.h"
#include "owned/gui/OwnedThreads.h"
#include "qt/Accessible.h"
#include "qt/Convert.h"
#include "qt/OwnerDraw.h"

namespace huefinder {
namespace {

const QString Dash = QStringLiteral("-");

}  // namespace

// The controls are copied as pointers, but lists_ is a reference, so a range loaded later is seen
// here without being handed over. The swatch positions must be read now, before ArrangeSwatches
// first moves them.
TResultDisplay::TResultDisplay(const ResultControls &controls, const RangeState &lists,
                               QObject *parent)
    : QObject(parent), controls_(controls), lists_(lists) {
  setObjectName(QStringLiteral("ResultDisplay"));
  // A click on a value keeps its text for Copy.
  for (QLabel *value :
       {controls_.DMCNumber, controls_.DMCName, controls_.DMCRed, controls_.DMCGreen,
        controls_.DMCBlue, controls_.DMCHex, controls_.Original, controls_.TweedName,
        controls_.TweedRed, controls_.TweedGreen, controls_.TweedBlue, controls_.TweedHex}) {
    value->installEventFilter(this);
  }
  // The two swatches as laid out share their room with a third for three strands.
  swatchLeft_ = controls_.Shape4->x();
  // QRect::right() is the last pixel inside, hence the +1 here and the -1 below. With Shape4 at 10
  // and Shape5 at 54, both 40 wide, the room is 93 + 1 - 10 = 84 and the gap 54 - 49 - 1 = 4.
  swatchRoom_ = controls_.Shape5->geometry().right() + 1 - swatchLeft_;
  swatchGap_ = controls_.Shape5->x() - controls_.Shape4->geometry().right() - 1;
  controls_.Shape6->hide();
}

// ---- the search's result ----

void TResultDisplay::Show(SearchResult result, CombinationFilter allowed) {
  target_ = result.Target;
  measure_ = result.Measure;
  allowed_ = std::move(allowed);
  ShowNearest(result);

  ranking_ = std::move(result.Ranking);
  strands_ = result.Strands;
  mixes_ = std::move(result.Mixes);
  mixCombinations_ = std::move(result.MixCombinations);
  // Three-strand blends come with the result in mixes_, so an empty list of blends only rules out
  // the other searches.
  if ((strands_ != ThreeStrands && lists_.Blends.empty()) || ranking_.empty()) {
    ShowNoBlend();
    return;
  }
  {
    // Clearing and filling would otherwise signal row changes while the list is half built.
    const QSignalBlocker quiet(controls_.TweedPallette);
    controls_.TweedPallette->clear();
    for (int line = 0; line < static_cast<int>(ranking_.size()); ++line) {
      const DMCColourData *blend = RankedBlend(line);
      if (!blend) {
        // An entry without a blend still takes a blank row, because the row number is used as the
        // index into ranking_.
        controls_.TweedPallette->addItem(QString());
        continue;
      }
      auto *item = new QListWidgetItem(QStringFromCp1252(blend->Number));
      // A three-thread name may pass the list's width: the hint gives it whole.
      item->setToolTip(item->text());
      // Each line is a swatch: a screen reader hears the blend and its error.
      const QString error = QString::fromStdString(
          ErrorText(measure_, RmsError(target_, *blend), ranking_[line].DeltaE));
      item->setData(Qt::AccessibleTextRole, SpokenBlend(blend->Number, error));
      item->setData(Qt::AccessibleDescriptionRole,
                    tr("%1, %2").arg(QStringFromCp1252(blend->Name), SpokenColour(blend->Colour)));
      controls_.TweedPallette->addItem(item);
    }
    // The signals are still blocked here, so selecting the first row shows nothing by itself; the
    // call after this block does.
    controls_.TweedPallette->setCurrentRow(0);
  }
  ShowChosenBlend();
}

// Fills the entered colour first, which is shown whether or not a thread was found, then the
// nearest thread or dashes in its place.
void TResultDisplay::ShowNearest(const SearchResult &result) {
  const ResultControls &c = controls_;
  const QString components = QStringFromCp1252(ComponentText(result.Target));
  c.Shape2->SetBrushColor(ToQColor(result.Colour));
  c.Shape2->setToolTip(components);
  c.Shape2->setAccessibleName(tr("Entered colour, %1").arg(SpokenColour(result.Colour)));
  c.Original->setText(components);

  // A thread shown with a colour of the user's says so.
  c.Shape1->setToolTip(colours_ && colours_->ThreadMarked(result.Nearest)
                           ? colours_->SwatchHint(result.Nearest)
                           : QString());
  if (result.Nearest == NoThread) {
    c.Shape1->SetBrushColor(Qt::white);
    c.Shape1->setAccessibleName(tr("No thread"));
    for (QLabel *field :
         {c.DMCNumber, c.DMCName, c.DMCRed, c.DMCGreen, c.DMCBlue, c.DMCHex, c.ErrorRMSSolid}) {
      field->setText(Dash);
    }
    // Returning here keeps NoThread from being used as an index into the threads.
    return;
  }
  const DMCColourData &nearest = lists_.Threads[result.Nearest];
  c.Shape1->SetBrushColor(ToQColor(nearest.Colour));
  c.Shape1->setAccessibleName(SpokenThread(lists_.ListTitle, nearest));
  c.DMCNumber->setText(QStringFromCp1252(nearest.Number));
  c.DMCName->setText(QStringFromCp1252(nearest.Name));
  c.DMCRed->setText(QStringFromCp1252(NumberText(nearest.Red)));
  c.DMCGreen->setText(QStringFromCp1252(NumberText(nearest.Green)));
  c.DMCBlue->setText(QStringFromCp1252(NumberText(nearest.Blue)));
  c.DMCHex->setText(QStringFromCp1252(HexText(nearest.Colour)));
  c.ErrorRMSSolid->setText(
      QString::fromStdString(ErrorText(measure_, result.NearestRms, result.NearestDeltaE)));
}

// Blanks the blend's fields and swatches when a search gives nothing to list. combinations_ is
// left alone, which is why the stepping methods also test ranking_.
void TResultDisplay::ShowNoBlend() {
  const ResultControls &c = controls_;
  {
    const QSignalBlocker quiet(c.TweedPallette);
    c.TweedPallette->clear();
  }
  // The pairs and their count stay as the last blend left them.
  for (QLabel *field : {c.TweedName, c.TweedRed, c.TweedGreen, c.TweedBlue, c.TweedHex,
                        c.TweedComponentsLabel, c.ErrorRMSTweed}) {
    field->setText(Dash);
  }
  for (TShape *swatch : {c.Shape3, c.Shape4, c.Shape5, c.Shape6}) {
    swatch->SetBrushColor(Qt::white);
    swatch->setAccessibleName(tr("No blend"));
  }
}

// Must run before the blends are replaced, or a repaint could draw rows through old indexes. With
// ranking_ empty, RankedBlend returns null for any row. combinations_ survives, but cannot be
// stepped through until a new ranking arrives.
void TResultDisplay::DropRanking() {
  ranking_.clear();
  mixes_.clear();
  mixCombinations_.clear();
  const QSignalBlocker quiet(controls_.TweedPallette);
  controls_.TweedPallette->clear();
}

// Touches no control, unlike DropRanking, and drops the combinations as well.
void TResultDisplay::Clear() {
  ranking_.clear();
  mixes_.clear();
  mixCombinations_.clear();
  combinations_.clear();
}

// ---- the chosen blend and its pairs ----

const DMCColourData *TResultDisplay::RankedBlend(int line) const {
  // A list with no current row gives -1, which ends here as null. The pointer returned below
  // points into mixes_ or lists_.Blends and must not be kept past a change to either.
  if (line < 0 || line >= static_cast<int>(ranking_.size())) return nullptr;
  const std::int32_t index = ranking_[line].Index;
  const DynamicArray<DMCColourData> &blends = strands_ == ThreeStrands ? mixes_ : lists_.Blends;
  if (index < 0 || index >= static_cast<std::int32_t>(blends.size())) return nullptr;
  return &blends[index];
}

void TResultDisplay::DrawBlendItem(QPainter &canvas, int index, const QRect &rect) const {
  const DMCColourData *blend = RankedBlend(index);
  if (!blend) return;
  DrawSwatchItem(canvas, rect, *blend, QStringFromCp1252(blend->Number));
}

// Works from the list's current row and changes nothing when that row has no blend. Depends on
// target_, measure_, allowed_ and strands_ as Show left them.
void TResultDisplay::ShowChosenBlend() {
  const ResultControls &c = controls_;
  const int line = c.TweedPallette->currentRow();
  const DMCColourData *ranked = RankedBlend(line);
  if (!ranked) return;
  const DMCColourData &blend = *ranked;
  c.TweedName->setText(QStringFromCp1252(blend.Name));
  c.TweedRed->setText(QStringFromCp1252(NumberText(blend.Red)));
  c.TweedGreen->setText(QStringFromCp1252(NumberText(blend.Green)));
  c.TweedBlue->setText(QStringFromCp1252(NumberText(blend.Blue)));
  c.TweedHex->setText(QStringFromCp1252(HexText(blend.Colour)));
  c.Shape3->SetBrushColor(ToQColor(blend.Colour));
  c.Shape3->setAccessibleName(SpokenBlendColour(blend.Number, blend.Colour));
  if (strands_ == ThreeStrands) {
    // RankedBlend has already ruled out a negative index, so the cast cannot wrap. A mix with no
    // stored combinations gets an empty list, which ShowCombination shows as a dash and a count of
    // 0.
    const auto index = static_cast<std::size_t>(ranking_[line].Index);
    combinations_ =
        index < mixCombinations_.size() ? mixCombinations_[index] : DynamicArray<tweedcolour>();
  } else {
    // The pairs of a listed blend are not stored with it; they are built from its name against the
    // current threads. The filter may be empty, and calling an empty std::function throws, so it
    // is tested first.
    combinations_ = BuildCombinations(blend.Name, lists_.Threads);
    if (allowed_) combinations_ = allowed_(combinations_);
  }
  // The true error, also for a blend that the thread mode ranked last.
  c.ErrorRMSTweed->setText(
      QString::fromStdString(ErrorText(measure_, RmsError(target_, blend), ranking_[line].DeltaE)));
  // The old position belonged to another blend's combinations.
  currentCombination_ = 0;
  ShowCombination();
}

void TResultDisplay::ShowPairThread(TShape *shape, std::int32_t thread,
                                    const std::string &componentText) {
  // A strand may name a thread that the range lacks. Its swatch then turns white and the hint,
  // also used as the accessible name, gives the component's text instead.
  if (thread >= 0 && thread < static_cast<std::int32_t>(lists_.Threads.size())) {
    shape->SetBrushColor(ToQColor(lists_.Threads[thread].Colour));
    shape->setAccessibleName(SpokenThread(lists_.ListTitle, lists_.Threads[thread]));
    shape->setToolTip(colours_ ? colours_->SwatchHint(thread)
                               : QStringFromCp1252(ThreadHint(lists_.Threads[thread])));
  } else {
    shape->SetBrushColor(Qt::white);
    shape->setToolTip(tr("%1 not in this range").arg(QStringFromCp1252(componentText)));
    shape->setAccessibleName(shape->toolTip());
  }
}

// Any count other than 3 is laid out as two swatches. In a room of 100 with a gap of 4, three
// strands get (100 - 8) / 3 = 30 each, starting at 0, 34 and 68 from the left edge; the last runs
// to 100 and is 32 wide. Positions come from the stored measurements, not from the swatches, so
// repeated calls do not drift.
void TResultDisplay::ArrangeSwatches(int strands) {
  const ResultControls &c = controls_;
  const int count = strands == 3 ? 3 : 2;
  const int width = (swatchRoom_ - (count - 1) * swatchGap_) / count;
  TShape *const swatches[] = {c.Shape4, c.Shape5, c.Shape6};
  for (int k = 0; k < 3; ++k) {
    TShape *swatch = swatches[k];
    if (k >= count) {
      swatch->hide();
      continue;
    }
    // The last one takes what the division leaves, so the row keeps its width.
    const int left = swatchLeft_ + k * (width + swatchGap_);
    const int right = k == count - 1 ? swatchLeft_ + swatchRoom_ : left + width;
    swatch->setGeometry(left, swatch->y(), right - left, swatch->height());
    swatch->show();
  }
}

void TResultDisplay::ShowCombination() {
  const ResultControls &c = controls_;
  if (combinations_.empty()) {
    // A blend name that names no pair: nothing to step through.
    c.TweedComponentsLabel->setText(Dash);
    // With no combination to count strands from, the layout follows the kind of search.
    ArrangeSwatches(strands_);
    for (TShape *swatch : {c.Shape4, c.Shape5, c.Shape6}) {
      swatch->SetBrushColor(Qt::white);
      swatch->setToolTip(QString());
      swatch->setAccessibleName(tr("No thread"));
    }
    c.Label19->setText(QStringLiteral("0"));
    return;
  }
  const auto count = static_cast<std::int32_t>(combinations_.size());
  // Guards the index below against a position outside the present list.
  if (currentCombination_ < 0 || currentCombination_ >= count) currentCombination_ = 0;
  const tweedcolour &shown = combinations_[currentCombination_];
  c.TweedComponentsLabel->setText(QStringFromCp1252(shown.Text));
  // A swatch a strand: a thread of two strands shows twice.
  const DynamicArray<CombinationStrand> strands = StrandsOf(shown);
  ArrangeSwatches(static_cast<int>(strands.size()));
  TShape *const swatches[] = {c.Shape4, c.Shape5, c.Shape6};
  // There are only three swatches, so strands beyond the third are not drawn.
  for (std::size_t k = 0; k < std::min<std::size_t>(strands.size(), 3); ++k)
    ShowPairThread(swatches[k], strands[k].Thread, strands[k].Text);
  c.Label19->setText(QStringFromCp1252(NumberText(count)));
}

// With no blend listed (none in the range, or none of owned threads) the pairs
// left from an earlier blend are not stepped through.
void TResultDisplay::PreviousCombination() {
  if (ranking_.empty() || combinations_.empty()) return;
  // Wraps round: with 4 combinations, stepping back from 0 gives -1 and then 3.
  if (--currentCombination_ < 0)
    currentCombination_ = static_cast<std::int32_t>(combinations_.size()) - 1;
  ShowCombination();
}

void TResultDisplay::NextCombination() {
  if (ranking_.empty() || combinations_.empty()) return;
  // Wraps the other way: with 4 combinations, 3 becomes 4 and then 0.
  if (++currentCombination_ >= static_cast<std::int32_t>(combinations_.size()))
    currentCombination_ = 0;
  ShowCombination();
}

// ---- headings, captions and copying ----

void TResultDisplay::ShowHeadings(std::string_view listTitle, bool restricted) {
  QString heading = NearestThreadHeading(listTitle, restricted);
  QString hint;
  // While the range has colours of the user's the heading says so.
  if (const std::int32_t userColoured = colours_ ? colours_->UserColoured() : 0) {
    heading += QStringLiteral(" \u25CF");
    hint = UserColouredText(userColoured);
  }
  controls_.Label1->setText(heading);
  controls_.Label1->setToolTip(hint);
  controls_.Label7->setText(BlendsHeading(restricted));
  controls_.TweedPallette->setAccessibleName(controls_.Label7->text().trimmed());
  // The label does not follow its text by itself, so its width is set to fit the new heading; the
  // height is kept.
  controls_.Label7->resize(controls_.Label7->sizeHint().width(), controls_.Label7->height());
}

// Both error captions change together, since one measure serves the thread and the blend.
void TResultDisplay::ShowErrorCaptions(MatchMeasure measure) const {
  const QString caption = CoreText("ResultText", ErrorCaption(measure));
  controls_.Label24->setText(caption);
  controls_.Label25->setText(caption);
}

void TResultDisplay::CopyClickedValue() const {
  QGuiApplication::clipboard()->setText(QStringFromCp1252(copyText_));
}

bool TResultDisplay::eventFilter(QObject *watched, QEvent *event) {
  // Only the value labels are watched.
  if (event->type() == QEvent::MouseButtonPress) {
    if (auto *label = qobject_cast<QLabel *>(watched)) {
      // Any button stores the text, and it is stored before the menu opens so that a copy chosen
      // there finds the clicked value.
      copyText_ = Cp1252FromQString(label->text());
      const auto *press = static_cast<QMouseEvent *>(event);
      if (press->button() == Qt::RightButton)
        controls_.PopupMenu2->popup(press->globalPosition().toPoint());
    }
  }
  // The press is only observed: it goes on to the label as usual.
  return QObject::eventFilter(watched, event);
}

}  // namespace huefinder
