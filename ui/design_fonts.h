// The window's fonts: the design's face where the system has it, otherwise one with close metrics.
#pragma once

#include <QFont>

namespace ui {

// A font of the given character height in pixels.
QFont DesignFont(int pixelHeight, bool bold);

}  // namespace ui
