// The program's two ball pictures: which file each one is and how it looks.
#pragma once

#include <array>

#include "ball_painter.h"

namespace korvane::ballgen {

struct BallPicture {
  const char* file_name;  // inside the resources folder
  BallLook look;
};

// Ball 1, a marbled ball 99 pixels across, then ball 2, a pixel smaller, darker and streaked.
const std::array<BallPicture, 2>& BallPictures();

}  // namespace korvane::ballgen
