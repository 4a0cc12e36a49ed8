// What the main window adds to its picture side: the navigator window, Edit >
// Pick from Screen, and File > Open Recent. The menus make the items; this
// wires them, and keeps what is remembered of them in the user's settings.
#pragma once

#include <QObject>
#include <QString>

#include "data/Stitchstructures.h"
#include "picture/RecentPictures.h"

class QAction;
class QMenu;
class QWidget;

namespace huefinder {

class TNavigatorWindow;
class TPicturePanel;
class TScreenPicker;
class TUserPreferences;

// The menu items, made with the window's menus.
struct PictureToolItems {
  QAction *Navigator1 = nullptr;   // Edit > Navigator, also in the view's popup menu
  QAction *PickScreen1 = nullptr;  // Edit > Pick from Screen
  QMenu *OpenRecent1 = nullptr;    // File > Open Recent, filled here
};

class TPictureTools : public QObject {
  Q_OBJECT
 public:
  // window: the main window, which parents this and the navigator.
  TPictureTools(const PictureToolItems &items, TPicturePanel *panel, TUserPreferences &preferences,
                QWidget *window);

  // The navigator shown or not, sized and placed, as last time; the recent
  // pictures listed.
  void Start();

  TNavigatorWindow *Navigator() const { return navigator_; }
  TScreenPicker *ScreenPicker() const { return picker_; }

 public slots:
  // File > Open Recent: opens the picture, or, when it is gone, says so and
  // takes it off the list.
  void OpenRecent(const QString &path);
  void ClearRecent();
  void PickFromScreen();

 signals:
  // Pick from Screen took a colour.
  void ColourPicked(huefinder::ColourValue colour);

 private:
  void NoteOpened(const QString &path);
  void ShowRecent();
  void KeepRecent();
  void ShowPickSupport();

  PictureToolItems items_;
  TPicturePanel *panel_;
  TUserPreferences &preferences_;
  TNavigatorWindow *navigator_;
  TScreenPicker *picker_;
  QAction *clearRecent_;
  RecentPictures recent_;
};

}  // namespace huefinder
