#include "extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "errors.h"

namespace korvane {

namespace {

struct Parts {
  std::uint64_t significand;  // top bit set
  int exponent2;
};

// 10^k = significand x 2^exponent2, rounded to nearest with ties to even; generated with exact
// rational arithmetic and checked against the compiler's own correctly rounded literals.
constexpr Parts kSmall[32] = {
    {0x8000000000000000u, -63},  // 1e0
    {0xA000000000000000u, -60},  // 1e1
    {0xC800000000000000u, -57},  // 1e2
    {0xFA00000000000000u, -54},  // 1e3
    {0x9C40000000000000u, -50},  // 1e4
    {0xC350000000000000u, -47},  // 1e5
    {0xF424000000000000u, -44},  // 1e6
    {0x9896800000000000u, -40},  // 1e7
    {0xBEBC200000000000u, -37},  // 1e8
    {0xEE6B280000000000u, -34},  // 1e9
    {0x9502F90000000000u, -30},  // 1e10
    {0xBA43B74000000000u, -27},  // 1e11
    {0xE8D4A51000000000u, -24},  // 1e12
    {0x9184E72A00000000u, -20},  // 1e13
    {0xB5E620F480000000u, -17},  // 1e14
    {0xE35FA931A0000000u, -14},  // 1e15
    {0x8E1BC9BF04000000u, -10},  // 1e16
    {0xB1A2BC2EC5000000u, -7},   // 1e17
    {0xDE0B6B3A76400000u, -4},   // 1e18
    {0x8AC7230489E80000u, 0},    // 1e19
    {0xAD78EBC5AC620000u, 3},    // 1e20
    {0xD8D726B7177A8000u, 6},    // 1e21
    {0x878678326EAC9000u, 10},   // 1e22
    {0xA968163F0A57B400u, 13},   // 1e23
    {0xD3C21BCECCEDA100u, 16},   // 1e24
    {0x84595161401484A0u, 20},   // 1e25
    {0xA56FA5B99019A5C8u, 23},   // 1e26
    {0xCECB8F27F4200F3Au, 26},   // 1e27
    {0x813F3978F8940984u, 30},   // 1e28
    {0xA18F07D736B90BE5u, 33},   // 1e29
    {0xC9F2C9CD04674EDFu, 36},   // 1e30
    {0xFC6F7C4045812296u, 39},   // 1e31
};

constexpr Parts kTimes32[16] = {
    {0x8000000000000000u, -63},   // 1e0 (unused)
    {0x9DC5ADA82B70B59Eu, 43},    // 1e32
    {0xC2781F49FFCFA6D5u, 149},   // 1e64
    {0xEFB3AB16C59B14A3u, 255},   // 1e96
    {0x93BA47C980E98CE0u, 362},   // 1e128
    {0xB616A12B7FE617AAu, 468},   // 1e160
    {0xE070F78D3927556Bu, 574},   // 1e192
    {0x8A5296FFE33CC930u, 681},   // 1e224
    {0xAA7EEBFB9DF9DE8Eu, 787},   // 1e256
    {0xD226FC195C6A2F8Cu, 893},   // 1e288
    {0x81842F29F2CCE376u, 1000},  // 1e320
    {0x9FA42700DB900AD2u, 1106},  // 1e352
    {0xC4C5E310AEF8AA17u, 1212},  // 1e384
    {0xF28A9C07E9B09C59u, 1318},  // 1e416
    {0x957A4AE1EBF7F3D4u, 1425},  // 1e448
    {0xB83ED8DC0795A262u, 1531},  // 1e480
};

constexpr Parts kTimes512[10] = {
    {0x8000000000000000u, -63},    // 1e0 (unused)
    {0xE319A0AEA60E91C7u, 1637},   // 1e512
    {0xC976758681750C17u, 3338},   // 1e1024
    {0xB2B8353B3993A7E4u, 5039},   // 1e1536
    {0x9E8B3B5DC53D5DE5u, 6740},   // 1e2048
    {0x8CA554C020A1F0A6u, 8441},   // 1e2560
    {0xF9895D25D88B5A8Bu, 10141},  // 1e3072
    {0xDD5DC8A2BF27F3F8u, 11842},  // 1e3584
    {0xC46052028A20979Bu, 13543},  // 1e4096
    {0xAE3511626ED559F0u, 15244},  // 1e4608
};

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

Extended FromTable(const Parts& p) {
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

namespace {
const Factors& TheFactors() {
  static const Factors factors;
  return factors;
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

#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
namespace {

template <std::size_t N>
constexpr std::array<std::uint64_t, N> ReciprocalsOf(const Parts (&table)[N]) {
  std::array<std::uint64_t, N> reciprocals{};
  for (std::size_t i = 0; i < N; ++i)
    reciprocals[i] = integer::detail::ReciprocalOf(table[i].significand);
  return reciprocals;
}
constexpr auto kSmallReciprocals = ReciprocalsOf(kSmall);
constexpr auto kTimes32Reciprocals = ReciprocalsOf(kTimes32);
constexpr auto kTimes512Reciprocals = ReciprocalsOf(kTimes512);

// The integer back-end's shortcut for a normal value and a normal result: every factor is at
// least 1, so each rounded partial result lies between the value and the result and is normal
// too. The same roundings then run on the parts alone, with no range checks or flags in between,
// and the divisions by a precomputed reciprocal; false leaves the case to the general path.
bool ScaledNormal(Extended value, int n, Extended& result) {
  namespace d = integer::detail;
  const bool divide = n < 0;
  const int m = divide ? -n : n;
  if (!d::IsNormal(value.bits) || m / 512 > 9)
    return false;
  d::Wide w{value.bits.significand, static_cast<int>(d::BiasedOf(value.bits))};
  auto apply = [&w, divide](const Parts& factor, std::uint64_t reciprocal) {
    const int biased = factor.exponent2 + 63 + kExtBias;
    w = divide ? d::QuotientByReciprocal(w, factor.significand, reciprocal, biased)
               : d::Product(w, factor.significand, biased);
  };
  if (m % 32 != 0)
    apply(kSmall[m % 32], kSmallReciprocals[m % 32]);
  if ((m / 32) % 16 != 0)
    apply(kTimes32[(m / 32) % 16], kTimes32Reciprocals[(m / 32) % 16]);
  if (m / 512 != 0)
    apply(kTimes512[m / 512], kTimes512Reciprocals[m / 512]);
  if (!d::InNormalRange(w.biased))
    return false;
  const auto sign = static_cast<std::uint16_t>(value.bits.signExponent & kExtSignBit);
  result = ExtFromBits({w.significand, static_cast<std::uint16_t>(sign | w.biased)});
  return true;
}

}  // namespace
#endif

Extended ScaleByPowerOfTen(Extended value, int n) {
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
  if (Extended result; ScaledNormal(value, n, result))
    return result;
#endif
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

#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
// n >= 1 and the factor 10^|k| lies in [1, 10^31]: the result lies in [10^-31, 2^64 x 10^31],
// normal, so the one rounding ScaledNormal would make runs on the parts alone.
Extended ScaledIntegerByPowerOfTen(std::uint64_t n, int k) {
  namespace d = integer::detail;
  const int shift = std::countl_zero(n);
  const d::Wide w{n << shift, 63 - shift + kExtBias};
  const int m = k < 0 ? -k : k;
  const int biased = kSmall[m].exponent2 + 63 + kExtBias;
  const d::Wide r =
      k < 0 ? d::QuotientByReciprocal(w, kSmall[m].significand, kSmallReciprocals[m], biased)
            : d::Product(w, kSmall[m].significand, biased);
  return ExtFromBits({r.significand, static_cast<std::uint16_t>(r.biased)});
}
#else
Extended ScaledIntegerByPowerOfTen(std::uint64_t n, int k) {
  return ScaleByPowerOfTen(ExtFromParts(false, n, 0), k);
}
#endif

}  // namespace korvane
