// The exact decimals that bit comparisons print on a failure: a one-ulp difference must show.
#include <gtest/gtest.h>

#include <string>

#include "ext_testing.h"

namespace korvane::testing {
namespace {

TEST(ExactDecimal, ShowsEveryDigitUpToTheLimit) {
  const struct {
    Extended value;
    const char* text;
  } cases[] = {
      {X(0x3FFF, 0x8000000000000000), "1e0"},
      {X(0x403F, 0x8000000000000000), "1.8446744073709551616e19"},  // 2^64, every digit
      {X(0x3FFB, 0xCCCCCCCCCCCCCCCD), "1.000000000000000000013552...e-1"},
      {X(0x3FFB, 0xCCCCCCCCCCCCCCCC), "9.999999999999999999457898...e-2"},    // one ulp below
      {X(0x8000, 1), "-3.645199531882474602528405...e-4951"},                 // smallest subnormal
      {X(0x7FFE, 0xFFFFFFFFFFFFFFFF), "1.189731495357231765021263...e4932"},  // largest
      {X(0x8000, 0), "-0"},
      {X(0xFFFF, 0x8000000000000000), "-inf"},
      {X(0x7FFF, 0xC000000000000000), "nan"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExactDecimal(c.value), c.text);
}

TEST(SameBits, FailureNamesBothValuesAsBitsAndDecimals) {
  const ::testing::AssertionResult r = SameBitsFormat(
      "got", "expected", X(0x3FFB, 0xCCCCCCCCCCCCCCCD), X(0x3FFB, 0xCCCCCCCCCCCCCCCC));
  ASSERT_FALSE(r);
  const std::string message = r.message();
  EXPECT_NE(message.find("0x3FFB:CCCCCCCCCCCCCCCD = 1.000000000000000000013552"), std::string::npos)
      << message;
  EXPECT_NE(message.find("0x3FFB:CCCCCCCCCCCCCCCC = 9.999999999999999999457898"), std::string::npos)
      << message;
  EXPECT_TRUE(
      SameBitsFormat("a", "b", X(0x7FFF, 0xC000000000000000), X(0xFFFF, 0xC000000000000001)));
  EXPECT_FALSE(SameBitsFormat("a", "b", X(0x0000, 0), X(0x8000, 0)));  // 0 and -0 differ
}

}  // namespace
}  // namespace korvane::testing
