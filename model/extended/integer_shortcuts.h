// The integer back-end's shortcuts for the number texts (shortcut_contract.h), inline: the scaling
// by a power of ten on the parts alone, for a normal value whose result is normal. Every factor is
// at least 1, so each rounded partial result lies between the value and the result and is normal
// too: the same roundings as the general path, with no range checks or flags in between, and the
// divisions by a precomputed reciprocal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "integer.h"
#include "shortcut_contract.h"
#include "ten_power_table.h"
#include "uint128.h"

namespace korvane::integer::detail {

// A divisor's reciprocals: the word one for the exact quotient and remainder, and
// floor(2^191 / d), 128 bits for a d above 2^63, for a quotient straight from two products.
struct TenPowerDivisor {
  std::uint64_t reciprocal;
  U128 wide;
};

constexpr U128 WideReciprocalOf(std::uint64_t d) {
  const U128 top = U128{1} << 127;
  return ((top / d) << 64) | (((top % d) << 64) / d);
}

template <std::size_t N>
constexpr std::array<TenPowerDivisor, N> DivisorsOf(const ten_powers::TenPower (&table)[N]) {
  std::array<TenPowerDivisor, N> divisors{};
  for (std::size_t i = 1; i < N; ++i)  // the first, 10^0 = 2^63, never divides
    divisors[i] = {ReciprocalOf(table[i].significand), WideReciprocalOf(table[i].significand)};
  return divisors;
}
inline constexpr auto kSmallDivisors = DivisorsOf(ten_powers::kSmall);
inline constexpr auto kTimes32Divisors = DivisorsOf(ten_powers::kTimes32);
inline constexpr auto kTimes512Divisors = DivisorsOf(ten_powers::kTimes512);

// The rounded quotient of a magnitude by d (2^63 < d < 2^64). t = x 2^64 / d, in (2^63, 2^65),
// is taken as x times the wide reciprocal over 2^127: too small by less than 2^-63, as the
// reciprocal is short of 2^191 / d by less than 1. The bits below the quotient's last place then
// decide the rounding unless they lie within that error below one half, a chance of about 2^-62
// that the exact division takes. Just below the next integer they round up, whichever side of it
// t lies on (an exact quotient comes out there); an exact half cannot occur (see NormalQuotient).
inline Wide QuotientByTenPower(Wide a, std::uint64_t d, const TenPowerDivisor& divisor,
                               int biased) {
  const std::uint64_t x = a.significand;
  const U128 low = U128{x} * static_cast<std::uint64_t>(divisor.wide);
  const U128 top = U128{x} * static_cast<std::uint64_t>(divisor.wide >> 64) + (low >> 64);
  const auto hi = static_cast<std::uint64_t>(top >> 64), mid = static_cast<std::uint64_t>(top);
  // Below 2^64 (x < d) the quotient takes one more bit from below: a coin toss, computed.
  const auto shift = static_cast<unsigned>(1 - (hi >> 63));
  const std::uint64_t q = (hi << shift) | ((mid >> 63) & shift);
  const std::uint64_t fraction = (mid << shift) | ((static_cast<std::uint64_t>(low) >> 63) & shift);
  if ((fraction | 1) == kHalf - 1) [[unlikely]]
    return QuotientByReciprocal(a, d, divisor.reciprocal, biased);
  return NearestEven(q, fraction | (fraction >> 63),
                     a.biased - biased + kExtBias - static_cast<int>(shift));
}

// The magnitude times one factor, or divided by it.
template <bool kDivide>
inline Wide AppliedTenPower(Wide w, const ten_powers::TenPower& factor,
                            const TenPowerDivisor& divisor) {
  const int biased = factor.exponent2 + 63 + kExtBias;
  if constexpr (kDivide)
    return QuotientByTenPower(w, factor.significand, divisor, biased);
  else
    return Product(w, factor.significand, biased);
}

// w x 10^m or w / 10^m for 0 <= m < 5120, the factors in ScaleByPowerOfTen's order.
template <bool kDivide>
[[gnu::always_inline]] inline Wide ScaledWideBy(Wide w, int m) {
  if (m % 32 != 0)
    w = AppliedTenPower<kDivide>(w, ten_powers::kSmall[m % 32], kSmallDivisors[m % 32]);
  if (const int j = (m / 32) % 16; j != 0)
    w = AppliedTenPower<kDivide>(w, ten_powers::kTimes32[j], kTimes32Divisors[j]);
  if (const int j = m / 512; j != 0)
    w = AppliedTenPower<kDivide>(w, ten_powers::kTimes512[j], kTimes512Divisors[j]);
  return w;
}

// w x 10^n or w / 10^-n for |n| < 5120; the result's exponent may lie outside the normal range,
// which the caller checks. Which way is decided once, not at every factor: for values of every
// magnitude it is a coin toss.
[[gnu::always_inline]] inline Wide ScaledWide(Wide w, int n) {
  return n < 0 ? ScaledWideBy<true>(w, -n) : ScaledWideBy<false>(w, n);
}

// ScaleByPowerOfTen for a normal value and a normal result; false leaves the case to the general
// path.
inline bool ScaledNormal(Extended value, int n, Extended& result) {
  if (!IsNormal(value.bits) || n <= -5120 || n >= 5120)
    return false;
  const Wide w = ScaledWide({value.bits.significand, static_cast<int>(BiasedOf(value.bits))}, n);
  if (!InNormalRange(w.biased))
    return false;
  const auto sign = static_cast<std::uint16_t>(value.bits.signExponent & kExtSignBit);
  result = {{w.significand, static_cast<std::uint16_t>(sign | w.biased)}};
  return true;
}

// n x 10^k for an integer 0 < n and |k| < 32: the factor lies in [1, 10^31], so the result lies in
// [10^-31, 2^64 x 10^31], normal, and takes one rounding.
inline Extended ScaledInteger(std::uint64_t n, int k) {
  const int shift = std::countl_zero(n);
  const Wide w{n << shift, 63 - shift + kExtBias};
  const int m = k < 0 ? -k : k;
  const Wide r = k < 0 ? AppliedTenPower<true>(w, ten_powers::kSmall[m], kSmallDivisors[m])
                       : AppliedTenPower<false>(w, ten_powers::kSmall[m], kSmallDivisors[m]);
  return {{r.significand, static_cast<std::uint16_t>(r.biased)}};
}

}  // namespace korvane::integer::detail

namespace korvane::integer {

struct Shortcuts {
  static bool Scaled(Extended value, int n, Extended& result) {
    return detail::ScaledNormal(value, n, result);
  }
  static bool ScaledInteger(std::uint64_t n, int k, Extended& result) {
    result = detail::ScaledInteger(n, k);
    return true;
  }
  static bool NormalParts(Extended x, std::uint64_t& significand, int& exponent2) {
    if (!detail::IsNormal(x.bits))
      return false;
    significand = x.bits.significand;
    exponent2 = detail::ExponentOf(x.bits);
    return true;
  }
};
static_assert(NumberTextShortcuts<Shortcuts, Extended>);

}  // namespace korvane::integer
