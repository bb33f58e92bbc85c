/*
 * Maps a run state to what the controls show and to its name, through two switches that both need
 * a case for a new state.
 */
#include "run_state.h"

namespace korvane::control {

RunLook LookOf(RunState state) {
  switch (state) {
    case RunState::kIdle:
      return {kStartCaption, true, false, false};
    case RunState::kRunning:
      return {kStopCaption, true, false, true};
    case RunState::kPaused:
      return {kStartCaption, true, true, false};
    case RunState::kEnded:
      return {kStartCaption, false, true, false};
  }
  // Reached only by a value outside the enumerators: empty caption, buttons and timer off.
  return {};
}

const char* RunStateName(RunState state) {
  switch (state) {
    case RunState::kIdle:
      return "Idle";
    case RunState::kRunning:
      return "Running";
    case RunState::kPaused:
      return "Paused";
    case RunState::kEnded:
      return "Ended";
  }
  return "";
}

}  // namespace korvane::control
