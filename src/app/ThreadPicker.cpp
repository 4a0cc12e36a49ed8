#include "app/ThreadPicker.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>

#include "app/About.h"
#include "app/Application.h"
#include "qt/OwnerDraw.h"
#include "app/DesktopEntry.h"
#include "qt/Glyphs.h"
#include "help/HelpAddress.h"
#include "help/gui/HelpWindow.h"
#include "qt/MessageBox.h"
#include "owned/gui/OwnedThreads.h"
#include "data/Settings.h"
#include "app/UserPreferences.h"
#include "qt/Convert.h"
#include "data/ProgramDirectory.h"
#include "data/TextEncoding.h"
#include "picture/gui/PictureView.h"

namespace huefinder {
namespace {

constexpr const char *Dash = "-";
const QString AlternativeCaption = QStringLiteral("Huefinder - Search for Alternative Thread Colour");
const QString NearestCaption = QStringLiteral("Huefinder - Search for Nearest Thread Colour");

// Beside the executable in the build tree, the data directory once installed.
QString DefaultProgramDir() {
  const QByteArray exeDir = QFile::encodeName(QCoreApplication::applicationDirPath());
  return QFile::decodeName(QByteArray::fromStdString(ProgramDirectoryFor(exeDir.toStdString())));
}

}  // namespace

TThreadPickerForm::TThreadPickerForm(const QString &programDir, QWidget *parent)
    : QMainWindow(parent) {
  const QString dir = programDir.isEmpty() ? DefaultProgramDir() : programDir;
  // cleanPath leaves no trailing separator (the root stays "/").
  programDir_ = QDir::cleanPath(QDir::fromNativeSeparators(dir));

  setObjectName(QStringLiteral("ThreadPickerForm"));
  setWindowTitle(AlternativeCaption);
  setWindowIcon(ProgramIcon());
  // A sans face at the size the window was laid out for; no scaling with the screen.
  QFont windowFont(QStringLiteral("Sans Serif"));
  windowFont.setStyleHint(QFont::SansSerif);
  windowFont.setPixelSize(11);
  setFont(windowFont);

  preferences_ = std::make_unique<TUserPreferences>();
  owned_ = std::make_unique<TOwnedThreads>();
  BuildControls();
  BuildMenus();
  picture_ = new TPicturePanel({PasteButton, PanButton, PickEyeDropper, ZoomInButton, ZoomOutButton,
                                Label26, Image1, OpenPictureDialog1, SamplePoint, Sample3x3,
                                Sample5x5},
                               this);
  connect(picture_, &TPicturePanel::ColourPicked, this, &TThreadPickerForm::SearchPickedColour);
  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
  if (const QScreen *screen = this->screen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // A failure here is reported; the window is still made and shown.
  try {
    FormCreate();
  } catch (...) {
    ShowException(std::current_exception());
  }
}

TThreadPickerForm::~TThreadPickerForm() { FormDestroy(); }

// ---- start-up and shutdown ----

// Paths go to the file system as it spells them.
std::string TThreadPickerForm::ProgramDirPath() const {
  return QFile::encodeName(programDir_).toStdString();
}

void TThreadPickerForm::FormCreate() {
  picture_->PrepareCursors();

  lists_.ListTitle = "DMC";
  DeclareRanges(ProgramDirPath(), lists_);
  measure_ = preferences_->Measure();
  onlyOwned_ = preferences_->OnlyOwnedThreads();
  ShowMeasure();
  picture_->SetSampleSize(preferences_->EyedropperSample());

  // The range the settings name, else the first; when neither loads the window
  // still comes up, with empty lists.
  const RangeLoad load = LoadStartRange(lists_);
  ShowRangeLists();
  ShowLoadMessages(load.Messages);
  ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
  Button1Click();

  picture_->Start();
  Panel2->move(ScrollBox1->width() + 1, 0);
  Image1->move(Panel2->x(), Panel2->height() + 1);
}

void TThreadPickerForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  lists_.Threads.clear();
  lists_.Blends.clear();
  blendTable_ = BlendTable();
  blendRanking_.clear();
  combinations_.clear();
  lists_.RangeFiles.clear();
  picture_->Clear();
}

// ---- loading a range ----

bool TThreadPickerForm::LoadRangeLists(std::int32_t range) {
  const RangeLoad load = huefinder::LoadRangeLists(lists_, range);
  if (load.Loaded) ShowRangeLists();
  // A range that did not load leaves the menu's mark on the one shown.
  MarkCurrentRange();
  ShowLoadMessages(load.Messages);
  return load.Loaded;
}

void TThreadPickerForm::ShowRangeLists() {
  // The ranking indexes the blends of the range before: it goes, with its
  // lines, before a box lets the window repaint. The caller's search builds
  // both anew.
  blendRanking_.clear();
  {
    const QSignalBlocker quiet(TweedPallette);
    TweedPallette->clear();
  }
  blendTable_ = BlendTable(lists_.Blends);
  FillThreadCombo();
  // A box only when the choice to keep to owned threads cannot be honoured.
  if (!owned_->RangeLoaded(lists_) && onlyOwned_)
    ShowErrorBox(owned_->Failure(), QStringLiteral("My Threads"));
  ShowOwnedState();
}

void TThreadPickerForm::ShowLoadMessages(const std::vector<LoadMessage> &messages) {
  for (const LoadMessage &message : messages) {
    // Message texts are UTF-8: they name paths as the file system spells them.
    ShowErrorBox(QString::fromStdString(message.Text), QString::fromStdString(message.Caption));
  }
}

void TThreadPickerForm::FillThreadCombo() {
  const QSignalBlocker quiet(ComboBox1);
  ComboBox1->clear();
  for (const DMCColourData &thread : lists_.Threads) {
    ComboBox1->addItem(QStringFromCp1252(ChooserItemText(lists_.ListTitle, thread)));
  }
  ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

// ---- entry ----

EntryMode TThreadPickerForm::ActiveEntryMode() const {
  return GreenEdit->isHidden() ? EntryMode::ThreadEntry : EntryMode::ComponentEntry;
}

std::int32_t TThreadPickerForm::ChosenThread() const {
  if (ActiveEntryMode() != EntryMode::ThreadEntry) return NoThread;
  const int index = ComboBox1->currentIndex();
  return index >= 0 && index < static_cast<int>(lists_.Threads.size()) ? index : NoThread;
}

void TThreadPickerForm::Button1Click() {
  std::int32_t red = 0, green = 0, blue = 0;
  if (ActiveEntryMode() == EntryMode::ComponentEntry) {
    red = ComponentFromText(Cp1252FromQString(RedEdit->text()));
    green = ComponentFromText(Cp1252FromQString(GreenEdit->text()));
    blue = ComponentFromText(Cp1252FromQString(BlueEdit->text()));
  } else if (const std::int32_t chosen = ChosenThread(); chosen != NoThread) {
    const DMCColourData &thread = lists_.Threads[chosen];
    red = ClampComponent(thread.Red);
    green = ClampComponent(thread.Green);
    blue = ClampComponent(thread.Blue);
  }
  // With no thread to choose from, the search runs for black and shows no thread.
  Label10->setText(QStringLiteral("Entered Colour"));
  SearchForColour(MakeColour(red, green, blue));
}

void TThreadPickerForm::Button2Click() {
  if (ActiveEntryMode() == EntryMode::ComponentEntry) {
    for (QWidget *w : std::initializer_list<QWidget *>{Label20, ComboBox1, Edit2, Image2}) w->show();
    setWindowTitle(AlternativeCaption);
    for (QWidget *w : std::initializer_list<QWidget *>{RedEdit, GreenEdit, BlueEdit, Label14,
                                                       Label16, Label17, Label18, Button1}) {
      w->hide();
    }
  } else {
    for (QWidget *w : std::initializer_list<QWidget *>{Label14, Label16, Label17, Label18}) w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{Label20, ComboBox1, Edit2, Image2}) w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{RedEdit, GreenEdit, BlueEdit}) w->show();
    setWindowTitle(NearestCaption);
  }
  Button1Click();
}

void TThreadPickerForm::Edit2Change() {
  const std::int32_t found = LookupThread(lists_.Threads, Cp1252FromQString(Edit2->text()));
  if (found < 0) return;
  ComboBox1->setCurrentIndex(found);
  Button1Click();
}

// A pick searches its colour without writing it into the component edits.
void TThreadPickerForm::SearchPickedColour(ColourValue colour) {
  if (ActiveEntryMode() == EntryMode::ThreadEntry) Button2Click();
  SearchForColour(colour);
}

void TThreadPickerForm::ComboBox1DrawItem(QPainter &canvas, int index, const QRect &rect) const {
  if (index < 0 || index >= static_cast<int>(lists_.Threads.size())) return;
  DrawSwatchItem(canvas, rect, lists_.Threads[index], ComboBox1->itemText(index));
}

// ---- search and blends ----

void TThreadPickerForm::SearchForColour(ColourValue colour) {
  targetColour_ = colour;
  SearchResult result =
      Restricted() ? owned_->Matcher().Find(colour, ChosenThread(), measure_)
                   : FindMatches(lists_.Threads, blendTable_, colour, ChosenThread(), measure_);

  const QString components = QStringFromCp1252(ComponentText(result.Target));
  Shape2->SetBrushColor(ToQColor(colour));
  Shape2->setToolTip(components);
  Original->setText(components);

  if (result.Nearest == NoThread) {
    Shape1->SetBrushColor(Qt::white);
    for (QLabel *field : {DMCNumber, DMCName, DMCRed, DMCGreen, DMCBlue, DMCHex, ErrorRMSSolid}) {
      field->setText(QString::fromLatin1(Dash));
    }
  } else {
    const DMCColourData &nearest = lists_.Threads[result.Nearest];
    Shape1->SetBrushColor(ToQColor(nearest.Colour));
    DMCNumber->setText(QStringFromCp1252(nearest.Number));
    DMCName->setText(QStringFromCp1252(nearest.Name));
    DMCRed->setText(QStringFromCp1252(NumberText(nearest.Red)));
    DMCGreen->setText(QStringFromCp1252(NumberText(nearest.Green)));
    DMCBlue->setText(QStringFromCp1252(NumberText(nearest.Blue)));
    DMCHex->setText(QStringFromCp1252(HexText(nearest.Colour)));
    ErrorRMSSolid->setText(
        QString::fromStdString(ErrorText(measure_, result.NearestRms, result.NearestDeltaE)));
  }

  blendRanking_ = std::move(result.Ranking);
  if (lists_.Blends.empty() || blendRanking_.empty()) {
    ShowEmptyBlendResult();
    return;
  }
  {
    const QSignalBlocker quiet(TweedPallette);
    TweedPallette->clear();
    for (const nearestcolour &entry : blendRanking_) {
      TweedPallette->addItem(QStringFromCp1252(lists_.Blends[entry.Index].Number));
    }
    TweedPallette->setCurrentRow(0);
  }
  TweedPalletteClick();
}

void TThreadPickerForm::ShowEmptyBlendResult() {
  {
    const QSignalBlocker quiet(TweedPallette);
    TweedPallette->clear();
  }
  // The combinations and their count stay as the last blend left them.
  for (QLabel *field : {TweedName, TweedRed, TweedGreen, TweedBlue, TweedHex,
                        TweedComponentsLabel, ErrorRMSTweed}) {
    field->setText(QString::fromLatin1(Dash));
  }
  for (TShape *swatch : {Shape3, Shape4, Shape5}) swatch->SetBrushColor(Qt::white);
}

const DMCColourData *TThreadPickerForm::RankedBlend(int line) const {
  if (line < 0 || line >= static_cast<int>(blendRanking_.size())) return nullptr;
  const std::int32_t index = blendRanking_[line].Index;
  if (index < 0 || index >= static_cast<std::int32_t>(lists_.Blends.size())) return nullptr;
  return &lists_.Blends[index];
}

void TThreadPickerForm::TweedPalletteDrawItem(QPainter &canvas, int index, const QRect &rect) const {
  const DMCColourData *blend = RankedBlend(index);
  if (!blend) return;
  DrawSwatchItem(canvas, rect, *blend, QStringFromCp1252(blend->Number));
}

void TThreadPickerForm::TweedPalletteClick() {
  const int line = TweedPallette->currentRow();
  const DMCColourData *ranked = RankedBlend(line);
  if (!ranked) return;
  const DMCColourData &blend = *ranked;
  TweedName->setText(QStringFromCp1252(blend.Name));
  TweedRed->setText(QStringFromCp1252(NumberText(blend.Red)));
  TweedGreen->setText(QStringFromCp1252(NumberText(blend.Green)));
  TweedBlue->setText(QStringFromCp1252(NumberText(blend.Blue)));
  TweedHex->setText(QStringFromCp1252(HexText(blend.Colour)));
  Shape3->SetBrushColor(ToQColor(blend.Colour));
  combinations_ = BuildCombinations(blend.Name, lists_.Threads);
  if (Restricted()) combinations_ = owned_->Matcher().Restrict(combinations_);
  // The true error, also for a blend that the thread mode ranked last.
  ErrorRMSTweed->setText(QString::fromStdString(ErrorText(
      measure_, RmsError(SplitColour(targetColour_), blend), blendRanking_[line].DeltaE)));
  currentCombination_ = 0;
  ShowCombination();
}

void TThreadPickerForm::ShowTweedThread(TShape *shape, std::int32_t thread,
                                        const std::string &componentText) {
  if (thread >= 0 && thread < static_cast<std::int32_t>(lists_.Threads.size())) {
    shape->SetBrushColor(ToQColor(lists_.Threads[thread].Colour));
    shape->setToolTip(QStringFromCp1252(ThreadHint(lists_.Threads[thread])));
  } else {
    shape->SetBrushColor(Qt::white);
    shape->setToolTip(QStringFromCp1252(MissingThreadHint(componentText)));
  }
}

void TThreadPickerForm::ShowCombination() {
  if (combinations_.empty()) {
    // A blend name that names no pair: nothing to step through.
    TweedComponentsLabel->setText(QString::fromLatin1(Dash));
    for (TShape *swatch : {Shape4, Shape5}) {
      swatch->SetBrushColor(Qt::white);
      swatch->setToolTip(QString());
    }
    Label19->setText(QStringLiteral("0"));
    return;
  }
  if (currentCombination_ < 0 || currentCombination_ >= static_cast<std::int32_t>(combinations_.size())) {
    currentCombination_ = 0;
  }
  const tweedcolour &shown = combinations_[currentCombination_];
  TweedComponentsLabel->setText(QStringFromCp1252(shown.Text));
  ShowTweedThread(Shape4, shown.First, shown.FirstText);
  ShowTweedThread(Shape5, shown.Second, shown.SecondText);
  Label19->setText(QStringFromCp1252(NumberText(static_cast<std::int32_t>(combinations_.size()))));
}

// With no blend listed (none in the range, or none of owned threads) the
// combinations left from an earlier blend are not stepped through.
void TThreadPickerForm::BitBtn1Click() {
  if (blendRanking_.empty() || combinations_.empty()) return;
  if (--currentCombination_ < 0) currentCombination_ = static_cast<std::int32_t>(combinations_.size()) - 1;
  ShowCombination();
}

void TThreadPickerForm::BitBtn2Click() {
  if (blendRanking_.empty() || combinations_.empty()) return;
  if (++currentCombination_ >= static_cast<std::int32_t>(combinations_.size())) currentCombination_ = 0;
  ShowCombination();
}

// ---- floss range menu ----

void TThreadPickerForm::Range1Click() {
  while (Range1->actions().size() > designedRangeItems_) {
    QAction *created = Range1->actions().at(designedRangeItems_);
    Range1->removeAction(created);
    delete created;
  }
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(ProgramDirPath()));
  int tag = BuiltInRangeCount;
  for (const DeclaredRange &range : settings.Extra) {
    // Settings texts are UTF-8, unlike the list files' texts.
    QAction *item = Range1->addAction(QString::fromStdString(range.Title));
    item->setData(tag++);
    item->setCheckable(true);
    RangeGroup->addAction(item);
    // Menu hints are not displayed; kept for accessibility tools.
    item->setStatusTip(QString::fromStdString("Check Floss defined by '" + range.Filename + ".csv'"));
    connect(item, &QAction::triggered, this, &TThreadPickerForm::OpenFlossRange);
  }
  MarkCurrentRange();
}

void TThreadPickerForm::MarkCurrentRange() {
  for (QAction *item : Range1->actions()) {
    item->setChecked(item->data().toInt() == lists_.CurrentRange);
  }
}

void TThreadPickerForm::OpenFlossRange() {
  const auto *item = qobject_cast<QAction *>(sender());
  if (!item) return;
  const int tag = item->data().toInt();
  // The menu may name ranges declared after start; only the ranges read then load.
  if (tag < 0 || tag >= static_cast<int>(lists_.RangeFiles.size())) return;
  if (tag == lists_.CurrentRange) return;
  if (LoadRangeLists(tag)) SearchEnteredColour();
}

// A pick searches its colour without writing it into the component edits, so
// in the component mode the colour entered is the one last searched, not the
// edits' text. In the thread mode it is the chosen thread of the new list.
void TThreadPickerForm::SearchEnteredColour() {
  if (ActiveEntryMode() == EntryMode::ComponentEntry) {
    SearchForColour(targetColour_);
  } else {
    Button1Click();
  }
}

// ---- measure ----

void TThreadPickerForm::MatchByClick() {
  measure_ = MatchByPerceived->isChecked() ? MatchMeasure::PerceivedDifference
                                           : MatchMeasure::RgbDistance;
  preferences_->SetMeasure(measure_);
  ShowMeasure();
  SearchEnteredColour();
}

void TThreadPickerForm::ShowMeasure() {
  (measure_ == MatchMeasure::PerceivedDifference ? MatchByPerceived : MatchByRGB)->setChecked(true);
  const QString caption = QString::fromStdString(ErrorCaption(measure_));
  Label24->setText(caption);
  Label25->setText(caption);
}

// ---- threads I own ----

bool TThreadPickerForm::Restricted() const { return onlyOwned_ && owned_->AnyOwned(); }

void TThreadPickerForm::MyThreads1Click() {
  owned_->Edit(this, QStringFromCp1252(lists_.ListTitle));
  // Also after Cancel: the list was read again as the dialog opened.
  ShowOwnedState();
  SearchForColour(targetColour_);
}

void TThreadPickerForm::OnlyOwnedThreadsClick() {
  onlyOwned_ = OnlyOwnedThreads->isChecked();
  preferences_->SetOnlyOwnedThreads(onlyOwned_);
  ShowOwnedState();
  SearchForColour(targetColour_);
}

void TThreadPickerForm::ShowOwnedState() {
  OnlyOwnedThreads->setEnabled(owned_->AnyOwned());
  OnlyOwnedThreads->setChecked(Restricted());
  OnlyOwnedThreads->setToolTip(owned_->NoneOwnedHint());
  Label1->setText(NearestThreadHeading(lists_.ListTitle, Restricted()));
  Label7->setText(BlendsHeading(Restricted()));
  Label7->resize(Label7->sizeHint().width(), Label7->height());
}

// ---- small commands ----

bool TThreadPickerForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize && ScrollBox1) {
    // The left column is docked to the left edge over the full height.
    ScrollBox1->setGeometry(0, 0, ScrollBox1->width(), centralWidget()->height());
    FormResize();
  } else if (event->type() == QEvent::MouseButtonPress) {
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && std::find(resultLabels_.begin(), resultLabels_.end(), label) != resultLabels_.end()) {
      copyText_ = Cp1252FromQString(label->text());
      const auto *press = static_cast<QMouseEvent *>(event);
      if (press->button() == Qt::RightButton) PopupMenu2->popup(press->globalPosition().toPoint());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TThreadPickerForm::Copy3Click() {
  QGuiApplication::clipboard()->setText(QStringFromCp1252(copyText_));
}

void TThreadPickerForm::Exit1Click() { close(); }

// The help file's start page, in the program's own help window.
void TThreadPickerForm::Help2Click() {
  THelpWindow::Open(this, HelpAddress(ProgramDirPath()));
}
void TThreadPickerForm::About1Click() {
  // Made for this showing only, and gone when closed.
  TAboutBox box(this);
  box.setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") +
                     QString::fromLatin1(BuildDate));
  box.exec();
}

// ---- picture ----

void TThreadPickerForm::SampleSizeClick() {
  picture_->ChooseSampleSize();
  preferences_->SetEyedropperSample(picture_->EyedropperSample());
}

void TThreadPickerForm::FormActivate() {
  if (!destroyed_) picture_->SetViewReady(true);
}

void TThreadPickerForm::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      FormActivate();
    } else {
      FormDeactivate();
    }
  }
  QMainWindow::changeEvent(event);
}

}  // namespace huefinder
