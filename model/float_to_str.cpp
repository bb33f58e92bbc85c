// A value as the fields show it: 15 significant digits from 18 working ones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "number_text.h"
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
#include "extended_int_scale.h"
#endif
#include "utf8.h"

namespace korvane {

namespace {

constexpr std::uint64_t k1e17 = 100'000'000'000'000'000u;
constexpr std::uint64_t k1e18 = 10 * k1e17;

// The 18 working digits of |x| (x finite, non-zero) and the decimal exponent E of 0.d1d2... x 10^E.
struct Digits18 {
  std::uint64_t n;
  int exponent;
};

// An estimate one too high leaves 17 digits: they are the leading digits, so a zero follows.
Digits18 Eighteen(std::uint64_t n, int e) {
  while (n < k1e17) {
    n *= 10;
    --e;
  }
  return {n, e};
}

// The decimal exponent's estimate from the binary one: >> floors, so it is one off at times.
constexpr int DecimalExponentEstimate(int exponent2) {
  return ((exponent2 * 19728) >> 16) + 1;
}

#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
std::uint64_t TenthHalvesToEven(std::uint64_t n) {
  const std::uint64_t q = n / 10, r = n % 10;
  return q + ((r > 5 || (r == 5 && (q & 1))) ? 1 : 0);
}

// The values of a run, about 10^-13 to 10^18, are scaled by one factor: looked up by the binary
// exponent (128 of them from kRunLowest on, the others empty), it needs no estimate first.
struct RunFactor {
  std::uint64_t significand;  // 0: more than one factor
  int biased;                 // as Product takes it
  int exponent;               // the estimate of the decimal exponent
};
constexpr int kRunLowest = -64;
constexpr auto kRunFactors = [] {
  std::array<RunFactor, 128> factors{};
  for (int i = 0; i < 128; ++i) {
    const int e = DecimalExponentEstimate(kRunLowest + i), scale = 18 - e;
    if (scale >= 1 && scale < 32) {
      const ten_powers::TenPower& factor = ten_powers::kSmall[scale];
      factors[i] = {factor.significand, factor.exponent2 + 63 + kExtBias, e};
    }
  }
  return factors;
}();

// The integer back-end's route for a normal value, inline, on the parts: the same roundings as
// the general route below. The rounded scaled value is taken as an integer at once. The fix-up's
// Div by 10 of such an n keeps 3 bits or more below the point (n / 10 < 2^61), too many for a
// tenth r / 10 to round to one half or across it, so rounding that quotient to an integer is
// rounding n / 10 halves to even. False leaves the value to the general route.
bool NormalEighteenDigits(Extended x, Digits18& digits) {
  namespace d = integer::detail;
  if (!d::IsNormal(x.bits)) [[unlikely]]
    return false;
  const d::Wide value{x.bits.significand, static_cast<int>(d::BiasedOf(x.bits))};
  int e;
  d::Wide w;
  if (const auto i = static_cast<unsigned>(value.biased - kExtBias - kRunLowest);
      i < kRunFactors.size() && kRunFactors[i].significand != 0) [[likely]] {
    const RunFactor& factor = kRunFactors[i];
    e = factor.exponent;
    w = d::Product(value, factor.significand, factor.biased);
  } else {
    e = DecimalExponentEstimate(value.biased - kExtBias);
    w = d::ScaledWide(value, 18 - e);
  }
  // The scaled value is near 10^17, so a few bits lie below the point; anything else (a result
  // out of range, or far off the estimate) takes the general route.
  const int fraction = 63 + kExtBias - w.biased;
  if (fraction < 0 || fraction > 13) [[unlikely]]
    return false;
  const std::uint64_t whole = w.significand >> fraction;
  const std::uint64_t below = (w.significand << 1) << (63 - fraction);
  // Up or not is a coin toss: computed, not branched on.
  std::uint64_t n = whole + (static_cast<std::uint64_t>(below > d::kHalf) |
                             (static_cast<std::uint64_t>(below == d::kHalf) & whole));
  for (; n >= k1e18; ++e)
    n = TenthHalvesToEven(n);
  digits = Eighteen(n, e);
  return true;
}
#else
bool NormalEighteenDigits(Extended, Digits18&) {
  return false;
}
#endif

Digits18 EighteenDigits(Extended x) {
  int e = DecimalExponentEstimate(Exponent2(x));
  const Extended product = ScaleByPowerOfTen(x, 18 - e);
  Extended scaled = RoundToIntegral(product);
  // Both powers are exact integers: the same values as the table's, without a look-up.
  const Extended limit = ExtFromInt(static_cast<std::int64_t>(k1e18)), ten = ExtFromInt(10);
  while (GreaterEq(scaled, limit)) {
    scaled = RoundToIntegral(Div(scaled, ten));
    ++e;
  }
  return Eighteen(static_cast<std::uint64_t>(RoundToInt64(scaled)), e);
}

}  // namespace

std::size_t FloatToStr(Extended value, char32_t separator,
                       std::span<char, kFloatTextCapacity> out) {
  auto put = [&out](std::string_view text) {
    std::copy(text.begin(), text.end(), out.data());
    return text.size();
  };
  Digits18 d18;
  if (!NormalEighteenDigits(value, d18)) [[unlikely]] {
    if (IsNaN(value))
      return put("NAN");
    if (IsInf(value))
      return put("INF");
    if (IsZero(value))
      return put("0");
    d18 = EighteenDigits(Abs(value));
  }
  // 15 digits: the 16th rounds them half up, the 17th and 18th do not count.
  std::uint64_t rounded = d18.n + 500;
  int e = d18.exponent;
  if (rounded >= k1e18) [[unlikely]] {  // 999999999999999.5 and up: 10^15
    rounded = k1e17;
    ++e;
  }
  const decimal_digits::Fifteen digits = decimal_digits::FifteenDigits(rounded);
  const int count = digits.count;
  // The text goes out in stores of one fixed size each, from registers: the digits from `digits`
  // shifted down to the first wanted, the separator padded to four bytes. A store may reach past
  // its part, into bytes the next part overwrites or past the text's end (kFloatTextCapacity
  // leaves room for that).
  const Utf8Char sepChar(separator);
  const int sepSize = static_cast<int>(sepChar.View().size());
  const std::uint32_t sepBytes = sepChar.Word();
  auto digitsFrom = [&digits](char* to, int first) {
    const decimal_digits::U128 text = digits.text >> (8 * first);
    std::memcpy(to, &text, 16);
  };
  auto putSep = [sepBytes](char* to) { std::memcpy(to, &sepBytes, 4); };
  char* p = out.data();
  *p = '-';
  p += SignBit(value) ? 1 : 0;
  if (e >= -3 && e <= 15) {
    if (e <= 0) {  // "0", the separator, -e zeros, the digits
      *p++ = '0';
      putSep(p);
      p += sepSize;
      std::memcpy(p, "000", 3);
      p += -e;
      digitsFrom(p, 0);
      p += count;
    } else {  // e digits (the trailing ones may be zeros), then the separator and the rest if any
      digitsFrom(p, 0);
      putSep(p + e);
      digitsFrom(p + e + sepSize, e);
      p += count > e ? count + sepSize : e;
    }
  } else {  // one digit, the separator and the rest if any, "E" and the exponent
    *p = static_cast<char>(digits.text);
    putSep(p + 1);
    digitsFrom(p + 1 + sepSize, 1);
    p += count > 1 ? count + sepSize : 1;
    const decimal_digits::ExponentText exponent = decimal_digits::ExponentTextOf(e - 1);
    std::memcpy(p, &exponent.text, 8);
    p += exponent.size;
  }
  return static_cast<std::size_t>(p - out.data());
}

std::string FloatToStr(Extended value, char32_t separator) {
  char text[kFloatTextCapacity];
  return std::string(text, FloatToStr(value, separator, text));
}

std::string FloatToStr(double value, char32_t separator) {
  return FloatToStr(ExtFromDouble(value), separator);
}

std::string FloatToStr(double value) {
  return FloatToStr(value, DecimalSeparator());
}

}  // namespace korvane
