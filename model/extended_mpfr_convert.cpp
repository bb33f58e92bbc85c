// The MPFR back-end's conversions and comparisons: exact bit work on the parts, no MPFR call.
#include <bit>
#include <climits>

#include "extended_mpfr.h"
#include "extended_mpfr_detail.h"

namespace korvane::mpfr {

using detail::kTopBit;
using detail::Normalized;
using detail::Raise;
using detail::Special;

namespace {

constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kDoubleQuiet = std::uint64_t{1} << 51;

// The value's exponent in the x87 layout's bias: 1.f x 2^(biased - 16383).
int Biased(const Extended& a) {
  return a.exponent - 1 + kExtBias;
}

// m / 2^shift to the nearest integer, ties to even.
std::uint64_t ShiftRoundedToEven(std::uint64_t m, int shift) {
  if (shift <= 0)
    return m;
  if (shift > 64)
    return 0;
  if (shift == 64)
    return m > kTopBit ? 1 : 0;
  const std::uint64_t kept = m >> shift;
  const std::uint64_t rest = m & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return kept + ((rest > half || (rest == half && (kept & 1))) ? 1 : 0);
}

// Sign, then magnitude, of a non-NaN value: -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Extended& a, const Extended& b) {
  const int sa = a.kind == ExtKind::kZero ? 0 : a.negative ? -1 : 1;
  const int sb = b.kind == ExtKind::kZero ? 0 : b.negative ? -1 : 1;
  if (sa != sb)
    return sa < sb ? -1 : 1;
  if (sa == 0 || (a.kind == ExtKind::kInf && b.kind == ExtKind::kInf))
    return 0;
  int magnitude = 0;
  if (a.kind == ExtKind::kInf || b.kind == ExtKind::kInf) {
    magnitude = a.kind == ExtKind::kInf ? 1 : -1;
  } else if (a.exponent != b.exponent) {
    magnitude = a.exponent < b.exponent ? -1 : 1;
  } else if (a.significand != b.significand) {
    magnitude = a.significand < b.significand ? -1 : 1;
  }
  return sa * magnitude;
}

bool Ordered(const Extended& a, const Extended& b) {
  if (a.kind != ExtKind::kNaN && b.kind != ExtKind::kNaN)
    return true;
  Raise(kFpInvalid);
  return false;
}

}  // namespace

Extended ExtFromDouble(double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const bool negative = bits & kDoubleSign;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & kDoubleFraction;
  if (biased == 0x7FF) {
    if (fraction == 0)
      return Special(ExtKind::kInf, negative);
    // A signalling NaN raises invalid and comes out quiet.
    if (!(fraction & kDoubleQuiet))
      Raise(kFpInvalid);
    return {kTopBit | detail::kQuietBit | (fraction << 11), 0, negative, ExtKind::kNaN};
  }
  if (biased == 0)
    return Normalized(negative, fraction, 64 - 1074);  // zero or subnormal
  return {kTopBit | (fraction << 11), biased - 1022, negative, ExtKind::kFinite};
}

Extended ExtFromInt(std::int64_t i) {
  const auto magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
  return Normalized(i < 0, magnitude, 64);
}

ExtBits ExtToBits(Extended a) {
  const std::uint16_t sign = a.negative ? kExtSignBit : 0;
  switch (a.kind) {
    case ExtKind::kZero:
      return {0, sign};
    case ExtKind::kInf:
      return {kTopBit, static_cast<std::uint16_t>(sign | kExtMaxBiasedExponent)};
    case ExtKind::kNaN:
      return {a.significand, static_cast<std::uint16_t>(sign | kExtMaxBiasedExponent)};
    case ExtKind::kFinite:
      break;
  }
  const int biased = Biased(a);
  if (biased >= 1)
    return {a.significand, static_cast<std::uint16_t>(sign | biased)};
  return {a.significand >> (1 - biased), sign};  // subnormal: the low bits shifted out are zeros
}

Extended ExtFromBits(ExtBits b) {
  const bool negative = b.signExponent & kExtSignBit;
  const int biased = b.signExponent & kExtMaxBiasedExponent;
  if (biased == kExtMaxBiasedExponent) {
    if ((b.significand & ~kTopBit) == 0)
      return Special(ExtKind::kInf, negative);
    return {b.significand, 0, negative, ExtKind::kNaN};
  }
  // A subnormal's exponent is that of the least normal one.
  return Normalized(negative, b.significand, (biased == 0 ? 1 : biased) + 1 - kExtBias);
}

std::int64_t RoundToInt64(Extended a) {
  const Extended r = RoundToIntegral(a);
  if (r.kind == ExtKind::kZero)
    return 0;
  if (r.kind == ExtKind::kFinite) {
    if (r.exponent <= 63) {
      const std::uint64_t magnitude = r.significand >> (64 - r.exponent);
      return r.negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }
    if (r.exponent == 64 && r.negative && r.significand == kTopBit)
      return INT64_MIN;
  }
  Raise(kFpInvalid);
  return INT64_MIN;  // the x87 "integer indefinite"
}

double ToDouble(Extended a) {
  const std::uint64_t sign = a.negative ? kDoubleSign : 0;
  switch (a.kind) {
    case ExtKind::kZero:
      return std::bit_cast<double>(sign);
    case ExtKind::kInf:
      return std::bit_cast<double>(sign | kDoubleInfinity);
    case ExtKind::kNaN:
      return std::bit_cast<double>(sign | kDoubleInfinity | kDoubleQuiet |
                                   ((a.significand >> 11) & kDoubleFraction));
    case ExtKind::kFinite:
      break;
  }
  // 0.m x 2^e keeps 53 bits down to 2^-1022 (e = -1021), fewer below: subnormals count from
  // 2^-1074.
  int e = a.exponent;
  const int kept = e >= -1021 ? 53 : e + 1074;
  std::uint64_t q = ShiftRoundedToEven(a.significand, 64 - kept);
  if (e < -1021)
    return std::bit_cast<double>(sign | q);  // a carry into 2^52 is the least normal
  if (q >> 53) {
    q >>= 1;
    ++e;
  }
  if (e > 1024) {
    Raise(kFpOverflow);
    return std::bit_cast<double>(sign | kDoubleInfinity);
  }
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(e + 1022) << 52) |
                               (q & kDoubleFraction));
}

bool Less(Extended a, Extended b) {
  return Ordered(a, b) && Compare(a, b) < 0;
}
bool GreaterEq(Extended a, Extended b) {
  return Ordered(a, b) && Compare(a, b) >= 0;
}

bool Equal(Extended a, Extended b) {
  return a.kind != ExtKind::kNaN && b.kind != ExtKind::kNaN && Compare(a, b) == 0;
}

int Exponent2(Extended a) {
  if (a.kind == ExtKind::kFinite)
    return a.exponent - 1;
  Raise(kFpInvalid);
  return a.kind == ExtKind::kInf ? INT_MAX : INT_MIN;
}

}  // namespace korvane::mpfr
