// The integer back-end's word primitives: a significand's tests, and the rounding of a magnitude
// held as one 64-bit word and the bits below it, whose exponent may still lie out of range.
#pragma once

#include <cstdint>

#include "extended_bits.h"
#include "uint128.h"

namespace korvane::integer::detail {

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kHalf = kTopBit;  // of the bits below the last place
inline constexpr unsigned kMaxNormalBiased = kExtMaxBiasedExponent - 1;

inline unsigned BiasedOf(ExtBits b) {
  return b.signExponent & kExtMaxBiasedExponent;
}

// The unbiased exponent of a normal value.
inline int ExponentOf(ExtBits b) {
  return static_cast<int>(BiasedOf(b)) - kExtBias;
}

// A normal value: biased exponent 1 to 32766 and the explicit leading bit set.
inline bool IsNormal(ExtBits b) {
  return BiasedOf(b) - 1 < kMaxNormalBiased && (b.significand & kTopBit);
}

inline bool RoundsUp(std::uint64_t kept, std::uint64_t below) {
  return below > kHalf || (below == kHalf && (kept & 1));
}

// A magnitude as a significand (top bit set) and a biased exponent that may lie outside the
// normal range: callers that chain roundings check the range once, at the end.
struct Wide {
  std::uint64_t significand;
  int biased;
};

inline bool InNormalRange(int biased) {
  return static_cast<unsigned>(biased - 1) < kMaxNormalBiased;
}

// m (top bit set) and the bits below it rounded to nearest even.
inline Wide NearestEven(std::uint64_t m, std::uint64_t below, int biased) {
  // Whether to round up is a coin toss: computed, not branched on.
  m += static_cast<std::uint64_t>(below > kHalf) | (static_cast<std::uint64_t>(below == kHalf) & m);
  if (m == 0) {
    m = kTopBit;
    ++biased;
  }
  return {m, biased};
}

// The rounded product of two magnitudes.
inline Wide Product(Wide a, std::uint64_t significand, int biased) {
  const U128 p = U128{a.significand} * significand;  // [2^126, 2^128)
  const auto high = static_cast<std::uint64_t>(p >> 64), low = static_cast<std::uint64_t>(p);
  // Without its top bit set the product goes one place up: a shift by 0 or 1 of each word, not a
  // 128-bit shift by a count the compiler cannot bound.
  const auto up = static_cast<unsigned>(1 - (high >> 63));
  return NearestEven((high << up) | ((low >> 63) & up), low << up,
                     a.biased + biased - kExtBias + 1 - static_cast<int>(up));
}

}  // namespace korvane::integer::detail
