// Extended precision: a 64-bit significand, 15-bit exponent, round to nearest, ties to even.
//
// Every operation rounds its result once, exactly as the x87 unit does. Errors are sticky flags:
// ClearFpErrors() before a sequence, RaiseFpErrors() where the sequence must stop on the first
// invalid operation, division by zero or overflow. Underflow and inexact results never raise.
//
// The operations are listed here once, with what each means; a back-end defines them all in its
// own namespace (model/extended/), so that the tests can hold two back-ends side by side.
#pragma once

#include <cstdint>

#include "extended_bits.h"

// The back-end is chosen at configure time (cmake/KorvaneExtended.cmake), and only here: integer
// code by default, the x87 unit or MPFR as the references the tests compare it with.
#if defined(KORVANE_EXTENDED_MPFR)
#include "extended/mpfr.h"
namespace korvane {
namespace backend = mpfr;
}
#elif defined(KORVANE_EXTENDED_X87)
#include "extended/x87.h"
namespace korvane {
namespace backend = x87;
}
#else
#include "extended/integer.h"
namespace korvane {
namespace backend = integer;
}
#endif

namespace korvane {

// The value, 80 bits of the x87 format (extended_bits.h); a default one is +0.
using backend::Extended;

// The sticky flags of the calling thread: invalid, division by zero and overflow only.
// void ClearFpErrors(); bool HasFpErrors(); unsigned FpErrorFlags() (kFpInvalid | ...).
using backend::ClearFpErrors;
using backend::FpErrorFlags;
using backend::HasFpErrors;

// The value's 80-bit memory image and back, unchanged: ExtBits ExtToBits(Extended),
// Extended ExtFromBits(ExtBits).
using backend::ExtFromBits;
using backend::ExtToBits;

// Exact conversions: Extended ExtFromDouble(double), Extended ExtFromInt(std::int64_t).
using backend::ExtFromDouble;
using backend::ExtFromInt;

// Extended Add(Extended, Extended), and Sub, Mul, Div alike: the exact result rounded once.
// inf - inf, 0 x inf, 0 / 0 and inf / inf raise invalid and give the default NaN; a finite
// non-zero value divided by zero raises division by zero; a result beyond the range raises
// overflow and gives infinity. A NaN operand gives a NaN, as the x87 unit chooses it.
using backend::Add;
using backend::Div;
using backend::Mul;
using backend::Sub;

// Extended Neg(Extended), Extended Abs(Extended): the sign bit alone; they never raise.
using backend::Abs;
using backend::Neg;

// Extended RoundToIntegral(Extended): to an integral value, halves to even; a zero keeps its sign.
using backend::RoundToIntegral;

// std::int64_t RoundToInt64(Extended): halves to even; out of range raises invalid and gives the
// x87 "integer indefinite", INT64_MIN.
using backend::RoundToInt64;

// double ToDouble(Extended): rounded once to a double, subnormals included; beyond its range
// raises overflow.
using backend::ToDouble;

// bool Less(Extended, Extended), bool GreaterEq(Extended, Extended): the ordered compares, which
// raise invalid for a NaN operand; bool Equal(Extended, Extended) raises only for a signalling one.
using backend::Equal;
using backend::GreaterEq;
using backend::Less;

// bool IsZero(Extended), IsNaN, IsInf, SignBit: quiet tests of the class and the sign.
using backend::IsInf;
using backend::IsNaN;
using backend::IsZero;
using backend::SignBit;

// int Exponent2(Extended): the exponent b of a finite non-zero value, value = m x 2^b with
// 1 <= m < 2. For zero and NaN INT_MIN, for an infinity INT_MAX, each raising invalid (as glibc's
// ilogbl).
using backend::Exponent2;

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
