// The four states of a run, as the tests read them off the controls (the Start/Stop caption,
// both buttons' enabled flags and the timer); Other for any mix the window must never show.
#pragma once

namespace korvane::testing {

enum class RunState { Idle, Running, Paused, Ended, Other };

}  // namespace korvane::testing
