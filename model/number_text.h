// Numbers as the fields show them, and fields' texts as numbers.
//
// FloatToStr writes the general format with 15 significant digits, with no exponent digits
// padding and never a "+":
//   1.1 -> "1,1"            0.30000000000000004 -> "0,3"      1.0 / 3 -> "0,333333333333333"
//   0.0001 -> "0,0001"      0.00001 -> "1E-5"                 1e15 -> "1E15"
//   999999999999999 -> "999999999999999"                      -2.5e20 -> "-2,5E20"
//   0 and -0 -> "0"         infinity -> "INF"                 not-a-number -> "NAN"
// Fixed notation covers decimal exponents -3 to 15 (0.1 x 10^E form), scientific the rest.
// The 18 working digits come from the value times rounded powers of ten, so a few values get a
// last digit other than the correctly rounded one.
//
// StrToFloat accepts exactly: spaces, an optional sign, digits, optionally the separator and
// digits, optionally "E" or "e" with an optional sign and digits, spaces. The mantissa needs a
// digit or the separator (a lone separator is 0); the exponent digits may be empty ("1E" is 1).
//   " -0,03 " -> -0.03     ",5" -> 0.5      "5," -> 5      "1,5e-2" -> 0.015
//   "" "-" "E5" "1E+-5" "1,2,3" "0.1" "1 000" -> EConvertError
// Exponent digits are read until the exponent reaches 500 or more; a digit after that fails
// ("1E999" is 10^999, "1E0000500" is 10^500, "1E5000" fails). A value beyond the extended range
// fails, and so does a text whose digits, taken together as one integer, exceed it (4933 digits
// or more, zeros after the separator included); a value that only exceeds a double's range is
// returned, and underflow gives 0 or a subnormal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "extended.h"

namespace korvane {

std::string FloatToStr(Extended value, char32_t separator);
// The longest text: a sign, one digit, a separator of 4 bytes (UTF-8 of a character beyond the
// Basic Multilingual Plane), 14 more digits, "E-" and the 4 exponent digits of the smallest
// subnormal ("-3,64519953188247E-4951" with a 1-byte separator). Fixed notation is shorter: at
// most a sign, "0", the separator, 3 zeros and 15 digits.
inline constexpr std::size_t kLongestFloatText = 1 + 1 + 4 + 14 + 2 + 4;
// The same text into a buffer of kFloatTextCapacity bytes, without allocating; returns its length.
// The bytes past the text are scratch: it is written in stores of fixed sizes, the last of which
// may reach 16 bytes beyond a 20-byte text.
inline constexpr std::size_t kFloatTextCapacity = 48;
static_assert(kFloatTextCapacity >= kLongestFloatText && 1 + 1 + 4 + 3 + 15 <= kLongestFloatText);
std::size_t FloatToStr(Extended value, char32_t separator, std::span<char, kFloatTextCapacity> out);
std::string FloatToStr(double value, char32_t separator);
std::string FloatToStr(double value);  // with DecimalSeparator()

// Throws EConvertError "'<text>' is not a valid floating point value" (the whole text).
Extended StrToFloat(std::string_view text, char32_t separator);
Extended StrToFloat(std::string_view text);  // with DecimalSeparator()

}  // namespace korvane
