// The rounded operations in integer arithmetic: sums aligned in 128 bits with a sticky bit,
// 64 x 64 -> 128-bit products, 128 / 64-bit quotients with the remainder as the sticky bit.
#include <bit>

#include "integer.h"
#include "integer_parts.h"

namespace korvane::integer {

using detail::DefaultNaN;
using detail::Kind;
using detail::Parts;
using detail::Raise;
using detail::Rounded;
using detail::Rounded128;
using detail::Special;

namespace {

// inf - inf, 0 x inf, 0 / 0, inf / inf.
Extended Invalid() {
  Raise(kFpInvalid);
  return DefaultNaN();
}

bool MagnitudeBelow(const Parts& a, const Parts& b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// a + b for finite non-zero parts, |a| >= |b|.
Extended FiniteSum(const Parts& a, const Parts& b) {
  const int d = a.exponent - b.exponent;
  const U128 big = U128{a.significand} << 64;
  U128 small = 0;
  bool sticky = false;
  if (d < 64) {
    small = (U128{b.significand} << 64) >> d;
  } else if (d < 128) {
    small = U128{b.significand} >> (d - 64);
    sticky = d > 64 && (b.significand << (128 - d)) != 0;
  } else {
    sticky = true;
  }
  if (a.negative == b.negative) {
    const U128 sum = big + small;
    if (sum < big) {  // carried out of 128 bits: one place up
      return Rounded128(a.negative, (sum >> 1) | (U128{1} << 127), sticky || (sum & 1),
                        a.exponent + 1);
    }
    return Rounded128(a.negative, sum, sticky, a.exponent);
  }
  // The lost bits of b make the exact difference a little less than this one: one unit less,
  // with the sticky bit standing for the fraction above it.
  const U128 difference = big - small - (sticky ? 1 : 0);
  if (difference == 0 && !sticky)
    return Special(Kind::kZero, false);  // x - x is +0 when rounding to nearest
  return Rounded128(a.negative, difference, sticky, a.exponent);
}

Extended SumOfParts(Parts a, Parts b) {
  Extended r;
  if (detail::NaNOperands(a, b, r))
    return r;
  if (a.kind == Kind::kInf || b.kind == Kind::kInf) {
    if (a.kind == Kind::kInf && b.kind == Kind::kInf && a.negative != b.negative)
      return Invalid();
    return Special(Kind::kInf, a.kind == Kind::kInf ? a.negative : b.negative);
  }
  if (b.kind == Kind::kZero) {
    if (a.kind == Kind::kZero)
      return Special(Kind::kZero, a.negative && b.negative);
    return Rounded(a.negative, a.significand, 0, a.exponent);
  }
  if (a.kind == Kind::kZero)
    return Rounded(b.negative, b.significand, 0, b.exponent);
  return MagnitudeBelow(a, b) ? FiniteSum(b, a) : FiniteSum(a, b);
}

// A product or quotient: a NaN or unsupported operand gives the result, numbers go to `numbers`
// with the result's sign.
template <class Numbers>
Extended ProductOrQuotient(Extended a, Extended b, Numbers numbers) {
  const Parts x = detail::Unpack(a.bits), y = detail::Unpack(b.bits);
  Extended r;
  if (detail::NaNOperands(x, y, r))
    return r;
  return numbers(x, y, x.negative != y.negative);
}

}  // namespace

Extended detail::AddAny(Extended a, Extended b) {
  return SumOfParts(detail::Unpack(a.bits), detail::Unpack(b.bits));
}

Extended detail::SubAny(Extended a, Extended b) {
  Parts y = detail::Unpack(b.bits);
  if (y.kind != Kind::kNaN)
    y.negative = !y.negative;  // a NaN keeps its sign: it may be the result
  return SumOfParts(detail::Unpack(a.bits), y);
}

Extended detail::MulAny(Extended a, Extended b) {
  return ProductOrQuotient(a, b, [](const Parts& x, const Parts& y, bool negative) {
    if (x.kind == Kind::kInf || y.kind == Kind::kInf) {
      if (x.kind == Kind::kZero || y.kind == Kind::kZero)
        return Invalid();
      return Special(Kind::kInf, negative);
    }
    if (x.kind == Kind::kZero || y.kind == Kind::kZero)
      return Special(Kind::kZero, negative);
    const U128 p = U128{x.significand} * y.significand;  // in [2^126, 2^128)
    return Rounded128(negative, p, false, x.exponent + y.exponent + 1);
  });
}

Extended detail::DivAny(Extended a, Extended b) {
  return ProductOrQuotient(a, b, [](const Parts& x, const Parts& y, bool negative) {
    if (x.kind == Kind::kInf) {
      if (y.kind == Kind::kInf)
        return Invalid();
      return Special(Kind::kInf, negative);
    }
    if (x.kind == Kind::kZero) {
      if (y.kind == Kind::kZero)
        return Invalid();
      return Special(Kind::kZero, negative);
    }
    if (y.kind == Kind::kInf)
      return Special(Kind::kZero, negative);
    if (y.kind == Kind::kZero) {
      Raise(kFpZeroDivide);
      return Special(Kind::kInf, negative);
    }
    std::uint64_t below = 0;
    bool shifted = false;
    const std::uint64_t q = detail::QuotientBits(x.significand, y.significand, below, shifted);
    return Rounded(negative, q, below, x.exponent - y.exponent - (shifted ? 1 : 0));
  });
}

Extended detail::RoundToIntegralAny(Extended a) {
  const Parts x = detail::Unpack(a.bits);
  Extended r;
  if (detail::NaNOperand(x, r))
    return r;
  if (x.kind != Kind::kFinite)
    return Special(x.kind, x.negative);
  if (x.exponent >= 63)
    return Rounded(x.negative, x.significand, 0, x.exponent);  // already an integer
  if (x.exponent < -1)
    return Special(Kind::kZero, x.negative);  // below one half
  // The integer part and the fraction's bits, aligned to the top of `below`.
  const int fractionBits = 63 - x.exponent;  // 1 to 64
  const std::uint64_t whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
  const std::uint64_t below = x.significand << (64 - fractionBits);
  const std::uint64_t n = whole + (detail::RoundsUp(whole, below) ? 1 : 0);
  if (n == 0)
    return Special(Kind::kZero, x.negative);
  const int shift = std::countl_zero(n);
  return Rounded(x.negative, n << shift, 0, 63 - shift);
}

}  // namespace korvane::integer
