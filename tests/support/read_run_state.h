// The run's state as the tests read it: the run control's own, held against what the controls
// show (the Start/Stop caption, both buttons' enabled flags and the timer). Other where the two
// disagree, which the window must never show.
#pragma once

#include "run_state.h"

namespace korvane::testing {

// The run control's states, by the same values, and Other.
enum class RunState {
  kIdle = static_cast<int>(control::RunState::kIdle),
  kRunning = static_cast<int>(control::RunState::kRunning),
  kPaused = static_cast<int>(control::RunState::kPaused),
  kEnded = static_cast<int>(control::RunState::kEnded),
  kOther
};

inline RunState ReadRunState(control::RunState run, const control::RunLook& shown) {
  return control::LookOf(run) == shown ? static_cast<RunState>(run) : RunState::kOther;
}

// The run control's name of the state ("Idle", ...), or "Other".
inline const char* RunStateName(RunState state) {
  return state == RunState::kOther ? "Other"
                                   : control::RunStateName(static_cast<control::RunState>(state));
}

}  // namespace korvane::testing
