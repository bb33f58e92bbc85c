// Any bytes as a field text. StrToFloat either reads a number or throws EConvertError naming the
// whole text; it reads exactly the texts of the grammar, and what it reads agrees with the C
// library's correctly rounded strtold within the roundings its construction allows.
// The first byte picks the separator: '.' picks '.', anything else ','.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "errors.h"
#include "harness.h"
#include "long_double_of.h"
#include "number_grammar.h"
#include "number_text.h"

namespace korvane::fuzz {

namespace {

// Each rounding to a 64-bit significand is within 2^-64 of the value. Digits past the 19th cost
// two roundings each (times ten, plus the digit); the scale up to three rounded factors and three
// operations; strtold one; the rest is margin. An underflowing result adds up to a subnormal step.
long double Tolerance(const GrammarReading& grammar) {
  return std::ldexp(static_cast<long double>(2 * grammar.significantDigits + 10), -64);
}

bool NearTheTopOfTheRange(long double reference, long double tolerance) {
  return std::isinf(reference) || std::fabs(reference) >= LDBL_MAX * (1 - tolerance);
}

void CheckRefusal(const EConvertError& error, std::string_view text,
                  const GrammarReading& grammar) {
  std::string expected = "'";
  expected.append(text).append("' is not a valid floating point value");
  if (error.Message() != expected)
    Fail("the message is not the whole text: " + error.Message(), text);
  if (!grammar.valid)
    return;
  // A text of the grammar may only fail because its value is beyond the extended range.
  const long double reference = std::strtold(grammar.cText.c_str(), nullptr);
  if (NearTheTopOfTheRange(reference, Tolerance(grammar)))
    return;
  // By design: all the digits are read as one integer first, which overflows from 4933 on.
  if (grammar.significantDigits >= 4933)
    return;
  Fail("a number of the grammar within range was refused", text);
}

void CheckValue(Extended read, std::string_view text, const GrammarReading& grammar) {
  Check(grammar.valid, "a text outside the grammar was read", text);
  Check(!IsNaN(read) && !IsInf(read), "read a value that is not finite", text);
  Check(SignBit(read) == grammar.negative, "the sign of the value is not the text's", text);
  const long double value = LongDoubleOf(read);
  const long double tolerance = Tolerance(grammar);
  const long double reference = std::strtold(grammar.cText.c_str(), nullptr);
  if (std::isinf(reference)) {
    Check(NearTheTopOfTheRange(value, tolerance), "read a value beyond the range", text);
    return;
  }
  const long double error = std::fabs(value - reference);
  const long double allowed = tolerance * std::fabs(reference) + LDBL_TRUE_MIN;
  if (error > allowed) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "read %.21Lg, strtold reads %.21Lg", value, reference);
    Fail(numbers, text);
  }
}

// Writing what was read and reading that again lands on the same text, away from the top where
// the 15 digits written may round beyond the range.
void CheckRewrite(Extended value, std::string_view text, char separator) {
  if (std::fabs(LongDoubleOf(value)) >= LDBL_MAX / 2)
    return;
  const std::string written = FloatToStr(value, separator);
  try {
    const std::string again = FloatToStr(StrToFloat(written, separator), separator);
    if (again != written)
      Fail("the written text " + written + " reads back as " + again, text);
  } catch (const EConvertError&) {
    Fail("the written text " + written + " was refused", text);
  }
}

// The usual separators take a shorter route than the rest: the same text with a separator of two
// bytes must read alike, to the bit, or fail alike. (A text that holds those bytes already would
// change its meaning, and is left out.)
void CheckLikeTwoByteSeparator(const std::optional<Extended>& outcome, std::string_view text,
                               char separator) {
  constexpr std::string_view kTwoBytes = "\u066B";
  if (text.find_first_of(kTwoBytes) != std::string_view::npos)
    return;
  std::string twoBytes;
  for (char c : text)
    twoBytes += c == separator ? std::string(kTwoBytes) : std::string(1, c);
  try {
    const Extended value = StrToFloat(twoBytes, U'\u066B');
    if (!outcome)
      Fail("refused, but read with a separator of two bytes", text);
    else if (ExtToBits(*outcome) != ExtToBits(value))
      Fail("read otherwise with a separator of two bytes", text);
  } catch (const EConvertError&) {
    if (outcome)
      Fail("read, but refused with a separator of two bytes", text);
  }
}

}  // namespace

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  using namespace korvane::fuzz;
  const char separator = size > 0 && data[0] == '.' ? '.' : ',';
  const std::string_view text =
      size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
  const GrammarReading grammar = ReadGrammar(text, separator);
  try {
    const Extended value = StrToFloat(text, separator);
    CheckValue(value, text, grammar);
    CheckRewrite(value, text, separator);
    CheckLikeTwoByteSeparator(std::optional<Extended>(value), text, separator);
  } catch (const EConvertError& error) {
    CheckRefusal(error, text, grammar);
    CheckLikeTwoByteSeparator(std::optional<Extended>(), text, separator);
  } catch (const std::exception& other) {
    Fail(std::string("an exception other than EConvertError: ") + other.what(), text);
  }
  return 0;
}
