// A value as the fields show it: 15 significant digits from 18 working ones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "extended_shortcuts.h"
#include "number_text.h"
#include "ten_power_near.h"
#include "uint128.h"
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

// The 18 working digits rounded to the text's 15: they are the first 15 of m (10^17 <= m < 10^18).
struct Rounded {
  std::uint64_t m;
  int exponent;
};

// From the working digits plus 500 (the 16th rounds the 15 half up, the 17th and 18th do not
// count): 999999999999999.5 and up carry into 10^15.
Rounded RoundedOf(std::uint64_t m, int e) {
  return m >= k1e18 ? Rounded{k1e17, e + 1} : Rounded{m, e};
}

// A normal value x = X 2^(e2 - 63) is scaled by 10^(18 - e), e the estimate from e2, to a v
// below 2 x 10^18. With the factor F 2^(f - 63) of kNear, h = floor(X F 2^(e2 + f - 126)) is the
// high word of X F shifted right by `shift`.
struct Scaling {
  std::uint64_t factor;
  int shift;
  int exponent;  // e
};
constexpr int kScaledLowest = -1088, kScaledHighest = 1087;  // a double's e2 and more

constexpr Scaling ScalingOf(int exponent2, const ten_powers::NearTenPowerTable& near) {
  const int e = DecimalExponentEstimate(exponent2);
  const ten_powers::NearTenPower& factor = near[18 - e - ten_powers::kNearLowest];
  return {factor.significand, 62 - exponent2 - factor.exponent2, e};
}

static_assert([] {
  constexpr ten_powers::NearTenPowerTable kNearTable = ten_powers::NearTenPowers();
  for (int e2 = kScaledLowest; e2 <= kScaledHighest; ++e2) {
    const int m = 18 - DecimalExponentEstimate(e2);
    if (m < ten_powers::kNearLowest || m > ten_powers::kNearHighest)
      return false;
    if (const int shift = ScalingOf(e2, kNearTable).shift; shift < 1 || shift > 12)
      return false;
  }
  return true;
}());

// Every e2 of a double (and more) with its scaling, 35 kB: one load, with no estimate to wait for.
// A run's values touch 2 kB of it. Filled as the program starts (filled_at_start_up.h).
using ScalingTable = std::array<Scaling, kScaledHighest - kScaledLowest + 1>;
ScalingTable Scalings() {
  ScalingTable scalings{};
  for (int i = 0; i < static_cast<int>(scalings.size()); ++i)
    scalings[static_cast<std::size_t>(i)] = ScalingOf(kScaledLowest + i, ten_powers::kNear);
  return scalings;
}
const ScalingTable kScalings = AtStartUp(Scalings);

// The text's digits straight from h, where they are certain; false leaves the value to the
// general route. That route rounds x times each factor (within 2^-64 of its power of ten) to 64
// bits, then to an integer n1: at most four errors of 2^-64 on a v below 2^61, and a half, so
// |n1 - v| < 1.00002. F is within 2^-63, so v lies in (h - 0.25, h + 1.25) and n1 is one of
// h - 1 to h + 2. Where n1 reaches 10^18 the route takes n1 / 10 rounded to an integer: one of
// q = floor(h / 10) and q + 1. Every candidate gives the same 15 digits unless h + 500 (q + 500)
// lies within 2 of a multiple of 1000, where the 16th digit is a 5; around 10^18 both ways give
// the text of 10^(e + 1). At 10^17 or below the estimate may have been one too high, and the
// route takes one more digit. A back-end without the shortcut keeps the general route for every
// value, so the comparison tests hold one against the other. Inline, so that the usual text is
// written by a leaf function.
[[gnu::always_inline]] inline bool QuickRounded(Extended x, Rounded& out) {
  std::uint64_t significand;
  int e2;
  if (!Shortcuts::NormalParts(x, significand, e2)) [[unlikely]]
    return false;
  const auto i = static_cast<unsigned>(e2 - kScaledLowest);
  if (i >= kScalings.size()) [[unlikely]]
    return false;
  const Scaling s = kScalings[i];
  const auto h = static_cast<std::uint64_t>((U128{significand} * s.factor) >> 64) >> s.shift;
  if (h <= k1e17) [[unlikely]]
    return false;
  const bool tenfold = h > k1e18;
  const std::uint64_t m = (tenfold ? h / 10 : h) + 500;
  if (m % 1000 - 3 > 994) [[unlikely]]
    return false;
  out = RoundedOf(m, s.exponent + static_cast<int>(tenfold));
  return true;
}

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

Rounded RoundedEighteenDigits(Extended x) {
  const Digits18 d = EighteenDigits(x);
  return RoundedOf(d.n + 500, d.exponent);
}

// The text of r (the sign apart from it) goes out in stores of one fixed size each, from
// registers: the digits shifted down to the first wanted, the separator padded to four bytes. A
// store may reach past its part, into bytes the next part overwrites or past the text's end
// (kFloatTextCapacity leaves room for that).
[[gnu::always_inline]] inline std::size_t LaidOut(Rounded r, bool negative, std::uint32_t sepBytes,
                                                  int sepSize, char* out) {
  const int e = r.exponent;
  const decimal_digits::Fifteen digits = decimal_digits::FifteenDigits(r.m);
  const int count = digits.count;
  auto digitsFrom = [&digits](char* to, int first) {
    const U128 text = digits.text >> (8 * first);
    std::memcpy(to, &text, 16);
  };
  auto putSep = [sepBytes](char* to) { std::memcpy(to, &sepBytes, 4); };
  char* p = out;
  *p = '-';
  p += negative ? 1 : 0;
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
  return static_cast<std::size_t>(p - out);
}

// Everything but a normal value with a one-byte separator on the shortcut: out of line, so that
// the usual text is written without a call and with few saved registers. With a one-byte
// separator the caller has already found the shortcut closed.
[[gnu::noinline]] std::size_t FloatToStrAny(Extended value, char32_t separator, char* out) {
  auto put = [out](std::string_view text) {
    std::copy(text.begin(), text.end(), out);
    return text.size();
  };
  Rounded r;
  if (separator < 0x80 || !QuickRounded(value, r)) {
    if (IsNaN(value))
      return put("NAN");
    if (IsInf(value))
      return put("INF");
    if (IsZero(value))
      return put("0");
    r = RoundedEighteenDigits(Abs(value));
  }
  const Utf8Char sep(separator);
  return LaidOut(r, SignBit(value), sep.Word(), static_cast<int>(sep.View().size()), out);
}

}  // namespace

std::size_t FloatToStr(Extended value, char32_t separator,
                       std::span<char, kFloatTextCapacity> out) {
  Rounded r;
  if (separator >= 0x80 || !QuickRounded(value, r)) [[unlikely]]
    return FloatToStrAny(value, separator, out.data());
  return LaidOut(r, SignBit(value), static_cast<std::uint32_t>(separator), 1, out.data());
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
