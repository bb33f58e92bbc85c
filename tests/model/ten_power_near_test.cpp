// The 64-bit powers of ten the number texts' shortcut scales by: each within 2^-63 of its exact
// value, relative to it, as its error bound assumes; checked in exact integer arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ten_power_near.h"
#include "ten_power_table.h"

namespace korvane {
namespace {

// A non-negative integer of any size, 32 bits a limb, the lowest first.
class Big {
 public:
  explicit Big(std::uint64_t v)
      : limbs_{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)} {
    Trim();
  }

  static Big PowerOfTen(int k) {
    Big b(1);
    for (int i = 0; i < k; ++i)
      b.Times(10);
    return b;
  }

  Big& Times(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * f;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0)
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
  }

  Big& ShiftedLeft(int bits) {
    for (; bits >= 16; bits -= 16)
      Times(1u << 16);
    return Times(1u << bits);
  }

  // |a - b|
  static Big Distance(const Big& a, const Big& b) {
    const Big& hi = Less(a, b) ? b : a;
    const Big& lo = Less(a, b) ? a : b;
    Big d = hi;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < d.limbs_.size(); ++i) {
      std::int64_t v =
          std::int64_t{d.limbs_[i]} - borrow - (i < lo.limbs_.size() ? lo.limbs_[i] : 0);
      borrow = v < 0 ? 1 : 0;
      d.limbs_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
    }
    d.Trim();
    return d;
  }

  static bool Less(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size())
      return a.limbs_.size() < b.limbs_.size();
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                        b.limbs_.rend());
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
      limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

TEST(TenPowerNear, EveryPowerIsWithinTwoToTheMinus63OfItsValue) {
  for (int m = ten_powers::kNearLowest; m <= ten_powers::kNearHighest; ++m) {
    const ten_powers::NearTenPower p = ten_powers::kNear[m - ten_powers::kNearLowest];
    ASSERT_TRUE(p.significand >> 63) << m;
    // Scaled by 2^63 (and by 10^-m below one) so that both sides are integers:
    // |F 2^f - 10^m 2^63| < 10^m, or |F 10^-m 2^63 - 2^(126 - f)| < 2^(63 - f).
    if (m >= 0) {
      ASSERT_GE(p.exponent2, 0) << m;
      const Big power = Big::PowerOfTen(m);
      const Big error =
          Big::Distance(Big(p.significand).ShiftedLeft(p.exponent2), Big(power).ShiftedLeft(63));
      EXPECT_TRUE(Big::Less(error, power)) << m;
    } else {
      ASSERT_LT(p.exponent2, 0) << m;
      Big scaled = Big(p.significand);
      for (int i = 0; i < -m; ++i)
        scaled.Times(10);
      const Big error =
          Big::Distance(scaled.ShiftedLeft(63), Big(1).ShiftedLeft(126 - p.exponent2));
      EXPECT_TRUE(Big::Less(error, Big(1).ShiftedLeft(63 - p.exponent2))) << m;
    }
  }
}

// Up to 10^55 the working value is exact, so its rounding is the correctly rounded table's.
TEST(TenPowerNear, SmallPowersAreTheTablesOwn) {
  for (int m = 0; m < 32; ++m) {
    const ten_powers::NearTenPower p = ten_powers::kNear[m - ten_powers::kNearLowest];
    EXPECT_EQ(p.significand, ten_powers::kSmall[m].significand) << m;
    EXPECT_EQ(p.exponent2, ten_powers::kSmall[m].exponent2 + 63) << m;
  }
}

}  // namespace
}  // namespace korvane
