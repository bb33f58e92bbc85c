// What the MPFR back-end's arithmetic and its conversions share: flags and value builders.
#pragma once

#include <bit>
#include <cstdint>

#include "extended_mpfr.h"

namespace korvane::mpfr::detail {

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

void Raise(unsigned flags);

inline Extended Special(ExtKind kind, bool negative) {
  return {0, 0, negative, kind};
}

// The x87 "real indefinite": what an invalid operation returns.
inline Extended DefaultNaN() {
  return {kTopBit | kQuietBit, 0, true, ExtKind::kNaN};
}

// magnitude x 2^(exponent - 64), exact; magnitude 0 gives a zero.
inline Extended Normalized(bool negative, std::uint64_t magnitude, int exponent) {
  if (magnitude == 0)
    return Special(ExtKind::kZero, negative);
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, exponent - shift, negative, ExtKind::kFinite};
}

}  // namespace korvane::mpfr::detail
