#include "decimal_separator.h"

namespace korvane {

namespace {
char32_t current = U'.';
}

char32_t DecimalSeparator() { return current; }

void SetDecimalSeparator(std::u32string_view localeSeparator) {
  current = localeSeparator.size() == 1 ? localeSeparator.front() : U'.';
}

}  // namespace korvane
