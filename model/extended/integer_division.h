// The integer back-end's division of two 64-bit significands: 64 quotient bits and the bits below
// them, by the instruction where there is one, or by a precomputed reciprocal.
#pragma once

#include <cstdint>

#include "integer_words.h"
#include "uint128.h"

namespace korvane::integer::detail {

#if defined(__x86_64__)
// The quotient of (high:low) / d, high < d, and its remainder, in one instruction.
inline std::uint64_t Divide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                            std::uint64_t& remainder) {
  std::uint64_t q;
  __asm__("divq %[d]" : "=a"(q), "=d"(remainder) : [d] "r"(d), "a"(low), "d"(high) : "cc");
  return q;
}
#else
inline std::uint64_t Divide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                            std::uint64_t& remainder) {
  const U128 n = (U128{high} << 64) | low;
  remainder = static_cast<std::uint64_t>(n % d);
  return static_cast<std::uint64_t>(n / d);
}
#endif

// The same by a precomputed reciprocal of d (top bit set), ReciprocalOf(d): two products and at
// most two corrections give the exact quotient and remainder (Moller and Granlund's 2-by-1
// division by an invariant divisor), far cheaper than the instruction.
inline std::uint64_t DivideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                        std::uint64_t reciprocal, std::uint64_t& remainder) {
  const U128 estimate = U128{reciprocal} * high + ((U128{high} << 64) | low);
  std::uint64_t q = static_cast<std::uint64_t>(estimate >> 64) + 1;
  std::uint64_t r = low - q * d;
  if (r > static_cast<std::uint64_t>(estimate)) {
    --q;
    r += d;
  }
  if (r >= d) {
    ++q;
    r -= d;
  }
  remainder = r;
  return q;
}

// floor((2^128 - 1) / d) - 2^64 for d with its top bit set: the quotient lies in [2^64, 2^65), so
// dropping its top bit subtracts 2^64.
constexpr std::uint64_t ReciprocalOf(std::uint64_t d) {
  return static_cast<std::uint64_t>(~U128{0} / d);
}

// 64 quotient bits of two significands (top bits set) and the bits below them from the
// remainder: x / y is in (1/2, 2), so the dividend goes 63 or 64 places up (`shifted`).
// divideByY(high, low, remainder) divides exactly by y.
template <class DivideByY>
inline std::uint64_t QuotientBitsBy(std::uint64_t x, std::uint64_t y, std::uint64_t& below,
                                    bool& shifted, DivideByY divideByY) {
  // Which way a quotient goes is a coin toss: masks and shifts, not branches.
  const auto up = static_cast<std::uint64_t>(x >= y);
  shifted = up == 0;
  std::uint64_t remainder = 0;
  const std::uint64_t q = divideByY(x >> up, (x << 63) & (0 - up), remainder);
  // 2 remainder against the divisor: at least half a unit, and anything but an exact half.
  const std::uint64_t rest = y - remainder;
  below = (static_cast<std::uint64_t>(remainder >= rest) << 63) |
          static_cast<std::uint64_t>(remainder != 0 && remainder != rest);
  return q;
}

inline std::uint64_t QuotientBits(std::uint64_t x, std::uint64_t y, std::uint64_t& below,
                                  bool& shifted) {
  return QuotientBitsBy(x, y, below, shifted,
                        [y](std::uint64_t high, std::uint64_t low, std::uint64_t& remainder) {
                          return Divide(high, low, y, remainder);
                        });
}

// The rounded quotient of a magnitude by a divisor given with its reciprocal.
inline Wide QuotientByReciprocal(Wide a, std::uint64_t significand, std::uint64_t reciprocal,
                                 int biased) {
  std::uint64_t below = 0;
  bool shifted = false;
  const std::uint64_t q = QuotientBitsBy(
      a.significand, significand, below, shifted,
      [significand, reciprocal](std::uint64_t high, std::uint64_t low, std::uint64_t& remainder) {
        return DivideByReciprocal(high, low, significand, reciprocal, remainder);
      });
  return NearestEven(q, below, a.biased - biased + kExtBias - (shifted ? 1 : 0));
}

}  // namespace korvane::integer::detail
