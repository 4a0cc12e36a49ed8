// The main window's controls that its code works with once the layout
// (ThreadPickerLayout.cpp) has made them; captions, bevels and the like are
// not kept. The result and picture sides get their own parts.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include "app/PictureTools.h"
#include "app/ResultDisplay.h"
#include "picture/gui/PicturePanel.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QWidget;

namespace huefinder {

class TOwnerDrawComboBox;

// The keys of the picture's tools and zoom, shown in their hints and menu
// items: the hand and the eyedropper as image editors name them, and the
// zoom keys of every viewer.
QKeySequence PanToolKey();
QKeySequence PickToolKey();
QList<QKeySequence> ZoomInKeys();
QList<QKeySequence> ZoomOutKeys();
// A control's hint with its key: "Pan Image (Ctrl+Shift+H)".
QString HintWithKey(const QString &hint, const QKeySequence &key);

struct ThreadPickerControls {
  // The left column, docked to the window's left edge.
  QScrollArea *ScrollBox1 = nullptr;

  // Entry by thread.
  QLabel *Label20 = nullptr;
  QLabel *Image2 = nullptr;
  QLineEdit *Edit2 = nullptr;
  TOwnerDrawComboBox *ComboBox1 = nullptr;
  // Entry by components.
  QLabel *Label14 = nullptr;
  QLabel *Label16 = nullptr;
  QLabel *Label17 = nullptr;
  QLabel *Label18 = nullptr;
  QLineEdit *RedEdit = nullptr;
  QLineEdit *GreenEdit = nullptr;
  QLineEdit *BlueEdit = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;
  QLabel *Label10 = nullptr;  // the heading over the colour searched for

  ResultControls Result;

  // The tool strip and the view beside the column.
  QWidget *Panel2 = nullptr;
  PictureControls Picture;

  // Menus.
  QMenu *Range1 = nullptr;
  QActionGroup *RangeGroup = nullptr;  // the range items: one radio mark
  QAction *MatchByRGB = nullptr;
  QAction *MatchByPerceived = nullptr;
  QAction *OnlyOwnedThreads = nullptr;
  // Edit > Blends.
  QAction *BlendStrands2 = nullptr;
  QAction *BlendStrands3 = nullptr;
  QAction *BlendSpread1 = nullptr;
  // The navigator, Pick from Screen and Open Recent.
  PictureToolItems Tools;
};

}  // namespace huefinder
