// The lab's rules: the key between the window and the lab, the speeds, the projector's scale,
// whether an address shows the lab, and the link to a run read back as it was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address_query.h"
#include "case_name.h"
#include "key_table.h"
#include "lab_address.h"
#include "lab_keyboard.h"
#include "lab_speed.h"
#include "plain_parts.h"
#include "projector_scale.h"
#include "run_link.h"
#include "shared_run.h"

namespace korvane::testing {
namespace {

using control::LabKeyAnswer;

// One key press and where it happens: focus in the lab or in the window, an error box open or not,
// the projector on or not, then the answer the rule must give. The three flags are adjacent bools
// filled by position, so swapping two in a row still compiles and tests another case.
struct LabKeyRow {
  const char* name;
  // ParseKey reads this text, so a modifier is written before its key with a plus sign, as in
  // "Shift+Alt+L".
  const char* key;  // as the key table writes it, with L and Esc
  bool inLab, boxOpen, projecting;
  LabKeyAnswer answer;

  // googletest finds this by argument-dependent lookup and prints the row's name when a case
  // fails, instead of the struct's raw bytes.
  friend void PrintTo(const LabKeyRow& row, std::ostream* os) { *os << row.name; }
};

// clang-format off
const LabKeyRow kLabKeys[] = {
    {"AltLLeavesTheWindow", "Alt+L", false, false, false, LabKeyAnswer::kToLab},
    {"AltLLeavesTheLab", "Alt+L", true, false, false, LabKeyAnswer::kToWindow},
    {"AltShiftLLeavesTheWindowToo", "Shift+Alt+L", false, false, false, LabKeyAnswer::kToLab},
    {"AltLWhileProjecting", "Alt+L", false, false, true, LabKeyAnswer::kToLab},
    {"LAloneIsTheWindows", "L", false, false, false, LabKeyAnswer::kWindowRule},
    {"LAloneInTheLabIsTheBrowsers", "L", true, false, false, LabKeyAnswer::kBrowser},
    {"CtrlAltLIsAltGr", "Ctrl+Alt+L", false, false, false, LabKeyAnswer::kWindowRule},
    {"MetaAltLIsTheSystems", "Meta+Alt+L", true, false, false, LabKeyAnswer::kBrowser},
    {"AltLUnderABoxIsTheWindowsRule", "Alt+L", true, true, false, LabKeyAnswer::kWindowRule},
    {"EscUnderABoxAnswersIt", "Esc", false, true, true, LabKeyAnswer::kWindowRule},
    {"EscLeavesTheProjector", "Esc", false, false, true, LabKeyAnswer::kLeaveProjector},
    {"EscInTheLabLeavesTheProjector", "Esc", true, false, true, LabKeyAnswer::kLeaveProjector},
    {"ShiftEscLeavesNothing", "Shift+Esc", false, false, true, LabKeyAnswer::kWindowRule},
    {"EscWithoutTheProjectorIsTheWindows", "Esc", false, false, false, LabKeyAnswer::kWindowRule},
    {"TabInTheWindowIsTheWindows", "Tab", false, false, false, LabKeyAnswer::kWindowRule},
    {"TabInTheLabIsTheBrowsers", "Tab", true, false, false, LabKeyAnswer::kBrowser},
    {"ShiftTabInTheLabIsTheBrowsers", "Shift+Tab", true, false, false, LabKeyAnswer::kBrowser},
    {"SpaceInTheLabIsTheBrowsers", "Space", true, false, false, LabKeyAnswer::kBrowser},
    {"EnterInTheLabIsTheBrowsers", "Enter", true, false, false, LabKeyAnswer::kBrowser},
    {"AltSInTheLabClicksAsOnTheWindow", "Alt+S", true, false, false, LabKeyAnswer::kWindowLetter},
    {"SAloneInTheLabIsTheBrowsers", "S", true, false, false, LabKeyAnswer::kBrowser},
    {"CtrlSInTheLabIsTheBrowsers", "Ctrl+S", true, false, false, LabKeyAnswer::kBrowser},
};
// clang-format on

class LabKeys : public ::testing::TestWithParam<LabKeyRow> {};

TEST_P(LabKeys, GoWhereTheRuleSays) {
  const LabKeyRow& row = GetParam();
  // An open box outranks the lab: Alt+L from the lab gives kToWindow without a box but kWindowRule
  // with one, and Esc under a box answers the box even while projecting.
  EXPECT_EQ(control::LabKey(ParseKey(row.key), row.inLab, row.boxOpen, row.projecting), row.answer);
}

// The prefix makes this suite Lab/LabKeys. The plain LabKeys tests below run on another fixture,
// and googletest refuses two fixtures in one suite, so the prefix has to stay.
INSTANTIATE_TEST_SUITE_P(Lab, LabKeys, ::testing::ValuesIn(kLabKeys), CaseName());

// Walks the whole shared key table, so a row added there later for the key L fails here.
TEST(LabKeys, TheWindowsRuleLeavesTheLabKeyAlone) {
  // Alt+L in the window is no mnemonic: the lab's rule may take it without changing a key of
  // the window's table.
  for (const KeyCase& row : KeyCases())
    EXPECT_NE(KeyName(row.key), "L") << row.name;
  EXPECT_EQ(std::string(control::kLabKeyName), "Alt+L");
}

TEST(LabKeys, GoBackToTheControlTheyLeftFrom) {
  // Start is enabled and Reset disabled, so the same question asked of each button shows that the
  // enabled state decides, not the name.
  control::PlainButton start("&Start", true), reset("&Reset", false);
  const control::KeyButtons buttons{start, reset};
  EXPECT_EQ(control::FocusBackInTheWindow("edtV2", buttons), "edtV2");
  EXPECT_EQ(control::FocusBackInTheWindow("btnStart", buttons), "btnStart");
  // A button disabled meanwhile, the window itself: the window's opening focus.
  EXPECT_EQ(control::FocusBackInTheWindow("btnReset", buttons), "edtX1");
  EXPECT_EQ(control::FocusBackInTheWindow("", buttons), "edtX1");
  // A name that is neither a field nor a button falls back to the opening focus too.
  EXPECT_EQ(control::FocusBackInTheWindow("Label1", buttons), "edtX1");
}

// A speed is known by its index alone: label and period must stay at the same place. The period is
// 10 times the label's divisor, so index 2, "1/4", gives 40.
TEST(LabSpeeds, OnlyTheTimersPeriodChanges) {
  std::vector<std::string> labels;
  std::vector<int> periods;
  for (int i = 0; i < static_cast<int>(control::Speeds().size()); ++i) {
    labels.push_back(control::Speeds()[i].label);
    periods.push_back(control::TimerPeriod(i));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "1/2", "1/4", "1/10"}));
  EXPECT_EQ(periods, (std::vector<int>{10, 20, 40, 100}));
  EXPECT_EQ(control::SpeedAnnouncement(2), "Vitesse : 1/4.");
  // A number the lab never sends is the design's own speed.
  EXPECT_EQ(control::TimerPeriod(-1), 10);
  // With four speeds the last index is 3, so 4 is the first one past the end.
  EXPECT_EQ(control::TimerPeriod(4), 10);
  EXPECT_EQ(control::SpeedAnnouncement(99), "Vitesse : 1.");
}

struct ScaleRow {
  const char* name;
  // Five ints filled by position: screen width and height, client width and height, then the
  // expected scale.
  int screenWidth, screenHeight, clientWidth, clientHeight, scale;
  friend void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }
};

// The scale is the smaller of the two whole quotients, and at least 1. For FourK, 3840 / 719 gives
// 5 and 2160 / 268 gives 8, so 5; for TheHeightDecides, 600 / 268 gives 2 against 5 across. A
// quotient of 0, as 390 / 719, is raised to 1, and a client width of 0 also gives 1.
const ScaleRow kScales[] = {
    {"FullHd", 1920, 1080, 719, 268, 2},
    {"FourK", 3840, 2160, 719, 268, 5},
    {"Laptop", 1366, 768, 719, 268, 1},
    {"JustTwiceAcross", 1438, 1080, 719, 268, 2},
    {"OnePixelShortOfTwice", 1437, 1080, 719, 268, 1},
    {"TheHeightDecides", 3840, 600, 719, 268, 2},
    {"ASmallerWindowGrowsMore", 1920, 1080, 330, 60, 5},
    {"AScreenSmallerThanTheWindow", 390, 844, 719, 268, 1},
    {"NoClientArea", 1920, 1080, 0, 268, 1},
};

class ProjectorScales : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ProjectorScales, AreTheLargestWholeFactorThatFits) {
  const ScaleRow& r = GetParam();
  EXPECT_EQ(control::ProjectorScale(r.screenWidth, r.screenHeight, r.clientWidth, r.clientHeight),
            r.scale);
}

INSTANTIATE_TEST_SUITE_P(Lab, ProjectorScales, ::testing::ValuesIn(kScales), CaseName());

TEST(LabAddress, OnlyLabZeroHidesTheLab) {
  EXPECT_TRUE(control::LabShown(""));
  EXPECT_TRUE(control::LabShown("?x1=2"));
  EXPECT_FALSE(control::LabShown("?lab=0"));
  // The leading question mark is optional, and lab may stand anywhere among the parameters.
  EXPECT_FALSE(control::LabShown("x1=2&lab=0&v1=1"));
  EXPECT_FALSE(control::LabShown("?lab=%30"));  // decoded as the browser decodes it
  EXPECT_TRUE(control::LabShown("?lab=1"));
  EXPECT_TRUE(control::LabShown("?lab="));
  // The value is compared as text, not as a number, so "00" is not "0".
  EXPECT_TRUE(control::LabShown("?lab=00"));
  EXPECT_TRUE(control::LabShown("?lab=1&lab=0"));  // the first decides
  EXPECT_TRUE(control::LabShown("?labo=0"));
}

// Pairs each text with the shared parameter at the same index: x1, m1, v1, x2, m2, v2. A shorter
// list fills only the first fields; a longer one than kSharedParameters must not be passed, as the
// index is not checked.
std::vector<control::SharedText> Fields(const std::vector<std::string>& texts) {
  std::vector<control::SharedText> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    out.push_back({control::kSharedParameters[i].field, texts[i]});
  return out;
}

TEST(RunLinks, AreReadableWhereTheyCanBe) {
  EXPECT_EQ(control::RunQuery(Fields({"1", "5", "0,1", "5", "8", "-0,03"}), ""),
            "?x1=1&m1=5&v1=0,1&x2=5&m2=8&v2=-0,03");
  // A space becomes "+", so a real plus sign has to be written %2B or it would be read back as a
  // space.
  EXPECT_EQ(control::EncodedQueryValue("a b&c=d%e+f#g"), "a+b%26c%3Dd%25e%2Bf%23g");
  // Escapes are per UTF-8 byte: this one letter takes two.
  EXPECT_EQ(control::EncodedQueryValue("é"), "%C3%A9");
  // Only the fields given, in the link's order, whatever the order given.
  const std::vector<control::SharedText> some = {{"edtV2", "1"}, {"edtX1", "2"}};
  EXPECT_EQ(control::RunQuery(some, ""), "?x1=2&v2=1");
}

TEST(RunLinks, KeepThePagesLanguage) {
  // Only lang is taken from the page's address. Its x1=9 is dropped, or the link would carry two
  // values for x1.
  EXPECT_EQ(control::RunQuery(Fields({"1", "5", "0.1"}), "?lang=en-US&x1=9"),
            "?x1=1&m1=5&v1=0.1&lang=en-US");
  // An empty lang is passed over for the one after it.
  EXPECT_EQ(control::RunQuery(Fields({"1"}), "?lang=&lang=de"), "?x1=1&lang=de");
  // lab=0 is not carried over, so the link opens with the lab shown.
  EXPECT_EQ(control::RunQuery(Fields({"1"}), "?x1=3&lab=0"), "?x1=1");
}

// Each set of texts written as a link and read back by the page's own reading of its address.
TEST(RunLinks, ReadBackAsTheyWereWritten) {
  // Texts that would break a careless encoding: separators inside a value, texts that already look
  // like escapes, characters of two to four bytes, and control characters. The one with a NUL
  // needs its explicit length, or the string would end at "a". The empty text must still be
  // written, or fewer than six would come back.
  const std::vector<std::vector<std::string>> cases = {
      {"1", "5", "0,1", "5", "8", "-0,03"},
      {" 1 ", "a b", "1&m1=9", "x=y", "50%", "1+2"},
      {"%41", "%", "%%", "%zz", "+", "=&=&"},
      {"été", "ω", "€ 3", "\xF0\x9F\x98\x80", "?x1=2", "#v2"},
      {std::string("a\0b", 3), "\t", "\x7F", "", "~-._,", "/:;@!$'()*"},
  };
  for (const std::vector<std::string>& texts : cases) {
    const std::string query = control::RunQuery(Fields(texts), "");
    std::vector<std::string> back;
    for (const control::SharedText& t : control::SharedTexts(query))
      back.push_back(t.text);
    // Comparing whole lists also catches a parameter lost, added or moved. The character check
    // after it starts past the leading "?".
    EXPECT_EQ(back, texts) << query;
    // Nothing in it that a browser would change in an address, nor a "#" that would end it.
    for (const char c : query.substr(1))
      EXPECT_TRUE(c > ' ' && c < 0x7F && c != '#' && c != '"' && c != '<' && c != '>' &&
                  c != '\'' && c != '`')
          << query;
  }
}

}  // namespace
}  // namespace korvane::testing
