// The rounded operations: MPFR computes them, on variables that live on the stack.
#include <mpfr.h>

#include "integer_parts.h"
#include "mpfr.h"

namespace korvane::mpfr {

using integer::detail::DefaultNaN;
using integer::detail::Kind;
using integer::detail::Parts;
using integer::detail::Raise;
using integer::detail::Special;
using integer::detail::Unpack;

namespace {

static_assert(GMP_NAIL_BITS == 0 && 64 % GMP_NUMB_BITS == 0, "limbs must tile 64 bits");

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
// MPFR's exponents count from 0.1 binary: 2^-16445, the least subnormal, is 0.1 x 2^-16444 and
// the greatest finite value is 0.11...1 x 2^16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// MPFR's exponent range is per thread (global where MPFR is built without threads): every thread
// sets it before its first operation, and nothing else in the program uses MPFR.
void UseExtendedRange() {
  thread_local const bool ready =
      mpfr_set_emin(kMinExponent) == 0 && mpfr_set_emax(kMaxExponent) == 0;
  static_cast<void>(ready);
}

// An MPFR variable on its own limbs: no allocation per operation. It points into itself, so it
// is neither copied nor moved.
class Number {
 public:
  Number() { Set(Kind::kZero, false, 0, 0); }
  // MPFR's exponents count from 0.1 binary, the parts' from 1.0.
  explicit Number(const Parts& a) { Set(a.kind, a.negative, a.exponent + 1, a.significand); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return x_; }

  // Exact: MPFR has rounded the value into the format already.
  integer::Extended Value() const {
    const int kind = mpfr_custom_get_kind(x_);
    const bool negative = kind < 0;
    switch (negative ? -kind : kind) {
      case MPFR_NAN_KIND:
        return DefaultNaN();
      case MPFR_INF_KIND:
        return Special(Kind::kInf, negative);
      case MPFR_ZERO_KIND:
        return Special(Kind::kZero, negative);
      default:
        break;
    }
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i) {
      significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    }
    const auto exponent = static_cast<int>(mpfr_custom_get_exp(x_));
    return integer::detail::Rounded(negative, significand, 0, exponent - 1);
  }

 private:
  void Set(Kind kind, bool negative, mpfr_exp_t exponent, std::uint64_t significand) {
    for (int i = 0; i < kLimbs; ++i) {
      limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    }
    int k = MPFR_REGULAR_KIND;
    switch (kind) {
      case Kind::kZero:
        k = MPFR_ZERO_KIND;
        break;
      case Kind::kInf:
        k = MPFR_INF_KIND;
        break;
      case Kind::kNaN:  // never given to MPFR: NaN operands are handled before
      case Kind::kUnsupported:
        k = MPFR_NAN_KIND;
        break;
      case Kind::kFinite:
        break;
    }
    if (negative)
      k = -k;
    mpfr_custom_init_set(x_, k, exponent, kPrecision, limbs_);
  }

  mp_limb_t limbs_[kLimbs];
  mpfr_t x_;
};

using BinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// One rounding to 64 bits, then the subnormal rounding from the first one's direction: together
// a single correct rounding into the x87 format.
integer::Extended Rounded(BinaryOp op, const Parts& a, const Parts& b) {
  UseExtendedRange();
  Number x(a), y(b), r;
  const int ternary = op(r.get(), x.get(), y.get(), MPFR_RNDN);
  mpfr_subnormalize(r.get(), ternary, MPFR_RNDN);
  return r.Value();
}

Extended Binary(BinaryOp op, Extended a, Extended b) {
  const Parts x = Unpack(a.bits), y = Unpack(b.bits);
  integer::Extended r;
  if (!integer::detail::NaNOperands(x, y, r)) {
    r = Rounded(op, x, y);
    const Kind kind = Unpack(r.bits).kind;
    if (kind == Kind::kNaN) {
      Raise(kFpInvalid);  // inf - inf, 0 x inf, 0 / 0, inf / inf
    } else if (kind == Kind::kInf && x.kind != Kind::kInf && y.kind != Kind::kInf) {
      Raise(kFpOverflow);
    }
  }
  return detail::Own(r);
}

}  // namespace

Extended Add(Extended a, Extended b) {
  return Binary(mpfr_add, a, b);
}
Extended Sub(Extended a, Extended b) {
  return Binary(mpfr_sub, a, b);
}
Extended Mul(Extended a, Extended b) {
  return Binary(mpfr_mul, a, b);
}

Extended Div(Extended a, Extended b) {
  const Parts x = Unpack(a.bits), y = Unpack(b.bits);
  if (x.kind == Kind::kFinite && y.kind == Kind::kZero) {
    Raise(kFpZeroDivide);
    return detail::Own(Special(Kind::kInf, x.negative != y.negative));
  }
  return Binary(mpfr_div, a, b);
}

Extended RoundToIntegral(Extended a) {
  const Parts x = Unpack(a.bits);
  integer::Extended r;
  if (integer::detail::NaNOperand(x, r))
    return detail::Own(r);
  if (x.kind != Kind::kFinite)
    return detail::Own(Special(x.kind, x.negative));
  if (x.exponent >= 63)  // already integral: only made canonical
    return detail::Own(integer::detail::Rounded(x.negative, x.significand, 0, x.exponent));
  UseExtendedRange();
  Number n(x), rounded;
  mpfr_rint(rounded.get(), n.get(), MPFR_RNDN);  // halves to even; a zero keeps a's sign
  return detail::Own(rounded.Value());
}

}  // namespace korvane::mpfr
