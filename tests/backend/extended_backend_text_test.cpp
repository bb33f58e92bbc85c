// The model built on MPFR against the model built on the x87 unit: the same texts written and
// read, the same pixel columns and the same ticks, messages included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

using X87 = Probe<Backend::kX87>;
using Mpfr = Probe<Backend::kMpfr>;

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
    ASSERT_EQ(X87::FloatToStr(value, ','), Mpfr::FloatToStr(value, ',')) << Hex(value);
    const double d = source.NextDouble();
    ASSERT_EQ(X87::FloatToStr(d, '.'), Mpfr::FloatToStr(d, '.')) << std::hexfloat << d;
  }
}

TEST(ModelBackends, StrToFloatReadsTheSameValuesAndFailures) {
  TextSource texts(1812);
  for (int n = 0; n < kInputs; ++n) {
    const std::string text = texts.Next();
    const Read x87 = X87::StrToFloat(text, ',');
    const Read mpfr = Mpfr::StrToFloat(text, ',');
    ASSERT_EQ(x87, mpfr) << "'" << text << "': x87 " << Hex(x87.value) << " " << x87.error
                         << ", MPFR " << Hex(mpfr.value) << " " << mpfr.error;
  }
}

TEST(ModelBackends, ToPixelsGivesTheSameColumnsAndFailures) {
  TextSource texts(99);
  korvane::testing::OperandSource source(98);
  for (int n = 0; n < kInputs; ++n) {
    // Positions as the window reads them from a field, and any extended value.
    const Read read = X87::StrToFloat(texts.Next(), ',');
    const Bits metres = read.error.empty() ? read.value : ToProbe(source.Next());
    const Column x87 = X87::ToPixels(metres);
    const Column mpfr = Mpfr::ToPixels(metres);
    ASSERT_EQ(x87, mpfr) << Hex(metres) << ": x87 " << x87.column << " " << x87.error << ", MPFR "
                         << mpfr.column << " " << mpfr.error;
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
    const Tick x87 = X87::Step(b, width1);
    const Tick mpfr = Mpfr::Step(b, width1);
    ASSERT_EQ(x87, mpfr) << std::hexfloat << b.x1 << " " << b.x2 << " " << b.v1 << " " << b.v2
                         << " " << b.m1 << " " << b.m2 << " width " << width1 << ": x87 "
                         << x87.error << ", MPFR " << mpfr.error;
  }
}

}  // namespace
}  // namespace backend_probe
