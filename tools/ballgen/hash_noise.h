// Seeded value noise built on an integer hash. Only +, -, *, / and floor are used, so the same
// inputs give the same bits on every IEEE-754 machine and the pictures regenerate byte for byte.
#pragma once

#include <cstdint>

namespace korvane::ballgen {

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t HashLattice(int x, int y, int z, std::uint32_t seed);

// Smoothly interpolated noise in [0, 1) with one random value per unit lattice cell.
double ValueNoise(double x, double y, double z, std::uint32_t seed);

// Several octaves of ValueNoise, each twice as fine and half as strong; result in [0, 1).
double FractalNoise(double x, double y, double z, int octaves, std::uint32_t seed);

}  // namespace korvane::ballgen
