#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "decimal_separator.h"
#include "errors.h"
#include "utf8.h"

namespace korvane {

namespace {

constexpr std::uint64_t k1e15 = 1'000'000'000'000'000u;
constexpr std::uint64_t k1e17 = 100'000'000'000'000'000u;

// The 18 working digits of |x| (x finite, non-zero) and the decimal exponent E of 0.d1d2... x 10^E.
struct Digits18 {
  std::uint64_t n;
  int exponent;
};

Digits18 EighteenDigits(Extended x) {
  int e = ((Exponent2(x) * 19728) >> 16) + 1;  // >> floors: an estimate, one off at times
  Extended scaled = RoundToIntegral(ScaleByPowerOfTen(x, 18 - e));
  const Extended limit = TenPowerFactor(18);
  while (GreaterEq(scaled, limit)) {
    scaled = RoundToIntegral(Div(scaled, TenPowerFactor(1)));
    ++e;
  }
  auto n = static_cast<std::uint64_t>(RoundToInt64(scaled));
  // An estimate one too high leaves 17 digits: they are the leading digits, so a zero follows.
  while (n < k1e17) {
    n *= 10;
    --e;
  }
  return {n, e};
}

}  // namespace

std::size_t FloatToStr(Extended value, char32_t separator,
                       std::span<char, kFloatTextCapacity> out) {
  char* p = out.data();
  auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
  if (IsNaN(value)) {
    put("NAN");
    return 3;
  }
  if (IsInf(value)) {
    put("INF");
    return 3;
  }
  if (IsZero(value)) {
    *p = '0';
    return 1;
  }

  const Digits18 d18 = EighteenDigits(Abs(value));
  std::uint64_t q = d18.n / 1000;  // 15 digits; the 16th decides, the 17th and 18th do not
  if (d18.n % 1000 >= 500)
    ++q;
  int e = d18.exponent;
  if (q == k1e15) {
    q /= 10;
    ++e;
  }
  char digits[15];
  std::to_chars(digits, digits + 15, q);  // exactly 15 digits: q >= 10^14
  int count = 15;
  while (digits[count - 1] == '0')
    --count;
  const std::string_view all(digits, static_cast<std::size_t>(count));

  const Utf8Char sepChar(separator);
  const std::string_view sep = sepChar.View();
  if (SignBit(value))
    *p++ = '-';
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      *p++ = '0';
      put(sep);
      p = std::fill_n(p, -e, '0');
      put(all);
    } else if (count <= e) {
      put(all);
      p = std::fill_n(p, e - count, '0');
    } else {
      put(all.substr(0, static_cast<std::size_t>(e)));
      put(sep);
      put(all.substr(static_cast<std::size_t>(e)));
    }
  } else {
    *p++ = digits[0];
    if (count > 1) {
      put(sep);
      put(all.substr(1));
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
  void Push(int digit) {
    if (!extended_) {
      if (exact_ <= (UINT64_MAX - 9) / 10) {
        exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
        return;
      }
      value_ = ExtFromParts(false, exact_, 0);
      extended_ = true;
    }
    value_ = Add(Mul(value_, ExtFromInt(10)), ExtFromInt(digit));
  }
  Extended Value() const { return extended_ ? value_ : ExtFromParts(false, exact_, 0); }

 private:
  std::uint64_t exact_ = 0;
  Extended value_;
  bool extended_ = false;
};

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
  bool mantissa = false;
  std::int64_t decimals = 0;
  for (; i < n && IsDigit(text[i]); ++i, mantissa = true)
    acc.Push(text[i] - '0');
  if (text.substr(i).starts_with(sep)) {
    mantissa = true;
    for (i += sep.size(); i < n && IsDigit(text[i]); ++i, ++decimals)
      acc.Push(text[i] - '0');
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
  Extended value = ScaleByPowerOfTen(acc.Value(), static_cast<int>(scale));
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
