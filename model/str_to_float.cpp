// A field's text as a number: the usual texts in one short pass, any other by the general reading.
#include <cstdint>
#include <cstring>
#include <string>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "errors.h"
#include "extended_shortcuts.h"
#include "number_text.h"
#include "utf8.h"

namespace korvane {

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

// The scaling of any value, out of the usual texts' way; where the back-end has a shortcut, inline
// here, and otherwise the factors one by one (the shortcut is not asked twice).
[[gnu::noinline]] Extended ScaledValue(Extended value, int scale) {
  if (Extended result; Shortcuts::Scaled(value, scale, result))
    return result;
  return ScaleByFactors(value, scale);
}

// The value of a text's digits times 10^scale, the digits making an integer below 2^64: they
// take one rounding, as the accumulator below gives them. The usual texts' short scales inline,
// where the back-end has a shortcut for them.
[[gnu::always_inline]] inline Extended ScaledExact(std::uint64_t digits, int scale) {
  Extended result;
  if (digits != 0 && scale > -32 && scale < 32 && Shortcuts::ScaledInteger(digits, scale, result))
      [[likely]]
    return result;
  return ScaledValue(ExtFromParts(false, digits, 0), scale);
}

// A text's magnitude and sign as read.
struct Reading {
  Extended magnitude;
  bool negative;
};

// Pushes the digits from p on into n (which may wrap: the caller counts the digits) and returns
// the end of them; eight at a time while eight bytes of the text remain from p.
[[gnu::always_inline]] inline const char* PushPlainDigits(const char* p, const char* end,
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
  p = PushPlainDigits(p, end, digits);
  const char* const separatorAt = p;
  int decimals = 0;
  if (p != end && *p == separator) {
    p = PushPlainDigits(p + 1, end, digits);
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

// Any text: spaces around the number, any number of digits, any separator, any exponent. Out of
// line, so that the usual texts' reading keeps its registers.
[[gnu::noinline]] Reading ReadAny(std::string_view text, char32_t separator) {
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
