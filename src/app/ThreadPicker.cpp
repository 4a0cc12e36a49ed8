#include "app/ThreadPicker.h"

#include <initializer_list>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolTip>

#include "app/About.h"
#include "app/Application.h"
#include "app/DesktopEntry.h"
#include "app/Equivalents.h"
#include "app/PictureTools.h"
#include "app/ResultDisplay.h"
#include "app/ThreadPickerControls.h"
#include "app/UserPreferences.h"
#include "colours/gui/RangeColours.h"
#include "data/ProgramDirectory.h"
#include "data/Settings.h"
#include "help/HelpAddress.h"
#include "help/gui/HelpWindow.h"
#include "owned/BlendSearch.h"
#include "owned/gui/OwnedThreads.h"
#include "picture/gui/PictureClipboard.h"
#include "picture/gui/PicturePanel.h"
#include "qt/Accessible.h"
#include "qt/Convert.h"
#include "qt/FocusRing.h"
#include "qt/MessageBox.h"
#include "qt/OwnerDraw.h"
#include "qt/ScreenFit.h"

namespace huefinder {
namespace {

// The range of a menu item that cannot be loaded: declared after start.
constexpr int NotLoadedRange = -2;

void ShowAll(std::initializer_list<QWidget *> controls) {
  for (QWidget *control : controls) control->show();
}

void HideAll(std::initializer_list<QWidget *> controls) {
  for (QWidget *control : controls) control->hide();
}

}  // namespace

QString DefaultProgramDir() {
  const QByteArray exeDir = QFile::encodeName(QCoreApplication::applicationDirPath());
  return QFile::decodeName(QByteArray::fromStdString(ProgramDirectoryFor(exeDir.toStdString())));
}

TThreadPickerForm::TThreadPickerForm(const QString &programDir, QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<ThreadPickerControls>()) {
  const QString dir = programDir.isEmpty() ? DefaultProgramDir() : programDir;
  // cleanPath leaves no trailing separator (the root stays "/").
  programDir_ = QDir::cleanPath(QDir::fromNativeSeparators(dir));

  setObjectName(QStringLiteral("ThreadPickerForm"));
  setWindowTitle(tr("Huefinder - Search for Alternative Thread Colour"));
  setWindowIcon(ProgramIcon());
  // A sans face at the size the window was laid out for; no scaling with the screen.
  QFont windowFont(QStringLiteral("Sans Serif"));
  windowFont.setStyleHint(QFont::SansSerif);
  windowFont.setPixelSize(11);
  setFont(windowFont);

  // Before any control is made: a screen reader may ask about each at once.
  InstallAccessibleNames();
  preferences_ = std::make_unique<TUserPreferences>();
  blendSearch_ = std::make_unique<BlendSearch>();
  owned_ = std::make_unique<TOwnedThreads>();
  colours_ = std::make_unique<TRangeColours>();
  BuildControls();
  BuildMenus();
  // Menus (the edits' own too) and hints open as windows of their own, in the
  // program's font, which is sized in points: they take the window's pixels.
  QApplication::setFont(windowFont, "QMenu");
  QToolTip::setFont(windowFont);
  result_ = new TResultDisplay(ui_->Result, lists_, this);
  result_->SetRangeColours(colours_.get());
  equivalents_ = new TEquivalents(this);
  connect(equivalents_, &TEquivalents::RangeChosen, this, &TThreadPickerForm::SwitchRange);
  picture_ = new TPicturePanel(ui_->Picture, this);
  connect(picture_, &TPicturePanel::ColourPicked, this, &TThreadPickerForm::SearchPickedColour);
  tools_ = new TPictureTools(ui_->Tools, picture_, *preferences_, this);
  connect(tools_, &TPictureTools::ColourPicked, this, &TThreadPickerForm::SearchPickedColour);
  // The client area at its size below the menu bar, centred, where the
  // screen holds it; else the screen's free area. Its dialogs and tool
  // windows keep to that area too.
  KeepWindowsOnScreen();
  // Every control the keyboard reaches shows that it has the focus.
  MarkKeyboardFocus();
  FitMainWindow(this, QSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height()));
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
  DeclareUserRanges();
  measure_ = preferences_->Measure();
  onlyOwned_ = preferences_->OnlyOwnedThreads();
  ShowMeasure();
  blendSearch_->SetSettings(preferences_->Blends());
  ShowBlendSettings();
  picture_->SetSampleSize(preferences_->EyedropperSample());

  // The range the settings name, else the first; when neither loads the window
  // still comes up, with empty lists.
  const RangeLoad load = LoadStartRange(lists_);
  ShowRangeLists();
  ShowLoadMessages(load.Messages);
  ui_->ComboBox1->setCurrentIndex(ui_->ComboBox1->count() > 0 ? 0 : -1);
  Button1Click();

  picture_->Start();
  PlacePictureArea();
  tools_->Start();
}

void TThreadPickerForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  lists_.Threads.clear();
  lists_.Blends.clear();
  blendTable_ = BlendTable();
  blendSearch_->Reset(lists_.Threads, lists_.Blends, blendTable_);
  result_->Clear();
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
  // The ranking indexes the blends of the range before, so it goes before a
  // box lets the window repaint. The caller's search makes a new one.
  result_->DropRanking();
  // The user's colours go into the lists before anything indexes them.
  if (!colours_->RangeLoaded(lists_))
    ShowMessageBox(this, MessageSeverity::Error, colours_->Failure(), tr("Thread Colours"));
  ShowListsAgain();
}

void TThreadPickerForm::ShowListsAgain() {
  blendTable_ = BlendTable(lists_.Blends);
  blendSearch_->Reset(lists_.Threads, lists_.Blends, blendTable_);
  FillThreadCombo();
  // A box only when the choice to keep to owned threads cannot be honoured.
  if (!owned_->RangeLoaded(lists_) && onlyOwned_)
    ShowMessageBox(this, MessageSeverity::Error, owned_->Failure(), tr("My Threads"));
  ShowOwnedState();
}

void TThreadPickerForm::ShowLoadMessages(const std::vector<LoadMessage> &messages) {
  for (const LoadMessage &message : messages) {
    // Message texts are UTF-8: they name paths as the file system spells them.
    ShowListFileBox(QString::fromStdString(message.Text), CoreText("ListFiles", message.Caption));
  }
}

void TThreadPickerForm::FillThreadCombo() {
  TOwnerDrawComboBox *combo = ui_->ComboBox1;
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const DMCColourData &thread : lists_.Threads) {
    combo->addItem(QStringFromCp1252(ChooserItemText(lists_.ListTitle, thread)));
    // A screen reader hears the swatch the line is drawn as.
    combo->setItemData(combo->count() - 1, SpokenThread(lists_.ListTitle, thread),
                       Qt::AccessibleTextRole);
  }
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// ---- entry ----

// Read from the component edits' visibility: they show exactly in ComponentEntry.
EntryMode TThreadPickerForm::ActiveEntryMode() const {
  return ui_->GreenEdit->isHidden() ? EntryMode::ThreadEntry : EntryMode::ComponentEntry;
}

std::int32_t TThreadPickerForm::ChosenThread() const {
  if (ActiveEntryMode() != EntryMode::ThreadEntry) return NoThread;
  const int index = ui_->ComboBox1->currentIndex();
  return index >= 0 && index < static_cast<int>(lists_.Threads.size()) ? index : NoThread;
}

void TThreadPickerForm::Button1Click() {
  std::int32_t red = 0, green = 0, blue = 0;
  if (ActiveEntryMode() == EntryMode::ComponentEntry) {
    red = ComponentFromText(Cp1252FromQString(ui_->RedEdit->text()));
    green = ComponentFromText(Cp1252FromQString(ui_->GreenEdit->text()));
    blue = ComponentFromText(Cp1252FromQString(ui_->BlueEdit->text()));
  } else if (const std::int32_t chosen = ChosenThread(); chosen != NoThread) {
    const DMCColourData &thread = lists_.Threads[chosen];
    red = ClampComponent(thread.Red);
    green = ClampComponent(thread.Green);
    blue = ClampComponent(thread.Blue);
  }
  // With no thread to choose from, the search runs for black and shows no thread.
  ui_->Label10->setText(tr("Entered Colour"));
  SearchForColour(MakeColour(red, green, blue));
}

void TThreadPickerForm::Button2Click() {
  const ThreadPickerControls &c = *ui_;
  if (ActiveEntryMode() == EntryMode::ComponentEntry) {
    ShowAll({c.Label20, c.ComboBox1, c.Edit2, c.Image2});
    setWindowTitle(tr("Huefinder - Search for Alternative Thread Colour"));
    HideAll({c.RedEdit, c.GreenEdit, c.BlueEdit, c.Label14, c.Label16, c.Label17, c.Label18,
             c.Button1});
  } else {
    ShowAll({c.Label14, c.Label16, c.Label17, c.Label18});
    HideAll({c.Label20, c.ComboBox1, c.Edit2, c.Image2});
    ShowAll({c.RedEdit, c.GreenEdit, c.BlueEdit});
    setWindowTitle(tr("Huefinder - Search for Nearest Thread Colour"));
  }
  Button1Click();
}

void TThreadPickerForm::Edit2Change() {
  const std::int32_t found = LookupThread(lists_.Threads, Cp1252FromQString(ui_->Edit2->text()));
  if (found < 0) return;
  ui_->ComboBox1->setCurrentIndex(found);
  Button1Click();
}

// A line of the thread chooser, drawn as the thread's swatch.
void TThreadPickerForm::ComboBox1DrawItem(QPainter &canvas, int index, const QRect &rect) const {
  if (index < 0 || index >= static_cast<int>(lists_.Threads.size())) return;
  DrawSwatchItem(canvas, rect, lists_.Threads[index], ui_->ComboBox1->itemText(index));
}

// A pick searches its colour without writing it into the component edits.
void TThreadPickerForm::SearchPickedColour(ColourValue colour) {
  if (ActiveEntryMode() == EntryMode::ThreadEntry) Button2Click();
  SearchForColour(colour);
}

// ---- search and blends ----

void TThreadPickerForm::SearchForColour(ColourValue colour) {
  targetColour_ = colour;
  OwnedSelection *owned = Restricted() ? &owned_->Matcher() : nullptr;
  result_->Show(blendSearch_->Find(colour, ChosenThread(), measure_, owned),
                [this, owned](const DynamicArray<tweedcolour> &combinations) {
                  return blendSearch_->Allowed(combinations, owned);
                });
  equivalents_->Follow(EquivalentsFor());
}

// ---- floss range menu ----

void TThreadPickerForm::Range1Click() {
  QMenu *menu = ui_->Range1;
  // The built-in ranges stay; the items made at the last opening go.
  while (menu->actions().size() > BuiltInRangeCount) {
    QAction *made = menu->actions().at(BuiltInRangeCount);
    menu->removeAction(made);
    delete made;
  }
  const ThreadSettings settings = ReadThreadSettings(SettingsPath(ProgramDirPath()));
  const auto declared = static_cast<int>(DeclaredRangeCount(lists_));
  int tag = BuiltInRangeCount;
  for (const DeclaredRange &range : settings.Extra) {
    // Settings texts are UTF-8, unlike the list files' texts. An '&' of the
    // title is shown, not taken as a mnemonic.
    QAction *item = menu->addAction(
        QString::fromStdString(range.Title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // A range declared since start does nothing: its index is another's now.
    item->setData(tag < declared ? tag : NotLoadedRange);
    ++tag;
    item->setCheckable(true);
    ui_->RangeGroup->addAction(item);
    // Menu hints are not displayed; kept for accessibility tools.
    item->setStatusTip(
        tr("Check Floss defined by '%1.csv'").arg(QString::fromStdString(range.Filename)));
    connect(item, &QAction::triggered, this, &TThreadPickerForm::OpenFlossRange);
  }
  // The user's own ranges, behind a separator, by title.
  if (!lists_.UserTitles.empty()) {
    menu->addSeparator()->setObjectName(QStringLiteral("UserRangesSeparator"));
    for (std::size_t k = 0; k < lists_.UserTitles.size(); ++k) {
      QAction *item = menu->addAction(QString::fromStdString(lists_.UserTitles[k])
                                          .replace(QLatin1Char('&'), QStringLiteral("&&")));
      item->setData(declared + static_cast<int>(k));
      item->setCheckable(true);
      ui_->RangeGroup->addAction(item);
      item->setStatusTip(tr("Your own floss range"));
      connect(item, &QAction::triggered, this, &TThreadPickerForm::OpenFlossRange);
    }
  }
  MarkCurrentRange();
}

void TThreadPickerForm::MarkCurrentRange() {
  for (QAction *item : ui_->Range1->actions()) {
    if (item->isSeparator()) continue;
    item->setChecked(item->data().toInt() == lists_.CurrentRange);
  }
}

void TThreadPickerForm::OpenFlossRange() {
  const auto *item = qobject_cast<QAction *>(sender());
  if (!item) return;
  SwitchRange(item->data().toInt());
}

void TThreadPickerForm::SwitchRange(std::int32_t range) {
  // The menu may name ranges declared after start; only the ranges read then load.
  if (range < 0 || range >= static_cast<std::int32_t>(lists_.RangeFiles.size())) return;
  if (range == lists_.CurrentRange) return;
  if (LoadRangeLists(range)) SearchEnteredColour();
}

// A pick does not write its colour into the component edits, so in the
// component mode the colour to search again is the one last searched, not the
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
  measure_ = ui_->MatchByPerceived->isChecked() ? MatchMeasure::PerceivedDifference
                                                : MatchMeasure::RgbDistance;
  preferences_->SetMeasure(measure_);
  ShowMeasure();
  SearchEnteredColour();
}

void TThreadPickerForm::ShowMeasure() {
  QAction *item =
      measure_ == MatchMeasure::PerceivedDifference ? ui_->MatchByPerceived : ui_->MatchByRGB;
  item->setChecked(true);
  result_->ShowErrorCaptions(measure_);
}

// ---- small commands ----

bool TThreadPickerForm::eventFilter(QObject *watched, QEvent *event) {
  // The paste key in an edit pastes text there; a picture alone, which the
  // edit cannot take, becomes the working picture as Paste Image makes it.
  if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched) &&
      static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) &&
      ClipboardOffersOnlyPicture()) {
    PasteImage1Click();
    return true;
  }
  if (watched == centralWidget() && event->type() == QEvent::Resize && ui_->ScrollBox1) {
    // The left column is docked to the left edge over the full height.
    ui_->ScrollBox1->setGeometry(0, 0, ui_->ScrollBox1->width(), centralWidget()->height());
    FormResize();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TThreadPickerForm::Exit1Click() { close(); }

// The help file's start page, in the program's own help window.
void TThreadPickerForm::Help2Click() { THelpWindow::Open(this, HelpAddress(ProgramDirPath())); }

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
