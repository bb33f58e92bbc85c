// The integer back-end's conversions, comparisons and NaN rules: exact bit work on the parts.
#include <bit>
#include <climits>

#include "integer.h"
#include "integer_parts.h"

namespace korvane::integer {

using detail::DefaultNaN;
using detail::Kind;
using detail::kQuietBit;
using detail::kTopBit;
using detail::Parts;
using detail::Raise;
using detail::Rounded;
using detail::Unpack;

namespace {

constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kDoubleQuiet = std::uint64_t{1} << 51;
constexpr std::uint64_t kDoubleDefaultNaN = kDoubleSign | kDoubleInfinity | kDoubleQuiet;

bool IsSignalling(const Parts& a) {
  return a.kind == Kind::kNaN && !(a.significand & kQuietBit);
}

Extended Quieted(const Parts& a) {
  return {{a.significand | kQuietBit,
           static_cast<std::uint16_t>(detail::SignOf(a.negative) | kExtMaxBiasedExponent)}};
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
  const std::uint64_t rest = m << (64 - shift);
  return kept + (detail::RoundsUp(kept, rest) ? 1 : 0);
}

// Sign, then magnitude, of two numbers (no NaN): -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Parts& a, const Parts& b) {
  const int sa = a.kind == Kind::kZero ? 0 : a.negative ? -1 : 1;
  const int sb = b.kind == Kind::kZero ? 0 : b.negative ? -1 : 1;
  if (sa != sb)
    return sa < sb ? -1 : 1;
  if (sa == 0 || (a.kind == Kind::kInf && b.kind == Kind::kInf))
    return 0;
  int magnitude = 0;
  if (a.kind == Kind::kInf || b.kind == Kind::kInf) {
    magnitude = a.kind == Kind::kInf ? 1 : -1;
  } else if (a.exponent != b.exponent) {
    magnitude = a.exponent < b.exponent ? -1 : 1;
  } else if (a.significand != b.significand) {
    magnitude = a.significand < b.significand ? -1 : 1;
  }
  return sa * magnitude;
}

bool IsNumber(const Parts& a) {
  return a.kind != Kind::kNaN && a.kind != Kind::kUnsupported;
}

// The ordered compares raise invalid for any NaN, the unordered one only for a signalling NaN;
// both for an unsupported encoding. False when the operands are unordered.
bool Ordered(const Parts& a, const Parts& b, bool quietNaNsRaise) {
  if (IsNumber(a) && IsNumber(b))
    return true;
  const bool raises = quietNaNsRaise || IsSignalling(a) || IsSignalling(b) ||
                      a.kind == Kind::kUnsupported || b.kind == Kind::kUnsupported;
  if (raises)
    Raise(kFpInvalid);
  return false;
}

}  // namespace

namespace detail {

bool NaNOperand(const Parts& a, Extended& result) {
  if (a.kind == Kind::kUnsupported) {
    Raise(kFpInvalid);
    result = DefaultNaN();
    return true;
  }
  if (a.kind != Kind::kNaN)
    return false;
  if (IsSignalling(a))
    Raise(kFpInvalid);
  result = Quieted(a);
  return true;
}

bool NaNOperands(const Parts& a, const Parts& b, Extended& result) {
  if (a.kind == Kind::kUnsupported || b.kind == Kind::kUnsupported) {
    Raise(kFpInvalid);
    result = DefaultNaN();
    return true;
  }
  if (b.kind != Kind::kNaN)
    return NaNOperand(a, result);
  if (a.kind != Kind::kNaN)
    return NaNOperand(b, result);
  if (IsSignalling(a) || IsSignalling(b))
    Raise(kFpInvalid);
  const Parts* winner = &a;
  if (IsSignalling(a) != IsSignalling(b)) {
    winner = IsSignalling(a) ? &b : &a;  // a quiet NaN before a signalling one
  } else if (a.significand != b.significand) {
    winner = a.significand > b.significand ? &a : &b;
  } else if (a.negative) {
    winner = &b;
  }
  result = Quieted(*winner);
  return true;
}

}  // namespace detail

Extended detail::ExtFromDoubleAny(double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const int sign = (bits & kDoubleSign) ? kExtSignBit : 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & kDoubleFraction;
  if (biased == 0x7FF) {
    if (fraction == 0)
      return {{kTopBit, static_cast<std::uint16_t>(sign | kExtMaxBiasedExponent)}};
    // A signalling NaN raises invalid and comes out quiet.
    if (!(fraction & kDoubleQuiet))
      Raise(kFpInvalid);
    return {{kTopBit | kQuietBit | (fraction << 11),
             static_cast<std::uint16_t>(sign | kExtMaxBiasedExponent)}};
  }
  if (biased == 0) {
    if (fraction == 0)
      return {{0, static_cast<std::uint16_t>(sign)}};
    const int shift = std::countl_zero(fraction);  // 12 or more: a normal extended value
    return {{fraction << shift, static_cast<std::uint16_t>(sign | (kExtBias - 1011 - shift))}};
  }
  return {
      {kTopBit | (fraction << 11), static_cast<std::uint16_t>(sign | (biased - 1023 + kExtBias))}};
}

std::int64_t detail::RoundToInt64Any(Extended a) {
  const Parts x = Unpack(a.bits);
  if (x.kind == Kind::kZero)
    return 0;
  if (x.kind == Kind::kFinite && x.exponent <= 63) {
    // The rounded magnitude: at most 2^63, which fits only as the most negative value.
    std::uint64_t magnitude = 0;
    if (x.exponent >= -1) {
      const int fractionBits = 63 - x.exponent;  // 0 to 64
      const std::uint64_t whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
      const std::uint64_t below = fractionBits == 0 ? 0 : x.significand << (64 - fractionBits);
      magnitude = whole + (detail::RoundsUp(whole, below) ? 1 : 0);
    }
    if (magnitude < kTopBit)
      return x.negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    if (magnitude == kTopBit && x.negative)
      return INT64_MIN;
  }
  Raise(kFpInvalid);
  return INT64_MIN;  // the x87 "integer indefinite"
}

double detail::ToDoubleAny(Extended a) {
  const Parts x = Unpack(a.bits);
  const std::uint64_t sign = x.negative ? kDoubleSign : 0;
  switch (x.kind) {
    case Kind::kZero:
      return std::bit_cast<double>(sign);
    case Kind::kInf:
      return std::bit_cast<double>(sign | kDoubleInfinity);
    case Kind::kUnsupported:
      Raise(kFpInvalid);
      return std::bit_cast<double>(kDoubleDefaultNaN);
    case Kind::kNaN:
      if (IsSignalling(x))
        Raise(kFpInvalid);
      return std::bit_cast<double>(sign | kDoubleInfinity | kDoubleQuiet |
                                   ((x.significand >> 11) & kDoubleFraction));
    case Kind::kFinite:
      break;
  }
  // One rounding from the 64-bit significand: to 53 bits down to 2^-1022, to fewer below, where
  // a double's subnormals count from 2^-1074.
  int e = x.exponent;
  const int kept = e >= -1022 ? 53 : e + 1075;
  std::uint64_t q = ShiftRoundedToEven(x.significand, 64 - kept);
  if (e < -1022)
    return std::bit_cast<double>(sign | q);  // a carry into 2^52 is the least normal
  if (q >> 53) {
    q >>= 1;
    ++e;
  }
  if (e > 1023) {
    Raise(kFpOverflow);
    return std::bit_cast<double>(sign | kDoubleInfinity);
  }
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(e + 1023) << 52) |
                               (q & kDoubleFraction));
}

bool detail::LessAny(Extended a, Extended b) {
  const Parts x = Unpack(a.bits), y = Unpack(b.bits);
  return Ordered(x, y, true) && Compare(x, y) < 0;
}
bool detail::GreaterEqAny(Extended a, Extended b) {
  const Parts x = Unpack(a.bits), y = Unpack(b.bits);
  return Ordered(x, y, true) && Compare(x, y) >= 0;
}
bool Equal(Extended a, Extended b) {
  const Parts x = Unpack(a.bits), y = Unpack(b.bits);
  return Ordered(x, y, false) && Compare(x, y) == 0;
}

namespace {
// The class of a value, as the x87 unit's quiet compares see it: a signalling NaN or an
// unsupported encoding raises invalid.
Kind KindOf(Extended a) {
  const Parts x = Unpack(a.bits);
  if (x.kind == Kind::kUnsupported || IsSignalling(x))
    Raise(kFpInvalid);
  return x.kind;
}
}  // namespace

bool detail::IsZeroAny(Extended a) {
  return KindOf(a) == Kind::kZero;
}
bool detail::IsNaNAny(Extended a) {
  const Kind kind = KindOf(a);
  return kind == Kind::kNaN || kind == Kind::kUnsupported;
}
bool detail::IsInfAny(Extended a) {
  return KindOf(a) == Kind::kInf;
}

int detail::Exponent2Any(Extended a) {
  const int biased = a.bits.signExponent & kExtMaxBiasedExponent;
  if (biased != 0 && biased != kExtMaxBiasedExponent)
    return biased - kExtBias;
  const Parts x = Unpack(a.bits);
  if (x.kind == Kind::kFinite)
    return x.exponent;
  Raise(kFpInvalid);
  return x.kind == Kind::kInf ? INT_MAX : INT_MIN;
}

}  // namespace korvane::integer
