// The harnesses judge results against the C library's long double, the x87 format on the machines
// they run on. This reads an Extended as that long double, exactly, whichever back-end holds it.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

#include "extended.h"

namespace korvane::fuzz {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the references need x87 long double");

inline long double LongDoubleOf(Extended a) {
  const ExtBits bits = ExtToBits(a);
  const int biased = bits.signExponent & kExtMaxBiasedExponent;
  long double magnitude = std::numeric_limits<long double>::infinity();
  if (biased == kExtMaxBiasedExponent && bits.significand << 1 != 0) {
    magnitude = std::numeric_limits<long double>::quiet_NaN();
  } else if (biased != kExtMaxBiasedExponent) {
    // 1.f x 2^(e - bias) with the leading bit explicit; a subnormal takes the smallest exponent.
    const int exponent = (biased == 0 ? 1 : biased) - kExtBias - 63;
    magnitude = std::ldexp(static_cast<long double>(bits.significand), exponent);
  }
  return bits.signExponent & kExtSignBit ? -magnitude : magnitude;
}

}  // namespace korvane::fuzz
