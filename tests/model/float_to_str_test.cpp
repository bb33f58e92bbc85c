// Numbers written as the fields show them: the general format with 15 significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "ext_testing.h"
#include "number_text.h"

namespace korvane {
namespace {

struct WriteCase {
  const char* name;
  double value;
  const char* text;  // with ',' as the separator

  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name << " " << c.text; }
};

const WriteCase kWrites[] = {
    {"One", 1.0, "1"},
    {"OnePointOne", 1.1, "1,1"},
    {"NoiseAboveTheCut", 1.2000000000000002, "1,2"},
    {"PointThree", 0.30000000000000004, "0,3"},
    {"OneThird", 1.0 / 3, "0,333333333333333"},
    {"TwoThirdsRoundsUp", 2.0 / 3, "0,666666666666667"},
    {"NegativeVelocity", -0.06, "-0,06"},
    {"AccumulatedError", 4.309999999999994, "4,30999999999999"},
    {"FixedWithFraction", 12345678901234.5, "12345678901234,5"},
    {"FixedLargest", 100000000000000.0, "100000000000000"},
    {"FixedLimit", 999999999999999.0, "999999999999999"},
    {"OneE15IsScientific", 1e15, "1E15"},
    {"SmallScientific", 1.5e-7, "1,5E-7"},
    {"SmallestFixed", 0.0001, "0,0001"},
    {"Quarter", 0.25, "0,25"},
    {"OneE5Below", 0.00001, "1E-5"},
    {"FiveE5Below", 0.00005, "5E-5"},
    {"Hundred", 100.0, "100"},
    {"FixedManyDigits", 123456.789, "123456,789"},
    {"EighteenDigitInteger", 123456789012345678.0, "1,23456789012346E17"},
    {"NegativeScientific", -2.5e20, "-2,5E20"},
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"RoundsToPowerOfTen", 9.999999999999999, "10"},
    {"CarryOutOfFirstDigit", 999999999999999.9, "1E15"},
    {"TieAfterDividingByTen", 1.231133161224855e-11, "1,23113316122486E-11"},
    {"LargestDouble", std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    {"EstimateOneTooHigh", std::ldexp(1.0, -877), "9,9241610332961E-265"},
    // 17 working digits ...104495 -> ...10450|: the cut sees a 5 where 18 digits would not.
    {"SeventeenDigitsRoundTwice", 9.971782947531045e-206, "9,97178294753105E-206"},
    // The 16th digit a 5 with next to nothing after it: the working digits' rounding decides.
    {"HalfInTheSixteenthDigitFixed", 0.07296716881992385, "0,0729671688199239"},
    {"HalfInTheSixteenthDigitSmall", 1.198702085369145e-24, "1,19870208536915E-24"},
    {"HalfInTheSixteenthDigitLarge", 8.657679833188945e+296, "8,65767983318895E296"},
    {"HalfInTheSixteenthDigitCarries", 2.545578524617005e+179, "2,54557852461701E179"},
    {"MinusOneOhFour", -1.04, "-1,04"},
    {"PositionAfterEnd", 9.46000000000002, "9,46000000000002"},
};

class WriteTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTable, WritesTheFieldText) {
  EXPECT_EQ(FloatToStr(GetParam().value, ','), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FloatToStr, WriteTable, ::testing::ValuesIn(kWrites), testing::CaseName());

TEST(FloatToStr, UsesTheGivenSeparator) {
  EXPECT_EQ(FloatToStr(-0.03, '.'), "-0.03");
  EXPECT_EQ(FloatToStr(1.5e-7, '.'), "1.5E-7");
  EXPECT_EQ(FloatToStr(0.5, U'\u066B'), "0\u066B5");  // a separator beyond ASCII, as UTF-8
}

TEST(FloatToStr, LongestTextFitsTheBuffer) {
  // The smallest subnormal, negative, with a separator of four UTF-8 bytes.
  const Extended smallest = testing::X(0x8000, 1);
  const char32_t wide = U'\U0001D7CE';
  EXPECT_EQ(FloatToStr(smallest, ','), "-3,64519953188247E-4951");
  EXPECT_EQ(FloatToStr(smallest, wide).size(), kLongestFloatText);
  char out[kFloatTextCapacity];
  const std::size_t length = FloatToStr(smallest, wide, out);
  EXPECT_EQ(std::string(out, length), FloatToStr(smallest, wide));
  EXPECT_EQ(FloatToStr(-1e-4, wide).size(), 1 + 1 + 4 + 3 + 1u);  // "-0" sep "0001"
}

TEST(FloatToStr, InfinityAndNaNHaveNoSign) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FloatToStr(inf, ','), "INF");
  EXPECT_EQ(FloatToStr(-inf, ','), "INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
}

TEST(FloatToStr, WritesExtendedValuesBeyondADouble) {
  EXPECT_EQ(FloatToStr(ScaleByPowerOfTen(ExtFromInt(1), 999), ','), "1E999");
  EXPECT_EQ(FloatToStr(ScaleByPowerOfTen(ExtFromInt(-25), -4001), ','), "-2,5E-4000");
}

}  // namespace
}  // namespace korvane
