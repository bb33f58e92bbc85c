// Which key does what in the window, as both front ends ask it.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "control_fakes.h"
#include "key_properties.h"
#include "keyboard.h"

namespace korvane::testing {
namespace {

using control::Key;
using control::KeyAction;
using Kind = control::KeyAction::Kind;

struct KeyRow {
  const char* name;
  control::KeyPress key;
  const char* focused;
  const char* startCaption;
  bool startEnabled, resetEnabled, boxOpen;
  Kind kind;
  const char* control;

  friend void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }
};

constexpr control::KeyPress Letter(char32_t letter, bool alt = false) {
  return {Key::kLetter, letter, alt, false, false, false};
}
constexpr control::KeyPress Tab(bool shift = false) {
  return {Key::kTab, 0, false, false, false, shift};
}

// clang-format off
const KeyRow kKeys[] = {
    {"AltSInAFieldClicksStart", Letter('S', true), "edtX1", "&Start", true, false, false, Kind::kClick, "btnStart"},
    {"SInAFieldIsTyped", Letter('S'), "edtX1", "&Start", true, false, false, Kind::kNone, ""},
    {"SOnAButtonClicksStart", Letter('S'), "btnReset", "&Start", true, true, false, Kind::kClick, "btnStart"},
    {"SOnTheWindowClicksStop", Letter('S'), "", "&Stop", true, false, false, Kind::kClick, "btnStart"},
    {"ROnTheWindowClicksReset", Letter('R'), "", "&Start", false, true, false, Kind::kClick, "btnReset"},
    {"AltRWhileResetIsDisabled", Letter('R', true), "edtM1", "&Start", true, false, false, Kind::kNone, ""},
    {"SWhileStartIsDisabled", Letter('S'), "", "&Start", false, true, false, Kind::kNone, ""},
    {"CtrlSIsNoMnemonic", {Key::kLetter, 'S', false, true, false, false}, "", "&Start", true, false, false, Kind::kNone, ""},
    {"AnotherLetterOnAButton", Letter('X'), "btnStart", "&Start", true, false, false, Kind::kNone, ""},
    {"TabGoesColumnByColumn", Tab(), "edtV1", "&Start", true, false, false, Kind::kFocus, "edtX2"},
    {"TabSkipsADisabledReset", Tab(), "btnStart", "&Start", true, false, false, Kind::kFocus, "edtX1"},
    {"ShiftTabWrapsToTheLast", Tab(true), "edtX1", "&Start", true, true, false, Kind::kFocus, "btnReset"},
    {"ShiftTabSkipsADisabledStart", Tab(true), "btnReset", "&Start", false, true, false, Kind::kFocus, "edtV2"},
    {"TabFromTheWindowEntersAtX1", Tab(), "", "&Start", false, true, false, Kind::kFocus, "edtX1"},
    {"ShiftTabFromTheWindowAfterTheEndEntersAtReset", Tab(true), "", "&Start", false, true, false, Kind::kFocus, "btnReset"},
    {"ShiftTabFromTheWindowWhileIdleSkipsReset", Tab(true), "", "&Start", true, false, false, Kind::kFocus, "btnStart"},
    {"EnterInAFieldClicksNothing", {Key::kEnter}, "edtX1", "&Start", true, false, false, Kind::kNone, ""},
    {"EscapeClicksNothing", {Key::kEscape}, "btnStart", "&Start", true, false, false, Kind::kNone, ""},
    {"NoKeyReachesTheWindowUnderABox", Letter('S', true), "edtX1", "&Start", true, false, true, Kind::kNone, ""},
    {"TabUnderABoxStaysOnItsButton", Tab(), "", "&Start", true, false, true, Kind::kFocusBoxButton, ""},
    {"ShiftTabUnderABoxStaysOnItsButton", Tab(true), "edtX1", "&Start", true, false, true, Kind::kFocusBoxButton, ""},
    {"CtrlTabUnderABoxIsLeftAlone", {Key::kTab, 0, false, true, false, false}, "", "&Start", true, false, true, Kind::kNone, ""},
    {"AltEscapeUnderABoxAnswersNothing", {Key::kEscape, 0, true, false, false, false}, "", "&Start", true, false, true, Kind::kNone, ""},
    {"EnterUnderABoxIsTheBoxs", {Key::kEnter}, "", "&Start", true, false, true, Kind::kNone, ""},
    {"EscapeAnswersTheBox", {Key::kEscape}, "edtX1", "&Start", true, false, true, Kind::kAnswerBox, ""},
};
// clang-format on

class Keys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(Keys, DoWhatTheWindowDoes) {
  const KeyRow& row = GetParam();
  FakeButton start(row.startCaption, row.startEnabled), reset("&Reset", row.resetEnabled);
  const KeyAction action = control::ActionForKey(row.key, row.focused, row.boxOpen, {start, reset});
  EXPECT_EQ(action.kind, row.kind);
  EXPECT_EQ(action.control, row.control);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Keys, ::testing::ValuesIn(kKeys), CaseName());

// Every key the rule tells apart, with every modifier, in every run state, from every place the
// focus can be (never a disabled button: the focus leaves it), with and without a box.
TEST(Keyboard, EveryKeyInEveryStateDoesWhatTheWindowMust) {
  std::vector<control::KeyPress> keys = {
      {Key::kTab}, {Key::kEscape}, {Key::kEnter}, {Key::kSpace}, {Key::kOther}};
  for (char32_t letter = U'A'; letter <= U'Z'; ++letter)
    keys.push_back({Key::kLetter, letter});
  std::vector<std::string> focuses(std::begin(kDesignTabOrder), std::end(kDesignTabOrder));
  focuses.push_back("");
  std::vector<std::string> broken;
  for (const ButtonsState& state : kRunStates) {
    FakeButton start(state.startCaption, state.startEnabled), reset("&Reset", state.resetEnabled);
    for (const std::string& focused : focuses) {
      if ((focused == "btnStart" && !state.startEnabled) ||
          (focused == "btnReset" && !state.resetEnabled))
        continue;
      for (const bool boxOpen : {false, true}) {
        const KeyWorld world{state, focused, boxOpen};
        for (const control::KeyPress& bare : keys) {
          for (int modifiers = 0; modifiers < 16; ++modifiers) {
            const control::KeyPress key = WithModifiers(bare, modifiers);
            const KeyAction action = control::ActionForKey(key, focused, boxOpen, {start, reset});
            for (std::string& line : BrokenKeyProperties(key, world, action))
              broken.push_back(std::move(line));
          }
        }
      }
    }
  }
  // A handful is enough to see the fault.
  if (broken.size() > 8)
    broken.resize(8);
  EXPECT_EQ(broken, std::vector<std::string>{});
}

TEST(Keyboard, MnemonicIsTheLetterAfterTheAmpersandInUpperCase) {
  EXPECT_EQ(control::MnemonicOf("&Start"), U'S');
  EXPECT_EQ(control::MnemonicOf("&reset"), U'R');
  EXPECT_EQ(control::MnemonicOf("Sto&p"), U'P');
  EXPECT_EQ(control::MnemonicOf("Start"), 0U);
  EXPECT_EQ(control::MnemonicOf("Start&"), 0U);
}

}  // namespace
}  // namespace korvane::testing
