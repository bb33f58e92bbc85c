#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "errors.h"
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

// The integer back-end's route for a normal value, inline, on the parts: the same roundings as
// the general route below. The rounded scaled value is taken as an integer at once. The fix-up's
// Div by 10 of such an n keeps 3 bits or more below the point (n / 10 < 2^61), too many for a
// tenth r / 10 to round to one half or across it, so rounding that quotient to an integer is
// rounding n / 10 halves to even. False leaves the value to the general route.
// The values of a run, binary exponents kRunLowest to kRunLowest + 127 (about 10^-13 to 10^18),
// are scaled by one factor. Looked up by the binary exponent, it needs no estimate first.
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

inline constexpr std::uint64_t kPowersOfTen[9] = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// The scaling of any value: inline on the integer back-end for a normal value and result.
[[gnu::noinline]] Extended ScaledValue(Extended value, int scale) {
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
  if (Extended result; integer::detail::ScaledNormal(value, scale, result))
    return result;
#endif
  return ScaleByPowerOfTen(value, scale);
}

// The value of a text's digits times 10^scale, the digits making an integer below 2^64: they
// take one rounding, as the accumulator below gives them. The usual texts' short scales inline.
[[gnu::always_inline]] inline Extended ScaledExact(std::uint64_t digits, int scale) {
  if (digits != 0 && scale > -32 && scale < 32) [[likely]] {
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
    return integer::detail::ScaledInteger(digits, scale);
#else
    return ScaledIntegerByPowerOfTen(digits, scale);
#endif
  }
  return ScaledValue(ExtFromParts(false, digits, 0), scale);
}

// A text's magnitude and sign as read.
struct Reading {
  Extended magnitude;
  bool negative;
};

// Pushes the digits from p on into n (which may wrap: the caller counts the digits) and returns
// the end of them; eight at a time while eight bytes of the text remain from p.
[[gnu::always_inline]] inline const char* PushDigits(const char* p, const char* end,
                                                     std::uint64_t& n) {
  std::uint64_t value = n;  // a local, so that the loops keep it in a register
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const decimal_digits::Run run = decimal_digits::LeadingDigits(word);
    value = value * kPowersOfTen[run.count] + run.value;
    p += run.count;
    if (run.count < 8) {
      n = value;
      return p;
    }
  }
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9)
      break;
    value = value * 10 + digit;
  }
  n = value;
  return p;
}

// The separators of the plain reading below: neither can be taken for any other part of a
// number text, so that it reads a text as the general reading does.
bool IsPlainSeparator(char32_t c) {
  return c == ',' || c == '.';
}

// The usual text, "-0,125" or "8,75496135163156E-211": an optional sign, then at most 19 digits
// with the separator among them or not, then an exponent of up to three digits or none, and
// nothing else. Any other text, or one in error, is left to the general reading: false.
bool ReadPlain(std::string_view text, char separator, Reading& reading) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p == end)
    return false;
  const bool negative = *p == '-';
  p += negative || *p == '+' ? 1 : 0;
  const char* const first = p;
  std::uint64_t digits = 0;
  p = PushDigits(p, end, digits);
  const char* const separatorAt = p;
  int decimals = 0;
  if (p != end && *p == separator) {
    p = PushDigits(p + 1, end, digits);
    decimals = static_cast<int>(p - separatorAt - 1);
  }
  if (const auto count = separatorAt - first + decimals; count == 0 || count > 19)
    return false;
  int exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    const bool negativeExponent = ++p != end && *p == '-';
    p += p != end && (*p == '-' || *p == '+') ? 1 : 0;
    const char* const exponentStart = p;
    for (; p != end && IsDigit(*p) && p - exponentStart < 3; ++p)
      exponent = exponent * 10 + (*p - '0');
    if (negativeExponent)
      exponent = -exponent;
  }
  if (p != end)
    return false;
  reading = {ScaledExact(digits, exponent - decimals), negative};
  return true;
}

// Digits are accumulated as one integer: acc x 10 + digit, each step rounded to the extended
// significand. While the integer stays below 2^64 both roundings are exact, so plain integer
// arithmetic gives the same bits far faster.
class Accumulator {
 public:
  // Pushes the digits from text[i] on and returns the index past them.
  std::size_t PushDigits(std::string_view text, std::size_t i) {
    const std::size_t n = text.size();
    if (!extended_) {
      for (; i < n && IsDigit(text[i]) && exact_ <= (UINT64_MAX - 9) / 10; ++i)
        exact_ = exact_ * 10 + static_cast<std::uint64_t>(text[i] - '0');
      if (i == n || !IsDigit(text[i]))
        return i;
      value_ = ExtFromParts(false, exact_, 0);
      extended_ = true;
    }
    for (; i < n && IsDigit(text[i]); ++i)
      value_ = Add(Mul(value_, ExtFromInt(10)), ExtFromInt(text[i] - '0'));
    return i;
  }
  // The digits' value times 10^scale.
  Extended Scaled(int scale) const {
    return extended_ ? ScaledValue(value_, scale) : ScaledExact(exact_, scale);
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

// Any text: spaces around the number, any number of digits, any separator, any exponent.
Reading ReadAny(std::string_view text, char32_t separator) {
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
  return {acc.Scaled(static_cast<int>(scale)), negative};
}

}  // namespace

Extended StrToFloat(std::string_view text, char32_t separator) {
  ClearFpErrors();
  Reading reading;
  if (!IsPlainSeparator(separator) || !ReadPlain(text, static_cast<char>(separator), reading))
      [[unlikely]]
    reading = ReadAny(text, separator);
  const Extended value = reading.negative ? Neg(reading.magnitude) : reading.magnitude;
  if (HasFpErrors())
    NotANumber(text);
  return value;
}

Extended StrToFloat(std::string_view text) {
  return StrToFloat(text, DecimalSeparator());
}

}  // namespace korvane
