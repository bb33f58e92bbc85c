// What a key must do in the window, written from what a user sees rather than from the rule's
// code: the control test checks it over every key, modifier, focus and run state, the fuzz
// harness over random sequences of keys and events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keyboard.h"

namespace korvane::testing {

// The four states of a run as the two buttons show them.
struct ButtonsState {
  const char* name;
  const char* startCaption;
  bool startEnabled, resetEnabled;
};
inline constexpr ButtonsState kIdle{"Idle", "&Start", true, false};
inline constexpr ButtonsState kRunning{"Running", "&Stop", true, false};
inline constexpr ButtonsState kPaused{"Paused", "&Start", true, true};
inline constexpr ButtonsState kEnded{"Ended", "&Start", false, true};
inline constexpr ButtonsState kRunStates[] = {kIdle, kRunning, kPaused, kEnded};

// The window as a key finds it. focused: the control with the keyboard focus, or "" for the
// window itself (where the focus goes when the focused button is disabled).
struct KeyWorld {
  ButtonsState buttons;
  std::string focused;
  bool boxOpen = false;
};

// Tab's way through the window, as the design gives it: column by column, then the buttons.
inline constexpr const char* kDesignTabOrder[] = {"edtX1", "edtM1", "edtV1",    "edtX2",
                                                  "edtM2", "edtV2", "btnStart", "btnReset"};

// Every modifier combination; index bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta (Cmd).
control::KeyPress WithModifiers(control::KeyPress key, int modifiers);

// One line per broken property (empty when the answer is right), each naming the key and world.
std::vector<std::string> BrokenKeyProperties(const control::KeyPress& key, const KeyWorld& world,
                                             const control::KeyAction& action);

// The key and the world in words, for a failure message.
std::string Describe(const control::KeyPress& key, const KeyWorld& world);

}  // namespace korvane::testing
