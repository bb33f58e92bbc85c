// Roles for screen readers: the main window is a window and the ball pictures are images. Left to
// Qt, both are plain widgets with the role "client", which AT-SPI calls a filler and screen
// readers skip.
#pragma once

#include <QMetaObject>

namespace korvane::ui {

// Installs the roles once per process, with windowClass as the main window's class; later calls
// do nothing.
void InstallAccessibleRoles(const QMetaObject& windowClass);

}  // namespace korvane::ui
