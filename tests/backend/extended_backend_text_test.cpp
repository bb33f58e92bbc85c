// The model built on the integer back-end against the model built on each reference (MPFR, and
// the x87 unit where there is one): the same texts written and read, the same pixel columns and
// the same ticks, messages included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "extended_backend_operands.h"
#include "extended_backend_probe.h"

namespace backend_probe {

// What a failed comparison prints: values as bits, messages as text.
void PrintTo(const Bits& b, std::ostream* os) {
  *os << korvane::testing::HexBits({b.significand, b.signExponent});
}
void PrintTo(const Read& r, std::ostream* os) {
  PrintTo(r.value, os);
  *os << " '" << r.error << "'";
}
void PrintTo(const Column& c, std::ostream* os) {
  *os << c.column << " '" << c.error << "'";
}
void PrintTo(const Tick& t, std::ostream* os) {
  *os << std::hex << t.bits[0] << " " << t.bits[1] << " " << t.bits[2] << " " << t.bits[3]
      << std::dec << (t.impact ? " impact" : "") << " '" << t.error << "'";
}

namespace {

using Int = Probe<Backend::kInt>;
using X87 = Probe<Backend::kX87>;
using Mpfr = Probe<Backend::kMpfr>;

// Calls f with the integer model and each reference model in turn.
template <class F>
void ForEachReference(F&& f) {
  f(Mpfr{}, "MPFR");
#ifdef KORVANE_TEST_X87
  f(X87{}, "x87");
#endif
}

#ifdef KORVANE_LONG_TESTS
constexpr int kInputs = 10'000'000;
#else
constexpr int kInputs = 500'000;
#endif

Bits ToProbe(korvane::ExtBits b) {
  return {b.significand, b.signExponent};
}

std::string Hex(Bits b) {
  return korvane::testing::HexBits({b.significand, b.signExponent});
}

// Texts of the number grammar and near misses: up to 25 digits, the separator anywhere or
// missing, exponents up to the limit of the grammar in both directions.
class TextSource {
 public:
  explicit TextSource(std::uint64_t seed) : rng_(seed) {}

  std::string Next() {
    std::string t;
    if (Below(8) == 0)
      t += ' ';
    if (Below(3) == 0)
      t += Below(2) ? '-' : '+';
    const int digits = static_cast<int>(Below(26));
    const int point = Below(4) == 0 ? -1 : static_cast<int>(Below(digits + 1));
    for (int i = 0; i < digits; ++i) {
      if (i == point)
        t += ',';
      t += static_cast<char>('0' + (Below(3) == 0 ? 9 * Below(2) : Below(10)));
    }
    if (point == digits)
      t += ',';
    if (Below(2)) {
      t += Below(2) ? 'E' : 'e';
      if (Below(2))
        t += Below(2) ? '-' : '+';
      const std::uint64_t limit = Below(4) == 0 ? 10 : Below(2) ? 400 : 5100;
      t += std::to_string(Below(limit));
    }
    if (Below(30) == 0)  // a character outside the grammar
      t.insert(Below(t.size() + 1), 1, ".x,E- "[Below(6)]);
    return t;
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  std::mt19937_64 rng_;
};

TEST(ModelBackends, FloatToStrWritesTheSameTexts) {
  korvane::testing::OperandSource source(4711);
  for (int n = 0; n < kInputs; ++n) {
    const Bits value = ToProbe(source.Next());
    const double d = source.NextDouble();
    const std::string text = Int::FloatToStr(value, ',');
    const std::string doubleText = Int::FloatToStr(d, '.');
    ForEachReference([&]<class R>(R, const char* name) {
      ASSERT_EQ(text, R::FloatToStr(value, ',')) << name << " " << Hex(value);
      ASSERT_EQ(doubleText, R::FloatToStr(d, '.')) << name << " " << std::hexfloat << d;
    });
    if (HasFailure())
      return;
  }
}

// The integer model's shortcuts to the 18 digits leave the general path at their edges: the
// ends of the extended range (the estimate of the decimal exponent two too low, the largest
// powers of ten), subnormals, scaled values of 2^63 and more, and exact powers of ten.
TEST(ModelBackends, FloatToStrWritesTheSameTextsAtTheEdgesOfItsShortcuts) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63, kOnes = ~std::uint64_t{0};
  auto Biased = [](int exponent) {
    return static_cast<std::uint16_t>(korvane::kExtBias + exponent);
  };
  const Bits cases[] = {
      {kOnes, 0x7FFE},                             // the greatest finite value
      {kTop, 0x7FFE},                              // 2^16383
      {0xF000000000000000u, 0x7FF0},               // near the top, the estimate low
      {kTop, 0x0001},                              // the least normal value
      {kOnes, 0x0001},                             // just below 2^-16381
      {kOnes >> 1, 0x0000},                        // the greatest subnormal
      {1, 0x0000},                                 // the least subnormal
      {0xDE0B6B3A76400000u, Biased(59)},           // 10^18
      {0xDE0B6B3A763FFFFFu, Biased(59)},           // just below 10^18
      {0x8AC7230489E80000u, Biased(63)},           // 10^19: scaled to 2^63 or more
      {kOnes, Biased(63)},                         // 2^64 - 1
      {0xE35FA931A0000000u, Biased(49)},           // 10^15
      {0x8E1BC9BF04000000u, 0x8000 | Biased(53)},  // -10^16
      {0xE319A0AEA60E91C7u, Biased(1700)},         // 10^512 as the table holds it
      {0xAE3511626ED559F0u, Biased(15307)},        // 10^4608 as the table holds it
  };
  for (const Bits value : cases) {
    const std::string text = Int::FloatToStr(value, ',');
    ForEachReference([&]<class R>(R, const char* name) {
      EXPECT_EQ(text, R::FloatToStr(value, ',')) << name << " " << Hex(value);
    });
  }
}

// Where the 16th significant digit is a 5 with nothing or almost nothing after it, the 15 digits
// written depend on how the scaled value was rounded on its way: the integer model's shortcut
// must hand such values to the general route. Extended values and doubles, across the range.
TEST(ModelBackends, FloatToStrWritesTheSameTextsNextToAHalfInTheSixteenthDigit) {
  std::mt19937_64 rng(1603);
  for (int n = 0; n < kInputs / 10; ++n) {
    const std::uint64_t leading = 100'000'000'000'000u + rng() % 900'000'000'000'000u;
    const std::uint64_t tail = rng() % 8;  // the digits after the 5: 000 to 003 or 996 to 999
    const std::uint64_t after = tail < 4 ? tail : 995 + tail - 3;
    const int exponent = static_cast<int>(rng() % 640) - 320;
    char text[48];
    std::snprintf(text, sizeof text, "%llu,5%03llue%d", static_cast<unsigned long long>(leading),
                  static_cast<unsigned long long>(after), exponent - 15);
    const Read read = Int::StrToFloat(text, ',');
    ASSERT_TRUE(read.error.empty()) << text;
    std::string dotted = text;
    dotted[dotted.find(',')] = '.';
    const double d = std::strtod(dotted.c_str(), nullptr);
    const std::string written = Int::FloatToStr(read.value, ',');
    const std::string doubleWritten = Int::FloatToStr(d, ',');
    ForEachReference([&]<class R>(R, const char* name) {
      ASSERT_EQ(written, R::FloatToStr(read.value, ',')) << name << " " << text;
      ASSERT_EQ(doubleWritten, R::FloatToStr(d, ',')) << name << " " << std::hexfloat << d;
    });
    if (HasFailure())
      return;
  }
}

TEST(ModelBackends, StrToFloatReadsTheSameValuesAndFailures) {
  TextSource texts(1812);
  for (int n = 0; n < kInputs; ++n) {
    const std::string text = texts.Next();
    const Read integer = Int::StrToFloat(text, ',');
    ForEachReference([&]<class R>(R, const char* name) {
      const Read reference = R::StrToFloat(text, ',');
      ASSERT_EQ(integer, reference)
          << "'" << text << "': integer " << Hex(integer.value) << " " << integer.error << ", "
          << name << " " << Hex(reference.value) << " " << reference.error;
    });
    if (HasFailure())
      return;
  }
}

TEST(ModelBackends, ToPixelsGivesTheSameColumnsAndFailures) {
  TextSource texts(99);
  korvane::testing::OperandSource source(98);
  for (int n = 0; n < kInputs; ++n) {
    // Positions as the window reads them from a field, and any extended value.
    const Read read = Int::StrToFloat(texts.Next(), ',');
    const Bits metres = read.error.empty() ? read.value : ToProbe(source.Next());
    const Column integer = Int::ToPixels(metres);
    ForEachReference([&]<class R>(R, const char* name) {
      const Column reference = R::ToPixels(metres);
      ASSERT_EQ(integer, reference)
          << Hex(metres) << ": integer " << integer.column << " " << integer.error << ", " << name
          << " " << reference.column << " " << reference.error;
    });
    if (HasFailure())
      return;
  }
}

TEST(ModelBackends, StepMovesAndCollidesTheSame) {
  std::mt19937_64 rng(2024);
  korvane::testing::OperandSource source(2025);
  auto any = [&] { return (rng() % 4 == 0) ? source.NextDouble() : 0.0; };
  for (int n = 0; n < kInputs; ++n) {
    // Touching balls of ordinary sizes mostly, with now and then a zero, huge, tiny or NaN.
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Balls b;
    b.x1 = 4 * unit(rng) + any();
    b.x2 = b.x1 + 0.5 * unit(rng) + any();
    b.v1 = 0.1 * unit(rng) + any();
    b.v2 = 0.1 * unit(rng) + any();
    b.m1 = std::ldexp(1 + unit(rng), static_cast<int>(rng() % 40) - 20) + any();
    b.m2 = std::ldexp(1 + unit(rng), static_cast<int>(rng() % 40) - 20) + any();
    const auto width1 = static_cast<std::int32_t>(rng() % 120);
    const Tick integer = Int::Step(b, width1);
    ForEachReference([&]<class R>(R, const char* name) {
      const Tick reference = R::Step(b, width1);
      ASSERT_EQ(integer, reference)
          << std::hexfloat << b.x1 << " " << b.x2 << " " << b.v1 << " " << b.v2 << " " << b.m1
          << " " << b.m2 << " width " << width1 << ": integer " << integer.error << ", " << name
          << " " << reference.error;
    });
    if (HasFailure())
      return;
  }
}

}  // namespace
}  // namespace backend_probe
