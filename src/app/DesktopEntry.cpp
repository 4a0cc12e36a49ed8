/*
 * Builds the icon from the SVG resource named after DesktopId.
 */
#include "app/DesktopEntry.h"

#include <QString>

namespace huefinder {

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/icons/") + QLatin1String(DesktopId) + QStringLiteral(".svg"));
}

}  // namespace huefinder
