// The decimal separator of the user's locale, shared by every number text the program writes
// or reads. The window layer sets it at start and again whenever the system settings change.
#pragma once

#include <string_view>

namespace korvane {

// The current separator; '.' until set.
char32_t DecimalSeparator();

// Takes the locale's separator: one character is used as it is; none, or more than one, gives '.'.
void SetDecimalSeparator(std::u32string_view localeSeparator);

}  // namespace korvane
