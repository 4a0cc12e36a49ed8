// The window's menus, the picture's popup menu and the keys: every item under
// its design name, wired to its handler.
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/ThreadPicker.h"
#include "app/ThreadPickerControls.h"
#include "data/Settings.h"
#include "picture/gui/PictureView.h"
#include "qt/Glyphs.h"

namespace huefinder {
namespace {

// The object name is more than a label: BuildShortcuts finds items by it, so a renamed item must
// be renamed there too. A negative image means no icon; 0 is a real image, the one Exit uses.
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

// A submenu is two objects, the menu itself and the action that stands for it in the parent menu,
// so each gets a name of its own.
QMenu *AddMenu(QMenu *menu, const char *name, const char *itemName, const QString &title) {
  QMenu *submenu = menu->addMenu(title);
  submenu->setObjectName(QString::fromLatin1(name));
  submenu->menuAction()->setObjectName(QString::fromLatin1(itemName));
  return submenu;
}

// One radio mark among the items; the group belongs to the window.
QActionGroup *MakeRadioGroup(QObject *window, const char *name, const QList<QAction *> &items) {
  // A QActionGroup is exclusive unless told otherwise, so checking one item unchecks the rest. The
  // window as parent keeps the group alive, which is why most callers can ignore the returned
  // pointer. The group does not own the items; they stay with their menus.
  auto *group = new QActionGroup(window);
  group->setObjectName(QString::fromLatin1(name));
  for (QAction *item : items) {
    item->setCheckable(true);
    group->addAction(item);
  }
  return group;
}

}  // namespace

// BuildPictureToolItems takes its shortcuts from these functions, so a key changed here changes in
// the menu as well.
QKeySequence PanToolKey() { return {Qt::CTRL | Qt::SHIFT | Qt::Key_H}; }
QKeySequence PickToolKey() { return {Qt::CTRL | Qt::SHIFT | Qt::Key_I}; }
// Ctrl+= too: on most keyboards "+" needs Shift, "=" does not; and the "+"
// with the Shift that made it, where the desktop does not drop it.
QList<QKeySequence> ZoomInKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)};
}
QList<QKeySequence> ZoomOutKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Minus)}; }

// A hint "Zoom Out" with Ctrl and minus becomes "Zoom Out (Ctrl+-)", the key spelt as the platform
// spells it. Both values go in through one arg call, so a "%2" inside the hint itself is not taken
// for a place to fill. The pattern is translated too, since a language may want other brackets or
// spacing.
QString HintWithKey(const QString &hint, const QKeySequence &key) {
  return QCoreApplication::translate("huefinder::TThreadPickerForm", "%1 (%2)")
      .arg(hint, key.toString(QKeySequence::NativeText));
}

// Call this once, after the picture control in ui_ exists, because BuildPopupMenus attaches a menu
// to it. The order of the steps counts: the Edit menu creates actions that the popup menu shows
// again, and the shortcuts are set last, by looking up items that must exist by then.
void TThreadPickerForm::BuildMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu *file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  connect(AddItem(file, "Open1", tr("&Open"), 3), &QAction::triggered, this,
          &TThreadPickerForm::Open1Click);
  ui_->Tools.OpenRecent1 = AddMenu(file, "OpenRecent1", "OpenRecent1Item", tr("Open &Recent"));
  connect(AddItem(file, "ExportPalette1", tr("Export &Palette…"), -1), &QAction::triggered, this,
          &TThreadPickerForm::ExportPalette1Click);
  AddSeparator(file, "N1");
  connect(AddItem(file, "Exit1", tr("E&xit"), 0), &QAction::triggered, this,
          &TThreadPickerForm::Exit1Click);

  BuildEditMenu(bar);

  QMenu *help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QAction *help2 = AddItem(help, "Help2", tr("&Help"), 4);
  // The platform's standard help key, F1 on most desktops, rather than a fixed one.
  help2->setShortcut(QKeySequence::HelpContents);
  connect(help2, &QAction::triggered, this, &TThreadPickerForm::Help2Click);
  AddSeparator(help, "N3");
  connect(AddItem(help, "About1", tr("&About"), 5), &QAction::triggered, this,
          &TThreadPickerForm::About1Click);

  BuildPopupMenus();
  // The File menu is passed on as the one that F10 opens.
  BuildShortcuts(file);
}

// Besides filling the menu, this stores in ui_ the actions whose check marks or enabled state are
// needed later. ShowOwnedState, for example, works on OnlyOwnedThreads through that pointer.
void TThreadPickerForm::BuildEditMenu(QMenuBar *bar) {
  ThreadPickerControls &c = *ui_;
  QMenu *edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  connect(AddItem(edit, "Copy1", tr("&Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy1Click);
  connect(AddItem(edit, "PasteImage1", tr("&Paste Image"), 2), &QAction::triggered, this,
          &TThreadPickerForm::PasteImage1Click);
  c.Tools.PickScreen1 = AddItem(edit, "PickScreen1", tr("Pick from &Screen"), -1);
  c.Tools.Navigator1 = AddItem(edit, "Navigator1", tr("&Navigator"), -1);
  // Called in the middle of the menu's construction because items appear in the order they are
  // added.
  BuildPictureToolItems(edit);
  AddSeparator(edit, "N2");

  c.Range1 = AddMenu(edit, "Range1", "Range1Item", tr("Choose &Floss Range"));
  // Each built-in range's name, with its mnemonic letter marked.
  const struct {
    const char *Name;
    // The position in the title where the "&" is inserted: 0 marks the first letter, 4 the fifth
    // character.
    int Mnemonic;
  } rangeItems[] = {{"DMCFloss1", 0}, {"DMCMonochromeFloss1", 4}, {"AnchorFloss1", 0}};
  // The tag indexes both tables, so rangeItems needs one row for each built-in range, in the order
  // of BuiltInRanges.
  for (int tag = 0; tag < BuiltInRangeCount; ++tag) {
    const QString caption = QString::fromLatin1(BuiltInRanges[tag].Title)
                                .insert(rangeItems[tag].Mnemonic, QLatin1Char('&'));
    QAction *item = AddItem(c.Range1, rangeItems[tag].Name, caption, -1);
    // The tag is the range's index, numbered as in RangeTitle. Carrying it on the item lets one
    // handler serve every built-in range.
    item->setData(tag);
    connect(item, &QAction::triggered, this, &TThreadPickerForm::OpenFlossRange);
  }
  // The items made from the settings join the group at each opening.
  c.RangeGroup = MakeRadioGroup(this, "RangeGroup", c.Range1->actions());
  // Made again from the settings file each time it opens, before it shows.
  connect(c.Range1, &QMenu::aboutToShow, this, &TThreadPickerForm::Range1Click);
  connect(AddItem(edit, "FlossRanges1", tr("Floss &Ranges…"), -1), &QAction::triggered, this,
          &TThreadPickerForm::FlossRanges1Click);

  QMenu *matchBy = AddMenu(edit, "MatchBy1", "MatchBy1Item", tr("&Match By"));
  c.MatchByRGB = AddItem(matchBy, "MatchByRGB", tr("&RGB Distance"), -1);
  c.MatchByPerceived =
      AddItem(matchBy, "MatchByPerceived", tr("&Perceived Difference (CIEDE2000)"), -1);
  // The braces list just the two measures, so this group's mark is independent of the other radio
  // groups in the Edit menu.
  MakeRadioGroup(this, "MatchByGroup", {c.MatchByRGB, c.MatchByPerceived});
  for (QAction *item : {c.MatchByRGB, c.MatchByPerceived})
    connect(item, &QAction::triggered, this, &TThreadPickerForm::MatchByClick);

  QMenu *blends = AddMenu(edit, "Blends1", "Blends1Item", tr("&Blends"));
  c.BlendStrands2 = AddItem(blends, "BlendStrands2", tr("&Two Strands (1 + 1)"), -1);
  c.BlendStrands3 =
      AddItem(blends, "BlendStrands3", tr("T&hree Strands (2 + 1 and 1 + 1 + 1)"), -1);
  MakeRadioGroup(this, "BlendStrandsGroup", {c.BlendStrands2, c.BlendStrands3});
  for (QAction *item : {c.BlendStrands2, c.BlendStrands3})
    connect(item, &QAction::triggered, this, &TThreadPickerForm::BlendStrandsClick);
  AddSeparator(blends, "BlendSpreadSeparator");
  c.BlendSpread1 = AddItem(blends, "BlendSpread1", tr("Limit &Spread…"), -1);
  // Checkable but left out of the strands group: the spread limit can be on or off with either
  // number of strands. A click has already toggled the mark by the time the handler runs.
  c.BlendSpread1->setCheckable(true);
  connect(c.BlendSpread1, &QAction::triggered, this, &TThreadPickerForm::BlendSpread1Click);

  AddSeparator(edit, "N6");
  connect(AddItem(edit, "MyThreads1", tr("My &Threads…"), -1), &QAction::triggered, this,
          &TThreadPickerForm::MyThreads1Click);
  c.OnlyOwnedThreads = AddItem(edit, "OnlyOwnedThreads", tr("Only Threads I &Own"), -1);
  c.OnlyOwnedThreads->setCheckable(true);
  // Connected to triggered and not to toggled: ShowOwnedState changes the mark with setChecked,
  // which does not emit triggered, so the handler is not run again by its own refresh.
  connect(c.OnlyOwnedThreads, &QAction::triggered, this, &TThreadPickerForm::OnlyOwnedThreadsClick);
  AddSeparator(edit, "N9");
  connect(AddItem(edit, "ThreadColours1", tr("Thread Co&lours…"), -1), &QAction::triggered, this,
          &TThreadPickerForm::ThreadColours1Click);
  connect(AddItem(edit, "Equivalents1", tr("&Equivalents…"), -1), &QAction::triggered, this,
          &TThreadPickerForm::Equivalents1Click);
  // The disabled item's hint says why it is disabled.
  edit->setToolTipsVisible(true);
}

// The picture's tools and zoom as menu items with their keys, so that the
// keyboard reaches them; the tool buttons stay as they are.
void TThreadPickerForm::BuildPictureToolItems(QMenu *edit) {
  PictureControls &v = ui_->Picture;
  AddSeparator(edit, "N11");
  v.PickColour1 = AddItem(edit, "PickColour1", tr("P&ick Colour"), -1);
  v.PickColour1->setShortcut(PickToolKey());
  v.PanImage1 = AddItem(edit, "PanImage1", tr("P&an Image"), -1);
  v.PanImage1->setShortcut(PanToolKey());
  // The two tools exclude each other; the zoom items below are plain commands and stay out of the
  // group.
  MakeRadioGroup(this, "ToolItemGroup", {v.PickColour1, v.PanImage1});
  v.ZoomIn1 = AddItem(edit, "ZoomIn1", tr("&Zoom In"), -1);
  // The plural call is needed, since zooming in has three key sequences and setShortcut would keep
  // just one.
  v.ZoomIn1->setShortcuts(ZoomInKeys());
  v.ZoomOut1 = AddItem(edit, "ZoomOut1", tr("Zoom O&ut"), -1);
  v.ZoomOut1->setShortcuts(ZoomOutKeys());
  connect(v.PickColour1, &QAction::triggered, this, &TThreadPickerForm::PickEyeDropperClick);
  connect(v.PanImage1, &QAction::triggered, this, &TThreadPickerForm::PanButtonClick);
  connect(v.ZoomIn1, &QAction::triggered, this, &TThreadPickerForm::ZoomInButtonClick);
  connect(v.ZoomOut1, &QAction::triggered, this, &TThreadPickerForm::ZoomOutButtonClick);
}

// Needs BuildEditMenu to have run: the navigator, tool and zoom actions are taken from ui_ and
// would be null before it.
void TThreadPickerForm::BuildPopupMenus() {
  ThreadPickerControls &c = *ui_;
  auto *view = new QMenu(this);
  view->setObjectName(QStringLiteral("PopupMenu1"));
  // Copy, Paste Image and Open are separate actions here, with names of their own, though they run
  // the same handlers as the menu bar's. The different names keep BuildShortcuts' lookup by name
  // unambiguous, as this menu is a child of the window too.
  connect(AddItem(view, "Copy2", tr("&Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy1Click);
  connect(AddItem(view, "PasteImage2", tr("&Paste Image"), 2), &QAction::triggered, this,
          &TThreadPickerForm::PasteImage1Click);
  AddSeparator(view, "N4");
  connect(AddItem(view, "Open2", tr("&Open"), 3), &QAction::triggered, this,
          &TThreadPickerForm::Open1Click);
  // The same action as in the Edit menu, not a copy, so its text, check mark and enabled state
  // agree in both places. Adding it to a second menu does not change its owner.
  view->addAction(c.Tools.Navigator1);
  AddSeparator(view, "N12");
  for (QAction *item :
       {c.Picture.PickColour1, c.Picture.PanImage1, c.Picture.ZoomIn1, c.Picture.ZoomOut1})
    view->addAction(item);
  AddSeparator(view, "N5");
  QMenu *sampleSize = AddMenu(view, "SampleSize1", "SampleSize1Item", tr("&Sample Size"));
  PictureControls &v = c.Picture;
  v.SamplePoint = AddItem(sampleSize, "SamplePoint", tr("&Point"), -1);
  v.Sample3x3 = AddItem(sampleSize, "Sample3x3", tr("&3 by 3 Average"), -1);
  v.Sample5x5 = AddItem(sampleSize, "Sample5x5", tr("&5 by 5 Average"), -1);
  MakeRadioGroup(this, "SampleSizeGroup", {v.SamplePoint, v.Sample3x3, v.Sample5x5});
  for (QAction *item : {v.SamplePoint, v.Sample3x3, v.Sample5x5})
    connect(item, &QAction::triggered, this, &TThreadPickerForm::SampleSizeClick);
  TViewImage *image = v.Image1;
  // With this policy the widget emits customContextMenuRequested in place of handling the request
  // itself; without it the lambda below would not run.
  image->setContextMenuPolicy(Qt::CustomContextMenu);
  // The point arrives in the picture's own coordinates, while popup wants screen coordinates.
  // popup returns at once instead of waiting for a choice.
  connect(image, &QWidget::customContextMenuRequested, this,
          [view, image](const QPoint &at) { view->popup(image->mapToGlobal(at)); });

  auto *values = new QMenu(this);
  values->setObjectName(QStringLiteral("PopupMenu2"));
  c.Result.PopupMenu2 = values;
  // Copy3 has a handler of its own, unlike Copy2, which shares Copy1's.
  connect(AddItem(values, "Copy3", tr("&Copy"), 1), &QAction::triggered, this,
          &TThreadPickerForm::Copy3Click);
}

void TThreadPickerForm::BuildShortcuts(QMenu *firstMenu) {
  // Keys a Linux user expects. A line edit with the focus keeps Ctrl+C and
  // Ctrl+V for its own text: it claims them before the window's shortcuts do.
  const std::pair<const char *, QKeySequence> keys[] = {
      {"Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Exit1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Copy1", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"PasteImage1", QKeySequence(Qt::CTRL | Qt::Key_V)},
  };
  // Each name must match one given to AddItem, because findChild returns null for an unknown name
  // and the result is used directly. The search goes down through the menu bar to its menus and
  // their items.
  for (const auto &[name, key] : keys) {
    findChild<QAction *>(QString::fromLatin1(name))->setShortcut(key);
  }
  // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
  auto *menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("MenuBarKey"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  // This action is in no menu, so it has to be added to the window itself for its shortcut to
  // work.
  addAction(menuKey);
  connect(menuKey, &QAction::triggered, this,
          [this, firstMenu] { menuBar()->setActiveAction(firstMenu->menuAction()); });
}

}  // namespace huefinder
