// Paints one shaded red ball on black: a sphere lit from the lower right, with an optional marble
// of dark veins or horizontal streaks, and a pinkish-white highlight where the light reflects.
#pragma once

#include <cstdint>

#include "rgb_image.h"

namespace korvane::ballgen {

struct BallLook {
  // The disc, in pixel units with pixel centres at whole numbers; a pixel is lit when its centre
  // lies inside, so the disc's extent in columns and rows follows from these three values.
  double centre_x = 50;
  double centre_y = 50;
  double radius = 49.5;
  // Where the reflected light peaks; the light direction is derived from it so that the shading
  // and the highlight agree.
  double highlight_x = 56;
  double highlight_y = 62;
  double brightness = 1.0;    // scale of the body colour
  double vein_depth = 0.0;    // how much the marble veins darken, 0 for none
  double streak_depth = 0.0;  // how much the horizontal streaks darken, 0 for none
  std::uint32_t seed = 1;     // noise seed: another seed gives another marble
};

// A 100 x 100 picture: black where the ball is not, never pure black where it is.
RgbImage PaintBall(const BallLook& look);

}  // namespace korvane::ballgen
