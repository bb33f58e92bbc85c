// Field texts read as numbers: the exact grammar, the digit rounding and the failure message.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "case_name.h"
#include "decimal_separator.h"
#include "errors.h"
#include "ext_testing.h"
#include "number_text.h"

namespace korvane {
namespace {

using testing::Ext;
using testing::SameBits;

struct ReadCase {
  const char* name;
  const char* text;  // with ',' as the separator
  long double value;
};

const ReadCase kReads[] = {
    {"Integer", "1", 1.0L},
    {"SpacesAndSign", " -0,03 ", -0.03L},
    {"NoIntegerPart", ",5", 0.5L},
    {"NoFraction", "5,", 5.0L},
    {"LoneSeparator", ",", 0.0L},
    {"PlusSign", "+7", 7.0L},
    {"TrailingSpace", "1,5 ", 1.5L},
    {"SignAndSeparator", "+,", 0.0L},
    {"MinusAndSeparator", "-,", -0.0L},
    {"SeparatorWithExponent", ",E5", 0.0L},
    {"Exponent", "1E3", 1000.0L},
    {"LowerCaseExponent", "1,5e-2", 0.015L},
    {"EmptyExponent", "1E", 1.0L},
    {"EmptySignedExponent", "1E+", 1.0L},
    {"EmptyNegativeExponent", "1E-", 1.0L},
    {"Velocity", "0,1", 0.1L},
    {"NegativeVelocity", "-0,03", -0.03L},
    {"PositionText", "4,30999999999999", 4.30999999999999L},
    {"ExactHalfColumn", "0,125", 0.125L},
    {"LeadingZeros", "0007,50", 7.5L},
    {"UnderflowsToZero", "1E-4999", 0.0L},
    {"NineteenDigits", "9999999999999999999", 9999999999999999999.0L},
};

class ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTable, ReadsTheValue) {
  const Extended got = StrToFloat(GetParam().text, ',');
  EXPECT_TRUE(SameBits(got, Ext(GetParam().value)))
      << GetParam().text << " read as " << FloatToStr(got, ',');
}

INSTANTIATE_TEST_SUITE_P(StrToFloat, ReadTable, ::testing::ValuesIn(kReads), testing::CaseName());

const char* const kFailures[] = {
    "",       "-",       "+",   "E5", "1E+-5", "1,2,3", "abc", "0.1",     "1 000", "1,5x",
    "1E5000", "1E99999", "--1", " ",  "1e3,5", "1E 5",  "1\t", "\u00a01", "1,,",   "e",
};

TEST(StrToFloat, RejectsEverythingElseWithTheWholeText) {
  for (const char* text : kFailures) {
    try {
      StrToFloat(text, ',');
      ADD_FAILURE() << "'" << text << "' was read";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, MessageTakesTheTextLiterally) {
  // A text with format directives is copied, never interpreted.
  try {
    StrToFloat("%s%n%d", ',');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'%s%n%d' is not a valid floating point value");
  }
}

TEST(StrToFloat, ExponentDigitsStopAt500) {
  // The scale is applied as rounded factors, as when writing.
  EXPECT_TRUE(SameBits(StrToFloat("1E999", ','), ScaleByPowerOfTen(ExtFromInt(1), 999)));
  EXPECT_TRUE(SameBits(StrToFloat("1E0000500", ','), ScaleByPowerOfTen(ExtFromInt(1), 500)));
  EXPECT_TRUE(SameBits(StrToFloat("25E-3", ','), StrToFloat("0,025", ',')));
  EXPECT_EQ(FloatToStr(StrToFloat("1E999", ','), ','), "1E999");
}

TEST(StrToFloat, MessageKeepsATextWithANulByteWhole) {
  const std::string text("1\0x", 3);
  try {
    StrToFloat(text, ',');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
  }
}

TEST(StrToFloat, ScaleBeyondTheRangeStillReadsAValueThatFits) {
  // 10^421 / 10^5120: the divisor does not fit, the quotient 10^-4699 does.
  const std::string text = "1" + std::string(300, '0') + "," + std::string(121, '0') + "E-4999";
  const Extended read = StrToFloat(text, ',');
  EXPECT_FALSE(IsZero(read));
  EXPECT_EQ(FloatToStr(read, ',').substr(0, 3), "1E-");
  EXPECT_EQ(FloatToStr(read, ','), FloatToStr(StrToFloat("1E-4699", ','), ','));
}

TEST(StrToFloat, DigitsBeyondTheRangeAsOneIntegerFail) {
  // All digits are one integer before the scale: from 4933 digits on it cannot be held.
  EXPECT_TRUE(SameBits(StrToFloat("1," + std::string(4931, '0'), ','), ExtFromInt(1)));
  EXPECT_THROW(StrToFloat("1," + std::string(4933, '0'), ','), EConvertError);
}

TEST(StrToFloat, ValueBeyondTheExtendedRangeFails) {
  EXPECT_THROW(StrToFloat("1E4933", ','), EConvertError);
  EXPECT_THROW(StrToFloat(std::string(5000, '9'), ','), EConvertError);
  EXPECT_NO_THROW(StrToFloat("1E4932", ','));
}

TEST(StrToFloat, TinyValuesBecomeSubnormalNotErrors) {
  const Extended sub = StrToFloat("1E-4940", ',');
  EXPECT_FALSE(IsZero(sub));
  EXPECT_TRUE(Less(sub, Ext(LDBL_MIN)));
  std::string longFraction = "0," + std::string(6000, '0') + "1";
  EXPECT_TRUE(IsZero(StrToFloat(longFraction, ',')));
}

TEST(StrToFloat, SeparatorDecidesWhichCharacterIsAccepted) {
  EXPECT_TRUE(SameBits(StrToFloat("0.1", '.'), Ext(0.1L)));
  EXPECT_THROW(StrToFloat("0,1", '.'), EConvertError);
  EXPECT_TRUE(SameBits(StrToFloat("2\u066B5", U'\u066B'), Ext(2.5L)));
}

TEST(StrToFloat, DigitsRoundTwicePerStepBeyondSixtyFourBits) {
  // 20 digits: the last step multiplies and adds with a rounding each, as the x87 would.
  const char* text = "18446744073709551617";  // 2^64 + 1
  Extended acc = ExtFromParts(false, 1844674407370955161u, 0);
  acc = Add(Mul(acc, ExtFromInt(10)), ExtFromInt(7));
  EXPECT_TRUE(SameBits(StrToFloat(text, ','), acc));
}

TEST(StrToFloat, DefaultSeparatorIsTheProcessSetting) {
  // Leaves the setting as it found it.
  SetDecimalSeparator(U",");
  EXPECT_TRUE(SameBits(StrToFloat("0,5"), Ext(0.5L)));
  SetDecimalSeparator(U"");
  EXPECT_TRUE(SameBits(StrToFloat("0.5"), Ext(0.5L)));
  SetDecimalSeparator(U",,");
  EXPECT_THROW(StrToFloat("0,5"), EConvertError);
  EXPECT_EQ(DecimalSeparator(), U'.');
}

}  // namespace
}  // namespace korvane
