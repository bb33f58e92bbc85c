// The numbers by which the page's script and its C++ name keys and the actions that answer them
// (korvane_key). Written once here: the build writes them into the script as a table
// (page_key_table.cpp), and the native harness of the page's entry points reads them from here.
#pragma once

#include <iterator>
#include <string_view>

#include "keyboard.h"
#include "lab_keyboard.h"
#include "window_design.h"

namespace korvane::web {

// A key's code is its index here.
inline constexpr korvane::control::Key kKeyCodes[] = {
    korvane::control::Key::kOther, korvane::control::Key::kTab,   korvane::control::Key::kEscape,
    korvane::control::Key::kEnter, korvane::control::Key::kSpace, korvane::control::Key::kLetter};
// The browser's name of each key (KeyboardEvent.key); a letter is told by its code, KeyA to KeyZ.
inline constexpr const char* kKeyNames[] = {"", "Tab", "Escape", "Enter", " ", ""};

constexpr int KeyCode(korvane::control::Key key) {
  for (int i = 0; i < static_cast<int>(std::size(kKeyCodes)); ++i) {
    if (kKeyCodes[i] == key)
      return i;
  }
  return 0;
}

constexpr korvane::control::Key KeyOfCode(int code) {
  return code >= 0 && code < static_cast<int>(std::size(kKeyCodes)) ? kKeyCodes[code]
                                                                    : korvane::control::Key::kOther;
}

// An action is answered as its kind's code times kActionStride plus the index of its control in
// the design table; kNone, the browser's own use of the key, as -1.
inline constexpr int kActionStride = 100;
using ActionKind = korvane::control::KeyAction::Kind;
struct ActionCode {
  ActionKind kind;
  int code;
  const char* name;  // the script's
};
inline constexpr ActionCode kActionCodes[] = {{ActionKind::kClick, 1, "click"},
                                              {ActionKind::kFocus, 2, "focus"},
                                              {ActionKind::kAnswerBox, 3, "answerBox"},
                                              {ActionKind::kFocusBoxButton, 4, "focusBoxButton"},
                                              {ActionKind::kIgnore, 5, "ignore"}};

// The lab's own actions (lab_keyboard.h), answered as their code times kActionStride.
struct LabActionCode {
  korvane::control::LabKeyAnswer answer;
  int code;
  const char* name;  // the script's
};
inline constexpr LabActionCode kLabActionCodes[] = {
    {korvane::control::LabKeyAnswer::kToLab, 6, "toLab"},
    {korvane::control::LabKeyAnswer::kLeaveProjector, 7, "leaveProjector"}};

inline int EncodedLabAction(korvane::control::LabKeyAnswer answer) {
  for (const LabActionCode& c : kLabActionCodes) {
    if (c.answer == answer)
      return c.code * kActionStride;
  }
  return -1;
}

inline int EncodedAction(const korvane::control::KeyAction& action) {
  for (const ActionCode& c : kActionCodes) {
    if (c.kind == action.kind)
      return c.code * kActionStride +
             (action.control.empty() ? 0 : korvane::control::ControlIndex(action.control));
  }
  return -1;
}

// The kind of an encoded action (kNone for -1), and the index of its control.
inline ActionKind KindOfAction(int action) {
  for (const ActionCode& c : kActionCodes) {
    if (action >= 0 && action / kActionStride == c.code)
      return c.kind;
  }
  return ActionKind::kNone;
}
inline int ControlOfAction(int action) {
  return action % kActionStride;
}

}  // namespace korvane::web
