// Test helpers for exact extended values. Expected values are written as their bits, so a test
// means the same value on every host, whatever its long double is; comparisons print both values
// as bits and as exact decimals, so a one-ulp difference can be read in the failure message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "extended.h"

namespace korvane::testing {

// The value with this x87 layout: sign and biased exponent (0x3FFF for 1.0), then the 64-bit
// significand with its explicit leading bit. X(0x3FFB, 0xCCCCCCCCCCCCCCCD) is 0.1 rounded.
inline Extended X(std::uint16_t signExponent, std::uint64_t significand) {
  return ExtFromBits({significand, signExponent});
}

// Every digit of a finite value's exact decimal expansion up to `significant` digits, in
// scientific form ("1.00000000000000000005421...e0"); "inf", "-inf" or "nan" otherwise. Exact
// even for subnormals and the ends of the range: no long double is involved.
std::string ExactDecimal(Extended value, int significant = 25);

// "0x3FFF:8000000000000000 = 1.000...e0": the bits and the exact decimal.
std::string Describe(Extended value);

// The same bits; any two NaNs count as the same. A predicate formatter: use EXPECT_SAME_BITS.
::testing::AssertionResult SameBitsFormat(const char* gotText, const char* expectedText,
                                          Extended got, Extended expected);

}  // namespace korvane::testing

#define EXPECT_SAME_BITS(got, expected) \
  EXPECT_PRED_FORMAT2(::korvane::testing::SameBitsFormat, got, expected)
#define ASSERT_SAME_BITS(got, expected) \
  ASSERT_PRED_FORMAT2(::korvane::testing::SameBitsFormat, got, expected)
