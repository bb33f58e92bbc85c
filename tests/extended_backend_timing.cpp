// Prints what each back-end costs, in ns per call, for the calls the window makes every tick.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "extended_backend_probe.h"

namespace backend_probe {
namespace {

template <class F>
double NsPerCall(long calls, F&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(calls);
}

template <Backend B>
void Report(const char* name, const std::vector<double>& values) {
  using P = Probe<B>;
  constexpr int kSteps = 2'000'000;
  // Two balls closing in: every step moves both and tests the contact, one step in a few
  // hundred thousand collides.
  const Balls closing{0.0, 1e6, 1.0, -1.0, 1.0, 3.0};
  int impacts = 0;
  const double step = NsPerCall(kSteps, [&] { impacts = P::RunSteps(closing, 50, kSteps); });
  // Balls that touch: each step applies the impact.
  const Balls touching{0.0, 0.25, 0.1, -0.03, 1.0, 3.0};
  const double impact = NsPerCall(kSteps / 4, [&] {
    for (int i = 0; i < kSteps / 4; ++i)
      impacts += P::Step(touching, 50).impact ? 1 : 0;
  });
  std::size_t length = 0;
  std::vector<std::string> texts;
  texts.reserve(values.size());
  const double write = NsPerCall(static_cast<long>(values.size()), [&] {
    for (double v : values)
      texts.push_back(P::FloatToStr(v, ','));
  });
  const double read = NsPerCall(static_cast<long>(texts.size()), [&] {
    for (const std::string& t : texts)
      length += P::StrToFloat(t, ',').error.size();
  });
  std::printf(
      "%-5s  Step %7.1f ns  Step with impact %7.1f ns  FloatToStr %7.1f ns  "
      "StrToFloat %7.1f ns  (%d impacts, %zu failures)\n",
      name, step, impact, write, read, impacts, length);
}

}  // namespace
}  // namespace backend_probe

int main() {
  // Positions and velocities as a run shows them.
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> metres(-10.0, 10.0);
  std::vector<double> values(1'000'000);
  for (double& v : values)
    v = metres(rng) * ((rng() % 2) ? 1.0 : 1e-3);
  backend_probe::Report<backend_probe::Backend::kX87>("x87", values);
  backend_probe::Report<backend_probe::Backend::kMpfr>("MPFR", values);
  return 0;
}
