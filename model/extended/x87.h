// The x87 unit itself, the reference of the other back-ends: long double is the x87 80-bit format
// on x86-64 with GCC or Clang.
//
// The compiler is free to move floating-point arithmetic across calls that read the status
// flags (GCC does so at -O2 even with -frounding-math). So each operation reads its operands
// from, and writes its result to, volatile memory: volatile accesses stay in program order
// relative to the opaque calls of <cfenv>, which pins every rounding between them and stops
// constant folding.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "extended_bits.h"
#include "no_shortcuts.h"
#include "shortcut_contract.h"

namespace korvane::x87 {

struct Extended {
  long double v = 0.0L;
};

// The number texts take their general path here (extended_shortcuts.h).
using Shortcuts = NoShortcuts<Extended>;
static_assert(NumberTextShortcuts<Shortcuts, Extended>);

namespace detail {
inline long double Pinned(long double x) {
  volatile long double slot = x;
  return slot;
}
inline Extended Result(long double x) {
  volatile long double slot = x;
  return Extended{slot};
}
}  // namespace detail

inline bool HasFpErrors() {
  return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}
// Only these three flags are ever read, and reading them costs far less than rewriting the
// floating-point environment: clear only when one of them is set.
inline void ClearFpErrors() {
  if (HasFpErrors())
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}
inline unsigned FpErrorFlags() {
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  return ((raised & FE_INVALID) ? kFpInvalid : 0u) |
         ((raised & FE_DIVBYZERO) ? kFpZeroDivide : 0u) |
         ((raised & FE_OVERFLOW) ? kFpOverflow : 0u);
}

// The 80-bit memory image of the value, little-endian as on every x87 machine.
inline ExtBits ExtToBits(Extended a) {
  const long double v = detail::Pinned(a.v);
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof v);
  ExtBits b;
  std::memcpy(&b.significand, bytes, sizeof b.significand);
  std::memcpy(&b.signExponent, bytes + sizeof b.significand, sizeof b.signExponent);
  return b;
}
inline Extended ExtFromBits(ExtBits b) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &b.significand, sizeof b.significand);
  std::memcpy(bytes + sizeof b.significand, &b.signExponent, sizeof b.signExponent);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return detail::Result(v);
}

inline Extended ExtFromDouble(double d) {
  return detail::Result(static_cast<long double>(d));
}
inline Extended ExtFromInt(std::int64_t i) {
  return detail::Result(static_cast<long double>(i));
}

inline Extended Add(Extended a, Extended b) {
  return detail::Result(detail::Pinned(a.v) + detail::Pinned(b.v));
}
inline Extended Sub(Extended a, Extended b) {
  return detail::Result(detail::Pinned(a.v) - detail::Pinned(b.v));
}
inline Extended Mul(Extended a, Extended b) {
  return detail::Result(detail::Pinned(a.v) * detail::Pinned(b.v));
}
inline Extended Div(Extended a, Extended b) {
  return detail::Result(detail::Pinned(a.v) / detail::Pinned(b.v));
}
inline Extended Neg(Extended a) {
  return Extended{-a.v};
}
inline Extended Abs(Extended a) {
  return Extended{std::fabs(a.v)};
}

// Halves to even: the default rounding mode.
inline Extended RoundToIntegral(Extended a) {
  return detail::Result(std::rint(detail::Pinned(a.v)));
}

inline std::int64_t RoundToInt64(Extended a) {
  volatile long long r = std::llrint(detail::Pinned(a.v));
  return r;
}

inline double ToDouble(Extended a) {
  volatile double r = static_cast<double>(detail::Pinned(a.v));
  return r;
}

// The ordered compares raise invalid for a NaN operand, as the unit's ordered compare does. The
// flag is raised by hand: a compiler may pick the quiet compare for < and >= (Clang does).
namespace detail {
inline bool Ordered(long double a, long double b) {
  if (!std::isunordered(a, b))
    return true;
  std::feraiseexcept(FE_INVALID);
  return false;
}
}  // namespace detail
inline bool Less(Extended a, Extended b) {
  return detail::Ordered(a.v, b.v) && a.v < b.v;
}
inline bool GreaterEq(Extended a, Extended b) {
  return detail::Ordered(a.v, b.v) && a.v >= b.v;
}
inline bool Equal(Extended a, Extended b) {
  return a.v == b.v;
}

inline bool IsZero(Extended a) {
  return a.v == 0.0L;
}
inline bool IsNaN(Extended a) {
  return std::isnan(a.v);
}
inline bool IsInf(Extended a) {
  return std::isinf(a.v);
}
inline bool SignBit(Extended a) {
  return std::signbit(a.v);
}

inline int Exponent2(Extended a) {
  const int biased = ExtToBits(a).signExponent & kExtMaxBiasedExponent;
  if (biased == 0 || biased == kExtMaxBiasedExponent)
    return std::ilogb(a.v);  // zero, subnormals, infinities and NaN: as the library says
  return biased - kExtBias;
}

}  // namespace korvane::x87
