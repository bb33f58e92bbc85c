#include "key_properties.h"

#include <algorithm>
#include <iterator>

namespace korvane::testing {

namespace {

using control::Key;
using control::KeyAction;
using Kind = control::KeyAction::Kind;

bool InField(std::string_view focused) {
  static constexpr std::string_view kFields[] = {"edtX1", "edtM1", "edtV1",
                                                 "edtX2", "edtM2", "edtV2"};
  return std::find(std::begin(kFields), std::end(kFields), focused) != std::end(kFields);
}

bool Enabled(std::string_view control, const ButtonsState& buttons) {
  if (control == "btnStart")
    return buttons.startEnabled;
  if (control == "btnReset")
    return buttons.resetEnabled;
  return true;  // the fields
}

// Where Tab (or Shift+Tab) must take the focus: the next enabled control along the design's tab
// order, round the end; from the window itself, the first enabled one (the last for Shift+Tab).
std::string TabTarget(const KeyWorld& world, bool backwards) {
  std::vector<std::string> ring(std::begin(kDesignTabOrder), std::end(kDesignTabOrder));
  if (backwards)
    std::reverse(ring.begin(), ring.end());
  const auto at = std::find(ring.begin(), ring.end(), world.focused);
  // Start just after the focused control, or at the beginning from the window.
  std::rotate(ring.begin(), at == ring.end() ? ring.begin() : std::next(at), ring.end());
  for (const std::string& control : ring) {
    if (Enabled(control, world.buttons))
      return control;
  }
  return "";
}

std::string KindName(Kind kind) {
  switch (kind) {
    case Kind::kNone:
      return "nothing";
    case Kind::kClick:
      return "a click on";
    case Kind::kFocus:
      return "the focus to";
    case Kind::kAnswerBox:
      return "the box answered";
    case Kind::kFocusBoxButton:
      return "the focus kept on the box's OK";
    case Kind::kIgnore:
      return "the key kept from the controls";
  }
  return "?";
}

std::string ActionText(const KeyAction& action) {
  return KindName(action.kind) + (action.control.empty() ? "" : " " + action.control);
}

}  // namespace

control::KeyPress WithModifiers(control::KeyPress key, int modifiers) {
  key.shift = (modifiers & 1) != 0;
  key.alt = (modifiers & 2) != 0;
  key.ctrl = (modifiers & 4) != 0;
  key.meta = (modifiers & 8) != 0;
  return key;
}

std::string Describe(const control::KeyPress& key, const KeyWorld& world) {
  std::string text;
  for (const auto& [held, name] : {std::pair{key.meta, "Meta+"}, std::pair{key.ctrl, "Ctrl+"},
                                   std::pair{key.alt, "Alt+"}, std::pair{key.shift, "Shift+"}}) {
    if (held)
      text += name;
  }
  switch (key.key) {
    case Key::kLetter:
      text += key.letter >= U'A' && key.letter <= U'Z'
                  ? std::string(1, static_cast<char>(key.letter))
                  : "letter " + std::to_string(key.letter);
      break;
    case Key::kTab:
      text += "Tab";
      break;
    case Key::kEscape:
      text += "Esc";
      break;
    case Key::kEnter:
      text += "Enter";
      break;
    case Key::kSpace:
      text += "Space";
      break;
    case Key::kOther:
      text += "another key";
      break;
  }
  text += std::string(" in the ") + world.buttons.name + " window, focus on " +
          (world.focused.empty() ? "the window itself" : world.focused);
  if (world.boxOpen)
    text += ", a box open";
  return text;
}

std::vector<std::string> BrokenKeyProperties(const control::KeyPress& key, const KeyWorld& world,
                                             const KeyAction& action) {
  std::vector<std::string> broken;
  const auto expect = [&](bool ok, const std::string& property) {
    if (!ok)
      broken.push_back(Describe(key, world) + ": got " + ActionText(action) + "; " + property);
  };
  const bool command = key.ctrl || key.meta;  // the system's and the desktop's combinations
  const bool plain = !key.alt && !command;

  if (world.boxOpen) {
    // The box is modal: Esc answers it as OK would, Tab and Shift+Tab keep the focus on its OK,
    // and no key at all reaches the window.
    if (key.key == Key::kEscape && plain)
      expect(action.kind == Kind::kAnswerBox, "Esc answers an open box");
    else if (key.key == Key::kTab && plain)
      expect(action.kind == Kind::kFocusBoxButton && action.control.empty(),
             "Tab and Shift+Tab under a box keep the focus on its OK");
    else
      expect(action.kind == Kind::kNone, "under a box only Esc and Tab act, and only on the box");
    return broken;
  }
  expect(action.kind != Kind::kAnswerBox, "no box to answer");
  // What the rule may ever name: a button that is enabled, a control of the tab order.
  if (action.kind == Kind::kClick)
    expect((action.control == "btnStart" || action.control == "btnReset") &&
               Enabled(action.control, world.buttons),
           "only an enabled button is clicked");
  if (action.kind == Kind::kFocus)
    expect(std::find(std::begin(kDesignTabOrder), std::end(kDesignTabOrder), action.control) !=
                   std::end(kDesignTabOrder) &&
               Enabled(action.control, world.buttons),
           "the focus goes only to an enabled control of the tab order");
  if (command)
    expect(action.kind == Kind::kNone || action.kind == Kind::kIgnore,
           "a Ctrl or Meta (Cmd) combination clicks and moves nothing");
  if (action.kind == Kind::kIgnore)
    expect(action.control.empty(), "an ignored key names no control");

  switch (key.key) {
    case Key::kLetter: {
      // Alt+S and Alt+R anywhere; the letter alone, in either case, outside a field.
      std::string clicked;
      if (!command && (key.alt || !InField(world.focused))) {
        if (key.letter == U'S' && world.buttons.startEnabled)
          clicked = "btnStart";
        if (key.letter == U'R' && world.buttons.resetEnabled)
          clicked = "btnReset";
      }
      if (clicked.empty())
        expect(action.kind == Kind::kNone, "this letter clicks no button here");
      else
        expect(action.kind == Kind::kClick && action.control == clicked,
               "the mnemonic clicks " + clicked);
      break;
    }
    case Key::kTab:
      if (plain)
        expect(action.kind == Kind::kFocus && action.control == TabTarget(world, key.shift),
               std::string(key.shift ? "Shift+Tab" : "Tab") + " goes to " +
                   TabTarget(world, key.shift));
      else
        expect(action.kind == Kind::kNone, "Tab with Alt, Ctrl or Meta moves nothing");
      break;
    case Key::kEnter:
    case Key::kSpace:
      // The focused control's own: a button clicks itself, a field takes no Enter. With Alt,
      // Ctrl or Meta the button must not: the front end is told to keep it from them.
      if (plain)
        expect(action.kind == Kind::kNone, "Enter and Space alone are the focused control's");
      else
        expect(action.kind == Kind::kIgnore,
               "Enter and Space with Alt, Ctrl or Meta click nothing");
      break;
    case Key::kEscape:
      expect(action.kind == Kind::kNone, "no cancel button: Esc clicks nothing");
      break;
    case Key::kOther:
      expect(action.kind == Kind::kNone, "other keys are the focused control's");
      break;
  }
  return broken;
}

}  // namespace korvane::testing
