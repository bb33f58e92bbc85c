#include "decimal_separator.h"

namespace korvane {

namespace {
char32_t current = U'.';
}

char32_t DecimalSeparator() { return current; }

bool CanSeparateDecimals(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool noCharacter = (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
  const bool numberPart =
      (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ';
  return !control && !noCharacter && !numberPart;
}

char32_t SeparatorOfLocale(std::u32string_view localeSeparator) {
  if (localeSeparator.size() == 1 && CanSeparateDecimals(localeSeparator.front()))
    return localeSeparator.front();
  return U'.';
}

void SetDecimalSeparator(std::u32string_view localeSeparator) {
  current = SeparatorOfLocale(localeSeparator);
}

}  // namespace korvane
