// Any bytes read as UTF-8: the characters the reference decoder gives (form_reference.h), each a
// Unicode scalar value (no surrogate, nothing above U+10FFFF); the well-formed text is those
// characters' UTF-8, and reading it again changes nothing.
#include <cstdio>
#include <string>

#include "form_reference.h"
#include "harness.h"
#include "utf8.h"

namespace {

std::string Described(const std::u32string& characters) {
  std::string out;
  for (const char32_t c : characters) {
    char hex[16];
    std::snprintf(hex, sizeof hex, " U+%04lX", static_cast<unsigned long>(c));
    out += hex;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvane::fuzz::Check;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::u32string characters = korvane::DecodeUtf8(text);
  const std::u32string expected = korvane::fuzz::ReferenceUtf8Characters(text);
  Check(characters == expected,
        "characters" + Described(characters) + " where the reference reads" + Described(expected),
        text);
  for (const char32_t c : characters)
    Check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "no Unicode scalar value", text);
  const std::string wellFormed = korvane::WellFormedUtf8(text);
  Check(wellFormed == korvane::fuzz::ReferenceUtf8Bytes(characters),
        "well-formed as \"" + korvane::fuzz::Printable(wellFormed) + "\"", text);
  Check(korvane::WellFormedUtf8(wellFormed) == wellFormed,
        "well-formed text changed when read again", text);
  return 0;
}
