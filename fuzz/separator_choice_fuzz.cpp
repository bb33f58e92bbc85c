// Any separator a locale could give (the input but its last 8 bytes, as UTF-8 and as 32-bit
// characters) and any finite double (those last 8 bytes), besides a few fixed values. The
// separator chosen is never a character that a number text gives a meaning to, and texts written
// with it read back: as the same texts written with '.' read, and writing the value read gives
// the same text again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "decimal_separator.h"
#include "errors.h"
#include "harness.h"
#include "number_text.h"
#include "utf8.h"

namespace korvane::fuzz {

namespace {

// Written apart from the rule it checks: the characters of the number texts' grammar, the
// control characters, and what has no UTF-8 form.
bool MeansSomethingElse(char32_t c) {
  const std::u32string_view grammar = U"0123456789+-Ee ";
  return grammar.find(c) != std::u32string_view::npos || c < 0x20 || (c >= 0x7F && c <= 0x9F) ||
         (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
}

std::string Hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

std::string WithPoint(const std::string& text, char32_t separator) {
  const Utf8Char sep(separator);
  std::string out = text;
  if (const std::size_t at = out.find(sep.View()); at != std::string::npos)
    out.replace(at, sep.View().size(), ".");
  return out;
}

void CheckRoundTrip(double value, char32_t separator, std::string_view input) {
  const std::string text = FloatToStr(value, separator);
  const std::string point = FloatToStr(value, U'.');
  const std::string what = Hex(separator) + " writes " + Printable(text);
  Check(WithPoint(text, separator) == point, what + ", not the text with '.' (" + point + ")",
        input);
  Extended back;
  try {
    back = StrToFloat(" " + text + " ", separator);
  } catch (const EConvertError&) {
    Fail(what + ", which is refused", input);
  }
  Check(ExtToBits(back) == ExtToBits(StrToFloat(point, U'.')),
        what + ", read as another value than with '.'", input);
  Check(FloatToStr(back, separator) == text, what + ", read back and written otherwise", input);
}

void CheckChoice(const std::u32string& candidate, double value, std::string_view input) {
  const char32_t chosen = SeparatorOfLocale(candidate);
  Check(!MeansSomethingElse(chosen), "the separator chosen is " + Hex(chosen), input);
  Check(chosen == U'.' || (candidate.size() == 1 && candidate.front() == chosen),
        "the separator chosen, " + Hex(chosen) + ", is not the locale's", input);
  // The values' texts hold every part of the grammar: signs, digits, exponents.
  for (const double fixed : {1.1, -0.03, 2.105, -2.5e-20, 1e15, 1.7976931348623157e308})
    CheckRoundTrip(fixed, chosen, input);
  if (std::isfinite(value))
    CheckRoundTrip(value, chosen, input);
}

}  // namespace

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  double value = NAN;
  std::string_view bytes = input;
  if (size >= sizeof value) {
    std::memcpy(&value, data + size - sizeof value, sizeof value);
    bytes.remove_suffix(sizeof value);
  }
  // The page's reading of the browser's text, which reaches every value up to 0x1FFFFF.
  CheckChoice(korvane::DecodeUtf8(bytes), value, input);
  // A wide-character decoder's output, which may be any 32-bit value.
  std::u32string wide;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::uint32_t c;
    std::memcpy(&c, bytes.data() + i, 4);
    wide.push_back(static_cast<char32_t>(c));
  }
  CheckChoice(wide, value, input);
  return 0;
}
