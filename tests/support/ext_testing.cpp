#include "ext_testing.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "extended_bits.h"

namespace korvane::testing {

namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t n) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(n % kBase));
      n /= kBase;
    } while (n != 0);
  }
  // Multiplies by factor^times; factor x (10^9 - 1) must fit 64 bits with the carry.
  void MultiplyBy(std::uint32_t factor, int times) {
    for (int t = 0; t < times; ++t) {
      std::uint64_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v % kBase);
        carry = v / kBase;
      }
      for (; carry != 0; carry /= kBase)
        limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
    }
  }
  std::string Digits() const {
    std::string out = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      char limb[16];
      std::snprintf(limb, sizeof limb, "%09" PRIu32, *it);
      out += limb;
    }
    return out;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

}  // namespace

std::string ExactDecimal(Extended value, int significant) {
  const ExtBits bits = ExtToBits(value);
  const bool negative = (bits.signExponent & kExtSignBit) != 0;
  const int biased = bits.signExponent & kExtMaxBiasedExponent;
  const std::string sign = negative ? "-" : "";
  if (biased == kExtMaxBiasedExponent)
    return (bits.significand << 1) == 0 ? sign + "inf" : "nan";
  if (bits.significand == 0)
    return sign + "0";
  // value = significand x 2^power, and for a negative power = significand x 5^-power / 10^-power.
  const int power = (biased == 0 ? 1 : biased) - kExtBias - 63;
  BigDecimal n(bits.significand);
  int decimalShift = 0;
  if (power >= 0) {
    for (int left = power; left > 0; left -= std::min(left, 29))
      n.MultiplyBy(std::uint32_t{1} << std::min(left, 29), 1);
  } else {
    n.MultiplyBy(1'220'703'125, -power / 13);  // 5^13
    n.MultiplyBy(5, -power % 13);
    decimalShift = power;
  }
  std::string digits = n.Digits();
  const int exponent10 = static_cast<int>(digits.size()) - 1 + decimalShift;
  digits.erase(digits.find_last_not_of('0') + 1);  // trailing zeros add nothing to the value
  const std::size_t shown = std::min(digits.size(), static_cast<std::size_t>(significant));
  std::string out = sign;
  out.append(digits, 0, 1);
  if (shown > 1)
    out.append(".").append(digits, 1, shown - 1);
  if (digits.find_first_not_of('0', shown) != std::string::npos)
    out += "...";
  out.append("e").append(std::to_string(exponent10));
  return out;
}

std::string Describe(Extended value) {
  const ExtBits bits = ExtToBits(value);
  char hex[40];
  std::snprintf(hex, sizeof hex, "0x%04X:%016" PRIX64, unsigned{bits.signExponent},
                bits.significand);
  return std::string(hex) + " = " + ExactDecimal(value);
}

::testing::AssertionResult SameBitsFormat(const char* gotText, const char* expectedText,
                                          Extended got, Extended expected) {
  if (IsNaN(got) && IsNaN(expected))
    return ::testing::AssertionSuccess();
  if (!IsNaN(got) && !IsNaN(expected) && ExtToBits(got) == ExtToBits(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << gotText << " and " << expectedText << " differ:\n  " << gotText << "\n    is "
         << Describe(got) << "\n  " << expectedText << "\n    is " << Describe(expected);
}

}  // namespace korvane::testing
