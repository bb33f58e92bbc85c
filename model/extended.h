// Extended precision: a 64-bit significand, 15-bit exponent, round to nearest, ties to even.
//
// Every operation rounds its result once, exactly as the x87 unit does. Errors are sticky flags:
// ClearFpErrors() before a sequence, RaiseFpErrors() where the sequence must stop on the first
// invalid operation, division by zero or overflow. Underflow and inexact results never raise.
#pragma once

#include <cstdint>

// The back-end is chosen at configure time: integer code by default, the x87 unit or MPFR as the
// references the tests compare it with.
#if defined(KORVANE_EXTENDED_MPFR)
#include "extended_mpfr.h"
#elif defined(KORVANE_EXTENDED_X87)
#include "extended_x87.h"
#else
#include "extended_int.h"
#endif

namespace korvane {

// Throws EInvalidOp, EZeroDivide or EOverflow (in that order of precedence) when the flag is set.
void RaiseFpErrors();

// The exact value significand x 2^exponent2, rounded once when it falls outside the range.
Extended ExtFromParts(bool negative, std::uint64_t significand, int exponent2);

// 10^k rounded to a 64-bit significand, for 0 <= k < 32, k = 32 j (j < 16) and k = 512 j (j < 10).
// Larger multiples of 512 do not fit the range and give infinity.
Extended TenPowerFactor(int k);

// value x 10^n or, for negative n, value / 10^-n, applied as up to three rounded factors:
// 10^(n mod 32), 10^(32 (n div 32 mod 16)), 10^(512 (n div 512)), in that order. A divisor of
// 10^5120 or more, beyond the range, is applied as 10^4608 factors and what remains.
Extended ScaleByPowerOfTen(Extended value, int n);

// ScaleByPowerOfTen(ExtFromParts(false, n, 0), k) for an integer 0 < n and |k| < 32, the usual
// case of a number text: one rounded factor, from a normal value to a normal result.
Extended ScaledIntegerByPowerOfTen(std::uint64_t n, int k);

}  // namespace korvane
