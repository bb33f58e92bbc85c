// The default back-end: the x87 80-bit format and its rounding in plain integer arithmetic, the
// same on every CPU and compiler, with no floating-point instruction anywhere.
//
// A value is held as its 80-bit image, so any encoding the x87 unit accepts travels unchanged.
// Every operation rounds once, to nearest with ties to even, gradual underflow included, and
// raises per-thread sticky flags exactly where the x87 unit (all exceptions masked) raises
// invalid, division by zero or overflow. NaN payloads propagate as on the x87 unit. See
// extended_x87.h for what each operation means.
#pragma once

#include <cstdint>

#include "extended_bits.h"

namespace korvane::integer {

struct Extended {
  ExtBits bits;
};

namespace detail {
inline constinit thread_local unsigned tFlags = 0;
inline void Raise(unsigned flags) {
  tFlags |= flags;
}
}  // namespace detail

inline void ClearFpErrors() {
  detail::tFlags = 0;
}
inline bool HasFpErrors() {
  return detail::tFlags != 0;
}
inline unsigned FpErrorFlags() {
  return detail::tFlags;
}

namespace detail {
// The general cases, out of line: every operand and every result, NaNs and subnormals included.
// The inline functions below take the common case (normal operands, a normal result) directly and
// give the same bits.
Extended ExtFromDoubleAny(double d);
Extended AddAny(Extended a, Extended b);
Extended SubAny(Extended a, Extended b);
Extended MulAny(Extended a, Extended b);
Extended DivAny(Extended a, Extended b);
double ToDoubleAny(Extended a);
bool LessAny(Extended a, Extended b);
bool GreaterEqAny(Extended a, Extended b);
Extended RoundToIntegralAny(Extended a);
std::int64_t RoundToInt64Any(Extended a);
bool IsZeroAny(Extended a);
bool IsNaNAny(Extended a);
bool IsInfAny(Extended a);
int Exponent2Any(Extended a);
}  // namespace detail

inline ExtBits ExtToBits(Extended a) {
  return a.bits;
}
inline Extended ExtFromBits(ExtBits b) {
  return {b};
}

inline Extended Neg(Extended a) {
  a.bits.signExponent ^= kExtSignBit;
  return a;
}
inline Extended Abs(Extended a) {
  a.bits.signExponent &= kExtMaxBiasedExponent;
  return a;
}

// Less and GreaterEq (below, inline) raise invalid for a NaN, Equal only for a signalling one,
// as the x87 ordered and unordered compares do.
bool Equal(Extended a, Extended b);

inline bool SignBit(Extended a) {
  return (a.bits.signExponent & kExtSignBit) != 0;
}

}  // namespace korvane::integer

#include "extended_int_fast.h"

// The model computes with these under its own names unless configure chose another back-end.
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
namespace korvane {
using integer::Abs;
using integer::Add;
using integer::ClearFpErrors;
using integer::Div;
using integer::Equal;
using integer::Exponent2;
using integer::Extended;
using integer::ExtFromBits;
using integer::ExtFromDouble;
using integer::ExtFromInt;
using integer::ExtToBits;
using integer::FpErrorFlags;
using integer::GreaterEq;
using integer::HasFpErrors;
using integer::IsInf;
using integer::IsNaN;
using integer::IsZero;
using integer::Less;
using integer::Mul;
using integer::Neg;
using integer::RoundToInt64;
using integer::RoundToIntegral;
using integer::SignBit;
using integer::Sub;
using integer::ToDouble;
}  // namespace korvane
#endif
