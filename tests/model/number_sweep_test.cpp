// Random sweeps against independent references: the C++ library's correctly rounded conversions.
// The default sizes keep the suite quick; KORVANE_LONG_TESTS runs a hundred times more.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ext_testing.h"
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
    out +=
        digits.substr(0, 1) + (n > 1 ? "," + digits.substr(1) : "") + "E" + std::to_string(e - 1);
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
    // Allowed only when the correctly rounded 18 digits end within `window` of 500: the working
    // integer, itself within one unit, then rounds the other way in the cut to 15. Where the
    // exponent estimate is one too high there are only 17 working digits, so the window is 5.
    const Sci eighteen = Scientific(d, 18);
    const int tail = std::stoi(eighteen.digits.substr(15));
    const int estimate = ((std::ilogb(d) * 19728) >> 16) + 1;
    const int window = estimate > correct.exponent ? 5 : 1;
    ASSERT_TRUE(tail >= 500 - window && tail <= 500 + window)
        << d << " wrote " << got << ", 18 digits " << eighteen.digits;
    // Rounded up where the exact tail is below a half, down where it is above; at 500 either.
    int eUp = 0, eDown = 0;
    const std::string upDigits = Neighbour(correct, 1, &eUp);
    const std::string downDigits = Neighbour(correct, -1, &eDown);
    const std::string up = Format(upDigits, eUp, d < 0);
    const std::string down = Format(downDigits, eDown, d < 0);
    const bool explained = tail < 500   ? got == up
                           : tail > 500 ? got == down
                                        : got == up || got == down;
    ASSERT_TRUE(explained) << d << " wrote " << got << ", not " << up << " or " << down;
  }
  // A few tens in 100,000, from the double rounding: far more would mean a fault.
  EXPECT_LT(differences, n / 1000);
  RecordProperty("differences", differences);
}

std::string RandomDecimalText(std::mt19937_64& rng, bool* ok) {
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
  *ok = true;
  return text;
}

TEST(StrToFloatSweep, ShortTextsReadCorrectlyRounded) {
  std::mt19937_64 rng(1812);
  const int n = 300'000 * kScale;
  for (int i = 0; i < n; ++i) {
    bool ok = false;
    const std::string text = RandomDecimalText(rng, &ok);
    std::string dotted = text;
    dotted[dotted.find(',')] = '.';
    const long double expected = std::strtold(dotted.c_str(), nullptr);
    ASSERT_TRUE(testing::SameBits(StrToFloat(text, ','), testing::Ext(expected))) << text;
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
