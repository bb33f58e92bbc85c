// Which key does what in the window, as both front ends ask it: every key in every state against
// the key properties; the key table (key_table.h) plays its rows through each front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fakes.h"
#include "key_properties.h"
#include "keyboard.h"

namespace korvane::testing {
namespace {

using control::Key;
using control::KeyAction;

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

TEST(Keyboard, CaptionIsShownInThreePartsAroundItsMnemonic) {
  const auto parts = [](const char* caption) {
    const control::CaptionParts p = control::SplitCaption(caption);
    return std::vector<std::string>{p.before, p.mnemonic, p.after};
  };
  EXPECT_EQ(parts("&Start"), (std::vector<std::string>{"", "S", "tart"}));
  EXPECT_EQ(parts("Sto&p"), (std::vector<std::string>{"Sto", "p", ""}));
  EXPECT_EQ(parts("Start"), (std::vector<std::string>{"Start", "", ""}));
  EXPECT_EQ(parts("Start&"), (std::vector<std::string>{"Start", "", ""}));
}

TEST(Keyboard, OnlyAFocusedButtonThatIsDisabledSendsTheFocusToTheWindow) {
  EXPECT_TRUE(control::FocusGoesToTheWindow(true, false));
  EXPECT_FALSE(control::FocusGoesToTheWindow(true, true));
  EXPECT_FALSE(control::FocusGoesToTheWindow(false, false));
}

}  // namespace
}  // namespace korvane::testing
