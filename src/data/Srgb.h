// The sRGB transfer curve (IEC 61966-2-1): 8-bit components to linear light
// and back. Mixing and averaging colours is done in linear light, where two
// strands or a patch of pixels add up the way light does.
#pragma once

#include <cstdint>

namespace huefinder {

// The component, clamped to 0..255, as linear light in 0..1 (the piecewise
// curve: c / 12.92 up to c = 0.04045, ((c + 0.055) / 1.055)^2.4 above).
double SrgbToLinear(std::int32_t component);

// Linear light back to a component: the inverse curve, rounded to the nearest
// whole number and clamped to 0..255.
std::int32_t LinearToSrgb(double linear);

// LinearToSrgb's value without its power: the edges of the 256 steps are
// found once, and a value lying a hair from an edge is rounded by
// LinearToSrgb itself. For the strand mixes, of which a search rounds many.
std::int32_t EncodeLinear(double linear);

// The least linear value that EncodeLinear takes to `component` or above, for
// 1..255 (0 gives -infinity, 256 +infinity): the step edges, from which a
// range of components maps back to a range of linear light.
double LinearStepEdge(std::int32_t component);

}  // namespace huefinder
