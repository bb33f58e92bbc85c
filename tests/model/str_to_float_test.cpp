// Field texts read as numbers: the exact grammar, the digit rounding and the failure message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "decimal_separator.h"
#include "errors.h"
#include "ext_testing.h"
#include "number_text.h"

namespace korvane {
namespace {

using testing::X;

struct ReadCase {
  const char* name;
  const char* text;  // with ',' as the separator
  std::uint16_t signExponent;
  std::uint64_t significand;

  friend void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name << " '" << c.text << "'";
  }
};

const ReadCase kReads[] = {
    {"Integer", "1", 0x3FFF, 0x8000000000000000},
    {"SpacesAndSign", " -0,03 ", 0xBFF9, 0xF5C28F5C28F5C28F},
    {"NoIntegerPart", ",5", 0x3FFE, 0x8000000000000000},
    {"NoFraction", "5,", 0x4001, 0xA000000000000000},
    {"LoneSeparator", ",", 0x0000, 0},
    {"PlusSign", "+7", 0x4001, 0xE000000000000000},
    {"TrailingSpace", "1,5 ", 0x3FFF, 0xC000000000000000},
    {"SignAndSeparator", "+,", 0x0000, 0},
    {"MinusAndSeparator", "-,", 0x8000, 0},
    {"SeparatorWithExponent", ",E5", 0x0000, 0},
    {"Exponent", "1E3", 0x4008, 0xFA00000000000000},
    {"LowerCaseExponent", "1,5e-2", 0x3FF8, 0xF5C28F5C28F5C28F},
    {"EmptyExponent", "1E", 0x3FFF, 0x8000000000000000},
    {"EmptySignedExponent", "1E+", 0x3FFF, 0x8000000000000000},
    {"EmptyNegativeExponent", "1E-", 0x3FFF, 0x8000000000000000},
    {"Velocity", "0,1", 0x3FFB, 0xCCCCCCCCCCCCCCCD},
    {"NegativeVelocity", "-0,03", 0xBFF9, 0xF5C28F5C28F5C28F},
    {"PositionText", "4,30999999999999", 0x4001, 0x89EB851EB8519173},
    {"ExactHalfColumn", "0,125", 0x3FFC, 0x8000000000000000},
    {"LeadingZeros", "0007,50", 0x4001, 0xF000000000000000},
    {"UnderflowsToZero", "1E-4999", 0x0000, 0},
    {"NineteenDigits", "9999999999999999999", 0x403E, 0x8AC7230489E7FFFF},
    // Digits are read up to eight at a time: runs that end at, before and after a multiple of
    // eight, at the text's end or not, and one that leaves 64 bits partway.
    {"EightDigitsWholeText", "12345678", 0x4016, 0xBC614E0000000000},
    {"EightBytesWithSeparator", "1234,567", 0x4009, 0x9A5224DD2F1A9FBE},
    {"SixteenFractionDigits", "0,1234567890123456", 0x3FFB, 0xFCD6E9BA37B2CB66},
    {"SeventeenThenOne", "12345678901234567,8", 0x4034, 0xAF715175AD2E1F33},
    {"EightThenEleven", "98765432,10987654321", 0x4019, 0xBC614F03841BCFF6},
    {"TwentyThreeDigits", "123456789012,34567890123", 0x4023, 0xE5F4C8D0A2C3F34C},
    {"EightTrailingZeros", "7,00000000", 0x4001, 0xE000000000000000},
    {"TwentyLeadingZeros", "00000000000000000001,5", 0x3FFF, 0xC000000000000000},
};

class ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTable, ReadsTheValue) {
  const ReadCase& c = GetParam();
  EXPECT_SAME_BITS(StrToFloat(c.text, ','), X(c.signExponent, c.significand)) << c.text;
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
  EXPECT_SAME_BITS(StrToFloat("1E999", ','), ScaleByPowerOfTen(ExtFromInt(1), 999));
  EXPECT_SAME_BITS(StrToFloat("1E0000500", ','), ScaleByPowerOfTen(ExtFromInt(1), 500));
  EXPECT_SAME_BITS(StrToFloat("25E-3", ','), StrToFloat("0,025", ','));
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
  EXPECT_SAME_BITS(StrToFloat("1," + std::string(4931, '0'), ','), ExtFromInt(1));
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
  EXPECT_TRUE(Less(sub, X(0x0001, 0x8000000000000000)));  // below the smallest normal
  std::string longFraction = "0," + std::string(6000, '0') + "1";
  EXPECT_TRUE(IsZero(StrToFloat(longFraction, ',')));
}

TEST(StrToFloat, SeparatorDecidesWhichCharacterIsAccepted) {
  EXPECT_SAME_BITS(StrToFloat("0.1", '.'), X(0x3FFB, 0xCCCCCCCCCCCCCCCD));
  EXPECT_THROW(StrToFloat("0,1", '.'), EConvertError);
  EXPECT_SAME_BITS(StrToFloat("2\u066B5", U'\u066B'), X(0x4000, 0xA000000000000000));
}

// The usual texts take a shorter route than the rest; a separator of two bytes, which only the
// general one reads, must give every text the same outcome: the same bits, or a failure.
TEST(StrToFloat, EveryTextReadsAsWithASeparatorOfTwoBytes) {
  std::vector<std::string> texts = {"-0",
                                    "+0,0",
                                    "0E5",
                                    "-0,125",
                                    "3,565",
                                    "1,5E+10",
                                    "1,5E-007",
                                    "1,5E-0007",
                                    "2E0600",
                                    "1E999",
                                    "-1E-999",
                                    "8,75496135163156E211",
                                    "1e-3",
                                    "1E+",
                                    "7,E2",
                                    "-,5E1",
                                    "1,5E",
                                    "E",
                                    "1,5E+-1",
                                    "99999999999999999999",
                                    "1844674407370955161,5",
                                    "0,00000000000000000001",
                                    "12345678,12345678901",
                                    "1234567890123456789E-31",
                                    "1234567890123456789E-32",
                                    "5E31",
                                    "5E32",
                                    "1E-19",
                                    "1E-4951",
                                    "9,E4931",
                                    "00000000,5",
                                    "-00000000000000000000",
                                    "1,5 E1",
                                    "-1,5-",
                                    "1E-5000",
                                    "-5E-6000",
                                    "1E+5000",
                                    "1E-0499"};
  for (const ReadCase& c : kReads)
    texts.emplace_back(c.text);
  texts.insert(texts.end(), std::begin(kFailures), std::end(kFailures));
  for (const std::string& text : texts) {
    std::string twoBytes, point = text;
    for (char c : text)
      twoBytes += c == ',' ? std::string("\u066B") : std::string(1, c);
    std::replace(point.begin(), point.end(), ',', '.');
    auto read = [](const std::string& t, char32_t separator) -> std::optional<Extended> {
      try {
        return StrToFloat(t, separator);
      } catch (const EConvertError&) {
        return std::nullopt;
      }
    };
    const std::optional<Extended> general = read(twoBytes, U'\u066B');
    std::vector<std::optional<Extended>> readings = {read(text, ',')};
    if (text.find('.') == std::string::npos)  // with '.' as the separator, read alike
      readings.push_back(read(point, '.'));
    for (const std::optional<Extended>& usual : readings) {
      ASSERT_EQ(usual.has_value(), general.has_value()) << "'" << text << "'";
      if (usual) {
        EXPECT_SAME_BITS(*usual, *general) << "'" << text << "'";
      }
    }
  }
}

TEST(StrToFloat, DigitsRoundTwicePerStepBeyondSixtyFourBits) {
  // 20 digits: the last step multiplies and adds with a rounding each, as the x87 would. The
  // first 19 give 5360662900269786227; times 10 is a tie at the 64th bit (a unit is 4 there),
  // which goes up to ...272, and ...272 + 3 rounds up to ...276. One rounding of the text's value
  // would give ...272, significand B9FC4043B3FD5B20.
  EXPECT_SAME_BITS(StrToFloat("53606629002697862273", ','), X(0x4040, 0xB9FC4043B3FD5B21));
}

TEST(StrToFloat, DefaultSeparatorIsTheProcessSetting) {
  // Leaves the setting as it found it.
  SetDecimalSeparator(U",");
  EXPECT_SAME_BITS(StrToFloat("0,5"), X(0x3FFE, 0x8000000000000000));
  SetDecimalSeparator(U"");
  EXPECT_SAME_BITS(StrToFloat("0.5"), X(0x3FFE, 0x8000000000000000));
  SetDecimalSeparator(U",,");
  EXPECT_THROW(StrToFloat("0,5"), EConvertError);
  EXPECT_EQ(DecimalSeparator(), U'.');
}

}  // namespace
}  // namespace korvane
