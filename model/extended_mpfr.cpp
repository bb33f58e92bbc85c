// The rounded operations: MPFR computes them, on variables that live on the stack.
#include <mpfr.h>

#include "extended_mpfr.h"
#include "extended_mpfr_detail.h"

namespace korvane::mpfr {

using detail::DefaultNaN;
using detail::Raise;
using detail::Special;

namespace {

static_assert(GMP_NAIL_BITS == 0 && 64 % GMP_NUMB_BITS == 0, "limbs must tile 64 bits");

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
// MPFR's exponents count from 0.1 binary: 2^-16445, the least subnormal, is 0.1 x 2^-16444 and
// the greatest finite value is 0.11...1 x 2^16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

thread_local unsigned tFlags = 0;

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
  Number() { Set(ExtKind::kZero, false, 0, 0); }
  explicit Number(const Extended& a) { Set(a.kind, a.negative, a.exponent, a.significand); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return x_; }

  Extended Value() const {
    const int kind = mpfr_custom_get_kind(x_);
    const bool negative = kind < 0;
    switch (negative ? -kind : kind) {
      case MPFR_NAN_KIND:
        return DefaultNaN();
      case MPFR_INF_KIND:
        return Special(ExtKind::kInf, negative);
      case MPFR_ZERO_KIND:
        return Special(ExtKind::kZero, negative);
      default:
        break;
    }
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i) {
      significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    }
    const auto exponent = static_cast<std::int32_t>(mpfr_custom_get_exp(x_));
    return {significand, exponent, negative, ExtKind::kFinite};
  }

 private:
  void Set(ExtKind kind, bool negative, mpfr_exp_t exponent, std::uint64_t significand) {
    for (int i = 0; i < kLimbs; ++i) {
      limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    }
    int k = MPFR_REGULAR_KIND;
    switch (kind) {
      case ExtKind::kZero:
        k = MPFR_ZERO_KIND;
        break;
      case ExtKind::kInf:
        k = MPFR_INF_KIND;
        break;
      case ExtKind::kNaN:  // never given to MPFR: NaN operands are handled before
        k = MPFR_NAN_KIND;
        break;
      case ExtKind::kFinite:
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
Extended Rounded(BinaryOp op, const Extended& a, const Extended& b) {
  UseExtendedRange();
  Number x(a), y(b), r;
  const int ternary = op(r.get(), x.get(), y.get(), MPFR_RNDN);
  mpfr_subnormalize(r.get(), ternary, MPFR_RNDN);
  return r.Value();
}

// The x87 unit's choice between two NaN operands: the larger significand, else the positive one.
// Both are quiet: no operation makes a signalling NaN, and ExtFromDouble quiets one.
Extended PropagatedNaN(const Extended& a, const Extended& b) {
  if (b.kind != ExtKind::kNaN)
    return a;
  if (a.kind != ExtKind::kNaN)
    return b;
  if (a.significand != b.significand)
    return a.significand > b.significand ? a : b;
  return a.negative ? b : a;
}

Extended Binary(BinaryOp op, Extended a, Extended b) {
  if (a.kind == ExtKind::kNaN || b.kind == ExtKind::kNaN)
    return PropagatedNaN(a, b);
  const Extended r = Rounded(op, a, b);
  if (r.kind == ExtKind::kNaN) {
    Raise(kFpInvalid);  // inf - inf, 0 x inf, 0 / 0, inf / inf
  } else if (r.kind == ExtKind::kInf && a.kind != ExtKind::kInf && b.kind != ExtKind::kInf) {
    Raise(kFpOverflow);
  }
  return r;
}

}  // namespace

namespace detail {
void Raise(unsigned flags) {
  tFlags |= flags;
}
}  // namespace detail

void ClearFpErrors() {
  tFlags = 0;
}
bool HasFpErrors() {
  return tFlags != 0;
}
unsigned FpErrorFlags() {
  return tFlags;
}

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
  if (a.kind == ExtKind::kFinite && b.kind == ExtKind::kZero) {
    Raise(kFpZeroDivide);
    return Special(ExtKind::kInf, a.negative != b.negative);
  }
  return Binary(mpfr_div, a, b);
}

Extended RoundToIntegral(Extended a) {
  if (a.kind != ExtKind::kFinite || a.exponent >= 64)
    return a;  // already integral, or NaN
  UseExtendedRange();
  Number x(a), r;
  mpfr_rint(r.get(), x.get(), MPFR_RNDN);  // halves to even; a zero keeps a's sign
  return r.Value();
}

}  // namespace korvane::mpfr
