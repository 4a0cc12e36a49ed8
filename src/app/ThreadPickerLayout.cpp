// The window's composition: every control and menu item under its design
// name, at its design place, and the wiring of their events to the handlers.
#include "app/ThreadPicker.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <utility>

#include "qt/OwnerDraw.h"
#include "qt/Glyphs.h"
#include "owned/gui/OwnedThreads.h"
#include "data/Settings.h"
#include "picture/gui/PictureDialog.h"
#include "picture/gui/PictureView.h"

namespace huefinder {
namespace {

constexpr int ItemHeight = 16;
constexpr int ScrollBoxWidth = 382;

template <typename Widget>
Widget *Place(Widget *widget, const char *name, int x, int y, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y,
                  int width = 0, int height = 16) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (width <= 0) width = label->sizeHint().width();
  label->setGeometry(x, y, width, height);
  return label;
}

QLabel *MakeHeading(QWidget *parent, const char *name, const QString &text, int x, int y) {
  QLabel *label = MakeLabel(parent, name, text, x, y);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->resize(label->sizeHint().width(), label->height());
  return label;
}

QFrame *MakeBevel(QWidget *parent, const char *name, int y) {
  auto *bevel = new QFrame(parent);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  return Place(bevel, name, 4, y, 353, 2);
}

QToolButton *MakeToolButton(QWidget *parent, const char *name, Glyph glyph, const QString &hint,
                            int x) {
  auto *button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setIcon(GlyphIcon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  return Place(button, name, x, 8, 25, 25);
}

QAction *AddItem(QMenu *menu, const char *name, const QString &caption, int image) {
  QAction *action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  if (image >= 0) action->setIcon(MenuImage(image));
  return action;
}

QAction *AddSeparator(QMenu *menu, const char *name) {
  QAction *separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

}  // namespace

void TThreadPickerForm::BuildControls() {
  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  client->installEventFilter(this);

  ScrollBox1 = Place(new QScrollArea(client), "ScrollBox1", 0, 0, ScrollBoxWidth, ClientHeight);
  Panel1 = new QFrame;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setFixedSize(361, 717);
  ScrollBox1->setWidget(Panel1);
  QWidget *p = Panel1;

  // Entry area: thread mode.
  Label20 = MakeHeading(p, "Label20", QStringLiteral("Thread Colour"), 8, 8);
  Image2 = Place(new TGlyphImage(Glyph::Magnifier, p), "Image2", 200, 8, 16, 16);
  Edit2 = Place(new QLineEdit(p), "Edit2", 220, 5, 133, 21);
  Edit2->setToolTip(QStringLiteral("Type in number of  thread to search for."));
  ComboBox1 = Place(new TOwnerDrawComboBox(
                        ItemHeight,
                        [this](QPainter &canvas, int index, const QRect &rect) {
                          ComboBox1DrawItem(canvas, index, rect);
                        },
                        p),
                    "ComboBox1", 8, 31, 345, 22);
  ComboBox1->setMaxVisibleItems(24);

  // Entry area: component mode, hidden at start.
  Label14 = MakeHeading(p, "Label14", QStringLiteral("Enter Components"), 8, 8);
  Label16 = MakeLabel(p, "Label16", QStringLiteral("R"), 8, 33, 12);
  RedEdit = Place(new QLineEdit(p), "RedEdit", 22, 31, 57, 21);
  Label17 = MakeLabel(p, "Label17", QStringLiteral("G"), 92, 33, 12);
  GreenEdit = Place(new QLineEdit(p), "GreenEdit", 106, 31, 57, 21);
  Label18 = MakeLabel(p, "Label18", QStringLiteral("B"), 176, 33, 12);
  BlueEdit = Place(new QLineEdit(p), "BlueEdit", 190, 31, 57, 21);
  // The edits recalculate on every change, so this button is never shown.
  Button1 = Place(new QPushButton(QStringLiteral("Calculate"), p), "Button1", 274, 60, 79, 25);
  for (QWidget *w : std::initializer_list<QWidget *>{Label14, Label16, Label17, Label18, RedEdit,
                                                     GreenEdit, BlueEdit, Button1}) {
    w->hide();
  }
  Button2 =
      Place(new QPushButton(QStringLiteral("Swap Entry Method"), p), "Button2", 8, 60, 121, 25);
  Bevel3 = MakeBevel(p, "Bevel3", 92);

  // Entered colour.
  Label10 = MakeHeading(p, "Label10", QStringLiteral("Picked Colour"), 8, 100);
  Label10->resize(160, Label10->height());
  Shape2 = Place(new TShape(p), "Shape2", 8, 118, 97, 33);
  Original = MakeLabel(p, "Original", QString(), 116, 127, 237);
  Bevel1 = MakeBevel(p, "Bevel1", 158);

  // Nearest thread.
  Label1 = MakeHeading(p, "Label1", QStringLiteral("Closest DMC Colour:"), 8, 166);
  Label1->resize(345, Label1->height());
  Shape1 = Place(new TShape(p), "Shape1", 8, 186, 97, 97);
  constexpr int CaptionX = 116;
  constexpr int ValueX = 176;
  constexpr int ValueWidth = 177;
  Label2 = MakeLabel(p, "Label2", QStringLiteral("Number"), CaptionX, 186);
  DMCNumber = MakeLabel(p, "DMCNumber", QString(), ValueX, 186, ValueWidth);
  Label3 = MakeLabel(p, "Label3", QStringLiteral("Name"), CaptionX, 202);
  DMCName = MakeLabel(p, "DMCName", QString(), ValueX, 202, ValueWidth, 30);
  DMCName->setWordWrap(true);
  DMCName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label4 = MakeLabel(p, "Label4", QStringLiteral("Red"), CaptionX, 234);
  DMCRed = MakeLabel(p, "DMCRed", QString(), ValueX, 234, ValueWidth);
  Label5 = MakeLabel(p, "Label5", QStringLiteral("Green"), CaptionX, 250);
  DMCGreen = MakeLabel(p, "DMCGreen", QString(), ValueX, 250, ValueWidth);
  Label6 = MakeLabel(p, "Label6", QStringLiteral("Blue"), CaptionX, 266);
  DMCBlue = MakeLabel(p, "DMCBlue", QString(), ValueX, 266, ValueWidth);
  Label8 = MakeLabel(p, "Label8", QStringLiteral("Hex"), CaptionX, 282);
  DMCHex = MakeLabel(p, "DMCHex", QString(), ValueX, 282, ValueWidth);
  Label24 = MakeLabel(p, "Label24", QStringLiteral("Error RMS"), CaptionX, 298);
  ErrorRMSSolid = MakeLabel(p, "ErrorRMSSolid", QString(), ValueX, 298, ValueWidth);
  Bevel2 = MakeBevel(p, "Bevel2", 320);

  // Blends.
  Label7 = MakeHeading(p, "Label7", BlendsHeading(false), 8, 328);
  TweedPallette = Place(new QListWidget(p), "TweedPallette", 8, 348, 130, 356);
  TweedPallette->setItemDelegate(new TOwnerDrawDelegate(
      ItemHeight,
      [this](QPainter &canvas, int index, const QRect &rect) {
        TweedPalletteDrawItem(canvas, index, rect);
      },
      TweedPallette));
  TweedPallette->setUniformItemSizes(true);
  TweedPallette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  constexpr int DetailX = 148;
  constexpr int DetailValueX = 208;
  constexpr int DetailWidth = 145;
  TweedName = MakeLabel(p, "TweedName", QString(), DetailX, 348, 205, 44);
  TweedName->setWordWrap(true);
  TweedName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label9 = MakeLabel(p, "Label9", QStringLiteral("Red"), DetailX, 396);
  TweedRed = MakeLabel(p, "TweedRed", QString(), DetailValueX, 396, DetailWidth);
  Label12 = MakeLabel(p, "Label12", QStringLiteral("Green"), DetailX, 412);
  TweedGreen = MakeLabel(p, "TweedGreen", QString(), DetailValueX, 412, DetailWidth);
  Label13 = MakeLabel(p, "Label13", QStringLiteral("Blue"), DetailX, 428);
  TweedBlue = MakeLabel(p, "TweedBlue", QString(), DetailValueX, 428, DetailWidth);
  Label15 = MakeLabel(p, "Label15", QStringLiteral("Hex"), DetailX, 444);
  TweedHex = MakeLabel(p, "TweedHex", QString(), DetailValueX, 444, DetailWidth);
  Label25 = MakeLabel(p, "Label25", QStringLiteral("Error RMS"), DetailX, 460);
  ErrorRMSTweed = MakeLabel(p, "ErrorRMSTweed", QString(), DetailValueX, 460, DetailWidth);
  Shape3 = Place(new TShape(p), "Shape3", DetailX, 482, 205, 44);
  Label11 = MakeHeading(p, "Label11", QStringLiteral("Components of Blend"), DetailX, 538);
  TweedComponentsLabel = MakeLabel(p, "TweedComponentsLabel", QString(), DetailX, 556, 205);
  Shape4 = Place(new TShape(p), "Shape4", DetailX, 576, 100, 44);
  Shape5 = Place(new TShape(p), "Shape5", DetailX + 105, 576, 100, 44);
  BitBtn1 = Place(new QPushButton(p), "BitBtn1", DetailX, 630, 33, 25);
  BitBtn1->setIcon(GlyphIcon(Glyph::PreviousArrows));
  Label19 = MakeLabel(p, "Label19", QString(), DetailX + 35, 634, 135);
  Label19->setAlignment(Qt::AlignCenter);
  Label19->setToolTip(QStringLiteral("Number of combinations making this colour."));
  BitBtn2 = Place(new QPushButton(p), "BitBtn2", DetailX + 172, 630, 33, 25);
  BitBtn2->setIcon(GlyphIcon(Glyph::NextArrows));

  // Right area: tool strip and picture view; FormCreate puts them beside the column.
  Panel2 = Place(new QFrame(client), "Panel2", 400, 0, 549, 41);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Sunken);
  PasteButton = MakeToolButton(Panel2, "PasteButton", Glyph::Paste, QStringLiteral("Paste Image"), 6);
  PanButton = MakeToolButton(Panel2, "PanButton", Glyph::Pan, QStringLiteral("Pan Image"), 40);
  PickEyeDropper =
      MakeToolButton(Panel2, "PickEyeDropper", Glyph::Dropper, QStringLiteral("Pick Colour"), 66);
  ZoomInButton = MakeToolButton(Panel2, "ZoomInButton", Glyph::ZoomIn, QStringLiteral("Zoom In"), 100);
  ZoomOutButton = MakeToolButton(Panel2, "ZoomOutButton", Glyph::ZoomOut, QString(), 126);
  PanButton->setCheckable(true);
  PickEyeDropper->setCheckable(true);
  ToolGroup = new QButtonGroup(this);
  ToolGroup->setObjectName(QStringLiteral("ToolGroup"));
  ToolGroup->setExclusive(true);
  ToolGroup->addButton(PanButton);
  ToolGroup->addButton(PickEyeDropper);
  Label26 = MakeLabel(Panel2, "Label26", QStringLiteral("Zoom = 100%"), 164, 13, 120);
  Image1 = Place(new TViewImage(client), "Image1", 400, 50, 549, 617);
  OpenPictureDialog1 = MakeOpenPictureDialog(this);

  resultLabels_ = {DMCNumber, DMCName,  DMCRed,    DMCGreen,   DMCBlue,   DMCHex,
                   Original,  TweedName, TweedRed, TweedGreen, TweedBlue, TweedHex};
  for (QLabel *label : resultLabels_) label->installEventFilter(this);

  connect(RedEdit, &QLineEdit::textChanged, this, &TThreadPickerForm::Button1Click);
  connect(GreenEdit, &QLineEdit::textChanged, this, &TThreadPickerForm::Button1Click);
  connect(BlueEdit, &QLineEdit::textChanged, this, &TThreadPickerForm::Button1Click);
  connect(Button1, &QPushButton::clicked, this, &TThreadPickerForm::Button1Click);
  // Only a choice by the user; selecting from code never recalculates.
  connect(ComboBox1, &QComboBox::activated, this, &TThreadPickerForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TThreadPickerForm::Button2Click);
  connect(Edit2, &QLineEdit::textChanged, this, &TThreadPickerForm::Edit2Change);
  // A new line by mouse or keys; a click on the selected line shows it afresh too.
  connect(TweedPallette, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) TweedPalletteClick();
  });
  connect(TweedPallette, &QListWidget::itemClicked, this, &TThreadPickerForm::TweedPalletteClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TThreadPickerForm::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TThreadPickerForm::BitBtn2Click);
  connect(PasteButton, &QToolButton::clicked, this, &TThreadPickerForm::PasteImage1Click);
  connect(PanButton, &QToolButton::clicked, this, &TThreadPickerForm::PanButtonClick);
  connect(PickEyeDropper, &QToolButton::clicked, this, &TThreadPickerForm::PickEyeDropperClick);
  connect(ZoomInButton, &QToolButton::clicked, this, &TThreadPickerForm::ZoomInButtonClick);
  connect(ZoomOutButton, &QToolButton::clicked, this, &TThreadPickerForm::ZoomOutButtonClick);
  connect(Image1, &TViewImage::MouseDown, this, &TThreadPickerForm::Image1MouseDown);
  connect(Image1, &TViewImage::MouseMove, this, &TThreadPickerForm::Image1MouseMove);
  connect(Image1, &TViewImage::MouseUp, this, &TThreadPickerForm::Image1MouseUp);
  connect(Image1, &TViewImage::FileDropped, this, &TThreadPickerForm::OpenPicture);
  // The wheel belongs to the whole window, whichever control is under the pointer.
  new TWindowWheelWatch(this, [this] { FormMouseWheelDown(); }, [this] { FormMouseWheelUp(); });
}

void TThreadPickerForm::BuildMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  File1 = bar->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  connect(AddItem(File1, "Open1", QStringLiteral("Open"), 3), &QAction::triggered, this,
          &TThreadPickerForm::Open1Click);
  AddSeparator(File1, "N1");
  Exit1 = AddItem(File1, "Exit1", QStringLiteral("Exit"), 0);
  connect(Exit1, &QAction::triggered, this, &TThreadPickerForm::Exit1Click);

  Edit1 = bar->addMenu(QStringLiteral("Edit"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  connect(AddItem(Edit1, "Copy1", QStringLiteral("Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy1Click);
  connect(AddItem(Edit1, "PasteImage1", QStringLiteral("Paste Image"), 2), &QAction::triggered,
          this, &TThreadPickerForm::PasteImage1Click);
  AddSeparator(Edit1, "N2");
  Range1 = Edit1->addMenu(QStringLiteral("Choose Floss Range"));
  Range1->setObjectName(QStringLiteral("Range1"));
  Range1->menuAction()->setObjectName(QStringLiteral("Range1Item"));
  const char *const rangeItems[] = {"DMCFloss1", "DMCMonochromeFloss1", "AnchorFloss1"};
  for (int tag = 0; tag < BuiltInRangeCount; ++tag) {
    QAction *item = AddItem(Range1, rangeItems[tag], QString::fromLatin1(BuiltInRanges[tag].Title), -1);
    item->setData(tag);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, &TThreadPickerForm::OpenFlossRange);
  }
  designedRangeItems_ = BuiltInRangeCount;
  // One radio mark for the current range; the created items join at each opening.
  RangeGroup = new QActionGroup(this);
  RangeGroup->setObjectName(QStringLiteral("RangeGroup"));
  RangeGroup->setExclusive(true);
  for (QAction *item : Range1->actions()) RangeGroup->addAction(item);
  // Rebuilt from the settings file each time it opens, before it is shown.
  connect(Range1, &QMenu::aboutToShow, this, &TThreadPickerForm::Range1Click);

  MatchBy1 = Edit1->addMenu(QStringLiteral("Match By"));
  MatchBy1->setObjectName(QStringLiteral("MatchBy1"));
  MatchBy1->menuAction()->setObjectName(QStringLiteral("MatchBy1Item"));
  MatchByRGB = AddItem(MatchBy1, "MatchByRGB", QStringLiteral("RGB Distance"), -1);
  MatchByPerceived =
      AddItem(MatchBy1, "MatchByPerceived", QStringLiteral("Perceived Difference (CIEDE2000)"), -1);
  auto *matchByGroup = new QActionGroup(this);
  matchByGroup->setObjectName(QStringLiteral("MatchByGroup"));
  for (QAction *item : {MatchByRGB, MatchByPerceived}) {
    item->setCheckable(true);
    matchByGroup->addAction(item);
    connect(item, &QAction::triggered, this, &TThreadPickerForm::MatchByClick);
  }
  AddSeparator(Edit1, "N6");
  connect(AddItem(Edit1, "MyThreads1", QStringLiteral("My Threads\u2026"), -1), &QAction::triggered,
          this, &TThreadPickerForm::MyThreads1Click);
  OnlyOwnedThreads = AddItem(Edit1, "OnlyOwnedThreads", QStringLiteral("Only Threads I Own"), -1);
  OnlyOwnedThreads->setCheckable(true);
  connect(OnlyOwnedThreads, &QAction::triggered, this, &TThreadPickerForm::OnlyOwnedThreadsClick);
  // The disabled item's hint says why it is disabled.
  Edit1->setToolTipsVisible(true);

  Help1 = bar->addMenu(QStringLiteral("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  QAction *help2 = AddItem(Help1, "Help2", QStringLiteral("Help"), 4);
  help2->setShortcut(QKeySequence::HelpContents);
  connect(help2, &QAction::triggered, this, &TThreadPickerForm::Help2Click);
  AddSeparator(Help1, "N3");
  connect(AddItem(Help1, "About1", QStringLiteral("About"), 5), &QAction::triggered, this,
          &TThreadPickerForm::About1Click);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  connect(AddItem(PopupMenu1, "Copy2", QStringLiteral("Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy1Click);
  connect(AddItem(PopupMenu1, "PasteImage2", QStringLiteral("Paste Image"), 2),
          &QAction::triggered, this, &TThreadPickerForm::PasteImage1Click);
  AddSeparator(PopupMenu1, "N4");
  connect(AddItem(PopupMenu1, "Open2", QStringLiteral("Open"), 3), &QAction::triggered, this,
          &TThreadPickerForm::Open1Click);
  AddSeparator(PopupMenu1, "N5");
  SampleSize1 = PopupMenu1->addMenu(QStringLiteral("Sample Size"));
  SampleSize1->setObjectName(QStringLiteral("SampleSize1"));
  SampleSize1->menuAction()->setObjectName(QStringLiteral("SampleSize1Item"));
  SamplePoint = AddItem(SampleSize1, "SamplePoint", QStringLiteral("Point"), -1);
  Sample3x3 = AddItem(SampleSize1, "Sample3x3", QStringLiteral("3 by 3 Average"), -1);
  Sample5x5 = AddItem(SampleSize1, "Sample5x5", QStringLiteral("5 by 5 Average"), -1);
  auto *sampleGroup = new QActionGroup(this);
  sampleGroup->setObjectName(QStringLiteral("SampleSizeGroup"));
  for (QAction *item : {SamplePoint, Sample3x3, Sample5x5}) {
    item->setCheckable(true);
    sampleGroup->addAction(item);
    connect(item, &QAction::triggered, this, &TThreadPickerForm::SampleSizeClick);
  }
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Image1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  connect(AddItem(PopupMenu2, "Copy3", QStringLiteral("Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy3Click);

  // Keys a Linux user expects. A line edit with the focus keeps Ctrl+C and
  // Ctrl+V for its own text: it claims them before the window's shortcuts do.
  const std::pair<const char *, QKeySequence> keys[] = {
      {"Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Exit1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Copy1", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"PasteImage1", QKeySequence(Qt::CTRL | Qt::Key_V)},
  };
  for (const auto &[name, key] : keys) {
    findChild<QAction *>(QString::fromLatin1(name))->setShortcut(key);
  }
  // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
  auto *menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("MenuBarKey"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  addAction(menuKey);
  connect(menuKey, &QAction::triggered, this, [this] { menuBar()->setActiveAction(File1->menuAction()); });
}

}  // namespace huefinder
