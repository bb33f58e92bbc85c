// The portable back-end, for targets whose long double is not the x87 format (MSVC, ARM64):
// GNU MPFR at 64 bits of precision with the x87 exponent range.
//
// A value is held as its parts, never as a long double. Every operation rounds once, to nearest
// with ties to even, subnormal results included, and raises this back-end's own per-thread flags
// where the x87 unit raises invalid, division by zero or overflow. NaN signs and payloads travel
// through operations as on the x87 unit, so both back-ends give the same bits and the same flags;
// see extended_x87.h for what each operation means.
#pragma once

#include <cstdint>

#include "extended_bits.h"

namespace korvane::mpfr {

enum class ExtKind : std::uint8_t { kZero, kFinite, kInf, kNaN };

struct Extended {
  // kFinite: 0.significand x 2^exponent with the top bit set; a subnormal has low zero bits.
  // kNaN: the x87 significand, payload and quiet bit included. Unused otherwise.
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
  bool negative = false;
  ExtKind kind = ExtKind::kZero;
};

void ClearFpErrors();
bool HasFpErrors();
unsigned FpErrorFlags();

Extended ExtFromDouble(double d);
Extended ExtFromInt(std::int64_t i);
ExtBits ExtToBits(Extended a);
Extended ExtFromBits(ExtBits b);

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
inline Extended Neg(Extended a) {
  a.negative = !a.negative;
  return a;
}
inline Extended Abs(Extended a) {
  a.negative = false;
  return a;
}

Extended RoundToIntegral(Extended a);
std::int64_t RoundToInt64(Extended a);
double ToDouble(Extended a);

// Less and GreaterEq raise invalid for a NaN, Equal does not, as the x87 ordered and unordered
// compares do.
bool Less(Extended a, Extended b);
bool GreaterEq(Extended a, Extended b);
bool Equal(Extended a, Extended b);

inline bool IsZero(Extended a) {
  return a.kind == ExtKind::kZero;
}
inline bool IsNaN(Extended a) {
  return a.kind == ExtKind::kNaN;
}
inline bool IsInf(Extended a) {
  return a.kind == ExtKind::kInf;
}
inline bool SignBit(Extended a) {
  return a.negative;
}

// For zero and NaN INT_MIN, for an infinity INT_MAX, each raising invalid (as glibc's ilogbl).
int Exponent2(Extended a);

}  // namespace korvane::mpfr

// Chosen at configure time: the model then computes with these under its own names.
#if defined(KORVANE_EXTENDED_MPFR)
namespace korvane {
using mpfr::Abs;
using mpfr::Add;
using mpfr::ClearFpErrors;
using mpfr::Div;
using mpfr::Equal;
using mpfr::Exponent2;
using mpfr::Extended;
using mpfr::ExtFromBits;
using mpfr::ExtFromDouble;
using mpfr::ExtFromInt;
using mpfr::ExtToBits;
using mpfr::FpErrorFlags;
using mpfr::GreaterEq;
using mpfr::HasFpErrors;
using mpfr::IsInf;
using mpfr::IsNaN;
using mpfr::IsZero;
using mpfr::Less;
using mpfr::Mul;
using mpfr::Neg;
using mpfr::RoundToInt64;
using mpfr::RoundToIntegral;
using mpfr::SignBit;
using mpfr::Sub;
using mpfr::ToDouble;
}  // namespace korvane
#endif
