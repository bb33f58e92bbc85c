#include "hash_noise.h"

#include <cmath>

namespace korvane::ballgen {
namespace {

double LatticeValue(int x, int y, int z, std::uint32_t seed) {
  return (HashLattice(x, y, z, seed) >> 8) * (1.0 / 16777216.0);  // 24 bits, exact in a double
}

// The cubic fade makes the noise's slope continuous across cell walls: no visible grid.
double Fade(double t) {
  return t * t * (3.0 - 2.0 * t);
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

std::uint32_t HashLattice(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = seed;
  h ^= static_cast<std::uint32_t>(x) * 0x8DA6B343u;
  h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
  h ^= static_cast<std::uint32_t>(z) * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double ValueNoise(double x, double y, double z, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const double fz = std::floor(z);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const int iz = static_cast<int>(fz);
  const double tx = Fade(x - fx);
  const double ty = Fade(y - fy);
  const double tz = Fade(z - fz);
  double layer[2];
  for (int dz = 0; dz < 2; ++dz) {
    const double v00 = LatticeValue(ix, iy, iz + dz, seed);
    const double v10 = LatticeValue(ix + 1, iy, iz + dz, seed);
    const double v01 = LatticeValue(ix, iy + 1, iz + dz, seed);
    const double v11 = LatticeValue(ix + 1, iy + 1, iz + dz, seed);
    layer[dz] = Lerp(Lerp(v00, v10, tx), Lerp(v01, v11, tx), ty);
  }
  return Lerp(layer[0], layer[1], tz);
}

double FractalNoise(double x, double y, double z, int octaves, std::uint32_t seed) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, z, seed + static_cast<std::uint32_t>(i));
    total += weight;
    weight *= 0.5;
    x *= 2.0;
    y *= 2.0;
    z *= 2.0;
  }
  return sum / total;
}

}  // namespace korvane::ballgen
