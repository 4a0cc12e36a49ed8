// What the Thread Colours dialog's layout and its lines share: the list's
// columns and the swatches drawn in them.
#pragma once

#include <optional>

#include <QIcon>

#include "data/Stitchstructures.h"

namespace huefinder::threadcolours {

enum Column { NumberColumn, NameColumn, SwatchColumn, ListedColumn, YoursColumn, DeltaEColumn };
constexpr int SwatchSize = 14;
constexpr int SwatchGap = 3;

// The listed colour, and beside it the user's; an empty box for none.
QIcon PairSwatch(ColourValue listed, std::optional<ColourValue> yours, qreal pixelRatio);
QIcon PlainSwatch(ColourValue colour, qreal pixelRatio);

}  // namespace huefinder::threadcolours
