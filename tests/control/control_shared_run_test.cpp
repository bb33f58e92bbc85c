// Which fields an address's query fills, and with what text.
#include <gtest/gtest.h>

#include <ostream>

#include "address_query.h"
#include "case_name.h"
#include "control_fakes.h"
#include "shared_run.h"
#include "shared_run_typing.h"

namespace korvane::testing {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct QueryRow {
  const char* name;
  std::string query;
  Texts texts;

  friend void PrintTo(const QueryRow& row, std::ostream* os) { *os << row.name; }
};

const std::string k64(64, '7');
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

const QueryRow kQueries[] = {
    {"AllSix",
     "?x1=1&m1=5&v1=0,1&x2=5&m2=8&v2=-0,03",
     {{"edtX1", "1"},
      {"edtM1", "5"},
      {"edtV1", "0,1"},
      {"edtX2", "5"},
      {"edtM2", "8"},
      {"edtV2", "-0,03"}}},
    {"AnySubsetInAnyOrder", "v2=-0,02&x1=2", {{"edtV2", "-0,02"}, {"edtX1", "2"}}},
    {"DecodedAsAFormIs",
     "x1=%2C5&m1=1%2b1&v1=a+b&x2=%zz",
     {{"edtX1", ",5"}, {"edtM1", "1+1"}, {"edtV1", "a b"}, {"edtX2", "%zz"}}},
    {"UnknownParametersIgnored", "lang=en-US&X1=3&x3=1&=4&x1", {{"edtX1", ""}}},
    {"FirstValueOfAFieldKept", "x2=7&x2=8", {{"edtX2", "7"}}},
    {"SixtyFourCharactersKept", "m2=" + k64, {{"edtM2", k64}}},
    {"SixtyFiveIgnored", "m2=" + k64 + "7&m1=2", {{"edtM1", "2"}}},
    // 32 letters and 32 "é" (two bytes each): 64 characters in 96 bytes.
    {"CharactersNotBytes",
     "v1=" + std::string(32, 'a') + Repeated("%C3%A9", 32),
     {{"edtV1", std::string(32, 'a') + Repeated("\xC3\xA9", 32)}}},
    // Decoded as the browser's URLSearchParams: U+FFFD for each ill-formed part, whatever
    // the value's length, and a NUL kept.
    {"IllFormedBytesReplaced",
     "x1=%FF&m1=%C3&v1=%E2%82&x2=%C0%AF&m2=0123456789abcdef%C3&v2=%ED%A0%80",
     {{"edtX1", kR},
      {"edtM1", kR},
      {"edtV1", kR},
      {"edtX2", kR + kR},
      {"edtM2", "0123456789abcdef" + kR},
      {"edtV2", kR + kR + kR}}},
    {"NulKept",
     "x1=a%00b&m1=%00",
     {{"edtX1", std::string("a\0b", 3)}, {"edtM1", std::string(1, '\0')}}},
    {"SixtyFourReplacementsKept", "v2=" + Repeated("%80", 64), {{"edtV2", Repeated(kR, 64)}}},
    {"FiveThousandReplacementsIgnored", "x2=" + Repeated("%80", 5000) + "&m2=1", {{"edtM2", "1"}}},
    {"EmptyPairsSkipped", "&&x1=1&&", {{"edtX1", "1"}}},
    {"Empty", "", {}},
    {"QuestionMarkAlone", "?", {}},
};

class SharedQueries : public ::testing::TestWithParam<QueryRow> {};

TEST_P(SharedQueries, FillTheFieldsTheyName) {
  Texts texts;
  for (const control::SharedText& t : control::SharedTexts(GetParam().query))
    texts.emplace_back(t.field, t.text);
  EXPECT_EQ(texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(SharedRun, SharedQueries, ::testing::ValuesIn(kQueries), CaseName());

TEST(SharedTextsAsTyped, ComeInTheTabOrder) {
  Texts texts;
  for (const control::SharedText& t : control::SharedTextsAsTyped("v2=1&lang=fr&x2=4&m2=3&x1=2"))
    texts.emplace_back(t.field, t.text);
  EXPECT_EQ(texts, (Texts{{"edtX1", "2"}, {"edtX2", "4"}, {"edtM2", "3"}, {"edtV2", "1"}}));
}

// What the window shows behind a box that a link's texts raise.
struct Behind {
  std::string box;
  int column1, column2;
  bool onTheFloor;

  friend bool operator==(const Behind&, const Behind&) = default;
  friend void PrintTo(const Behind& b, std::ostream* os) {
    *os << b.box << " over " << b.column1 << ", " << b.column2
        << (b.onTheFloor ? " on the floor" : " off the floor");
  }
};

struct LinkRow {
  const char* name;
  std::string query;
  std::vector<Behind> boxes;
  int column1, column2;

  friend void PrintTo(const LinkRow& row, std::ostream* os) { *os << row.name; }
};

const std::string kAbc = "'abc' is not a valid floating point value.";

const LinkRow kLinks[] = {
    {"UnreadableX1", "x1=abc", {{kAbc, 100, 500, true}}, 100, 500},
    {"EmptyX1", "x1=", {{"'' is not a valid floating point value.", 100, 500, true}}, 100, 500},
    {"UnreadableX2AfterX1", "x2=abc&x1=2", {{kAbc, 200, 500, true}}, 200, 500},
    // Pasting the text a field holds is an edit all the same: X2's paste places the balls again.
    {"SameTextIsStillTyped",
     "x1=abc&x2=5",
     {{kAbc, 100, 500, true}, {kAbc, 100, 500, true}},
     100,
     500},
    {"MassAndVelocityWaitForStart", "m1=x&v2=y&x2=6", {}, 100, 600},
};

class LinkTexts : public ::testing::TestWithParam<LinkRow> {};

TEST_P(LinkTexts, ComeAsTypedIntoTheOpenedWindow) {
  ControlRig rig;
  std::vector<Behind> behind;
  rig.box.whileOpen = [&] {
    const int floor = rig.client.Height() - 100;
    behind.push_back({rig.box.texts.back(), rig.imgB1.Left(), rig.imgB2.Left(),
                      rig.imgB1.Top() == floor && rig.imgB2.Top() == floor});
  };
  control::TypeSharedTexts(GetParam().query, rig.AllParts(), rig.control);
  EXPECT_EQ(behind, GetParam().boxes);
  EXPECT_EQ(rig.imgB1.Left(), GetParam().column1);
  EXPECT_EQ(rig.imgB2.Left(), GetParam().column2);
  EXPECT_EQ(rig.Run(), RunState::kIdle);
}

INSTANTIATE_TEST_SUITE_P(SharedRun, LinkTexts, ::testing::ValuesIn(kLinks), CaseName());

TEST(NumberLanguage, IsTheAddresssLangElseFrench) {
  const std::pair<const char*, const char*> rows[] = {
      {"", "fr"},
      {"?lang=en-US", "en-US"},
      {"?x1=2&lang=de-DE&lang=en-US", "de-DE"},
      {"?lang=", "fr"},  // empty: none given
      {"?lang=not%20a%20tag",
       "not a tag"},  // the browser says it is no language: the page's to drop
      {"?Lang=en-US", "fr"},
      {"?lang=%FF", "\xEF\xBF\xBD"},
  };
  for (const auto& [query, language] : rows)
    EXPECT_EQ(control::NumberLanguage(query), language) << query;
  // A NUL is part of the tag, which no language then has: not "en".
  EXPECT_EQ(control::NumberLanguage("?lang=en%00"), std::string("en\0", 3));
}

// "%" and two hex digits in either case give that byte, read as UTF-8 on its own: itself below
// 0x80, else one U+FFFD. Any other "%" stays.
TEST(QueryPairs, EveryEscapeInEitherCaseIsItsByte) {
  const char* const digits[] = {"0123456789abcdef", "0123456789ABCDEF"};
  for (const char* hex : digits) {
    for (int b = 0; b < 256; ++b) {
      const std::string escape = {'%', hex[b / 16], hex[b % 16]};
      const std::vector<control::QueryPair> pairs = control::QueryPairs("v=" + escape);
      ASSERT_EQ(pairs.size(), 1u) << escape;
      EXPECT_EQ(pairs[0].value, b < 0x80 ? std::string(1, static_cast<char>(b)) : kR) << escape;
    }
  }
  const std::pair<const char*, const char*> kept[] = {
      {"%", "%"}, {"%4", "%4"}, {"%4g", "%4g"}, {"%%41", "%A"}, {"%+41", "% 41"}, {"%2B", "+"},
  };
  for (const auto& [value, decoded] : kept)
    EXPECT_EQ(control::QueryPairs(std::string("v=") + value)[0].value, decoded) << value;
}

}  // namespace
}  // namespace korvane::testing
