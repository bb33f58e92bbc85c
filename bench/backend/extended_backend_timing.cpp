// Prints what each back-end costs, in ns per call, for the calls the window makes every tick.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "extended.h"
#include "extended_backend_probe.h"
#include "extended/mpfr.h"
#ifdef KORVANE_TEST_X87
#include "extended/x87.h"
#endif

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

// Add, Mul and Div in a dependent chain, each result feeding the next: ns per operation, for the
// three together and for each alone.
template <class E, class FromDouble>
void NsPerOperation(const char* name, const std::vector<double>& values, FromDouble from) {
  std::vector<E> operands;
  for (double v : values)
    operands.push_back(from(1.0 + v * 1e-3));
  constexpr int kRounds = 4;
  const long n = kRounds * static_cast<long>(operands.size());
  E acc = from(1.0);
  auto chain = [&](long calls, auto step) {
    return NsPerCall(calls, [&] {
      for (int r = 0; r < kRounds; ++r) {
        for (const E& x : operands)
          acc = step(acc, x);
      }
    });
  };
  const double all = chain(3 * n, [](E a, E x) { return Div(Mul(Add(a, x), x), x); });
  const double add = chain(n, [](E a, E x) { return Add(a, x); });
  const double mul = chain(n, [](E a, E x) { return Mul(a, x); });
  const double div = chain(n, [](E a, E x) { return Div(a, x); });
  std::printf("%-5s  Add/Mul/Div %5.1f ns per operation; Add %5.1f, Mul %5.1f, Div %5.1f (%s)\n",
              name, all, add, mul, div, IsNaN(acc) ? "NaN" : "finite");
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
  backend_probe::Report<backend_probe::Backend::kInt>("int", values);
#ifdef KORVANE_TEST_X87
  backend_probe::Report<backend_probe::Backend::kX87>("x87", values);
#endif
  backend_probe::Report<backend_probe::Backend::kMpfr>("MPFR", values);
  backend_probe::NsPerOperation<korvane::Extended>("int", values, korvane::ExtFromDouble);
#ifdef KORVANE_TEST_X87
  backend_probe::NsPerOperation<korvane::x87::Extended>("x87", values, korvane::x87::ExtFromDouble);
#endif
  backend_probe::NsPerOperation<korvane::mpfr::Extended>("MPFR", values,
                                                         korvane::mpfr::ExtFromDouble);
  return 0;
}
