// The field-text grammar, read independently of StrToFloat so the harness can judge its answers:
// spaces, an optional sign, digits with an optional separator and digits (a digit or the separator
// at least), an optional E or e with an optional sign and digits read only until the exponent
// reaches 500, spaces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::fuzz {

struct GrammarReading {
  bool valid = false;
  bool negative = false;              // a '-' before the digits
  std::size_t significantDigits = 0;  // mantissa digits from the first non-zero one on
  long long scale = 0;                // exponent minus fraction digits
  std::string cText;                  // the same number in the C library's notation
};

GrammarReading ReadGrammar(std::string_view text, char separator);

}  // namespace korvane::fuzz
