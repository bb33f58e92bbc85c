// A reference back-end: GNU MPFR at 64 bits of precision with the x87 exponent range computes the
// sums, differences, products, quotients and integral roundings; everything else (the value type,
// the flags, NaN rules, conversions and comparisons) is the integer back-end's. The tests hold
// both against each other and against the x87 unit; a user's build needs no MPFR.
#pragma once

#include <cstdint>

#include "extended_bits.h"
#include "integer.h"
#include "no_shortcuts.h"
#include "shortcut_contract.h"

namespace korvane::mpfr {

// The integer back-end's value, as a type of its own so both can live in one program.
struct Extended {
  ExtBits bits;
};

// The number texts take their general path here (extended_shortcuts.h).
using Shortcuts = NoShortcuts<Extended>;
static_assert(NumberTextShortcuts<Shortcuts, Extended>);

namespace detail {
inline integer::Extended Int(Extended a) {
  return {a.bits};
}
inline Extended Own(integer::Extended a) {
  return {a.bits};
}
}  // namespace detail

// The flags, conversions and comparisons are the integer back-end's own.
using integer::ClearFpErrors;
using integer::FpErrorFlags;
using integer::HasFpErrors;

inline Extended ExtFromDouble(double d) {
  return detail::Own(integer::ExtFromDouble(d));
}
inline Extended ExtFromInt(std::int64_t i) {
  return detail::Own(integer::ExtFromInt(i));
}
inline ExtBits ExtToBits(Extended a) {
  return a.bits;
}
inline Extended ExtFromBits(ExtBits b) {
  return {b};
}

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
inline Extended Neg(Extended a) {
  return detail::Own(integer::Neg(detail::Int(a)));
}
inline Extended Abs(Extended a) {
  return detail::Own(integer::Abs(detail::Int(a)));
}

Extended RoundToIntegral(Extended a);
inline std::int64_t RoundToInt64(Extended a) {
  return integer::RoundToInt64(detail::Int(a));
}
inline double ToDouble(Extended a) {
  return integer::ToDouble(detail::Int(a));
}

inline bool Less(Extended a, Extended b) {
  return integer::Less(detail::Int(a), detail::Int(b));
}
inline bool GreaterEq(Extended a, Extended b) {
  return integer::GreaterEq(detail::Int(a), detail::Int(b));
}
inline bool Equal(Extended a, Extended b) {
  return integer::Equal(detail::Int(a), detail::Int(b));
}

inline bool IsZero(Extended a) {
  return integer::IsZero(detail::Int(a));
}
inline bool IsNaN(Extended a) {
  return integer::IsNaN(detail::Int(a));
}
inline bool IsInf(Extended a) {
  return integer::IsInf(detail::Int(a));
}
inline bool SignBit(Extended a) {
  return integer::SignBit(detail::Int(a));
}
inline int Exponent2(Extended a) {
  return integer::Exponent2(detail::Int(a));
}

}  // namespace korvane::mpfr
