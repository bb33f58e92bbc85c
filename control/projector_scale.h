// The window enlarged for a projector: by the largest whole factor at which its client area fits
// the screen, so that every pixel of the pictures becomes a square of whole pixels and stays
// sharp; never below 1, where a screen is smaller than the window.
#pragma once

namespace korvane::control {

constexpr int ProjectorScale(int screenWidth, int screenHeight, int clientWidth, int clientHeight) {
  if (clientWidth <= 0 || clientHeight <= 0)
    return 1;
  const int across = screenWidth / clientWidth, down = screenHeight / clientHeight;
  const int scale = across < down ? across : down;
  return scale < 1 ? 1 : scale;
}

}  // namespace korvane::control
