// Any finite double (the first 8 bytes) written as a field text and read back, with both
// separators. Reading must succeed and land on the value rounded to 15 significant digits: the
// value read writes the same text again, and the C library reads the text within 1e-14 of it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "errors.h"
#include "harness.h"
#include "number_text.h"

namespace korvane::fuzz {

namespace {

std::string Describe(double d, const std::string& text) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%a (%.17g) written as ", d, d);
  return buf + text;
}

std::string WithDot(std::string text, char separator) {
  std::replace(text.begin(), text.end(), separator, '.');
  return text;
}

std::string CheckRoundTrip(double d, char separator, std::string_view input) {
  const std::string text = FloatToStr(d, separator);
  Extended back;
  try {
    back = StrToFloat(text, separator);
  } catch (const EConvertError&) {
    Fail(Describe(d, text) + ", which is refused", input);
  }
  const std::string again = FloatToStr(back, separator);
  if (again != text)
    Fail(Describe(d, text) + ", read back and written as " + again, input);

  const std::string cText = WithDot(text, separator);
  long double parsed = std::strtod(cText.c_str(), nullptr);
  // Next to the largest double the 15 digits may round above it: strtod gives infinity there.
  if (std::isinf(parsed))
    parsed = std::strtold(cText.c_str(), nullptr);
  if (std::fabs(parsed - d) > 1e-14L * std::fabs(d))
    Fail(Describe(d, text) + ", which strtod reads too far from it", input);
  return text;
}

}  // namespace

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane::fuzz;
  double d;
  if (size < sizeof d)
    return 0;
  std::memcpy(&d, data, sizeof d);
  if (!std::isfinite(d))
    return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), sizeof d);
  const std::string comma = CheckRoundTrip(d, ',', input);
  const std::string dot = CheckRoundTrip(d, '.', input);
  if (WithDot(comma, ',') != dot)
    Fail("the separators give different texts: " + comma, input);
  return 0;
}
