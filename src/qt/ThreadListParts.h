// Small pieces the windows that list threads share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QIcon>
#include <QString>

class QColor;

namespace huefinder {

// The side of a thread's swatch in a list, in device-independent pixels.
constexpr int ListSwatchSize = 14;

// A swatch of `fill` framed in black, drawn at `pixelRatio` so that it is
// sharp on a scaled screen.
QIcon FramedSwatch(const QColor &fill, qreal pixelRatio);

// A message that names many thread numbers lists this many of them.
constexpr std::size_t ListedNumbersAtMost = 40;

// Thread numbers for a message: the first ListedNumbersAtMost, then "and N more".
QString NumberList(const std::vector<std::string> &numbers);

}  // namespace huefinder
