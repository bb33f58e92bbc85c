// The key rule over random sequences of keys and events: a small window, played from the input,
// asks the rule for each key and checks every answer against the window's key properties
// (tests/control/key_properties.h), with the focus, the run and the box where the sequence so
// far has left them. Two bytes a step: a key with its modifiers, or an event from elsewhere (a
// mouse click, the run's end, an error box).
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"
#include "key_properties.h"
#include "keyboard.h"

namespace {

using korvane::control::Key;
using korvane::control::KeyAction;
using korvane::control::KeyPress;
using korvane::testing::ButtonsState;
using korvane::testing::KeyWorld;
using Kind = KeyAction::Kind;

class Button : public korvane::control::Button {
 public:
  std::string caption;
  bool enabled = false;
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& text) override { caption = text; }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool on) override { enabled = on; }
  void OnClick(korvane::control::Event) override {}
};

enum class Run { kIdle, kRunning, kPaused, kEnded };

// What the window does around the rule: the run's states, the focus leaving a button that is
// disabled, a button's own click on Enter and Space, a modal box.
class Window {
 public:
  Run run = Run::kIdle;
  std::string focused = "edtX1";
  bool boxOpen = false;

  ButtonsState Buttons() const {
    switch (run) {
      case Run::kIdle:
        return korvane::testing::kIdle;
      case Run::kRunning:
        return korvane::testing::kRunning;
      case Run::kPaused:
        return korvane::testing::kPaused;
      case Run::kEnded:
        return korvane::testing::kEnded;
    }
    return korvane::testing::kIdle;
  }

  void Click(const std::string& button) {
    const ButtonsState buttons = Buttons();
    if (button == "btnStart" && buttons.startEnabled)
      run = run == Run::kRunning ? Run::kPaused : Run::kRunning;
    else if (button == "btnReset" && buttons.resetEnabled)
      run = Run::kPaused;
    LeaveDisabledButton();
  }
  void EndRun() {
    if (run == Run::kRunning)
      run = Run::kEnded;
    LeaveDisabledButton();
  }
  // A box from a handler; a failing tick pauses the run once it is answered.
  void OpenBox() { boxOpen = true; }
  void AnswerBox() {
    boxOpen = false;
    if (run == Run::kRunning)
      run = Run::kPaused;
    LeaveDisabledButton();
  }
  void ClickWithMouse(const std::string& control) {
    if (boxOpen)
      return;
    const ButtonsState buttons = Buttons();
    const bool enabled = (control != "btnStart" || buttons.startEnabled) &&
                         (control != "btnReset" || buttons.resetEnabled);
    if (!enabled)
      return;
    focused = control;
    if (control == "btnStart" || control == "btnReset")
      Click(control);
  }

 private:
  void LeaveDisabledButton() {
    const ButtonsState buttons = Buttons();
    if ((focused == "btnStart" && !buttons.startEnabled) ||
        (focused == "btnReset" && !buttons.resetEnabled))
      focused.clear();
  }
};

KeyPress KeyOf(std::uint8_t code, std::uint8_t modifiers) {
  static constexpr Key kKeys[] = {Key::kTab, Key::kEscape, Key::kEnter, Key::kSpace, Key::kOther};
  KeyPress key;
  const int index = code % 31;
  if (index < 5) {
    key.key = kKeys[index];
  } else {
    key.key = Key::kLetter;
    key.letter = static_cast<char32_t>(U'A' + (index - 5));
  }
  return korvane::testing::WithModifiers(key, modifiers & 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Window window;
  Button start, reset;
  // The last Tab that moved the focus and where from: Shift+Tab right after must go back.
  std::string tabbedFrom, tabbedTo;
  bool tabbedBackwards = false;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const std::uint8_t what = data[i], value = data[i + 1];
    if (what % 4 == 3) {  // an event that is no key
      tabbedFrom.clear();
      switch (value % 4) {
        case 0:
          window.EndRun();
          break;
        case 1:
          window.OpenBox();
          break;
        case 2:
          window.AnswerBox();
          break;
        case 3:
          window.ClickWithMouse(korvane::testing::kDesignTabOrder[(value >> 2) % 8]);
          break;
      }
      continue;
    }
    const KeyPress key = KeyOf(what >> 2, value);
    const ButtonsState buttons = window.Buttons();
    start.caption = buttons.startCaption;
    start.enabled = buttons.startEnabled;
    reset.caption = "&Reset";
    reset.enabled = buttons.resetEnabled;
    const KeyWorld world{buttons, window.focused, window.boxOpen};
    const KeyAction action =
        korvane::control::ActionForKey(key, window.focused, window.boxOpen, {start, reset});
    for (const std::string& broken : korvane::testing::BrokenKeyProperties(key, world, action))
      korvane::fuzz::Fail(broken, input);

    const bool plain = !key.alt && !key.ctrl && !key.meta;
    if (action.kind == Kind::kFocus && key.key == Key::kTab) {
      if (!tabbedFrom.empty() && tabbedBackwards != key.shift && window.focused == tabbedTo &&
          action.control != tabbedFrom)
        korvane::fuzz::Fail("Tab and Shift+Tab, one after the other, come back to " + tabbedFrom +
                                "; went to " + action.control,
                            input);
      tabbedFrom = window.focused;
      tabbedTo = action.control;
      tabbedBackwards = key.shift;
    } else {
      tabbedFrom.clear();
    }

    switch (action.kind) {
      case Kind::kClick:
        window.Click(action.control);
        break;
      case Kind::kFocus:
        window.focused = action.control;
        break;
      case Kind::kAnswerBox:
        window.AnswerBox();
        break;
      case Kind::kFocusBoxButton:  // the box keeps the focus; the window's stays where it was
      case Kind::kIgnore:
        break;
      case Kind::kNone:
        // A focused button clicks itself on Enter and Space, as the front ends' buttons do.
        if (!window.boxOpen && plain && (key.key == Key::kEnter || key.key == Key::kSpace) &&
            (window.focused == "btnStart" || window.focused == "btnReset"))
          window.Click(window.focused);
        break;
    }
  }
  return 0;
}
