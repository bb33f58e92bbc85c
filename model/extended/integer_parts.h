// A value taken apart for arithmetic, and the one rounding that puts every result back together.
// Shared by the integer operations and by the MPFR reference, which computes on the same parts.
#pragma once

#include <bit>
#include <cstdint>

#include "extended_bits.h"
#include "integer_value.h"
#include "integer_words.h"
#include "uint128.h"

namespace korvane::integer::detail {

inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
inline constexpr int kMinExponent = 1 - kExtBias;
inline constexpr int kMaxExponent = kExtBias;

// kUnsupported: what the x87 unit rejects as an operand (unnormals, pseudo-zeros,
// pseudo-infinities and pseudo-NaNs): it raises invalid and gives the default NaN.
enum class Kind : std::uint8_t { kZero, kFinite, kInf, kNaN, kUnsupported };

// kFinite: significand x 2^(exponent - 63), the top bit set; a subnormal is normalised too, with
// an exponent below kMinExponent.
struct Parts {
  std::uint64_t significand;
  int exponent;
  bool negative;
  Kind kind;
};

inline std::uint16_t SignOf(bool negative) {
  return negative ? kExtSignBit : 0;
}

inline Parts Unpack(ExtBits b) {
  const bool negative = (b.signExponent & kExtSignBit) != 0;
  const int biased = b.signExponent & kExtMaxBiasedExponent;
  const std::uint64_t m = b.significand;
  if (biased == 0) {
    if (m == 0)
      return {0, 0, negative, Kind::kZero};
    // A subnormal, or a pseudo-denormal (top bit set), which counts as 2^kMinExponent's binade.
    const int shift = std::countl_zero(m);
    return {m << shift, kMinExponent - shift, negative, Kind::kFinite};
  }
  if (!(m & kTopBit))
    return {m, 0, negative, Kind::kUnsupported};
  if (biased == kExtMaxBiasedExponent)
    return {m, 0, negative, (m << 1) == 0 ? Kind::kInf : Kind::kNaN};
  return {m, biased - kExtBias, negative, Kind::kFinite};
}

inline Extended Special(Kind kind, bool negative) {
  const std::uint16_t top = SignOf(negative) | kExtMaxBiasedExponent;
  return {kind == Kind::kInf ? ExtBits{kTopBit, top} : ExtBits{0, SignOf(negative)}};
}

// The x87 "real indefinite": what an invalid operation returns.
inline Extended DefaultNaN() {
  return {{kTopBit | kQuietBit, kExtSignBit | kExtMaxBiasedExponent}};
}

// (m + below / 2^64) x 2^(exponent - 63), m with its top bit set and any bits beyond `below`
// folded into its lowest bit, rounded once to nearest even: at the 64th bit, or at the
// subnormal's own position below the normal range; beyond the range, infinity and overflow.
inline Extended Rounded(bool negative, std::uint64_t m, std::uint64_t below, int exponent) {
  const std::uint16_t sign = SignOf(negative);
  if (exponent < kMinExponent) {
    const int shift = kMinExponent - exponent;
    if (shift < 64) {
      const bool lost = (below & ((std::uint64_t{1} << shift) - 1)) != 0;
      below = (m << (64 - shift)) | (below >> shift) | (lost ? 1 : 0);
      m >>= shift;
    } else if (shift == 64) {
      below = m | (below != 0 ? 1 : 0);
      m = 0;
    } else if (shift < 128) {
      const bool lost = below != 0 || (m << (128 - shift)) != 0;
      below = (m >> (shift - 64)) | (lost ? 1 : 0);
      m = 0;
    } else {
      below = 1;
      m = 0;
    }
    m += RoundsUp(m, below) ? 1 : 0;
    // A carry into the top bit is the least normal value, biased exponent 1.
    return {{m, static_cast<std::uint16_t>(sign | (m >> 63))}};
  }
  if (RoundsUp(m, below) && ++m == 0) {
    m = kTopBit;
    ++exponent;
  }
  if (exponent > kMaxExponent) {
    Raise(kFpOverflow);
    return Special(Kind::kInf, negative);
  }
  return {{m, static_cast<std::uint16_t>(sign | (exponent + kExtBias))}};
}

// A 128-bit magnitude (non-zero) x 2^(exponent - 127), with `sticky` for non-zero bits beyond it.
inline Extended Rounded128(bool negative, U128 v, bool sticky, int exponent) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  const int shift =
      hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
  v <<= shift;
  return Rounded(negative, static_cast<std::uint64_t>(v >> 64),
                 static_cast<std::uint64_t>(v) | (sticky ? 1 : 0), exponent - shift);
}

// The result of an operation with a NaN or an unsupported operand, as the x87 unit gives it; false
// when both operands are numbers. A signalling NaN raises invalid and comes out quiet; of two
// NaNs the one with the larger significand wins, of equal ones the positive one.
bool NaNOperands(const Parts& a, const Parts& b, Extended& result);
bool NaNOperand(const Parts& a, Extended& result);

}  // namespace korvane::integer::detail
