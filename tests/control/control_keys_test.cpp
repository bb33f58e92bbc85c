// The key table (key_table.h) through the fake parts: each key asked of the rule, and its answer
// done as a front end does it.
#include <gtest/gtest.h>

#include "case_name.h"
#include "control_fakes.h"
#include "decimal_separator.h"
#include "key_table.h"

namespace korvane::testing {
namespace {

using Kind = control::KeyAction::Kind;

bool IsField(const std::string& name) {
  return name.starts_with("edt");
}

// The fake window around the rule: the focus, a button's own Enter and Space, the letter typed
// into a field, the box's OK.
class FakeKeys {
 public:
  explicit FakeKeys(ControlRig& rig) : rig_(rig) {}

  std::string focused;
  std::string clicked;
  bool typed = false, answered = false;

  void Press(const control::KeyPress& key, bool boxOpen) {
    const control::KeyAction action = control::ActionForKey(
        key, boxOpen ? "" : focused, rig_.trap.BoxOpen(), control::KeyButtonsOf(rig_));
    EXPECT_EQ(boxOpen, rig_.trap.BoxOpen());
    switch (action.kind) {
      case Kind::kClick:
        Click(action.control);
        break;
      case Kind::kFocus:
        focused = action.control;
        break;
      case Kind::kAnswerBox:
        answered = true;
        break;
      case Kind::kFocusBoxButton:
        focused = "OK";
        break;
      case Kind::kIgnore:
        break;
      case Kind::kNone: {
        const bool plain = !key.alt && !key.ctrl && !key.meta;
        const bool press = key.key == control::Key::kEnter || key.key == control::Key::kSpace;
        if (boxOpen && press)
          answered = true;  // the OK's own
        else if (!boxOpen && press && !IsField(focused))
          Click(focused);
        else if (!boxOpen && plain && key.key == control::Key::kLetter && IsField(focused))
          typed = true;
        break;
      }
    }
  }

 private:
  void Click(const std::string& name) {
    // Told to click: a disabled button then does nothing, but the key should not have asked.
    clicked = name;
    FakeButton& button = *rig_.Button(name);
    if (!button.Enabled())
      return;
    button.Click();
    if (const FakeButton* focusedButton = rig_.Button(focused);
        focusedButton && control::FocusGoesToTheWindow(true, focusedButton->Enabled()))
      focused = "";
  }

  ControlRig& rig_;
};

// The design's texts read with the design's separator.
class FakeKeyTable : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
};

TEST_P(FakeKeyTable, DoesWhatTheRowSays) {
  const KeyCase& row = GetParam();
  ControlRig rig;
  const std::string run = row.run;
  if (run == "Ended") {
    rig.edtX1.Paste("-5");
    rig.edtX2.Paste("20");
  }
  if (run != "Idle")
    rig.btnStart.Click();
  if (run == "Paused" || run == "Ended")
    rig.tmBoule.Elapse();
  if (run == "Paused")
    rig.btnStart.Click();
  ASSERT_EQ(RunStateName(rig.Run()), run);

  FakeKeys keys(rig);
  const control::KeyPress key = ParseKey(row.key);
  if (row.boxOpen) {
    keys.focused = "OK";  // the box takes the focus from X1, and gives it back
    rig.box.whileOpen = [&] { keys.Press(key, true); };
    rig.edtX1.Paste("abc");
    ASSERT_EQ(rig.box.texts.size(), 1U);
    if (keys.answered)
      keys.focused = "edtX1";
  } else {
    keys.focused = row.focused;
    keys.Press(key, false);
  }
  EXPECT_EQ(keys.clicked, row.clicked);
  EXPECT_EQ(keys.focused, row.focusAfter);
  EXPECT_EQ(keys.typed, row.typed);
  EXPECT_EQ(keys.answered, row.answered);
}

INSTANTIATE_TEST_SUITE_P(Keys, FakeKeyTable, ::testing::ValuesIn(KeyCases()), CaseName());

}  // namespace
}  // namespace korvane::testing
