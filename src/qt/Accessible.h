// What a screen reader hears: the names of swatches, blends and colours, the
// caption a result value is read with, and the role of a control that Qt
// would take for a plain panel.
#pragma once

#include <string_view>

#include <QAccessible>
#include <QString>

#include "data/Stitchstructures.h"

class QLabel;
class QWidget;

namespace huefinder {

// "red 200 green 40 blue 60".
QString SpokenColour(ColourValue colour);

// A thread's swatch: "DMC 310 Black, red 0 green 0 blue 0".
QString SpokenThread(std::string_view listTitle, const DMCColourData &thread);

// A blend of the list, from its number and its error as shown:
// "Blend of 310 and 321, error 5".
QString SpokenBlend(std::string_view blendNumber, const QString &error);
// The chosen blend's swatch: "Blend of 310 and 321, red 200 green 40 blue 60".
QString SpokenBlendColour(std::string_view blendNumber, ColourValue colour);

// The value is read with its caption, which may change: "Number: 310".
void SetValueCaption(QLabel *value, QLabel *caption);
// The same with a caption of words that has no label of its own.
void SetValueCaption(QLabel *value, const QString &caption);

// The role a screen reader is told for the control (a swatch is a graphic,
// not an empty panel).
void SetAccessibleRole(QWidget *control, QAccessible::Role role);

// Makes the two above take effect; once for the program.
void InstallAccessibleNames();

}  // namespace huefinder
