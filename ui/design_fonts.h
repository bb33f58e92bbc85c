// The window's fonts: the design's face where the system has it, otherwise one with close metrics.
#pragma once

#include <QFont>

namespace korvane::ui {

// A font of the given character height in pixels.
QFont DesignFont(int pixelHeight, bool bold);

// The edit fields' font: the design's 11-pixel face without text shaping, which number texts
// (digits, sign, separator, exponent letter) never need and which costs on every written text.
QFont FieldFont();

}  // namespace korvane::ui
