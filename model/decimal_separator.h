// The decimal separator of the user's locale, shared by every number text the program writes
// or reads. The window layer sets it at start and again whenever the system settings change.
#pragma once

#include <string_view>

namespace korvane {

// The current separator; '.' until set.
char32_t DecimalSeparator();

// Whether c can stand between a number's integer digits and its fraction: no character that a
// number text already gives a meaning to (a digit, a sign, "E" or "e", the space), no control
// character, and no value that is not a Unicode character (a surrogate, or beyond U+10FFFF),
// which has no UTF-8 form.
bool CanSeparateDecimals(char32_t c);

// The separator a locale's separator text gives: its one character where that can separate the
// decimals; none, more than one, or one that cannot separate gives '.'.
char32_t SeparatorOfLocale(std::u32string_view localeSeparator);

// Takes the locale's separator, as SeparatorOfLocale chooses it.
void SetDecimalSeparator(std::u32string_view localeSeparator);

}  // namespace korvane
