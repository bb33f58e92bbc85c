// Encodes an image as a 24-bit uncompressed Windows bitmap (BITMAPINFOHEADER, BI_RGB, bottom-up).
#pragma once

#include <cstdint>
#include <vector>

#include "rgb_image.h"

namespace korvane::ballgen {

// The whole file, headers included, ready to be written as is.
std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image);

}  // namespace korvane::ballgen
