// Small pieces the windows that list threads share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QIcon>
#include <QString>

#include "data/TextEncoding.h"

class QColor;
class QPixmap;

namespace huefinder {

// The side of a thread's swatch in a list, in device-independent pixels.
constexpr int ListSwatchSize = 14;

// A swatch of `fill` framed in black, drawn at `pixelRatio` so that it is
// sharp on a scaled screen.
QIcon FramedSwatch(const QColor &fill, qreal pixelRatio);

// A swatch's icon: the same pixels on a selected line, where a view would
// otherwise tint it with the selection's colour and show a colour it is not.
QIcon SwatchIcon(const QPixmap &pixmap);

// A message that names many thread numbers lists this many of them, each cut
// after this many characters: a number of a file may be any text.
constexpr std::size_t ListedNumbersAtMost = 40;
constexpr std::size_t ListedNumberChars = 24;

// Thread numbers for a message: the first ListedNumbersAtMost, then "and N
// more"; each as MessageText shows outside text.
QString NumberList(const std::vector<std::string> &numbers, TextCode code = TextCode::Cp1252);

}  // namespace huefinder
