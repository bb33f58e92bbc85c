// Random sweeps against independent references: the C++ library's correctly rounded conversions.
// The default sizes keep the suite quick; KORVANE_LONG_TESTS runs a hundred times more.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ext_testing.h"
#include "extended_bits.h"
#include "number_text.h"

namespace korvane {
namespace {

#ifdef KORVANE_LONG_TESTS
constexpr int kScale = 100;
#else
constexpr int kScale = 1;
#endif

double RandomDouble(std::mt19937_64& rng) {
  for (;;) {
    const std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d))
      return d;
  }
}

// The digits and decimal exponent (0.d1d2... x 10^E) of a scientific text from std::to_chars.
struct Sci {
  std::string digits;
  int exponent;
};

Sci Scientific(double d, int significant) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific,
                               significant - 1);
  const std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : "");
  return {digits, std::atoi(s.c_str() + e + 1) + 1};
}

// The text FloatToStr must give for these 15 digits (trailing zeros allowed) and exponent.
std::string Format(const std::string& fifteen, int e, bool negative) {
  std::string digits = fifteen;
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  std::string out = negative ? "-" : "";
  const int n = static_cast<int>(digits.size());
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += "0," + std::string(static_cast<std::size_t>(-e), '0') + digits;
    } else if (n <= e) {
      out += digits + std::string(static_cast<std::size_t>(e - n), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(e)) + "," +
             digits.substr(static_cast<std::size_t>(e));
    }
  } else {
    out.append(digits, 0, 1);
    if (n > 1)
      out.append(",").append(digits, 1);
    out.append("E").append(std::to_string(e - 1));
  }
  return out;
}

// The 15 digits one unit away from d's correct ones, carried into a new exponent if needed.
std::string Neighbour(const Sci& correct, int step, int* exponent) {
  std::uint64_t v = std::stoull(correct.digits);
  v = step > 0 ? v + 1 : v - 1;
  *exponent = correct.exponent;
  if (v == 1'000'000'000'000'000u) {
    v = 100'000'000'000'000u;
    ++*exponent;
  } else if (v < 100'000'000'000'000u) {
    v = v * 10 + 9;
    --*exponent;
  }
  return std::to_string(v);
}

// Empty when `got` is d's correctly rounded text, or one unit off in the last digit where the
// working digits explain it; otherwise what is wrong. The correctly rounded 18 digits must then
// end within `window` of 500: the working integer, itself within one unit, rounds the other way
// in the cut to 15. Where the exponent estimate is one too high there are only 17 working
// digits, so the window is 5.
std::string Unexplained(double d, const std::string& got) {
  const Sci correct = Scientific(d, 15);
  if (got == Format(correct.digits, correct.exponent, d < 0))
    return {};
  const Sci eighteen = Scientific(d, 18);
  const int tail = std::stoi(eighteen.digits.substr(15));
  const int estimate = ((std::ilogb(d) * 19728) >> 16) + 1;
  const int window = estimate > correct.exponent ? 5 : 1;
  if (tail < 500 - window || tail > 500 + window)
    return "wrote " + got + ", 18 digits " + eighteen.digits;
  // Rounded up where the exact tail is below a half, down where it is above; at 500 either.
  int eUp = 0, eDown = 0;
  const std::string upDigits = Neighbour(correct, 1, &eUp);
  const std::string downDigits = Neighbour(correct, -1, &eDown);
  const std::string up = Format(upDigits, eUp, d < 0);
  const std::string down = Format(downDigits, eDown, d < 0);
  const bool explained = tail < 500   ? got == up
                         : tail > 500 ? got == down
                                      : got == up || got == down;
  return explained ? std::string() : "wrote " + got + ", not " + up + " or " + down;
}

TEST(FloatToStrSweep, MatchesCorrectRoundingExceptWhereRoundingTwiceExplainsIt) {
  std::mt19937_64 rng(20261218);
  const int n = 1'000'000 * kScale;
  int differences = 0;
  for (int i = 0; i < n; ++i) {
    const double d =
        i % 2 ? RandomDouble(rng) : std::ldexp(double(rng() >> 11), -53 + int(rng() % 40) - 20);
    if (d == 0)
      continue;
    const std::string got = FloatToStr(d, ',');
    const Sci correct = Scientific(d, 15);
    if (got == Format(correct.digits, correct.exponent, d < 0))
      continue;
    ++differences;
    ASSERT_EQ(Unexplained(d, got), "") << d;
  }
  // A few tens in 100,000, from the double rounding: far more would mean a fault.
  EXPECT_LT(differences, n / 1000);
  RecordProperty("differences", differences);
}

TEST(FloatToStrSweep, PowersOfTwoWhereTheEstimateIsOneTooHighWriteTheirOwnDigits) {
  // Where the exponent estimate is one too high there are 17 working digits: the text must still
  // be the value's own digits, never a leading zero or a digit shifted in from the exponent.
  for (int b = -1074; b < -20; ++b) {  // all in scientific notation
    const double d = std::ldexp(1.0, b);
    const std::string text = FloatToStr(d, ',');
    ASSERT_NE(text[0], '0') << b;
    ASSERT_EQ(Unexplained(d, text), "") << "2^" << b;
  }
}

std::string RandomDecimalText(std::mt19937_64& rng) {
  // Up to 19 significant digits (integer-part zeros count) and up to 27 decimals.
  const int significant = 1 + int(rng() % 19);
  const int decimals = int(rng() % 28);
  const int leadingZeros = decimals > significant ? int(rng() % (decimals - significant + 1)) : 0;
  std::string digits;
  for (int i = 0; i < significant; ++i)
    digits += char('0' + (i == 0 ? 1 + rng() % 9 : rng() % 10));
  std::string text = (rng() % 2) ? "-" : "";
  const int intDigits = significant + leadingZeros - decimals;
  if (intDigits > 0) {
    text += digits.substr(0, intDigits) + "," + digits.substr(intDigits);
  } else {
    text += "0," + std::string(leadingZeros, '0') + digits;
  }
  return text;
}

// The reference reading is the C library's strtold, which is correctly rounded to 64 bits only
// where long double is the x87 format: elsewhere the sweep does not run.
constexpr bool kLongDoubleIsX87 = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

// An x87 long double's memory image as an Extended, exactly.
Extended FromX87(long double x) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, &x, sizeof x);
  ExtBits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signExponent, bytes + sizeof bits.significand, sizeof bits.signExponent);
  return ExtFromBits(bits);
}

TEST(StrToFloatSweep, ShortTextsReadCorrectlyRounded) {
  if constexpr (!kLongDoubleIsX87) {
    GTEST_SKIP() << "the reference, strtold, needs the x87 long double; here it is "
                 << LDBL_MANT_DIG << " bits";
  } else {
    std::mt19937_64 rng(1812);
    const int n = 300'000 * kScale;
    for (int i = 0; i < n; ++i) {
      const std::string text = RandomDecimalText(rng);
      std::string dotted = text;
      dotted[dotted.find(',')] = '.';
      const long double expected = std::strtold(dotted.c_str(), nullptr);
      ASSERT_SAME_BITS(StrToFloat(text, ','), FromX87(expected)) << text;
    }
  }
}

TEST(RoundTripSweep, WrittenTextReadsBackToTheSameText) {
  // What a resumed run relies on: a position read from its field writes the same field again.
  std::mt19937_64 rng(7);
  const int n = 200'000 * kScale;
  for (int i = 0; i < n; ++i) {
    const double d = RandomDouble(rng);
    const std::string text = FloatToStr(d, ',');
    const Extended back = StrToFloat(text, ',');
    ASSERT_EQ(FloatToStr(back, ','), text) << d;
    const double stored = ToDouble(back);
    ASSERT_NEAR(stored, d, std::fabs(d) * 1e-14) << text;
  }
}

}  // namespace
}  // namespace korvane
