/*
 * Wires the navigator, the screen picker and the recent-pictures menu to the picture panel and the
 * user's preferences. The constructor makes the connections, and Start then loads what was
 * remembered, relying on them to show the navigator. After each change to recent_, KeepRecent
 * stores the list and ShowRecent rebuilds the menu from it.
 */
#include "app/PictureTools.h"

#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include "app/UserPreferences.h"
#include "picture/gui/NavigatorWindow.h"
#include "picture/gui/PicturePanel.h"
#include "picture/gui/ScreenPicker.h"
#include "qt/Convert.h"
#include "qt/MessageBox.h"

namespace huefinder {
namespace {

// A long path is shortened in the middle, where its folders are.
constexpr int RecentItemWidth = 480;

// One spelling a file: absolute, without "." or "..".
QString CleanPath(const QString &path) {
  // Works on the text of the path and does not resolve symbolic links, so a link and its target
  // count as two pictures.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

TPictureTools::TPictureTools(const PictureToolItems &items, TPicturePanel *panel,
                             TUserPreferences &preferences, QWidget *window)
    : QObject(window),
      items_(items),
      panel_(panel),
      preferences_(preferences),
      navigator_(new TNavigatorWindow(panel, window)),
      picker_(new TScreenPicker(window)),
      clearRecent_(new QAction(tr("&Clear Recent"), this)) {
  setObjectName(QStringLiteral("PictureTools"));

  items_.Navigator1->setCheckable(true);
  // toggled also fires when code changes the check mark, so a menu click, Start and the closing of
  // the window all show or hide the navigator and store the choice here.
  connect(items_.Navigator1, &QAction::toggled, this, [this](bool shown) {
    navigator_->SetWanted(shown);
    preferences_.SetNavigatorShown(shown);
  });
  // Unchecking the item runs the handler above. An item that is already unchecked emits nothing,
  // so this cannot go round in a loop.
  connect(navigator_, &TNavigatorWindow::Closed, this,
          [this] { items_.Navigator1->setChecked(false); });
  connect(navigator_, &TNavigatorWindow::PlaceChanged, this,
          [this] { preferences_.SetNavigatorGeometry(navigator_->saveGeometry()); });

  items_.PickScreen1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  connect(items_.PickScreen1, &QAction::triggered, this, &TPictureTools::PickFromScreen);
  connect(picker_, &TScreenPicker::SupportChanged, this, &TPictureTools::ShowPickSupport);
  connect(picker_, &TScreenPicker::ColourPicked, this, &TPictureTools::ColourPicked);
  // Shows the support known now; SupportChanged brings later changes.
  ShowPickSupport();

  clearRecent_->setObjectName(QStringLiteral("ClearRecent1"));
  connect(clearRecent_, &QAction::triggered, this, &TPictureTools::ClearRecent);
  connect(panel_, &TPicturePanel::PictureOpened, this, &TPictureTools::NoteOpened);
}

void TPictureTools::Start() {
  std::vector<std::string> stored;
  for (const QString &path : preferences_.RecentPictures()) stored.push_back(path.toStdString());
  recent_ = RecentPictures(stored);
  ShowRecent();
  // The place is restored before the item is checked, so the navigator is already in position when
  // it is asked to show.
  navigator_->RestorePlace(preferences_.NavigatorGeometry());
  items_.Navigator1->setChecked(preferences_.NavigatorShown());
}

// ---- Pick from Screen ----

void TPictureTools::PickFromScreen() { picker_->Start(panel_->EyedropperSample()); }

void TPictureTools::ShowPickSupport() {
  const ScreenPickSupport &support = picker_->Support();
  items_.PickScreen1->setEnabled(support.Way != ScreenPickWay::None);
  items_.PickScreen1->setToolTip(CoreText("ScreenPick", support.Reason));
}

// ---- Open Recent ----

void TPictureTools::NoteOpened(const QString &path) {
  recent_.Add(CleanPath(path).toStdString());
  KeepRecent();
  ShowRecent();
}

void TPictureTools::OpenRecent(const QString &path) {
  if (!QFileInfo::exists(path)) {
    // The menu items pass the path as it is stored, so it matches the entry without being cleaned
    // again.
    recent_.Remove(path.toStdString());
    KeepRecent();
    ShowRecent();
    ShowMessageBox(qobject_cast<QWidget *>(parent()), MessageSeverity::Information,
                   tr("The picture %1 is no longer there. It has been removed from the "
                      "recent pictures.")
                       .arg(QDir::toNativeSeparators(path)));
    return;
  }
  panel_->OpenPicture(path);
}

void TPictureTools::ClearRecent() {
  recent_.Clear();
  KeepRecent();
  ShowRecent();
}

void TPictureTools::KeepRecent() {
  QStringList paths;
  for (const std::string &path : recent_.Paths()) paths << QString::fromStdString(path);
  preferences_.SetRecentPictures(paths);
}

void TPictureTools::ShowRecent() {
  QMenu *menu = items_.OpenRecent1;
  menu->clear();  // the pictures' items go; Clear Recent is kept
  const QFontMetrics metrics(menu->font());
  int number = 0;
  for (const std::string &stored : recent_.Paths()) {
    const QString path = QString::fromStdString(stored);
    ++number;
    QString shown =
        metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, RecentItemWidth);
    // Doubling makes a menu show "R&D.png" as written instead of taking the & as a shortcut mark.
    // It comes after the shortening, which could otherwise cut a pair in two.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is put in by the last arg call, so a "%1" within a file name is not replaced.
    QAction *item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
    item->setObjectName(QStringLiteral("RecentPicture%1").arg(number));
    item->setData(path);
    item->setStatusTip(path);
    connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  menu->addSeparator()->setObjectName(QStringLiteral("RecentSeparator"));
  // clear() took this item out as well, so it is added back at each rebuild. It is not deleted
  // there because this object owns it, not the menu.
  menu->addAction(clearRecent_);
  clearRecent_->setEnabled(number > 0);
  menu->menuAction()->setEnabled(number > 0);
}

}  // namespace huefinder
