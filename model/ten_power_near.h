// Powers of ten to 64 bits, each within 2^-63 of its value relative to it, for every scale a
// number's text takes between a double's limits: enough to bound the scaled value of one product,
// where the correctly rounded factors of ten_power_table.h are applied and rounded one by one.
#pragma once

#include <array>
#include <cstdint>

#include "filled_at_start_up.h"
#include "uint128.h"

namespace korvane::ten_powers {

// 10^m is about significand x 2^(exponent2 - 63), the significand's top bit set.
struct NearTenPower {
  std::uint64_t significand;
  int exponent2;
};

inline constexpr int kNearLowest = -330, kNearHighest = 350;

namespace near_detail {

// significand x 2^(exponent2 - 127), the top bit set. Each step below truncates less than 2^-127
// of the value, so 350 of them stay below 2^-118.
struct Working {
  U128 significand;
  int exponent2;
};

constexpr Working TimesTen(Working p) {
  // p x 10 has 131 or 132 bits, as a high part over 64 low ones.
  const U128 low = U128{static_cast<std::uint64_t>(p.significand)} * 10;
  const U128 high = (p.significand >> 64) * 10 + (low >> 64);
  const int shift = (high >> 67) != 0 ? 4 : 3;
  return {(high << (64 - shift)) | (static_cast<std::uint64_t>(low) >> shift), p.exponent2 + shift};
}

constexpr Working Tenth(Working p) {
  // p / 10 shifted back up by 3 or 4 bits, the remainder's share included.
  const U128 q = p.significand / 10, r = p.significand % 10;
  const int shift = (q >> 124) != 0 ? 3 : 4;
  return {(q << shift) + (r << shift) / 10, p.exponent2 - shift};
}

constexpr NearTenPower Rounded(Working p) {
  const std::uint64_t top = static_cast<std::uint64_t>(p.significand >> 64);
  const std::uint64_t up = static_cast<std::uint64_t>(p.significand >> 63) & 1;
  if (top + up == 0)  // all ones rounded up: the next power of two
    return {std::uint64_t{1} << 63, p.exponent2 + 1};
  return {top + up, p.exponent2};
}

}  // namespace near_detail

// kNear[m - kNearLowest] is 10^m.
using NearTenPowerTable = std::array<NearTenPower, kNearHighest - kNearLowest + 1>;
constexpr NearTenPowerTable NearTenPowers() {
  using namespace near_detail;
  NearTenPowerTable powers{};
  const Working one{U128{1} << 127, 0};
  Working p = one;
  for (int m = 0; m <= kNearHighest; ++m, p = TimesTen(p))
    powers[m - kNearLowest] = Rounded(p);
  p = one;
  for (int m = -1; m >= kNearLowest; --m) {
    p = Tenth(p);
    powers[m - kNearLowest] = Rounded(p);
  }
  return powers;
}
inline const auto kNear = AtStartUp(NearTenPowers);

}  // namespace korvane::ten_powers
