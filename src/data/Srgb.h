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

}  // namespace huefinder
