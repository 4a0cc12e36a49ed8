// The picture view's arithmetic: which picture pixel each view pixel shows,
// the zoom steps and their caption. No Qt here.
#pragma once

#include <cstdint>
#include <string>

namespace huefinder {

// Tool modes of the picture view.
inline constexpr int PickTool = 6;
inline constexpr int PanTool = 12;

inline constexpr int MinZoomFactor = 1;
inline constexpr int MaxZoomFactor = 30;

// "Zoom = " then the factor times 100 then "%": "Zoom = 100%" at factor 1.
std::string ZoomLabelText(std::int32_t factor);

}  // namespace huefinder
