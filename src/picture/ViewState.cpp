#include "picture/ViewState.h"

namespace huefinder {

std::string ZoomLabelText(std::int32_t factor) {
  return "Zoom = " + std::to_string(static_cast<std::int64_t>(factor) * 100) + "%";
}

}  // namespace huefinder
