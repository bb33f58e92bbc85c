// The numbers the benchmarks convert, the same for every run so figures compare across builds.
#pragma once

#include <string>
#include <vector>

namespace korvane::bench {

// Positions and velocities as a run writes them: sums of repeated small steps such as
// 4.30999999999999 or 9.46000000000002, and the short velocities -0.06 and 0.07.
const std::vector<double>& RunValues();

// Seeded random doubles of either sign, magnitudes from 1e-300 to 1e300.
const std::vector<double>& WideRangeValues();

// FloatToStr of each value with the given separator.
std::vector<std::string> Texts(const std::vector<double>& values, char separator);

}  // namespace korvane::bench
