// Colorimeter readings in CIE L*a*b* to screen colours and back, through
// Little CMS: a thread's measured colour becomes the sRGB colour the search
// compares, and an export writes L*a*b* beside R, G and B.
#pragma once

#include "data/Stitchstructures.h"
#include "match/ColourDifference.h"

namespace huefinder {

// The white a reading's L*a*b* is relative to. Colorimeters and ICC tools
// write D50, the ICC's connection white; some software writes D65.
enum class LabWhite { D50, D65 };

struct LabToScreen {
  rgbcolour Colour;      // rounded, each component in 0..255
  bool Clipped = false;  // some component lay beyond 0..255 by more than rounding
};

// L*a*b* to sRGB, relative colorimetric: the reading's white becomes the
// screen's white (L* 100, a* b* 0 gives 255, 255, 255 under either white).
LabToScreen LabToSrgb(const LabColour &lab, LabWhite white);

// A reading under either white as L*a*b* relative to D50 (Bradford), without
// any clipping: the form the stored colours keep a reading in.
LabColour LabToD50(const LabColour &lab, LabWhite white);

// An 8-bit sRGB colour (components clamped to 0..255) as L*a*b* relative to
// D50, relative colorimetric, as an ICC tool would give it.
LabColour SrgbToLabD50(const rgbcolour &colour);

}  // namespace huefinder
