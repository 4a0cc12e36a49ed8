// The navigator's picture: the whole working picture made small. No Qt here;
// it runs on a worker thread.
#pragma once

#include "picture/Navigator.h"
#include "picture/ViewState.h"

namespace huefinder {

// The size of overview the navigator needs: the picture fitted to the
// navigator's area as OverviewRect fits it, at the screen's device pixels
// (the area times the pixel ratio, so at ratio 2 it is twice the logical
// size), but never larger than the picture: a small picture is drawn
// enlarged instead. Empty when the picture or the area is.
PictureSize OverviewSize(NavigatorArea area, double devicePixelRatio, PictureSize picture);

// Shrinks `source` into `target`, each target pixel the mean of the source
// area it covers (a box filter: source pixels cut by its edges count by the
// part inside), taken on each 8-bit channel of 0xAARRGGBB and rounded, halves
// up. Exact for whole ratios: a 2 by 2 block becomes its plain mean. Every
// target pixel is written; beyond it only a few numbers per target column
// are allocated, never a copy of the picture. Either block empty: nothing is
// done.
void DownscaleBox(ConstPixelBlock source, PixelBlock target);

}  // namespace huefinder
