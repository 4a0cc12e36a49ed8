// How the program presents itself to a Linux desktop: the id of its .desktop
// file and AppStream data, and its icon, compiled into the program.
#pragma once

#include <QIcon>

namespace huefinder {

inline constexpr const char *DesktopId = "io.github.huefinder.Huefinder";

// The program's icon, the same drawing the desktop shows; scales to any size.
QIcon ProgramIcon();

}  // namespace huefinder
