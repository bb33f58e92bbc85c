// The integer model's texts against the model built on the x87 unit: every value must be written
// as the same text, with a one-byte and with a two-byte separator. Input: an 80-bit value
// (significand, then sign and exponent, little-endian), whose first 8 bytes are also taken as a
// double, and a control byte. With the control byte's low bit set, the value is read instead from
// a text whose 16th significant digit is a 5 with next to nothing after it (taken from the
// significand and the exponent), where the 15 digits depend on how the working digits round.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "extended.h"
#include "extended_backend_probe.h"
#include "harness.h"
#include "number_text.h"

namespace korvane::fuzz {
namespace {

using Reference = backend_probe::Probe<backend_probe::Backend::kX87>;

constexpr std::size_t kInputSize = 8 + 2 + 1;

// "ddddddddddddddd,5xxxE<exponent>" with xxx one of 000 to 003 or 996 to 999.
std::string NearAHalf(std::uint64_t significand, std::uint16_t signExponent, unsigned control) {
  const std::uint64_t leading = 100'000'000'000'000u + significand % 900'000'000'000'000u;
  const unsigned tail = (control >> 1) % 8;
  const unsigned after = tail < 4 ? tail : 996 + tail - 4;
  const int exponent = signExponent % 700 - 350;
  char text[48];
  std::snprintf(text, sizeof text, "%llu,5%03uE%d", static_cast<unsigned long long>(leading), after,
                exponent - 15);
  return text;
}

void Compare(const std::string& integer, const std::string& reference, const std::string& what,
             std::string_view input) {
  if (integer != reference)
    Fail(what + ": integer '" + integer + "', x87 '" + reference + "'", input);
}

}  // namespace
}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::uint8_t bytes[fuzz::kInputSize] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  ExtBits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signExponent, bytes + 8, sizeof bits.signExponent);
  double d;
  std::memcpy(&d, bytes, sizeof d);
  std::string what = "value";
  if (bytes[10] & 1) {
    std::string text = fuzz::NearAHalf(bits.significand, bits.signExponent, bytes[10]);
    bits = ExtToBits(StrToFloat(text, ','));
    text[text.find(',')] = '.';
    d = std::strtod(text.c_str(), nullptr);
    what = "'" + text + "'";
  }
  for (const char32_t separator : {U',', U'\u066B'}) {
    fuzz::Compare(FloatToStr(ExtFromBits(bits), separator),
                  fuzz::Reference::FloatToStr({bits.significand, bits.signExponent}, separator),
                  what + " as an extended value", input);
    fuzz::Compare(FloatToStr(d, separator), fuzz::Reference::FloatToStr(d, separator),
                  what + " as a double", input);
  }
  return 0;
}
