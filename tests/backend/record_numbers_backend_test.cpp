// The run record's momentum and kinetic energy against the same operations, in the same order,
// on the references: MPFR at 64 bits, and the x87 unit where there is one. Bit for bit, for
// doubles over their whole range and for the values of real runs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "decimal_separator.h"
#include "extended_backend_outcome.h"
#include "headless_run.h"
#include "run_record.h"

namespace korvane {
namespace {

using testing::Backend;

// M1 x V1 + M2 x V2, and (M1 x V1 x V1 + M2 x V2 x V2) / 2, on back-end E.
template <class E>
ExtBits MomentumOn(const TBouleState& s) {
  using B = Backend<E>;
  return ExtToBits(Add(Mul(B::FromDouble(s.M1), B::FromDouble(s.V1)),
                       Mul(B::FromDouble(s.M2), B::FromDouble(s.V2))));
}
template <class E>
ExtBits KineticEnergyOn(const TBouleState& s) {
  using B = Backend<E>;
  const E m1v1v1 = Mul(Mul(B::FromDouble(s.M1), B::FromDouble(s.V1)), B::FromDouble(s.V1));
  const E m2v2v2 = Mul(Mul(B::FromDouble(s.M2), B::FromDouble(s.V2)), B::FromDouble(s.V2));
  return ExtToBits(Div(Add(m1v1v1, m2v2v2), B::FromInt(2)));
}

void ExpectSameOnEveryBackend(const TBouleState& s) {
  const ExtBits p = ExtToBits(control::MomentumOf(s));
  const ExtBits ec = ExtToBits(control::KineticEnergyOf(s));
  EXPECT_EQ(p, MomentumOn<mpfr::Extended>(s)) << s.M1 << " " << s.V1 << " " << s.M2 << " " << s.V2;
  EXPECT_EQ(ec, KineticEnergyOn<mpfr::Extended>(s))
      << s.M1 << " " << s.V1 << " " << s.M2 << " " << s.V2;
#ifdef KORVANE_TEST_X87
  EXPECT_EQ(p, MomentumOn<x87::Extended>(s));
  EXPECT_EQ(ec, KineticEnergyOn<x87::Extended>(s));
#endif
}

// A finite double from random bits: every exponent and sign, subnormals included.
double RandomDouble(std::mt19937_64& rng) {
  for (;;) {
    const double d = std::bit_cast<double>(rng());
    if (std::isfinite(d))
      return d;
  }
}

TEST(RecordNumbers, SameBitsOnTheReferencesOverTheDoubles) {
  std::mt19937_64 rng(20270103);
  for (int i = 0; i < 20000; ++i) {
    TBouleState s;
    s.M1 = RandomDouble(rng);
    s.V1 = RandomDouble(rng);
    // Half the cases with the second ball near the first in size, where the sum rounds most.
    s.M2 = i % 2 ? RandomDouble(rng) : s.M1 * (1 + 0x1p-20 * static_cast<double>(rng() % 1024));
    s.V2 = i % 2 ? RandomDouble(rng) : -s.V1 * (1 + 0x1p-30 * static_cast<double>(rng() % 1024));
    ExpectSameOnEveryBackend(s);
  }
}

TEST(RecordNumbers, SameBitsOnTheReferencesForARunsRows) {
  SetDecimalSeparator(U",");  // the texts' separator
  const control::RunTexts runs[] = {control::DesignTexts(),
                                    {"0,5", "2", "0,07", "6", "3", "-0,02"},
                                    {"1", "0,7", "0,3", "4", "1,3", "-0,11"}};
  for (const control::RunTexts& texts : runs) {
    const control::HeadlessResult result = control::PlayRun(
        texts, 1000, [](const control::RunRow& row) { ExpectSameOnEveryBackend(row.state); });
    EXPECT_GT(result.rows, 10);
  }
}

}  // namespace
}  // namespace korvane
