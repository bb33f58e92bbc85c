#include "number_grammar.h"

namespace korvane::fuzz {

namespace {

bool TakeSign(std::string_view& rest, bool* negative) {
  if (rest.empty() || (rest.front() != '+' && rest.front() != '-'))
    return false;
  *negative = rest.front() == '-';
  rest.remove_prefix(1);
  return true;
}

std::string_view TakeDigits(std::string_view& rest) {
  std::size_t k = 0;
  while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9')
    ++k;
  const std::string_view run = rest.substr(0, k);
  rest.remove_prefix(k);
  return run;
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

GrammarReading ReadGrammar(std::string_view text, char separator) {
  GrammarReading r;
  std::string_view rest = TrimSpaces(text);
  TakeSign(rest, &r.negative);
  const std::string_view whole = TakeDigits(rest);
  std::string_view fraction;
  const bool separated = !rest.empty() && rest.front() == separator;
  if (separated) {
    rest.remove_prefix(1);
    fraction = TakeDigits(rest);
  }
  if (whole.empty() && !separated)
    return r;

  bool negativeExponent = false;
  std::string_view exponentDigits;
  if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e')) {
    rest.remove_prefix(1);
    TakeSign(rest, &negativeExponent);
    exponentDigits = TakeDigits(rest);
  }
  if (!rest.empty())
    return r;
  long long exponent = 0;
  for (const char c : exponentDigits) {
    if (exponent >= 500)
      return r;  // this digit would be left unread
    exponent = exponent * 10 + (c - '0');
  }
  if (negativeExponent)
    exponent = -exponent;

  const std::string mantissa = std::string(whole) + std::string(fraction);
  const std::size_t lead = mantissa.find_first_not_of('0');
  r.significantDigits = lead == std::string::npos ? 0 : mantissa.size() - lead;
  r.scale = exponent - static_cast<long long>(fraction.size());
  r.cText = (r.negative ? "-0" : "0") + mantissa + "e" + std::to_string(r.scale);
  r.valid = true;
  return r;
}

}  // namespace korvane::fuzz
