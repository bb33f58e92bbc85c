#include "bench_inputs.h"

#include <cmath>
#include <random>

#include "boule_state.h"
#include "number_text.h"

namespace korvane::bench {

namespace {

// A run with one impact, sampled on every tick: the positions pick up the binary rounding of
// each added velocity, which is what makes the 15-digit texts long.
std::vector<double> SampleRun() {
  std::vector<double> out = {4.30999999999999, 1.1, -1.04, 9.46000000000002, -0.06, 0.07};
  TBouleState s{.X1 = 1.1, .X2 = 5, .V1 = 0.07, .V2 = -0.06, .M1 = 1, .M2 = 3};
  for (int tick = 0; tick < 200; ++tick) {
    Step(s, 50);
    out.insert(out.end(), {s.X1, s.X2, s.V1, s.V2});
  }
  return out;
}

std::vector<double> SampleWideRange() {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  std::bernoulli_distribution negative(0.5);
  std::vector<double> out(800);
  for (double& d : out) {
    d = mantissa(random) * std::pow(10.0, exponent(random));
    if (negative(random))
      d = -d;
  }
  return out;
}

}  // namespace

const std::vector<double>& RunValues() {
  static const std::vector<double> values = SampleRun();
  return values;
}

const std::vector<double>& WideRangeValues() {
  static const std::vector<double> values = SampleWideRange();
  return values;
}

std::vector<std::string> Texts(const std::vector<double>& values, char separator) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double d : values)
    out.push_back(FloatToStr(d, static_cast<char32_t>(separator)));
  return out;
}

}  // namespace korvane::bench
