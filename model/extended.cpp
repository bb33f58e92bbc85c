#include "extended.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "errors.h"
#include "extended_shortcuts.h"
#include "ten_power_table.h"

namespace korvane {

namespace {

using ten_powers::kSmall;
using ten_powers::kTimes32;
using ten_powers::kTimes512;

constexpr int kMinExponent = 1 - kExtBias;
constexpr int kMaxExponent = kExtBias;
constexpr int kMinSubnormalExponent = kMinExponent - 63;

std::uint16_t Biased(std::uint16_t sign, int e) {
  return static_cast<std::uint16_t>(sign | (e + kExtBias));
}

// 2^k, exact for kMinSubnormalExponent <= k <= kMaxExponent.
Extended PowerOfTwo(int k) {
  if (k >= kMinExponent)
    return ExtFromBits({std::uint64_t{1} << 63, Biased(0, k)});
  return ExtFromBits({std::uint64_t{1} << (k - kMinSubnormalExponent), 0});
}

Extended FromTable(const ten_powers::TenPower& p) {
  return ExtFromParts(false, p.significand, p.exponent2);
}

Extended Apply(Extended value, Extended factor, bool divide) {
  return divide ? Div(value, factor) : Mul(value, factor);
}

}  // namespace

void RaiseFpErrors() {
  const unsigned flags = FpErrorFlags();
  if (flags & kFpInvalid)
    throw EInvalidOp();
  if (flags & kFpZeroDivide)
    throw EZeroDivide();
  if (flags & kFpOverflow)
    throw EOverflow();
}

Extended ExtFromParts(bool negative, std::uint64_t significand, int exponent2) {
  const std::uint16_t sign = negative ? kExtSignBit : 0;
  if (significand == 0)
    return ExtFromBits({0, sign});
  const int shift = std::countl_zero(significand);
  const std::uint64_t m = significand << shift;
  const int e = exponent2 - shift + 63;  // value = 1.f x 2^e
  if (e >= kMinExponent && e <= kMaxExponent)
    return ExtFromBits({m, Biased(sign, e)});
  // Out of the normal range: the back-end's own rounded product gives the subnormal, zero or
  // overflow (with its flag) exactly as an operation result would be. Both factors are exact.
  const int base = e > 0 ? kMaxExponent : kMinExponent;
  const Extended scaled = ExtFromBits({m, Biased(sign, base)});
  return Mul(scaled, PowerOfTwo(std::clamp(e - base, kMinSubnormalExponent, kMaxExponent)));
}

namespace {

// The factors as values, built once: each conversion uses several of them.
struct Factors {
  Extended small[32], times32[16], times512[10];
  Factors() {
    for (int i = 0; i < 32; ++i)
      small[i] = FromTable(kSmall[i]);
    for (int i = 0; i < 16; ++i)
      times32[i] = FromTable(kTimes32[i]);
    for (int i = 0; i < 10; ++i)
      times512[i] = FromTable(kTimes512[i]);
  }
};

const Factors& TheFactors() {
  static const Factors kFactors;
  return kFactors;
}
}  // namespace

Extended TenPowerFactor(int k) {
  const Factors& factors = TheFactors();
  if (k < 32)
    return factors.small[k];
  if (k % 512 == 0) {
    const int j = k / 512;
    if (j < 10)
      return factors.times512[j];
    return ExtFromParts(false, 1, 1 << 20);  // beyond the range: overflows to infinity
  }
  return factors.times32[k / 32];
}

Extended ScaleByPowerOfTen(Extended value, int n) {
  if (Extended result; Shortcuts::Scaled(value, n, result))
    return result;
  return ScaleByFactors(value, n);
}

Extended ScaleByFactors(Extended value, int n) {
  const Factors& factors = TheFactors();
  const bool divide = n < 0;
  const int m = divide ? -n : n;
  if (m % 32 != 0)
    value = Apply(value, factors.small[m % 32], divide);
  if ((m / 32) % 16 != 0)
    value = Apply(value, factors.times32[(m / 32) % 16], divide);
  // 10^5120 and beyond do not fit the range: such a divisor is applied in pieces that do, so a
  // quotient that still fits is not lost.
  int j = m / 512;
  for (; j > 9; j -= 9)
    value = Apply(value, factors.times512[9], divide);
  if (j != 0)
    value = Apply(value, factors.times512[j], divide);
  return value;
}

Extended ScaledIntegerByPowerOfTen(std::uint64_t n, int k) {
  if (Extended result; Shortcuts::ScaledInteger(n, k, result))
    return result;
  return ScaleByPowerOfTen(ExtFromParts(false, n, 0), k);
}

}  // namespace korvane
