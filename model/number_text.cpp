#include "number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "decimal_separator.h"
#include "errors.h"
#include "utf8.h"

namespace korvane {

namespace {

constexpr std::uint64_t k1e15 = 1'000'000'000'000'000u;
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

#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
// The integer back-end takes the rounded scaled value as an integer at once, below 2^64 unless
// the estimate is two too low. The fix-up's Div by 10 of such an n keeps 3 bits or more below
// the point (n / 10 < 2^61), too many for a tenth r / 10 to round to one half or across it, so
// rounding that quotient to an integer is rounding n / 10 halves to even.
bool ScaledAsInteger(Extended scaled, std::uint64_t& n) {
  namespace d = integer::detail;
  const ExtBits b = ExtToBits(scaled);
  if (!d::IsNormal(b) || d::ExponentOf(b) > 63)
    return false;
  n = d::ExponentOf(b) == 63 ? b.significand : d::RoundedMagnitude(b);
  return true;
}

std::uint64_t TenthHalvesToEven(std::uint64_t n) {
  const std::uint64_t q = n / 10, r = n % 10;
  return q + ((r > 5 || (r == 5 && (q & 1))) ? 1 : 0);
}
#endif

Digits18 EighteenDigits(Extended x) {
  int e = ((Exponent2(x) * 19728) >> 16) + 1;  // >> floors: an estimate, one off at times
  const Extended product = ScaleByPowerOfTen(x, 18 - e);
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
  if (std::uint64_t n = 0; ScaledAsInteger(product, n)) {
    for (; n >= k1e18; ++e)
      n = TenthHalvesToEven(n);
    return Eighteen(n, e);
  }
#endif
  Extended scaled = RoundToIntegral(product);
  // Both powers are exact integers: the same values as the table's, without a look-up.
  const Extended limit = ExtFromInt(static_cast<std::int64_t>(k1e18)), ten = ExtFromInt(10);
  while (GreaterEq(scaled, limit)) {
    scaled = RoundToIntegral(Div(scaled, ten));
    ++e;
  }
  return Eighteen(static_cast<std::uint64_t>(RoundToInt64(scaled)), e);
}

static_assert(std::endian::native == std::endian::little, "digits are packed first byte first");

// The 8 decimal digits of n < 10^8 as byte values 0 to 9, the most significant in the lowest
// byte: both halves of four digits, then their hundreds, then their tens, split at once in
// parallel lanes of one word (each quotient by multiplying, exact for these ranges).
inline std::uint64_t EightDigits(std::uint32_t n) {
  const std::uint64_t fours = (n / 10000) | (std::uint64_t{n % 10000} << 32);
  const std::uint64_t hundreds = ((fours * 10486) >> 20) & 0x0000007F0000007Fu;  // x / 100
  const std::uint64_t twos = hundreds | ((fours - hundreds * 100) << 16);
  const std::uint64_t tens = ((twos * 103) >> 10) & 0x000F000F000F000Fu;  // x / 10
  return tens | ((twos - tens * 10) << 8);
}

__extension__ typedef unsigned __int128 U128;

// The 15 digits of 10^14 <= q < 10^15 as text in one register, the first digit in the lowest
// byte and a zero byte above the last, and how many are left without the trailing zeros.
struct Fifteen {
  U128 text;
  int count;
};

Fifteen FifteenDigits(std::uint64_t q) {
  constexpr std::uint64_t kAscii = 0x3030303030303030u;
  const std::uint64_t high = EightDigits(static_cast<std::uint32_t>(q / 100'000'000));
  const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(q % 100'000'000));
  // The high part has 7 digits: its leading zero byte goes, and the low part's 8 follow.
  const U128 text = (U128{low | kAscii} << 56) | ((high | kAscii) >> 8);
  // The last digit is the highest byte: trailing zero digits are leading zero bytes.
  if (low != 0)
    return {text, 15 - std::countl_zero(low) / 8};
  return {text, 7 - std::countl_zero(high) / 8};
}

}  // namespace

std::size_t FloatToStr(Extended value, char32_t separator,
                       std::span<char, kFloatTextCapacity> out) {
  auto put = [&out](std::string_view text) {
    std::copy(text.begin(), text.end(), out.data());
    return text.size();
  };
  if (IsNaN(value))
    return put("NAN");
  if (IsInf(value))
    return put("INF");
  if (IsZero(value))
    return put("0");

  const Digits18 d18 = EighteenDigits(Abs(value));
  std::uint64_t q = d18.n / 1000;  // 15 digits; the 16th decides, the 17th and 18th do not
  if (d18.n % 1000 >= 500)
    ++q;
  int e = d18.exponent;
  if (q == k1e15) {
    q /= 10;
    ++e;
  }
  // The text goes out in stores of one fixed size each, from registers: the digits from `digits`
  // shifted down to the first wanted, the separator padded to four bytes. A store may reach past
  // its part, into bytes the next part overwrites or past the text's end (kFloatTextCapacity
  // leaves room for that).
  const Fifteen digits = FifteenDigits(q);  // exactly 15 digits: q >= 10^14
  const int count = digits.count;
  const Utf8Char sepChar(separator);
  const std::size_t sepSize = sepChar.View().size();
  std::uint32_t sepBytes = 0;
  std::memcpy(&sepBytes, sepChar.Padded(), 4);
  auto digitsFrom = [&digits](char* to, int first) {
    const U128 text = digits.text >> (8 * first);
    std::memcpy(to, &text, 16);
  };
  auto putSep = [sepBytes](char* to) { std::memcpy(to, &sepBytes, 4); };
  char* p = out.data();
  *p = '-';
  p += SignBit(value) ? 1 : 0;
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      *p++ = '0';
      putSep(p);
      p += sepSize;
      std::memcpy(p, "000", 3);
      p += -e;
      digitsFrom(p, 0);
      p += count;
    } else if (count <= e) {
      digitsFrom(p, 0);
      std::memcpy(p + count, "0000000000000000", 16);
      p += e;
    } else {
      digitsFrom(p, 0);
      p += e;
      putSep(p);
      p += sepSize;
      digitsFrom(p, e);
      p += count - e;
    }
  } else {
    *p++ = static_cast<char>(digits.text);
    if (count > 1) {
      putSep(p);
      p += sepSize;
      digitsFrom(p, 1);
      p += count - 1;
    }
    *p++ = 'E';
    p = std::to_chars(p, out.data() + out.size(), e - 1).ptr;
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

namespace {

[[noreturn]] void NotANumber(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message += "' is not a valid floating point value";
  throw EConvertError(message);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits are accumulated as one integer: acc x 10 + digit, each step rounded to the extended
// significand. While the integer stays below 2^64 both roundings are exact, so plain integer
// arithmetic gives the same bits far faster.
class Accumulator {
 public:
  // Pushes the digits from text[i] on and returns the index past them. Inlined at both calls, so
  // that the accumulator stays in registers across the whole parse.
  [[gnu::always_inline]] std::size_t PushDigits(std::string_view text, std::size_t i) {
    const std::size_t n = text.size();
    if (!extended_) {
      std::uint64_t exact = exact_;  // a local, so that the loop keeps it in a register
      for (; i < n && IsDigit(text[i]) && exact <= (UINT64_MAX - 9) / 10; ++i)
        exact = exact * 10 + static_cast<std::uint64_t>(text[i] - '0');
      exact_ = exact;
      if (i == n || !IsDigit(text[i]))
        return i;
      value_ = ExtFromParts(false, exact_, 0);
      extended_ = true;
    }
    for (; i < n && IsDigit(text[i]); ++i)
      value_ = Add(Mul(value_, ExtFromInt(10)), ExtFromInt(text[i] - '0'));
    return i;
  }
  Extended Value() const { return extended_ ? value_ : ExtFromParts(false, exact_, 0); }
  // The digits' value times 10^scale.
  Extended Scaled(int scale) const {
    if (!extended_ && exact_ != 0 && scale > -32 && scale < 32)
      return ScaledIntegerByPowerOfTen(exact_, scale);
    return ScaleByPowerOfTen(Value(), scale);
  }

 private:
  std::uint64_t exact_ = 0;
  Extended value_;
  bool extended_ = false;
};

// Whether the separator's bytes stand at text[i]: a one-byte separator, the usual one, without a
// call to compare memory.
bool SeparatorAt(std::string_view text, std::size_t i, std::string_view sep) {
  if (sep.size() == 1)
    return i < text.size() && text[i] == sep[0];
  return text.substr(i).starts_with(sep);
}

// Scales beyond this magnitude give the same result (0 or a failure), and keep the int in range.
constexpr std::int64_t kScaleClamp = 1'000'000;

}  // namespace

Extended StrToFloat(std::string_view text, char32_t separator) {
  ClearFpErrors();
  const Utf8Char separatorText(separator);  // the view below points into it
  const std::string_view sep = separatorText.View();
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';

  Accumulator acc;
  const std::size_t integerStart = i;
  i = acc.PushDigits(text, i);
  bool mantissa = i != integerStart;
  std::int64_t decimals = 0;
  if (SeparatorAt(text, i, sep)) {
    mantissa = true;
    const std::size_t fractionStart = i + sep.size();
    i = acc.PushDigits(text, fractionStart);
    decimals = static_cast<std::int64_t>(i - fractionStart);
  }
  if (!mantissa)
    NotANumber(text);

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    bool negativeExponent = false;
    if (++i < n && (text[i] == '+' || text[i] == '-'))
      negativeExponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < 500)
      exponent = exponent * 10 + (text[i++] - '0');
    if (negativeExponent)
      exponent = -exponent;
  }
  while (i < n && text[i] == ' ')
    ++i;
  if (i != n)
    NotANumber(text);

  std::int64_t scale = exponent - decimals;
  if (scale < -kScaleClamp)
    scale = -kScaleClamp;
  Extended value = acc.Scaled(static_cast<int>(scale));
  if (negative)
    value = Neg(value);
  if (HasFpErrors())
    NotANumber(text);
  return value;
}

Extended StrToFloat(std::string_view text) {
  return StrToFloat(text, DecimalSeparator());
}

}  // namespace korvane
