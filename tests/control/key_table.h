// One key table, played through every front end: the fake parts (by the key rule, doing what a
// front end does with its answer), the real Qt window offscreen with real key events, and the
// page in a browser with real keys (which reads the table as JSON). A row is a key pressed in a
// run state with the focus somewhere, and what it does: the button it clicks, where the focus is
// then, whether its letter is typed, whether it answers the box.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "keyboard.h"

namespace korvane::testing {

struct KeyCase {
  const char* name;
  // Idle (as the window opens), Running (Start clicked), Paused (Start, a tick, Stop) or Ended
  // (X1 -5 and X2 20 pasted, Start, a tick); with boxOpen, an error box shown over it by an
  // unreadable X1, which has the focus on its OK.
  const char* run;
  bool boxOpen;
  // The control with the focus before the key, "" for the window itself; a field's caret is at
  // the end of its text, nothing selected. Ignored under a box.
  const char* focused;
  // Modifiers, then one of S, R, X, Tab, Esc, Enter, KeypadEnter, Space: "Ctrl+Alt+S".
  const char* key;
  const char* clicked;  // the button the key clicks at once, "" for none
  // Where the focus is after it: a control, "" for the window itself, "OK" for the box's button
  // (a box answered gives the focus back to X1). A field entered by the key has all of its text
  // selected.
  const char* focusAfter;
  bool typed = false;     // the letter lands in the focused field
  bool answered = false;  // the box is answered and closed

  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

std::span<const KeyCase> KeyCases();

// The key of a row, as the rule reads it; KeypadEnter is Enter.
control::KeyPress ParseKey(std::string_view key);
// The key's name without its modifiers ("Ctrl+Alt+S" -> "S").
std::string_view KeyName(std::string_view key);

}  // namespace korvane::testing
