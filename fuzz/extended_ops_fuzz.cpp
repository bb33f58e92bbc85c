// The integer back-end against the x87 unit: every operation on the same operands must give the
// same bits and the same flags. Input: a control byte, two 80-bit values (significand, then sign
// and exponent, little-endian), a double and a 64-bit integer; missing bytes are zeros. With the
// control byte's low bit set, the second value takes the first one's exponent less the byte's
// other bits, so sums that round at every position come often.
#include <cstring>

#include "extended_backend_outcome.h"
#include "harness.h"

namespace korvane::fuzz {
namespace {

constexpr std::size_t kInputSize = 1 + 10 + 10 + 8 + 8;

ExtBits TakeBits(const std::uint8_t* p) {
  ExtBits b;
  std::memcpy(&b.significand, p, sizeof b.significand);
  std::memcpy(&b.signExponent, p + 8, sizeof b.signExponent);
  return b;
}

}  // namespace
}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  std::uint8_t bytes[korvane::fuzz::kInputSize] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  testing::Operands in{fuzz::TakeBits(bytes + 1), fuzz::TakeBits(bytes + 11), 0.0, 0};
  std::memcpy(&in.d, bytes + 21, sizeof in.d);
  std::memcpy(&in.i, bytes + 29, sizeof in.i);
  if (bytes[0] & 1) {
    const int e = (in.a.signExponent & kExtMaxBiasedExponent) - (bytes[0] >> 1);
    in.b.signExponent =
        static_cast<std::uint16_t>((in.b.signExponent & kExtSignBit) | (e > 0 ? e : 0));
  }
  for (int k = 0; k < testing::kOpCount; ++k) {
    const auto op = static_cast<testing::Op>(k);
    testing::Outcomes o;
    o.integer = testing::OutcomeOf<integer::Extended>(op, in);
    o.mpfr = o.integer;  // not linked here: the x87 unit is the reference
    o.x87 = testing::OutcomeOf<x87::Extended>(op, in);
    if (!o.Agree()) {
      fuzz::Fail(testing::Describe(op, in, o),
                 std::string_view(reinterpret_cast<const char*>(data), size));
    }
  }
  return 0;
}
