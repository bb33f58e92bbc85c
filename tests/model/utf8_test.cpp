// UTF-8 read strictly, as a browser reads it, and written again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "utf8.h"

namespace korvane {
namespace {

// As a browser decodes: one U+FFFD for each maximal ill-formed part, the byte that ends such a
// part read again as a start.
TEST(Utf8, CharactersFromWellFormedSequencesOneReplacementForEachIllFormedPart) {
  constexpr char32_t R = kReplacementCharacter;
  const std::pair<std::string_view, std::u32string> cases[] = {
      {",", U","},
      {"\u066b", U"\u066b"},  // the Arabic decimal separator: two bytes, one character
      {"\u00a0,", U"\u00a0,"},
      {"\U0001f600", U"\U0001f600"},
      {"\xed\x9f\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf", U"\ud7ff\uffff\U0010ffff"},  // the edges
      {{"a\0b", 3}, {U'a', 0, U'b'}},  // a NUL is a character
      {"\xff", {R}},
      {"\xf5\x80", {R, R}},  // no lead byte above F4
      {"\x80\xbf", {R, R}},  // continuations without a lead
      {"\xc3", {R}},         // a lead byte at the end
      {"\xc3(", {R, U'('}},  // a lead byte before no continuation
      {"\xe2\x82", {R}},     // one sequence cut short: one U+FFFD
      {"\xf0\x9f\x98"
       "a",
       {R, U'a'}},
      {"\xc0\xaf", {R, R}},                              // overlong "/"
      {"\xe0\x9f\xbf", {R, R, R}},                       // overlong U+07FF
      {"\xf0\x8f\xbf\xbf", {R, R, R, R}},                // overlong U+FFFF
      {"\xed\xa0\x80\xed\xbf\xbf", {R, R, R, R, R, R}},  // surrogates
      {"\xf4\x90\x80\x80", {R, R, R, R}},                // above U+10FFFF
      {"\xe1\x80\xe2\xf0\x91\x92\xf1\xbf\x41", {R, R, R, R, U'A'}},
      {"", U""},
  };
  for (const auto& [text, characters] : cases) {
    EXPECT_EQ(DecodeUtf8(text), characters) << ::testing::PrintToString(std::string(text));
    std::string utf8;
    for (const char32_t c : characters)
      utf8 += Utf8Char(c).View();
    EXPECT_EQ(WellFormedUtf8(text), utf8) << ::testing::PrintToString(std::string(text));
  }
}

}  // namespace
}  // namespace korvane
