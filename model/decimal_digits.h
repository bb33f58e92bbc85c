// Decimal digits as text in registers, for the number texts, with no loop over the digits: a
// number is split into groups of four, each one load from a table of their texts; digit bytes are
// joined by a handful of multiplications in parallel lanes of one word.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "filled_at_start_up.h"
#include "uint128.h"

namespace korvane::decimal_digits {

static_assert(std::endian::native == std::endian::little, "digits are packed first byte first");

// The 15 digits of floor(m / 1000) for 10^17 <= m < 10^18, as text: the first digit in the lowest
// byte, a zero byte above the last; and how many are left without the trailing zeros.
struct Fifteen {
  U128 text;
  int count;
};

// A number below 10^4 as its four digits' text, the first in the lowest byte.
constexpr std::uint32_t FourDigitsText(std::uint32_t i) {
  return (0x30 + i / 1000) | (0x30 + i / 100 % 10) << 8 | (0x30 + i / 10 % 10) << 16 |
         (0x30 + i % 10) << 24;
}

// Every number below 10^4 as its text: 40 kB, of which a run's texts touch a few lines. One load
// is quicker than splitting a group in lanes.
constexpr std::array<std::uint32_t, 10'000> FourDigitsTexts() {
  std::array<std::uint32_t, 10'000> texts{};
  for (std::uint32_t i = 0; i < 10'000; ++i)
    texts[i] = FourDigitsText(i);
  return texts;
}
inline const auto kFourDigits = AtStartUp(FourDigitsTexts);

inline Fifteen FifteenDigits(std::uint64_t m) {
  // The four groups of four digits (the first has three) each straight from m, not one from the
  // next, so that the quotients run side by side.
  const std::uint64_t t3 = m / 1'000, t7 = m / 10'000'000, t11 = m / 100'000'000'000;
  const std::uint64_t t15 = m / 1'000'000'000'000'000;
  // Each group below 10^4, so its index fits any size_t.
  auto text = [](std::uint64_t group) -> std::uint64_t {
    return kFourDigits[static_cast<std::size_t>(group)];
  };
  const std::uint64_t high = text(t15) | text(t11 - t15 * 10'000) << 32;
  const std::uint64_t low = text(t7 - t11 * 10'000) | text(t3 - t7 * 10'000) << 32;
  // The trailing zero digits are the highest '0' bytes; high's lowest byte is the first group's
  // leading zero, and its next byte, the first digit, is never zero.
  constexpr std::uint64_t kAscii = 0x3030303030303030u;
  const std::uint64_t lowDigits = low ^ kAscii;
  const int zeros =
      (lowDigits != 0 ? std::countl_zero(lowDigits) : 64 + std::countl_zero(high ^ kAscii)) / 8;
  return {((U128{low} << 64) | high) >> 8, 15 - zeros};
}

// The text of a decimal exponent x (|x| < 10^4): "E", a "-" when negative, the digits without
// leading zeros; in one word, the first byte in the lowest, and its length. Bytes past the length
// are not part of it. Everything in it follows from x alone, so it is ready before the digits are.
struct ExponentText {
  std::uint64_t text;
  int size;
};

constexpr ExponentText ExponentTextComputed(int x) {
  const auto negative = static_cast<unsigned>(x < 0);
  const auto u = static_cast<std::uint32_t>(x < 0 ? -x : x);
  const int count = 1 + (u >= 10) + (u >= 100) + (u >= 1000);
  const std::uint64_t digits = std::uint64_t{FourDigitsText(u)} >> (8 * (4 - count));
  const std::uint64_t sign = std::uint64_t{'-'} << 8;
  return {'E' | (sign & (0 - std::uint64_t{negative})) | digits << (8 * (1 + negative)),
          1 + static_cast<int>(negative) + count};
}

// The exponents of a double's texts, and more, each looked up as one word: the text, and its
// length in the top byte, which no text of five bytes or fewer reaches.
inline constexpr int kExponentTextLimit = 350;
inline constexpr auto kExponentTexts = [] {
  std::array<std::uint64_t, 2 * kExponentTextLimit + 1> words{};
  for (int x = -kExponentTextLimit; x <= kExponentTextLimit; ++x) {
    const ExponentText t = ExponentTextComputed(x);
    words[static_cast<std::size_t>(x + kExponentTextLimit)] =
        t.text | std::uint64_t(static_cast<unsigned>(t.size)) << 56;
  }
  return words;
}();

inline ExponentText ExponentTextOf(int x) {
  if (const auto i = static_cast<unsigned>(x + kExponentTextLimit); i <= 2 * kExponentTextLimit)
      [[likely]] {
    const std::uint64_t word = kExponentTexts[i];
    return {word, static_cast<int>(word >> 56)};
  }
  return ExponentTextComputed(x);
}

// The digits at the start of eight bytes of text (the first byte in the lowest): how many (0 to 8)
// and their value.
struct Run {
  int count;
  std::uint64_t value;
};

inline Run LeadingDigits(std::uint64_t bytes) {
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
  // A digit's high nibble is 3, and stays 3 with 6 added; a carry out of a byte only reaches the
  // bytes after it, which do not count once it is not a digit.
  const std::uint64_t notDigit =
      ((bytes & kHighNibbles) ^ kZeros) | (((bytes + 0x0606060606060606u) & kHighNibbles) ^ kZeros);
  const int count = notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
  if (count == 0)
    return {0, 0};
  // The digits' values moved up to the last bytes, zeros before them as leading zeros (a borrow
  // out of a byte that is not a digit goes out with it); then joined in pairs, fours, all eight.
  std::uint64_t v = (bytes - kZeros) << (8 * (8 - count));
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
  return {count, (v * 10'000 + (v >> 32)) & 0xFFFFFFFFu};
}

}  // namespace korvane::decimal_digits
