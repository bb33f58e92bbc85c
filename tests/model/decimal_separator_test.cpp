// Which of a locale's separators the number texts take: one that nothing else in a number text
// could be, else '.'.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "case_name.h"
#include "decimal_separator.h"
#include "ext_testing.h"
#include "number_text.h"

namespace korvane {
namespace {

struct SeparatorCase {
  const char* name;
  std::u32string locale;  // the locale's separator, as characters
  char32_t chosen;

  friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }
};

const SeparatorCase kSeparators[] = {
    {"Comma", U",", U','},
    {"Point", U".", U'.'},
    {"ArabicDecimalSeparator", U"\u066B", U'\u066B'},  // two bytes in UTF-8
    {"Apostrophe", U"'", U'\''},
    {"MiddleDot", U"\u00B7", U'\u00B7'},
    {"NoBreakSpaceIsNoSpaceOfTheTexts", U"\u00A0", U'\u00A0'},
    {"BeyondTheBasicPlane", U"\U0001D15F", U'\U0001D15F'},  // four bytes in UTF-8
    {"LargestCharacter", U"\U0010FFFD", U'\U0010FFFD'},
    {"None", U"", U'.'},
    {"TwoCharacters", U",,", U'.'},
    {"DigitOne", U"1", U'.'},
    {"DigitZero", U"0", U'.'},
    {"DigitNine", U"9", U'.'},
    {"Plus", U"+", U'.'},
    {"Minus", U"-", U'.'},
    {"CapitalE", U"E", U'.'},
    {"SmallE", U"e", U'.'},
    {"Space", U" ", U'.'},
    {"Nul", std::u32string(1, U'\0'), U'.'},
    {"Tab", U"\t", U'.'},
    {"Delete", U"\x7F", U'.'},
    {"NextLineControl", U"\x85", U'.'},
    {"LastControl", U"\x9F", U'.'},
    {"Surrogate", std::u32string(1, char32_t{0xD800}), U'.'},
    {"BeyondUnicode", std::u32string(1, char32_t{0x110000}), U'.'},
};

class LocaleSeparator : public ::testing::TestWithParam<SeparatorCase> {
 protected:
  void TearDown() override { SetDecimalSeparator(U","); }
};

TEST_P(LocaleSeparator, IsTakenOnlyWhereNothingElseCouldBeIt) {
  const SeparatorCase& c = GetParam();
  EXPECT_EQ(static_cast<std::uint32_t>(SeparatorOfLocale(c.locale)),
            static_cast<std::uint32_t>(c.chosen));
  SetDecimalSeparator(c.locale);
  EXPECT_EQ(static_cast<std::uint32_t>(DecimalSeparator()), static_cast<std::uint32_t>(c.chosen));
}

// Whatever the locale gave, the texts written with the chosen separator read back as the same
// texts written with '.': a sign, digits and an exponent never take its place.
TEST_P(LocaleSeparator, TextsReadBackWithTheChosenSeparator) {
  SetDecimalSeparator(GetParam().locale);
  for (const double value : {1.1, -0.03, 2.105, 100.5, -2.5e-20, 1e15, 0.0001}) {
    const std::string text = FloatToStr(value);
    SCOPED_TRACE(text);
    EXPECT_SAME_BITS(StrToFloat(text), StrToFloat(FloatToStr(value, U'.'), U'.'));
    EXPECT_EQ(FloatToStr(StrToFloat(text), DecimalSeparator()), text);
  }
  EXPECT_SAME_BITS(StrToFloat(FloatToStr(100.5)), testing::X(0x4005, 0xC900000000000000));
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparator, LocaleSeparator, ::testing::ValuesIn(kSeparators),
                         testing::CaseName());

}  // namespace
}  // namespace korvane
