// Where the window opens on a screen that may be smaller than it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace korvane::ui {

// The outer top-left corner of a window of outer size `outer` that should open at `design`, on a
// screen whose free area is `screen`: the design place where the window fits there; otherwise,
// across and down each, moved just enough to bring the whole window on, and where the window is
// larger than the screen, to the screen's edge, so that its top-left corner (caption, first
// controls) stays in view.
QPoint PlaceOnScreen(QPoint design, QSize outer, const QRect& screen);

// The same for the window's design place and outer size, on the screen under that place (the
// primary one when no screen is there).
QPoint OpeningPlace();

}  // namespace korvane::ui
