// Random extended operands where back-ends can disagree: roundings at every exponent, ties,
// subnormals, the edges of the extended and double ranges, near-cancellation, zeros, infinities,
// NaNs with payloads, the int64 and double-store boundaries, and the encodings the x87 unit
// rejects or treats specially (unnormals, pseudo-denormals, signalling NaNs).
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "extended_bits.h"

namespace korvane::testing {

// "sign and exponent:significand" in hexadecimal, as a failure message shows a value.
inline std::string HexBits(ExtBits b) {
  char s[24];
  std::snprintf(s, sizeof s, "%04x:%016llx", static_cast<unsigned>(b.signExponent),
                static_cast<unsigned long long>(b.significand));
  return s;
}

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  ExtBits Next() {
    const std::uint16_t sign = Below(2) ? kExtSignBit : 0;
    switch (Below(15)) {
      case 0:  // subnormal
        return {Significand() >> (1 + Below(63)), sign};
      case 1:  // just above and below the least normal
        return {Significand() | kTop, Biased(sign, 1 + Below(66))};
      case 2:  // near the greatest finite value
        return {Significand() | kTop, Biased(sign, kExtMaxBiasedExponent - 1 - Below(66))};
      case 3:
        return Special(sign);
      case 4:  // around 1 and 2^63: integers, halves, the int64 range
        return {Significand() | kTop, Biased(sign, kExtBias - 3 + Below(70))};
      case 5:  // around the double range's ends: its subnormals, its overflow
        return {Significand() | kTop,
                Biased(sign, Below(2) ? kExtBias - 1010 - Below(70) : kExtBias + 1015 + Below(12))};
      case 6:  // a double's value
        return {(Significand() | kTop) & ~std::uint64_t{0x7FF},
                Biased(sign, kExtBias - 40 + Below(80))};
      case 7:  // at or next to a tie of the store to double, normal or subnormal there
        return {((Significand() | kTop) & ~std::uint64_t{0x7FF}) | (0x3FF + Below(3)),
                Biased(sign, Below(2) ? kExtBias - 1022 - Below(56) : kExtBias - 30 + Below(60))};
      case 8: {  // an integer, a half or next to one below 2^64: the int64 boundary
        const int e = static_cast<int>(Below(65));  // 2^e <= value < 2^(e + 1)
        std::uint64_t m = Significand() | kTop;
        if (e < 63)
          m = (m & ~(~std::uint64_t{0} >> (e + 1))) | (Below(2) ? kTop >> (e + 1) : 0);
        const std::uint64_t nudged = m + Below(3) - 1;  // or one unit either side
        return {(nudged & kTop) ? nudged : m, Biased(sign, kExtBias + e)};
      }
      case 9:
        return Unusual(sign);
      default:  // anywhere
        return {Significand() | kTop, Biased(sign, 1 + Below(kExtMaxBiasedExponent - 1))};
    }
  }

  // A second operand: unrelated, or close to the first one in exponent or value.
  ExtBits Partner(ExtBits a) {
    const bool finite = (a.signExponent & kExtMaxBiasedExponent) != kExtMaxBiasedExponent;
    if (!finite || Below(3) == 0)
      return Next();
    ExtBits b = a;
    switch (Below(5)) {
      case 0:  // the same magnitude: x - x, equal compares
        break;
      case 1:  // a few units in the last place away
        b.significand += Below(9) - 4;
        if (!(b.significand & kTop))
          b.significand = a.significand;
        break;
      case 2: {  // 0 to 69 binades apart: sums that round at any position, ties included
        const int shift = static_cast<int>(Below(70));
        const int e = (a.signExponent & kExtMaxBiasedExponent) - shift;
        b = {Significand() | kTop, Biased(a.signExponent & kExtSignBit, e > 1 ? e : 1)};
        break;
      }
      case 3:  // a power of two: exact scalings, except past the ends of the range; or half a
               // unit in a's last place, next to it: ties and carries into the next binade
        if (Below(2)) {
          b = {kTop, Biased(0, 1 + Below(kExtMaxBiasedExponent - 1))};
        } else {
          const int e = (a.signExponent & kExtMaxBiasedExponent) - 63 - static_cast<int>(Below(3));
          b = {kTop | (Below(2) ? 0 : Below(4)), Biased(0, e > 1 ? e : 1)};
        }
        break;
      default:  // a short significand: a product or quotient that ties more often
        b.significand = kTop | (Below(256) << 55);
        break;
    }
    if (Below(2))
      b.signExponent ^= kExtSignBit;
    return b;
  }

  // Any double, its subnormals, infinities and NaNs (signalling ones too) included.
  double NextDouble() {
    std::uint64_t bits = rng_();
    switch (Below(6)) {
      case 0:
        bits &= ~(std::uint64_t{0x7FF} << 52);  // zero exponent: subnormal or zero
        if (Below(4) == 0)
          bits &= std::uint64_t{1} << 63;
        break;
      case 1:
        bits |= std::uint64_t{0x7FF} << 52;  // infinity or NaN
        if (Below(3) == 0)
          bits &= ~((std::uint64_t{1} << 52) - 1);
        break;
      default:
        break;
    }
    return std::bit_cast<double>(bits);
  }

  std::int64_t NextInt() {
    const std::uint64_t bits = rng_();
    return static_cast<std::int64_t>(Below(2) ? bits : bits >> Below(64));
  }

 private:
  static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

  static std::uint16_t Biased(std::uint16_t sign, std::uint64_t biased) {
    return static_cast<std::uint16_t>(sign | biased);
  }

  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }

  // Random bits, or a pattern that makes ties and carries: all ones, a lone low bit, a
  // half-unit tail at some position.
  std::uint64_t Significand() {
    const std::uint64_t r = rng_();
    switch (Below(8)) {
      case 0:
        return ~std::uint64_t{0};
      case 1:
        return kTop | (std::uint64_t{1} << Below(63));
      case 2: {
        const int k = 1 + static_cast<int>(Below(62));
        return (r & ~((std::uint64_t{1} << k) - 1)) | (std::uint64_t{1} << (k - 1));
      }
      default:
        return r;
    }
  }

  ExtBits Special(std::uint16_t sign) {
    const std::uint16_t top = Biased(sign, kExtMaxBiasedExponent);
    switch (Below(4)) {
      case 0:
        return {0, sign};  // zero
      case 1:
        return {kTop, top};  // infinity
      case 2:
        return {kTop | (std::uint64_t{1} << 62), top};  // the default NaN, or its positive twin
      default:
        return {kTop | (std::uint64_t{1} << 62) | (rng_() >> 2), top};  // a NaN with a payload
    }
  }

  // The encodings no operation makes: an unnormal or pseudo-zero, a pseudo-denormal, a
  // signalling NaN, a pseudo-infinity or pseudo-NaN.
  ExtBits Unusual(std::uint16_t sign) {
    const std::uint16_t top = Biased(sign, kExtMaxBiasedExponent);
    switch (Below(4)) {
      case 0:
        return {Significand() >> (1 + Below(63)),
                Biased(sign, 1 + Below(kExtMaxBiasedExponent - 1))};
      case 1:
        return {Significand() | kTop, sign};
      case 2:
        return {kTop | ((rng_() >> 2) | 1), top};
      default:
        return {rng_() >> 1, top};
    }
  }

  std::mt19937_64 rng_;
};

}  // namespace korvane::testing
