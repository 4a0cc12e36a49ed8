// The main window: the entry area, the result area with the nearest thread and
// the ranked blends, the picture view with its tool strip, and the menus.
// The window holds all lasting state; the rules live in the Qt-free layers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "entry/Entry.h"
#include "match/Search.h"
#include "picture/Eyedropper.h"
#include "picture/gui/PicturePanel.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace huefinder {

class TOwnedThreads;
class TOwnerDrawComboBox;
class TShape;
class TUserPreferences;
class TViewImage;

class TThreadPickerForm : public QMainWindow {
  Q_OBJECT
 public:
  // An empty program directory means the one found from the executable's
  // directory: that directory when it holds the ranges, else ../share/huefinder.
  explicit TThreadPickerForm(const QString &programDir = QString(), QWidget *parent = nullptr);
  ~TThreadPickerForm() override;

  // State, for the tests and for whoever needs to look.
  const QString &ProgramDir() const { return programDir_; }
  const DynamicArray<DMCColourData> &Threads() const { return lists_.Threads; }
  const DynamicArray<DMCColourData> &Blends() const { return lists_.Blends; }
  const std::vector<std::string> &RangeFiles() const { return lists_.RangeFiles; }
  std::int32_t CurrentRange() const { return lists_.CurrentRange; }
  const std::string &ListTitle() const { return lists_.ListTitle; }
  const DynamicArray<nearestcolour> &BlendRanking() const { return blendRanking_; }
  const DynamicArray<tweedcolour> &Combinations() const { return combinations_; }
  std::int32_t CurrentCombination() const { return currentCombination_; }
  ColourValue TargetColour() const { return targetColour_; }
  // How the search measures "nearest": the Edit > Match By choice.
  MatchMeasure Measure() const { return measure_; }
  // Edit > Only Threads I Own is on and this range has owned threads: the
  // results come from owned threads alone.
  bool Restricted() const;
  const std::string &CopyText() const { return copyText_; }
  // Read from the component edits' visibility: they show exactly in ComponentEntry.
  EntryMode ActiveEntryMode() const;
  // The picture side's state, kept by the picture panel.
  SampleSize EyedropperSample() const { return picture_->EyedropperSample(); }
  int ToolMode() const { return picture_->ToolMode(); }
  int ZoomFactor() const { return picture_->ZoomFactor(); }
  int PanX() const { return picture_->PanX(); }
  int PanY() const { return picture_->PanY(); }
  bool ViewReady() const { return picture_->ViewReady(); }
  bool Dragging() const { return picture_->Dragging(); }
  const QImage &PictureBitmap() const { return picture_->PictureBitmap(); }
  void SetPicture(const QImage &picture) { picture_->SetPicture(picture); }

  // Pure drawing of one owner-drawn item into a rectangle.
  void ComboBox1DrawItem(QPainter &canvas, int index, const QRect &rect) const;
  void TweedPalletteDrawItem(QPainter &canvas, int index, const QRect &rect) const;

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
  void TweedPalletteClick();
  void ShowCombination();
  void BitBtn1Click();
  void BitBtn2Click();

  void Range1Click();
  void OpenFlossRange();
  // Edit > Match By: remembers the measure and searches again with it.
  void MatchByClick();
  // Edit > My Threads: the owned threads of this range, in a dialog.
  void MyThreads1Click();
  // Edit > Only Threads I Own: remembers the choice and searches again.
  void OnlyOwnedThreadsClick();

  void Exit1Click();
  void Copy3Click();
  void Help2Click();
  void About1Click();

  // The picture's handlers, kept by the picture panel.
  void Open1Click() { picture_->Open(); }
  void PasteImage1Click() { picture_->Paste(); }
  void Copy1Click() { picture_->Copy(); }
  // Opens a picture file as Open does: from the dialog, or dropped on the view.
  void OpenPicture(const QString &path) { picture_->OpenPicture(path); }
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
  void BuildControls();
  void BuildMenus();
  void ShowRangeLists();  // the chooser, the heading and the blend table from the lists
  void ShowLoadMessages(const std::vector<LoadMessage> &messages);
  void MarkCurrentRange();  // the range menu's mark on CurrentRange
  void ShowEmptyBlendResult();
  void ShowTweedThread(TShape *shape, std::int32_t thread, const std::string &componentText);
  std::int32_t ChosenThread() const;
  void SearchEnteredColour();  // again, after a change of range
  void ShowMeasure();   // the Match By mark and the error captions
  void ShowOwnedState();  // the Only Threads I Own item and the headings
  std::string ProgramDirPath() const;
  // The blend on a line of TweedPallette, or null when the line or its ranking
  // entry lies outside the lists.
  const DMCColourData *RankedBlend(int line) const;

  // The client area the window is laid out for.
  static constexpr int ClientWidth = 928;
  static constexpr int ClientHeight = 717;

  QString programDir_;
  RangeState lists_;
  BlendTable blendTable_;
  DynamicArray<nearestcolour> blendRanking_;
  DynamicArray<tweedcolour> combinations_;
  std::int32_t currentCombination_ = 0;
  ColourValue targetColour_ = 0;
  MatchMeasure measure_ = MatchMeasure::RgbDistance;
  std::unique_ptr<TUserPreferences> preferences_;
  std::unique_ptr<TOwnedThreads> owned_;
  bool onlyOwned_ = false;  // the Only Threads I Own choice, kept while no thread is owned
  std::string copyText_;
  bool destroyed_ = false;

  // A child of the window, made once the layout is done.
  TPicturePanel *picture_ = nullptr;

  // Left column.
  QScrollArea *ScrollBox1 = nullptr;
  QFrame *Panel1 = nullptr;
  QLabel *Label20 = nullptr;
  QLabel *Image2 = nullptr;
  QLineEdit *Edit2 = nullptr;
  TOwnerDrawComboBox *ComboBox1 = nullptr;
  QLabel *Label14 = nullptr;
  QLabel *Label16 = nullptr;
  QLabel *Label17 = nullptr;
  QLabel *Label18 = nullptr;
  QLineEdit *RedEdit = nullptr;
  QLineEdit *GreenEdit = nullptr;
  QLineEdit *BlueEdit = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;
  QFrame *Bevel3 = nullptr;
  QLabel *Label10 = nullptr;
  TShape *Shape2 = nullptr;
  QLabel *Original = nullptr;
  QFrame *Bevel1 = nullptr;
  QLabel *Label1 = nullptr;
  TShape *Shape1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *DMCNumber = nullptr;
  QLabel *Label3 = nullptr;
  QLabel *DMCName = nullptr;
  QLabel *Label4 = nullptr;
  QLabel *DMCRed = nullptr;
  QLabel *Label5 = nullptr;
  QLabel *DMCGreen = nullptr;
  QLabel *Label6 = nullptr;
  QLabel *DMCBlue = nullptr;
  QLabel *Label8 = nullptr;
  QLabel *DMCHex = nullptr;
  QLabel *Label24 = nullptr;
  QLabel *ErrorRMSSolid = nullptr;
  QFrame *Bevel2 = nullptr;
  QLabel *Label7 = nullptr;
  QListWidget *TweedPallette = nullptr;
  QLabel *TweedName = nullptr;
  QLabel *Label9 = nullptr;
  QLabel *TweedRed = nullptr;
  QLabel *Label12 = nullptr;
  QLabel *TweedGreen = nullptr;
  QLabel *Label13 = nullptr;
  QLabel *TweedBlue = nullptr;
  QLabel *Label15 = nullptr;
  QLabel *TweedHex = nullptr;
  QLabel *Label25 = nullptr;
  QLabel *ErrorRMSTweed = nullptr;
  TShape *Shape3 = nullptr;
  QLabel *Label11 = nullptr;
  QLabel *TweedComponentsLabel = nullptr;
  TShape *Shape4 = nullptr;
  TShape *Shape5 = nullptr;
  QPushButton *BitBtn1 = nullptr;
  QLabel *Label19 = nullptr;
  QPushButton *BitBtn2 = nullptr;

  // Right area.
  QFrame *Panel2 = nullptr;
  QToolButton *PasteButton = nullptr;
  QToolButton *PanButton = nullptr;
  QToolButton *PickEyeDropper = nullptr;
  QToolButton *ZoomInButton = nullptr;
  QToolButton *ZoomOutButton = nullptr;
  QButtonGroup *ToolGroup = nullptr;
  QLabel *Label26 = nullptr;
  TViewImage *Image1 = nullptr;
  QFileDialog *OpenPictureDialog1 = nullptr;

  // Menus.
  QMenu *File1 = nullptr;
  QMenu *Edit1 = nullptr;
  QMenu *Range1 = nullptr;
  QMenu *Help1 = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QMenu *PopupMenu2 = nullptr;
  QAction *Exit1 = nullptr;
  int designedRangeItems_ = 0;
  QActionGroup *RangeGroup = nullptr;  // the range items: one radio mark
  QMenu *MatchBy1 = nullptr;
  QAction *MatchByRGB = nullptr;
  QAction *MatchByPerceived = nullptr;
  QAction *OnlyOwnedThreads = nullptr;
  QMenu *SampleSize1 = nullptr;
  QAction *SamplePoint = nullptr;
  QAction *Sample3x3 = nullptr;
  QAction *Sample5x5 = nullptr;

  std::vector<QLabel *> resultLabels_;  // the labels whose text can be copied
};

}  // namespace huefinder
