// What every extended back-end reads and writes the same way: the 80-bit x87 memory layout of a
// value and the error flags, so values and flags from two back-ends can be compared bit for bit.
#pragma once

#include <cstdint>

namespace korvane {

// Sign bit and 15-bit biased exponent (16383 for 1.0), then the 64-bit significand with its
// explicit leading bit: a value is 1.f x 2^(e - 16383) for e in 1..32766, 0.f x 2^-16382 for
// e = 0, an infinity (significand 2^63) or NaN for e = 32767. Only these canonical encodings are
// meaningful, and NaNs are quiet; the others (unnormals, signalling NaNs) are never produced.
struct ExtBits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;

  friend bool operator==(const ExtBits&, const ExtBits&) = default;
};

inline constexpr std::uint16_t kExtSignBit = 0x8000;
inline constexpr std::uint16_t kExtMaxBiasedExponent = 0x7FFF;
inline constexpr int kExtBias = 16383;

// The sticky error flags, as FpErrorFlags() reports them.
inline constexpr unsigned kFpInvalid = 1;
inline constexpr unsigned kFpZeroDivide = 2;
inline constexpr unsigned kFpOverflow = 4;

}  // namespace korvane
