/*
 * Fits the window to the free area of the screen under its design place, clamping each axis
 * separately by the same rule.
 */
#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "window_design.h"

namespace korvane::ui {

namespace {

// The start edge is applied last, so it wins when the limits clash: on a screen of 600 from 0 with
// design 100, a size of 800 gives min(100, -200), then 0; a size of 550 gives 50.
int PlaceAlong(int design, int size, int screenStart, int screenSize) {
  return std::max(screenStart, std::min(design, screenStart + screenSize - size));
}

}  // namespace

QPoint PlaceOnScreen(QPoint design, QSize outer, const QRect& screen) {
  return {PlaceAlong(design.x(), outer.width(), screen.x(), screen.width()),
          PlaceAlong(design.y(), outer.height(), screen.y(), screen.height())};
}

QPoint OpeningPlace() {
  using korvane::control::kWindow;
  const QPoint design(kWindow.left, kWindow.top);
  const QScreen* screen = QGuiApplication::screenAt(design);
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  // Without a screen there is no area to fit, so the design place stands.
  if (screen == nullptr)
    return design;
  return PlaceOnScreen(design, QSize(kWindow.outerWidth, kWindow.outerHeight),
                       screen->availableGeometry());
}

}  // namespace korvane::ui
