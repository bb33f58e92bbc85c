// Test helpers: extended values from long double literals, so expectations can name exact bits
// with whatever back-end the model is built on.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "extended.h"

namespace korvane::testing {

// Exact: a long double's significand and exponent, rebuilt as an Extended.
inline Extended Ext(long double x) {
  if (x == 0.0L)
    return std::signbit(x) ? Neg(ExtFromInt(0)) : ExtFromInt(0);
  int e = 0;
  const long double m = std::frexp(std::fabs(x), &e);  // [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
  return ExtFromParts(x < 0, significand, e - 64);
}

inline bool SameBits(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b))
    return IsNaN(a) && IsNaN(b);
  return Equal(a, b) && SignBit(a) == SignBit(b);
}

}  // namespace korvane::testing
