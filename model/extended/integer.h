// The default back-end: the x87 80-bit format and its rounding in plain integer arithmetic, the
// same on every CPU and compiler, with no floating-point instruction anywhere.
//
// Normal operands whose result is normal take the inline paths below. Anything else (zeros,
// infinities, NaNs, subnormals, overflow, operands far apart) goes to the general functions
// (integer_value.h), which give the same bits; so does a result that leaves the normal range.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "extended_bits.h"
#include "integer_division.h"
#include "integer_value.h"
#include "integer_words.h"

namespace korvane::integer {

namespace detail {

// m (top bit set) and the bits below it rounded to nearest even, as a value; false when the
// result is not a normal value (the general path decides then).
inline bool RoundedNormal(std::uint16_t sign, std::uint64_t m, std::uint64_t below, int biased,
                          Extended& result) {
  const Wide w = NearestEven(m, below, biased);
  if (!InNormalRange(w.biased))
    return false;
  result = {{w.significand, static_cast<std::uint16_t>(sign | w.biased)}};
  return true;
}

// a + b for normal operands whose exponents differ by less than 64 (no bit of either is lost
// before the rounding), as long as the result is normal. The aligned operands are 128 bits wide,
// held as two words each so that they stay in registers.
inline bool NormalSum(ExtBits a, ExtBits b, bool negateB, Extended& result) {
  std::uint16_t signA = a.signExponent & kExtSignBit;
  std::uint16_t signB = (b.signExponent ^ (negateB ? kExtSignBit : 0)) & kExtSignBit;
  int ea = static_cast<int>(BiasedOf(a)), eb = static_cast<int>(BiasedOf(b));
  std::uint64_t ma = a.significand, mb = b.significand;
  if (ea < eb || (ea == eb && ma < mb)) {
    std::swap(ma, mb);
    std::swap(ea, eb);
    std::swap(signA, signB);
  }
  const int d = ea - eb;
  if (d >= 64)
    return false;
  // The smaller operand shifted d places down: smallHigh above the binary point of ma's last
  // place, smallLow below it (a double shift, as d may be 0).
  const std::uint64_t smallHigh = mb >> d;
  const std::uint64_t smallLow = (mb << (63 - d)) << 1;
  if (signA == signB) {
    const std::uint64_t sum = ma + smallHigh;
    if (sum < ma) {  // carried out: one place up, nothing lost (smallLow's last bit is 0)
      return RoundedNormal(signA, (sum >> 1) | kTopBit, (sum << 63) | (smallLow >> 1), ea + 1,
                           result);
    }
    return RoundedNormal(signA, sum, smallLow, ea, result);
  }
  // ma:0 - smallHigh:smallLow, with the borrow out of the low word.
  const std::uint64_t low = 0 - smallLow;
  const std::uint64_t high = ma - smallHigh - static_cast<std::uint64_t>(smallLow != 0);
  if (high == 0) {
    if (low == 0) {
      result = {{0, 0}};  // x - x is +0 when rounding to nearest
      return true;
    }
    const int shift = std::countl_zero(low);  // exact: no bits below
    return RoundedNormal(signA, low << shift, 0, ea - 64 - shift, result);
  }
  const int shift = std::countl_zero(high);
  return RoundedNormal(signA, (high << shift) | ((low >> 1) >> (63 - shift)), low << shift,
                       ea - shift, result);
}

inline Extended Sum(Extended a, Extended b, bool negateB) {
  Extended r;
  if (IsNormal(a.bits) && IsNormal(b.bits) && NormalSum(a.bits, b.bits, negateB, r))
    return r;
  return negateB ? SubAny(a, b) : AddAny(a, b);
}

// x / y for two normal values whose quotient is normal. The remainder decides the rounding
// directly, up when it is above half the divisor: a coin toss, computed, not branched on. Two
// 64-bit significands never give an exact half (2 x 2^k = (2q + 1) y would need the odd 2q + 1,
// above 2^64, to divide x), nor a quotient that rounds up to the next power of two (x / y would
// lie within half a unit of 2 or 1, out of reach of 64-bit x and y).
inline bool NormalQuotient(ExtBits a, ExtBits b, Extended& result) {
  const std::uint64_t x = a.significand, y = b.significand;
  // Whether x / y lies in [1, 2) (the dividend then goes one place less up) is a coin toss too:
  // a mask and a shift, not a branch.
  const auto atLeastOne = static_cast<std::uint64_t>(x >= y);
  std::uint64_t remainder = 0;
  const std::uint64_t q = Divide(x >> atLeastOne, (x << 63) & (0 - atLeastOne), y, remainder);
  const int biased = static_cast<int>(BiasedOf(a)) - static_cast<int>(BiasedOf(b)) + kExtBias - 1 +
                     static_cast<int>(atLeastOne);
  if (!InNormalRange(biased)) [[unlikely]]
    return false;
  const auto sign = static_cast<std::uint16_t>((a.signExponent ^ b.signExponent) & kExtSignBit);
  result = {{q + static_cast<std::uint64_t>(remainder > y - remainder),
             static_cast<std::uint16_t>(sign | biased)}};
  return true;
}

// For two normal values: -1, 0 or 1 as a is below, equal to or above b.
inline int CompareNormal(ExtBits a, ExtBits b) {
  const bool na = a.signExponent & kExtSignBit, nb = b.signExponent & kExtSignBit;
  if (na != nb)
    return na ? -1 : 1;
  int magnitude = 0;
  if (a.signExponent != b.signExponent) {
    magnitude = a.signExponent < b.signExponent ? -1 : 1;
  } else if (a.significand != b.significand) {
    magnitude = a.significand < b.significand ? -1 : 1;
  }
  return na ? -magnitude : magnitude;
}

// |x| rounded to an integer, halves to even, for a normal x below 2^63 (exponent at most 62).
inline std::uint64_t RoundedMagnitude(ExtBits x) {
  const int e = ExponentOf(x);
  if (e < -1)
    return 0;                       // below one half
  const int fractionBits = 63 - e;  // 1 to 64
  const std::uint64_t whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
  return whole + (RoundsUp(whole, x.significand << (64 - fractionBits)) ? 1 : 0);
}

}  // namespace detail

inline Extended Add(Extended a, Extended b) {
  return detail::Sum(a, b, false);
}
inline Extended Sub(Extended a, Extended b) {
  return detail::Sum(a, b, true);
}

inline Extended Mul(Extended a, Extended b) {
  if (detail::IsNormal(a.bits) && detail::IsNormal(b.bits)) {
    const auto sign =
        static_cast<std::uint16_t>((a.bits.signExponent ^ b.bits.signExponent) & kExtSignBit);
    const detail::Wide p =
        detail::Product({a.bits.significand, static_cast<int>(detail::BiasedOf(a.bits))},
                        b.bits.significand, static_cast<int>(detail::BiasedOf(b.bits)));
    if (detail::InNormalRange(p.biased))
      return {{p.significand, static_cast<std::uint16_t>(sign | p.biased)}};
  }
  return detail::MulAny(a, b);
}

inline Extended Div(Extended a, Extended b) {
  Extended r;
  if (detail::IsNormal(a.bits) && detail::IsNormal(b.bits) &&
      detail::NormalQuotient(a.bits, b.bits, r)) [[likely]]
    return r;
  return detail::DivAny(a, b);
}

inline Extended ExtFromDouble(double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const auto biased = static_cast<unsigned>(bits >> 52) & 0x7FF;
  if (biased - 1 < 0x7FE) {  // normal
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & kExtSignBit);
    return {{detail::kTopBit | (bits << 11),
             static_cast<std::uint16_t>(sign | (biased - 1023 + kExtBias))}};
  }
  return detail::ExtFromDoubleAny(d);
}

inline Extended ExtFromInt(std::int64_t i) {
  const int sign = i < 0 ? kExtSignBit : 0;
  const auto magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
  if (magnitude == 0)
    return {{0, 0}};
  const int shift = std::countl_zero(magnitude);
  return {{magnitude << shift, static_cast<std::uint16_t>(sign | (kExtBias + 63 - shift))}};
}

// The store into a double's normal range, one rounding from the 64-bit significand.
inline double ToDouble(Extended a) {
  const int biased = static_cast<int>(detail::BiasedOf(a.bits));
  if (biased >= kExtBias - 1022 && biased <= kExtBias + 1023 &&
      (a.bits.significand & detail::kTopBit)) {
    std::uint64_t q = a.bits.significand >> 11;  // 53 bits
    int e = biased - kExtBias + 1023;
    if (detail::RoundsUp(q, a.bits.significand << 53) && (++q >> 53)) {
      q >>= 1;
      ++e;
    }
    if (e <= 0x7FE) {
      const auto sign = static_cast<std::uint64_t>(a.bits.signExponent & kExtSignBit) << 48;
      return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(e) << 52) |
                                   (q & ((std::uint64_t{1} << 52) - 1)));
    }
  }
  return detail::ToDoubleAny(a);
}

inline bool Less(Extended a, Extended b) {
  if (detail::IsNormal(a.bits) && detail::IsNormal(b.bits))
    return detail::CompareNormal(a.bits, b.bits) < 0;
  return detail::LessAny(a, b);
}

inline bool GreaterEq(Extended a, Extended b) {
  if (detail::IsNormal(a.bits) && detail::IsNormal(b.bits))
    return detail::CompareNormal(a.bits, b.bits) >= 0;
  return detail::GreaterEqAny(a, b);
}

inline Extended RoundToIntegral(Extended a) {
  if (detail::IsNormal(a.bits) && detail::ExponentOf(a.bits) < 63) {
    const std::uint64_t n = detail::RoundedMagnitude(a.bits);
    const auto sign = static_cast<std::uint16_t>(a.bits.signExponent & kExtSignBit);
    if (n == 0)
      return {{0, sign}};
    const int shift = std::countl_zero(n);
    return {{n << shift, static_cast<std::uint16_t>(sign | (kExtBias + 63 - shift))}};
  }
  if (detail::IsNormal(a.bits))
    return a;  // 2^63 and above: already an integer
  return detail::RoundToIntegralAny(a);
}

inline std::int64_t RoundToInt64(Extended a) {
  if (detail::IsNormal(a.bits) && detail::ExponentOf(a.bits) < 62) {  // |a| < 2^62
    const auto n = static_cast<std::int64_t>(detail::RoundedMagnitude(a.bits));
    return (a.bits.signExponent & kExtSignBit) ? -n : n;
  }
  return detail::RoundToInt64Any(a);
}

// Only a signalling NaN or an unsupported encoding raises invalid here, and neither is normal.
inline bool IsZero(Extended a) {
  return !detail::IsNormal(a.bits) && detail::IsZeroAny(a);
}
inline bool IsNaN(Extended a) {
  return !detail::IsNormal(a.bits) && detail::IsNaNAny(a);
}
inline bool IsInf(Extended a) {
  return !detail::IsNormal(a.bits) && detail::IsInfAny(a);
}

inline int Exponent2(Extended a) {
  const unsigned biased = detail::BiasedOf(a.bits);
  if (biased - 1 < detail::kMaxNormalBiased)
    return static_cast<int>(biased) - kExtBias;
  return detail::Exponent2Any(a);
}

}  // namespace korvane::integer
