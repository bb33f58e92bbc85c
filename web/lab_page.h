// The page's C++ for the lab around the window (web/page/lab/): what the lab's script asks of it
// and what it shows there. The lab is shown only where the page's address lets it (lab_address.h),
// and nothing is shown in it before it is opened.
#pragma once

#include "run_control.h"
#include "run_state.h"

namespace korvane::web {

// The lab's "one tick" button follows the run control from now on: offered while it can tick
// once (RunControl::CanTickOnce), told at each change of the run's state (ShowLabRun) and of
// each Start, tick and Reset. control outlives the page.
void LabStepFollows(korvane::control::RunControl& control);
// Each change of the run's state.
void ShowLabRun(korvane::control::RunState run);

}  // namespace korvane::web

extern "C" {
// Whether the page shows the lab (query: its address's query, size bytes); shown, the lab then
// follows the run from its state now on.
int korvane_lab_open(const char* query, int size);
// The speed of that index in control/lab_speed.h: the timer's period, at once, and a word.
void korvane_lab_speed(int speed);
// The largest whole factor by which the client area fits the screen.
int korvane_projector_scale(int screenWidth, int screenHeight, int clientWidth, int clientHeight);
// The link to the fields' texts as they stand, for the page at this query (its language kept):
// the query part, given to the lab's script.
void korvane_run_link(const char* query, int size);
// The link went to the clipboard (copied) or is shown in a field to copy: what the lab says.
void korvane_link_given(int copied);
}
