// The window's composition: every control under its design name, at its
// design place, and the wiring of their events to the handlers. The menus are
// in ThreadPickerMenus.cpp.
#include <initializer_list>
#include <utility>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "app/ThreadPicker.h"
#include "app/ThreadPickerControls.h"
#include "data/Settings.h"
#include "owned/gui/OwnedThreads.h"
#include "picture/gui/PictureDialog.h"
#include "picture/gui/PictureView.h"
#include "qt/Accessible.h"
#include "qt/Glyphs.h"
#include "qt/OwnerDraw.h"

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

// A width of 0 fits the label to its text.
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

// A value that may take more than one line, such as a thread's name.
void WrapText(QLabel *label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The left edge of a column of captions, and the left edge and width of the
// values beside them.
struct FieldColumns {
  int CaptionX;
  int ValueX;
  int ValueWidth;
};

struct Field {
  QLabel *Caption;
  QLabel *Value;
};

// One row of a result's fields: a caption, and beside it an empty label for
// the value.
Field AddField(QWidget *parent, const FieldColumns &columns, int y, const char *captionName,
               const char *caption, const char *valueName, int valueHeight = 16) {
  QLabel *captionLabel = MakeLabel(
      parent, captionName, QCoreApplication::translate("huefinder::TThreadPickerForm", caption),
      columns.CaptionX, y);
  QLabel *value =
      MakeLabel(parent, valueName, QString(), columns.ValueX, y, columns.ValueWidth, valueHeight);
  // Read with its caption, before it has any text.
  SetValueCaption(value, captionLabel);
  return {captionLabel, value};
}

QFrame *MakeBevel(QWidget *parent, const char *name, int y) {
  auto *bevel = new QFrame(parent);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  SetAccessibleRole(bevel, QAccessible::Separator);
  return Place(bevel, name, 4, y, 353, 2);
}

QToolButton *MakeToolButton(QWidget *parent, const char *name, Glyph glyph, const QString &spoken,
                            const QString &hint, int x) {
  auto *button = new QToolButton(parent);
  button->setAccessibleName(spoken);
  button->setAutoRaise(true);
  button->setIcon(GlyphIcon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  // In the Tab order, but a click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  return Place(button, name, x, 8, 25, 25);
}

// The entry by thread, and the entry by components, hidden at start.
void BuildEntryArea(QWidget *p, ThreadPickerControls &c, DrawItemFunction drawThread) {
  c.Label20 = MakeHeading(
      p, "Label20", QCoreApplication::translate("huefinder::TThreadPickerForm", "Thread Colour"), 8,
      8);
  c.Image2 = Place(new TGlyphImage(Glyph::Magnifier, p), "Image2", 200, 8, 16, 16);
  c.Edit2 = Place(new QLineEdit(p), "Edit2", 220, 5, 133, 21);
  c.Edit2->setToolTip(QCoreApplication::translate("huefinder::TThreadPickerForm",
                                                  "Type in number of  thread to search for."));
  c.Edit2->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Search for a thread"));
  SetAccessibleRole(c.Image2, QAccessible::Graphic);
  c.Image2->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Search"));
  c.ComboBox1 = Place(new TOwnerDrawComboBox(ItemHeight, std::move(drawThread), p), "ComboBox1", 8,
                      31, 345, 22);
  c.ComboBox1->setMaxVisibleItems(24);
  c.ComboBox1->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Thread"));

  c.Label14 = MakeHeading(
      p, "Label14", QCoreApplication::translate("huefinder::TThreadPickerForm", "Enter Components"),
      8, 8);
  c.Label16 = MakeLabel(
      p, "Label16", QCoreApplication::translate("huefinder::TThreadPickerForm", "R"), 8, 33, 12);
  c.RedEdit = Place(new QLineEdit(p), "RedEdit", 22, 31, 57, 21);
  c.Label17 = MakeLabel(
      p, "Label17", QCoreApplication::translate("huefinder::TThreadPickerForm", "G"), 92, 33, 12);
  c.GreenEdit = Place(new QLineEdit(p), "GreenEdit", 106, 31, 57, 21);
  c.Label18 = MakeLabel(
      p, "Label18", QCoreApplication::translate("huefinder::TThreadPickerForm", "B"), 176, 33, 12);
  c.BlueEdit = Place(new QLineEdit(p), "BlueEdit", 190, 31, 57, 21);
  c.RedEdit->setAccessibleName(QCoreApplication::translate("huefinder::TThreadPickerForm", "Red"));
  c.GreenEdit->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Green"));
  c.BlueEdit->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Blue"));
  // The edits search again at every change, so this button is never shown.
  c.Button1 = Place(
      new QPushButton(QCoreApplication::translate("huefinder::TThreadPickerForm", "Calculate"), p),
      "Button1", 274, 60, 79, 25);
  for (QWidget *w :
       std::initializer_list<QWidget *>{c.Label14, c.Label16, c.Label17, c.Label18, c.RedEdit,
                                        c.GreenEdit, c.BlueEdit, c.Button1}) {
    w->hide();
  }
  c.Button2 = Place(
      new QPushButton(
          QCoreApplication::translate("huefinder::TThreadPickerForm", "Swap Entry Method"), p),
      "Button2", 8, 60, 121, 25);
  MakeBevel(p, "Bevel3", 92);
}

// The colour searched for, and the nearest thread.
void BuildNearestArea(QWidget *p, ThreadPickerControls &c) {
  ResultControls &r = c.Result;
  c.Label10 = MakeHeading(
      p, "Label10", QCoreApplication::translate("huefinder::TThreadPickerForm", "Picked Colour"), 8,
      100);
  c.Label10->resize(160, c.Label10->height());
  r.Shape2 = Place(new TShape(p), "Shape2", 8, 118, 97, 33);
  r.Original = MakeLabel(p, "Original", QString(), 116, 127, 237);
  SetValueCaption(r.Original, c.Label10);
  MakeBevel(p, "Bevel1", 158);

  r.Label1 = MakeHeading(
      p, "Label1",
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Closest DMC Colour:"), 8, 166);
  r.Label1->resize(345, r.Label1->height());
  r.Shape1 = Place(new TShape(p), "Shape1", 8, 186, 97, 97);
  const FieldColumns columns{116, 176, 177};
  r.DMCNumber = AddField(p, columns, 186, "Label2",
                         QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Number"), "DMCNumber")
                    .Value;
  r.DMCName = AddField(p, columns, 202, "Label3",
                       QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Name"), "DMCName", 30)
                  .Value;
  WrapText(r.DMCName);
  r.DMCRed = AddField(p, columns, 234, "Label4",
                      QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Red"), "DMCRed")
                 .Value;
  r.DMCGreen = AddField(p, columns, 250, "Label5",
                        QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Green"), "DMCGreen")
                   .Value;
  r.DMCBlue = AddField(p, columns, 266, "Label6",
                       QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Blue"), "DMCBlue")
                  .Value;
  r.DMCHex = AddField(p, columns, 282, "Label8",
                      QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Hex"), "DMCHex")
                 .Value;
  const Field error =
      AddField(p, columns, 298, "Label24",
               QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Error RMS"), "ErrorRMSSolid");
  r.Label24 = error.Caption;
  r.ErrorRMSSolid = error.Value;
  MakeBevel(p, "Bevel2", 320);
}

// The ranked blends, the chosen blend, and the pairs of threads that make it.
void BuildBlendArea(QWidget *p, ResultControls &r, DrawItemFunction drawBlend) {
  r.Label7 = MakeHeading(p, "Label7", BlendsHeading(false), 8, 328);
  r.TweedPallette = Place(new QListWidget(p), "TweedPallette", 8, 348, 130, 356);
  // The chosen line is framed, as the desktop draws a focus frame over an
  // owner-drawn line; the swatch keeps its colour inside the frame.
  r.TweedPallette->setItemDelegate(new TOwnerDrawDelegate(
      ItemHeight, std::move(drawBlend), r.TweedPallette, CurrentItemMark::FocusFrame));
  r.TweedPallette->setUniformItemSizes(true);
  r.TweedPallette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  constexpr int X = 148;
  r.TweedName = MakeLabel(p, "TweedName", QString(), X, 348, 205, 44);
  SetValueCaption(r.TweedName,
                  QCoreApplication::translate("huefinder::TThreadPickerForm", "Chosen blend"));
  WrapText(r.TweedName);
  const FieldColumns columns{X, 208, 145};
  r.TweedRed = AddField(p, columns, 396, "Label9",
                        QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Red"), "TweedRed")
                   .Value;
  r.TweedGreen = AddField(p, columns, 412, "Label12",
                          QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Green"), "TweedGreen")
                     .Value;
  r.TweedBlue = AddField(p, columns, 428, "Label13",
                         QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Blue"), "TweedBlue")
                    .Value;
  r.TweedHex = AddField(p, columns, 444, "Label15",
                        QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Hex"), "TweedHex")
                   .Value;
  const Field error =
      AddField(p, columns, 460, "Label25",
               QT_TRANSLATE_NOOP("huefinder::TThreadPickerForm", "Error RMS"), "ErrorRMSTweed");
  r.Label25 = error.Caption;
  r.ErrorRMSTweed = error.Value;
  r.Shape3 = Place(new TShape(p), "Shape3", X, 482, 205, 44);

  QLabel *pairsHeading = MakeHeading(
      p, "Label11",
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Components of Blend"), X, 538);
  r.TweedComponentsLabel = MakeLabel(p, "TweedComponentsLabel", QString(), X, 556, 205);
  SetValueCaption(r.TweedComponentsLabel, pairsHeading);
  r.Shape4 = Place(new TShape(p), "Shape4", X, 576, 100, 44);
  r.Shape5 = Place(new TShape(p), "Shape5", X + 105, 576, 100, 44);
  // Shown for three strands, when the result display shares the row out anew.
  r.Shape6 = Place(new TShape(p), "Shape6", X + 140, 576, 65, 44);
  r.BitBtn1 = Place(new QPushButton(p), "BitBtn1", X, 630, 33, 25);
  r.BitBtn1->setIcon(GlyphIcon(Glyph::PreviousArrows));
  r.BitBtn1->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Previous pair"));
  r.Label19 = MakeLabel(p, "Label19", QString(), X + 35, 634, 135);
  SetValueCaption(r.Label19, QCoreApplication::translate("huefinder::TThreadPickerForm",
                                                         "Pairs making this colour"));
  r.Label19->setAlignment(Qt::AlignCenter);
  r.Label19->setToolTip(QCoreApplication::translate("huefinder::TThreadPickerForm",
                                                    "Number of combinations making this colour."));
  r.BitBtn2 = Place(new QPushButton(p), "BitBtn2", X + 172, 630, 33, 25);
  r.BitBtn2->setIcon(GlyphIcon(Glyph::NextArrows));
  r.BitBtn2->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Next pair"));
}

// The tool strip and the view; FormCreate puts them beside the column. The
// tool group and the file dialog belong to the window.
void BuildPictureArea(QWidget *client, QWidget *window, ThreadPickerControls &c) {
  PictureControls &v = c.Picture;
  auto *strip = Place(new QFrame(client), "Panel2", 400, 0, 549, 41);
  SetAccessibleRole(strip, QAccessible::ToolBar);
  strip->setAccessibleName(
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Picture tools"));
  strip->setFrameShape(QFrame::Panel);
  strip->setFrameShadow(QFrame::Sunken);
  c.Panel2 = strip;
  const QString paste = QCoreApplication::translate("huefinder::TThreadPickerForm", "Paste Image"),
                pan = QCoreApplication::translate("huefinder::TThreadPickerForm", "Pan Image"),
                pick = QCoreApplication::translate("huefinder::TThreadPickerForm", "Pick Colour"),
                zoomIn = QCoreApplication::translate("huefinder::TThreadPickerForm", "Zoom In");
  v.PasteButton = MakeToolButton(strip, "PasteButton", Glyph::Paste, paste, paste, 6);
  v.PanButton =
      MakeToolButton(strip, "PanButton", Glyph::Pan, pan, HintWithKey(pan, PanToolKey()), 40);
  v.PickEyeDropper = MakeToolButton(strip, "PickEyeDropper", Glyph::Dropper, pick,
                                    HintWithKey(pick, PickToolKey()), 66);
  v.ZoomInButton = MakeToolButton(strip, "ZoomInButton", Glyph::ZoomIn, zoomIn,
                                  HintWithKey(zoomIn, ZoomInKeys().first()), 100);
  // Its hint is not shown; a screen reader still names it.
  v.ZoomOutButton = MakeToolButton(
      strip, "ZoomOutButton", Glyph::ZoomOut,
      QCoreApplication::translate("huefinder::TThreadPickerForm", "Zoom Out"), QString(), 126);
  v.PanButton->setCheckable(true);
  v.PickEyeDropper->setCheckable(true);
  auto *tools = new QButtonGroup(window);
  tools->setObjectName(QStringLiteral("ToolGroup"));
  tools->setExclusive(true);
  tools->addButton(v.PanButton);
  tools->addButton(v.PickEyeDropper);
  v.Label26 = MakeLabel(
      strip, "Label26",
      QCoreApplication::translate("huefinder::TPicturePanel", "Zoom = %1%").arg(100), 164, 13, 120);
  v.Image1 = Place(new TViewImage(client), "Image1", 400, 50, 549, 617);
  SetAccessibleRole(v.Image1, QAccessible::Graphic);
  v.OpenPictureDialog1 = MakeOpenPictureDialog(window);
}

}  // namespace

void TThreadPickerForm::BuildControls() {
  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  client->installEventFilter(this);

  ThreadPickerControls &c = *ui_;
  c.ScrollBox1 = Place(new QScrollArea(client), "ScrollBox1", 0, 0, ScrollBoxWidth, ClientHeight);
  // No frame of its own: the column's bevel is the frame, and all of its
  // height shows in a window of the size laid out, with no scroll bar.
  c.ScrollBox1->setFrameShape(QFrame::NoFrame);
  // Its controls take the focus, and it scrolls to show the one that has it.
  c.ScrollBox1->setFocusPolicy(Qt::NoFocus);
  auto *column = new QFrame;
  column->setObjectName(QStringLiteral("Panel1"));
  column->setFrameShape(QFrame::Panel);
  column->setFrameShadow(QFrame::Sunken);
  column->setFixedSize(361, 717);
  c.ScrollBox1->setWidget(column);

  BuildEntryArea(column, c, [this](QPainter &canvas, int index, const QRect &rect) {
    ComboBox1DrawItem(canvas, index, rect);
  });
  BuildNearestArea(column, c);
  BuildBlendArea(column, c.Result, [this](QPainter &canvas, int index, const QRect &rect) {
    TweedPalletteDrawItem(canvas, index, rect);
  });
  BuildPictureArea(client, this, c);
  ConnectControls();
}

void TThreadPickerForm::ConnectControls() {
  const ThreadPickerControls &c = *ui_;
  for (QLineEdit *edit : {c.RedEdit, c.GreenEdit, c.BlueEdit})
    connect(edit, &QLineEdit::textChanged, this, &TThreadPickerForm::Button1Click);
  connect(c.Button1, &QPushButton::clicked, this, &TThreadPickerForm::Button1Click);
  // Only a choice by the user; selecting from code never searches.
  connect(c.ComboBox1, &QComboBox::activated, this, &TThreadPickerForm::Button1Click);
  connect(c.Button2, &QPushButton::clicked, this, &TThreadPickerForm::Button2Click);
  connect(c.Edit2, &QLineEdit::textChanged, this, &TThreadPickerForm::Edit2Change);
  // Their paste key, for a picture on the clipboard.
  for (QLineEdit *edit : {c.RedEdit, c.GreenEdit, c.BlueEdit, c.Edit2})
    edit->installEventFilter(this);

  const ResultControls &r = c.Result;
  // A new line by mouse or keys; a click on the selected line shows it afresh too.
  connect(r.TweedPallette, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) TweedPalletteClick();
  });
  connect(r.TweedPallette, &QListWidget::itemClicked, this, &TThreadPickerForm::TweedPalletteClick);
  connect(r.BitBtn1, &QPushButton::clicked, this, &TThreadPickerForm::BitBtn1Click);
  connect(r.BitBtn2, &QPushButton::clicked, this, &TThreadPickerForm::BitBtn2Click);

  const PictureControls &v = c.Picture;
  connect(v.PasteButton, &QToolButton::clicked, this, &TThreadPickerForm::PasteImage1Click);
  connect(v.PanButton, &QToolButton::clicked, this, &TThreadPickerForm::PanButtonClick);
  connect(v.PickEyeDropper, &QToolButton::clicked, this, &TThreadPickerForm::PickEyeDropperClick);
  connect(v.ZoomInButton, &QToolButton::clicked, this, &TThreadPickerForm::ZoomInButtonClick);
  connect(v.ZoomOutButton, &QToolButton::clicked, this, &TThreadPickerForm::ZoomOutButtonClick);
  connect(v.Image1, &TViewImage::MouseDown, this, &TThreadPickerForm::Image1MouseDown);
  connect(v.Image1, &TViewImage::MouseMove, this, &TThreadPickerForm::Image1MouseMove);
  connect(v.Image1, &TViewImage::MouseUp, this, &TThreadPickerForm::Image1MouseUp);
  connect(v.Image1, &TViewImage::FileDropped, this, &TThreadPickerForm::OpenPicture);
  // The wheel belongs to the whole window, whichever control is under the pointer.
  new TWindowWheelWatch(
      this, [this] { FormMouseWheelDown(); }, [this] { FormMouseWheelUp(); });
}

// The tool strip just right of the left column, and the view below the strip.
void TThreadPickerForm::PlacePictureArea() {
  ui_->Panel2->move(ui_->ScrollBox1->width() + 1, 0);
  ui_->Picture.Image1->move(ui_->Panel2->x(), ui_->Panel2->height() + 1);
}

}  // namespace huefinder
