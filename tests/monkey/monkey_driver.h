// Performs one monkey event on the window the way a user (or the system) would.
#pragma once

#include "UMain.h"
#include "monkey_event.h"

namespace korvane::testing {

// Input a user could not give is skipped: none reaches a minimised window, and a click only
// lands on a button whose centre lies inside the client area. Pending events are processed after
// each event, so the window paints and settles before it is checked.
void Perform(TfrmMain& w, const MonkeyEvent& event);

// Ticks as the timer delivers them: only while it is on, at most count.
void DeliverTicks(TfrmMain& w, int count);

}  // namespace korvane::testing
