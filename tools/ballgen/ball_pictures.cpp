#include "ball_pictures.h"

namespace korvane::ballgen {

const std::array<BallPicture, 2>& BallPictures() {
  static const std::array<BallPicture, 2> pictures = {{
      {"ball1.bmp",
       {.centre_x = 50,
        .centre_y = 50,
        .radius = 49.5,
        .highlight_x = 56,
        .highlight_y = 62,
        .brightness = 1.0,
        .vein_depth = 0.35,
        .streak_depth = 0.0,
        .seed = 1}},
      // Half-pixel centres make the disc 98 pixels across and spread the peak over rows 61 and 62.
      {"ball2.bmp",
       {.centre_x = 49.5,
        .centre_y = 49.5,
        .radius = 49,
        .highlight_x = 56,
        .highlight_y = 61.5,
        .brightness = 0.95,
        .vein_depth = 0.0,
        .streak_depth = 0.8,
        .seed = 2}},
  }};
  return pictures;
}

}  // namespace korvane::ballgen
