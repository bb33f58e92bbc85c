// The run's state as the tests read it: the run control's own, held against what the controls
// show (the Start/Stop caption, both buttons' enabled flags and the timer). Other where the two
// disagree, which the window must never show.
#pragma once

#include "run_state.h"

namespace korvane::testing {

enum class RunState { kIdle, kRunning, kPaused, kEnded, kOther };

inline RunState ReadRunState(control::RunState run, const control::RunLook& shown) {
  if (control::LookOf(run) != shown)
    return RunState::kOther;
  switch (run) {
    case control::RunState::kIdle:
      return RunState::kIdle;
    case control::RunState::kRunning:
      return RunState::kRunning;
    case control::RunState::kPaused:
      return RunState::kPaused;
    case control::RunState::kEnded:
      return RunState::kEnded;
  }
  return RunState::kOther;
}

}  // namespace korvane::testing
