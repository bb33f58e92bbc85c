// The error box's text and the application's title.
#include <gtest/gtest.h>

#include "application_title.h"
#include "error_trap.h"
#include "utf8.h"
#include "utf8_decode.h"

namespace {

using korvane::control::BoxText;
using korvane::control::DecodeUtf8;
using korvane::control::TitleFromProgramPath;

TEST(ErrorBox, AddsADotOnlyAfterACharacterSortingAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"Already ends.", "Already ends."},
      {"Ends in a comma,", "Ends in a comma,"},  // ',' sorts before '.'
      {"Ends in a slash/", "Ends in a slash/."},
      {"Ends in a space ", "Ends in a space "},
      {"Ends in an \u00e9", "Ends in an \u00e9."},  // beyond ASCII: after '.'
      {"", ""},
  };
  for (auto [message, shown] : cases) {
    EXPECT_EQ(BoxText(message), shown) << message;
  }
}

TEST(ApplicationTitle, FileNameCutAtItsFirstDotWithLaterLettersLoweredAndTheFirstKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/korvane", "korvane"},
      {"/usr/bin/Korvane", "Korvane"},
      {"/opt/x/KORVANE.bin", "Korvane"},
      {"/opt/x/KORVANE.EXE", "Korvane"},
      {"build/app/korvane.debug.bin", "korvane"},
      {"C:\\Programs\\MyApp.exe", "Myapp"},
      {"/tmp/.hidden", ""},
      {"./x", "x"},
      {"korvane", "korvane"},
      {"/usr/bin/\u00c9LAN", "\u00c9lan"},                      // letters beyond ASCII too
      {"/usr/bin/\u0141\u00d3D\u0179", "\u0141\u00f3d\u017a"},  // Latin Extended-A pairs
      {"/usr/bin/\u0394\u0395\u039b\u03a4\u0391", "\u0394\u03b5\u03bb\u03c4\u03b1"},
      {"/usr/bin/\u041c\u0418\u0420", "\u041c\u0438\u0440"},
      {"/usr/bin/a1-B_C", "a1-b_c"},
      {"/usr/bin/\xff"
       "AB",
       "\ufffd"
       "ab"},  // a byte that starts no character: one U+FFFD
  };
  for (auto [path, title] : cases) {
    EXPECT_EQ(TitleFromProgramPath(path), title) << path;
  }
}

// As a browser decodes: one U+FFFD for each maximal ill-formed part, the byte that ends such a
// part read again as a start.
TEST(Utf8, CharactersFromWellFormedSequencesOneReplacementForEachIllFormedPart) {
  constexpr char32_t R = korvane::control::kReplacementCharacter;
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
      utf8 += korvane::Utf8Char(c).View();
    EXPECT_EQ(korvane::control::WellFormedUtf8(text), utf8)
        << ::testing::PrintToString(std::string(text));
  }
}

}  // namespace
