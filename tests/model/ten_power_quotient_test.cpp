// The integer back-end's quotient by a power of ten straight from two products: the same rounded
// result as the exact division, for every divisor of the table, at random and where the bits
// below the quotient lie next to one half (the cases its error bound hands to the exact division,
// and their neighbours) or next to an integer, exact quotients included.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "extended/integer_shortcuts.h"

namespace korvane {
namespace {

namespace d = integer::detail;

struct Divisor {
  std::uint64_t significand;
  d::TenPowerDivisor reciprocals;
};

std::vector<Divisor> AllDivisors() {
  std::vector<Divisor> out;
  for (int k = 1; k < 32; ++k)
    out.push_back({ten_powers::kSmall[k].significand, d::kSmallDivisors[k]});
  for (int j = 1; j < 16; ++j)
    out.push_back({ten_powers::kTimes32[j].significand, d::kTimes32Divisors[j]});
  for (int j = 1; j < 10; ++j)
    out.push_back({ten_powers::kTimes512[j].significand, d::kTimes512Divisors[j]});
  return out;
}

// x (top bit set) with x 2^64 = r (mod divisor), or none when the divisor's factors of 2 do not
// divide r: the dividends whose quotient has exactly r / divisor below its last place.
std::vector<std::uint64_t> DividendsWithRemainder(std::uint64_t divisor, std::uint64_t r) {
  const int twos = std::countr_zero(divisor);
  if (r % (std::uint64_t{1} << twos) != 0)
    return {};
  const std::uint64_t odd = divisor >> twos, wanted = (r >> twos) % odd;
  // x = wanted / 2^(64 - twos) (mod odd), with the inverse of 2 as (odd + 1) / 2.
  std::uint64_t x = wanted;
  for (int i = 0; i < 64 - twos; ++i)
    x = static_cast<std::uint64_t>((U128{x} * ((odd + 1) / 2)) % odd);
  // The first and last such x in [2^63, 2^64), and those beside the divisor itself, where the
  // quotient moves from 64 to 65 bits.
  std::vector<std::uint64_t> out;
  const U128 top = U128{1} << 63, end = U128{1} << 64;
  const U128 first = x + ((top - x + odd - 1) / odd) * U128{odd};
  for (const U128 c : {first, first + odd, end - 1 - (end - 1 - x) % odd,
                       U128{divisor} - 1 - (U128{divisor} - 1 - x) % odd,
                       U128{divisor} + (x + odd - divisor % odd) % odd})
    if (c >= top && c < end)
      out.push_back(static_cast<std::uint64_t>(c));
  return out;
}

TEST(IntegerBackend, QuotientByATenPowerRoundsAsTheExactDivision) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  constexpr int kBiased = kExtBias;  // any exponent: the quotient's own is compared too
  std::mt19937_64 rng(2026);
  for (const Divisor& divisor : AllDivisors()) {
    const std::uint64_t dv = divisor.significand;
    std::vector<std::uint64_t> dividends = {kTop, kTop + 1, ~std::uint64_t{0}, dv - 1, dv};
    if (dv != ~std::uint64_t{0})
      dividends.push_back(dv + 1);
    // Remainders next to one half of the divisor, and next to zero or the divisor itself.
    for (const U128 r : {U128{dv / 2 - 2}, U128{dv / 2 - 1}, U128{dv / 2}, U128{dv / 2 + 1},
                         U128{dv / 2 + 2}, U128{dv - 1}, U128{dv - 2}, U128{0}, U128{1}, U128{2}}) {
      for (int scaleShift = 0; scaleShift < 3; ++scaleShift) {  // the nearest multiple of 2^k
        const std::uint64_t step = std::uint64_t{1} << (std::countr_zero(dv) * scaleShift / 2);
        const std::uint64_t rounded = static_cast<std::uint64_t>(r) / step * step;
        for (std::uint64_t x : DividendsWithRemainder(dv, rounded % dv))
          dividends.push_back(x);
      }
    }
    for (int n = 0; n < 20'000; ++n)
      dividends.push_back(rng() | kTop);
    for (const std::uint64_t x : dividends) {
      const d::Wide a{x, kBiased};
      const d::Wide exact = d::QuotientByReciprocal(a, dv, divisor.reciprocals.reciprocal, kBiased);
      const d::Wide fast = d::QuotientByTenPower(a, dv, divisor.reciprocals, kBiased);
      ASSERT_EQ(fast.significand, exact.significand) << std::hex << x << " / " << dv;
      ASSERT_EQ(fast.biased, exact.biased) << std::hex << x << " / " << dv;
    }
  }
}

}  // namespace
}  // namespace korvane
