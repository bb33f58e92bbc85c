// One random user action on the window, drawn in advance from a seed so a run can be replayed,
// cut down and printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::testing {

enum class Act {
  Ticks,       // up to count ticks, while the timer is on
  Type,        // focus a field, select all, type text key by key (Delete when empty)
  Paste,       // focus a field and replace its whole text at once
  ClickStart,  // a mouse click, when the button lies inside the client area
  ClickReset,
  Key,  // a key (with modifiers) to whatever has the focus
  Resize,
  Minimise,
  Restore,
  Maximise,
};

struct MonkeyEvent {
  Act act = Act::Ticks;
  int count = 0;          // Ticks
  int field = 0;          // Type, Paste: 0..5 in tab order (X1, M1, V1, X2, M2, V2)
  std::string text;       // Type, Paste
  int key = 0;            // Key: a Qt::Key
  int modifiers = 0;      // Key: Qt::KeyboardModifiers
  int width = 0;          // Resize
  int height = 0;         // Resize
  int ticksWhileBox = 0;  // ticks the real timer would try to deliver while a box is open
};

std::vector<MonkeyEvent> RandomEvents(std::uint32_t seed, int count);

// A readable line, e.g. Type(edtV1, "1E17"), Key(Alt+S), Resize(12x40).
std::string Describe(const MonkeyEvent& event);

}  // namespace korvane::testing
