// The integer back-end's value and flags, and its general operations, out of line: every operand
// and every result, NaNs and subnormals included. integer.h takes the common case inline.
//
// A value is held as its 80-bit image, so any encoding the x87 unit accepts travels unchanged.
// The flags are per thread and sticky, raised exactly where the x87 unit (all exceptions masked)
// raises invalid, division by zero or overflow.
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

inline void ClearFpErrors() {
  detail::tFlags = 0;
}
inline bool HasFpErrors() {
  return detail::tFlags != 0;
}
inline unsigned FpErrorFlags() {
  return detail::tFlags;
}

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
inline bool SignBit(Extended a) {
  return (a.bits.signExponent & kExtSignBit) != 0;
}

bool Equal(Extended a, Extended b);

}  // namespace korvane::integer
