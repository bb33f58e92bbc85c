// The yardstick for `korvane --csv`: the same run and the same rows, in the least code plain C++
// gives. Each tick as the program steps it, in long double (a 64-bit significand on x86, as the
// program's own arithmetic), positions and velocities stored as doubles; every number written
// with printf's "%.15g", the fields separated by ',' as the program does under a point.
//   reference_csv X1 M1 V1 X2 M2 V2 MAX_ROWS [CLIENT_WIDTH]
// The numbers are read with a point; the run ends once both balls are out of a client area
// CLIENT_WIDTH pixels wide (the window's), or after MAX_ROWS rows.
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long double kPixelsPerMetre = 100;
constexpr long long kBallWidth = 100;

bool OutOfView(double x, long long clientWidth) {
  const long long left = std::llrint(static_cast<long double>(x) * kPixelsPerMetre);
  return left > clientWidth || left + kBallWidth < 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 8) {
    std::fputs("usage: reference_csv X1 M1 V1 X2 M2 V2 MAX_ROWS [CLIENT_WIDTH]\n", stderr);
    return 2;
  }
  double x1 = std::strtod(argv[1], nullptr);
  const double m1 = std::strtod(argv[2], nullptr);
  double v1 = std::strtod(argv[3], nullptr);
  double x2 = std::strtod(argv[4], nullptr);
  const double m2 = std::strtod(argv[5], nullptr);
  double v2 = std::strtod(argv[6], nullptr);
  const long long maxRows = std::atoll(argv[7]);
  const long long clientWidth = argc > 8 ? std::atoll(argv[8]) : 719;

  std::puts("tick,t,X1,X2,V1,V2,choc,p,Ec");
  for (long long tick = 0; tick < maxRows; ++tick) {
    bool impact = false;
    if (tick > 0) {
      x1 = static_cast<double>(static_cast<long double>(x1) + v1);
      x2 = static_cast<double>(static_cast<long double>(x2) + v2);
      if (kBallWidth / kPixelsPerMetre + x1 >= x2) {
        impact = true;
        const long double a = v1, c = v2;
        const long double e = static_cast<long double>(m1) / m2;
        v1 = static_cast<double>((2 * c + (e - 1) * a) / (e + 1));
        v2 = static_cast<double>((2 * e * a + (1 - e) * c) / (e + 1));
      }
    }
    const long double p = static_cast<long double>(m1) * v1 + static_cast<long double>(m2) * v2;
    const long double ec =
        (static_cast<long double>(m1) * v1 * v1 + static_cast<long double>(m2) * v2 * v2) / 2;
    std::printf("%lld,%.15Lg,%.15g,%.15g,%.15g,%.15g,%s,%.15Lg,%.15Lg\n", tick, tick * 0.01L, x1,
                x2, v1, v2, impact ? "1" : "", p, ec);
    if (tick > 0 && OutOfView(x1, clientWidth) && OutOfView(x2, clientWidth))
      break;
  }
  return 0;
}
