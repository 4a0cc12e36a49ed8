// The main window: entry by thread or by components, the search, the range,
// measure and owned-threads menus. The result side (TResultDisplay) and the
// picture side (TPicturePanel) each keep their own state; the layout
// (ThreadPickerLayout.cpp) makes the controls and wires them to the handlers
// here. The rules live in the Qt-free layers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "app/ResultDisplay.h"
#include "colours/Palettes.h"
#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "entry/Entry.h"
#include "match/Search.h"
#include "picture/Eyedropper.h"
#include "picture/gui/PicturePanel.h"

class QMenu;
class QMenuBar;
class QPainter;

namespace huefinder {

class BlendSearch;
class TEquivalents;
class TOwnedThreads;
class TPictureTools;
class TRangeColours;
class TUserPreferences;
class UserColours;
struct EquivalentsQuery;
struct ThreadPickerControls;
struct TransferFolder;

// The program directory found from the executable's directory: that
// directory when it holds the ranges (the build tree), else ../share/huefinder.
QString DefaultProgramDir();

class TThreadPickerForm : public QMainWindow {
  Q_OBJECT
 public:
  // An empty program directory means the one found from the executable's
  // directory: that directory when it holds the ranges, else ../share/huefinder.
  explicit TThreadPickerForm(const QString &programDir = QString(), QWidget *parent = nullptr);
  ~TThreadPickerForm() override;

  // State, for the tests: the window's own, and forwards to the side that keeps the rest.
  const QString &ProgramDir() const { return programDir_; }
  const DynamicArray<DMCColourData> &Threads() const { return lists_.Threads; }
  const DynamicArray<DMCColourData> &Blends() const { return lists_.Blends; }
  const std::vector<std::string> &RangeFiles() const { return lists_.RangeFiles; }
  const RangeState &Lists() const { return lists_; }
  std::int32_t CurrentRange() const { return lists_.CurrentRange; }
  const std::string &ListTitle() const { return lists_.ListTitle; }
  ColourValue TargetColour() const { return targetColour_; }
  MatchMeasure Measure() const { return measure_; }
  // Edit > Blends: the strands and the spread limit.
  const BlendSettings &ChosenBlends() const;
  bool Restricted() const;
  const TRangeColours &RangeColours() const { return *colours_; }
  EntryMode ActiveEntryMode() const;
  const DynamicArray<nearestcolour> &BlendRanking() const { return result_->BlendRanking(); }
  const DynamicArray<tweedcolour> &Combinations() const { return result_->Combinations(); }
  std::int32_t CurrentCombination() const { return result_->CurrentCombination(); }
  const std::string &CopyText() const { return result_->CopyText(); }
  SampleSize EyedropperSample() const { return picture_->EyedropperSample(); }
  int ToolMode() const { return picture_->ToolMode(); }
  int ZoomFactor() const { return picture_->ZoomFactor(); }
  int PanX() const { return picture_->PanX(); }
  int PanY() const { return picture_->PanY(); }
  bool ViewReady() const { return picture_->ViewReady(); }
  bool Dragging() const { return picture_->Dragging(); }
  const QImage &PictureBitmap() const { return picture_->PictureBitmap(); }
  void SetPicture(const QImage &picture) { picture_->SetPicture(picture); }
  void ComboBox1DrawItem(QPainter &canvas, int index, const QRect &rect) const;
  void TweedPalletteDrawItem(QPainter &canvas, int index, const QRect &rect) const {
    result_->DrawBlendItem(canvas, index, rect);
  }
  // The range's user colours replaced, as Thread Colours' OK does (without
  // saving them): the lists, the chooser and the results follow.
  void SetThreadColours(UserColours colours);
  // A range's title as the menu shows it; empty for none.
  QString RangeTitle(std::int32_t range) const;
  // What Export Palette writes to the file chosen: the threads shown (with
  // the user's colours), all or only those owned. False, after a box saying
  // why, when the file was not written.
  bool ExportPalette(const QString &path, PaletteFormat format, bool onlyOwned);
  // The user's own ranges read again, after the range in menu order; the
  // range on show stays so.
  void RefreshUserRanges();

 public slots:
  void FormCreate();
  // Releases what the window owns; runs once however often it is called.
  void FormDestroy();

  // Loads a range whole and refills the window; a range that cannot be loaded
  // leaves the window as it was. Either way the load's boxes are shown.
  bool LoadRangeLists(std::int32_t range);
  void FillThreadCombo();
  void Button1Click();
  void Button2Click();
  void Edit2Change();
  void SearchForColour(huefinder::ColourValue colour);
  // The result's handlers, kept by the result display.
  void TweedPalletteClick() { result_->ShowChosenBlend(); }
  void ShowCombination() { result_->ShowCombination(); }
  void BitBtn1Click() { result_->PreviousCombination(); }
  void BitBtn2Click() { result_->NextCombination(); }

  void Range1Click();
  void OpenFlossRange();
  // Edit > Match By: remembers the measure and searches again with it.
  void MatchByClick();
  // Edit > Blends > Two Strands and Three Strands: remembers the choice and
  // searches again with it.
  void BlendStrandsClick();
  // Edit > Blends > Limit Spread: the limit asked for in a small dialog.
  void BlendSpread1Click();
  // Edit > My Threads: the owned threads of this range, in a dialog.
  void MyThreads1Click();
  // Edit > Only Threads I Own: remembers the choice and searches again.
  void OnlyOwnedThreadsClick();
  // Edit > Thread Colours: the user's colours of this range's threads, in a dialog.
  void ThreadColours1Click();
  // Edit > Equivalents: the nearest thread of every range, in a window that follows the search.
  void Equivalents1Click();
  // Switches to a range as the range menu does.
  void SwitchRange(std::int32_t range);
  // Edit > Floss Ranges: the ranges, and the user's own added, renamed and removed.
  void FlossRanges1Click();
  // File > Export Palette: the range's threads as a GIMP palette or CSV.
  void ExportPalette1Click();

  void Exit1Click();
  // Copies the value last clicked, from the values' popup menu.
  void Copy3Click() { result_->CopyClickedValue(); }
  void Help2Click();
  void About1Click();

  // The picture's handlers, kept by the picture panel.
  void Open1Click() { picture_->Open(); }
  void PasteImage1Click() { picture_->Paste(); }
  void Copy1Click() { picture_->Copy(); }
  // Opens a picture file as Open does: from the dialog, or dropped on the view.
  // The picture comes once decoded, while PictureLoading() holds.
  void OpenPicture(const QString &path) { picture_->OpenPicture(path); }
  bool PictureLoading() const { return picture_->Loading(); }
  void PickEyeDropperClick() { picture_->ChoosePickTool(); }
  void PanButtonClick() { picture_->ChoosePanTool(); }
  void ZoomInButtonClick() { picture_->ZoomIn(); }
  void ZoomOutButtonClick() { picture_->ZoomOut(); }
  void FormMouseWheelDown() { picture_->WheelNotchDown(); }
  void FormMouseWheelUp() { picture_->WheelNotchUp(); }
  void RedrawView() { picture_->Redraw(); }
  // Sample Size in the picture's popup menu: remembers the square's size.
  void SampleSizeClick();

  void FormResize() { picture_->Redraw(); }
  void FormActivate();
  void FormDeactivate() {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;

 private slots:
  void Image1MouseDown(Qt::MouseButton button, const QPointF &position) {
    picture_->MouseDown(button, position);
  }
  void Image1MouseMove(const QPoint &position) { picture_->MouseMove(position); }
  void Image1MouseUp(Qt::MouseButton button, const QPoint &position) {
    picture_->MouseUp(button, position);
  }
  // The eyedropper took a colour: it is searched as components.
  void SearchPickedColour(huefinder::ColourValue colour);

 private:
  // The layout, in ThreadPickerLayout.cpp.
  void BuildControls();
  void ConnectControls();
  void BuildMenus();
  void BuildEditMenu(QMenuBar *bar);
  void BuildPictureToolItems(QMenu *edit);
  void BuildPopupMenus();
  void BuildShortcuts(QMenu *firstMenu);
  void PlacePictureArea();

  void ShowRangeLists();     // the chooser, the heading and the blend table from the lists
  void DeclareUserRanges();  // the user's own after the declared ones, notes on standard error
  // Before a range of the user's is removed: switches away from it when it is
  // on show; false when that failed.
  bool LetGoOfRange(const std::string &stem);
  static void ShowLoadMessages(const std::vector<LoadMessage> &messages);
  void MarkCurrentRange();  // the range menu's mark on CurrentRange
  std::int32_t ChosenThread() const;
  void SearchEnteredColour();  // again, after a change of range
  void ShowMeasure();          // the Match By mark and the error captions
  void ShowBlendSettings();    // the Blends marks and the limit in its item
  void ApplyBlendSettings(const BlendSettings &settings);
  void ShowOwnedState();  // the Only Threads I Own item and the headings
  void ShowListsAgain();  // all that indexes the lists, after they changed
  EquivalentsQuery EquivalentsFor() const;
  std::string ProgramDirPath() const;
  TransferFolder ImportExportFolder();

  // The client area the window is laid out for.
  static constexpr int ClientWidth = 928;
  static constexpr int ClientHeight = 717;

  QString programDir_;
  RangeState lists_;
  BlendTable blendTable_;
  ColourValue targetColour_ = 0;  // the colour last searched for
  // How the search measures "nearest": the Edit > Match By choice.
  MatchMeasure measure_ = MatchMeasure::RgbDistance;
  std::unique_ptr<TUserPreferences> preferences_;
  // The search as Edit > Blends sets it, over the lists and the blend table.
  std::unique_ptr<BlendSearch> blendSearch_;
  std::unique_ptr<TOwnedThreads> owned_;
  bool onlyOwned_ = false;  // the Only Threads I Own choice, kept while no thread is owned
  // The user's colours of the range on show: while it has any, lists_ holds
  // its threads and blends with them.
  std::unique_ptr<TRangeColours> colours_;
  TEquivalents *equivalents_ = nullptr;  // a child of the window
  bool destroyed_ = false;

  std::unique_ptr<ThreadPickerControls> ui_;
  // Children of the window, made once the layout is done.
  TResultDisplay *result_ = nullptr;
  TPicturePanel *picture_ = nullptr;
  TPictureTools *tools_ = nullptr;  // the navigator, Pick from Screen, Open Recent
};

}  // namespace huefinder
