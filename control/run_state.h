// The four states of a run. The run control keeps its state as one of them, and the window's
// controls show it: the Start/Stop caption, both buttons' enabled flags and the timer.
#pragma once

#include <string_view>

namespace korvane::control {

enum class RunState { kIdle, kRunning, kPaused, kEnded };

inline constexpr std::string_view kStartCaption = "&Start";
inline constexpr std::string_view kStopCaption = "&Stop";

// What the controls show.
struct RunLook {
  std::string_view caption;  // Start/Stop's
  bool startEnabled = false;
  bool resetEnabled = false;
  bool timerOn = false;

  friend bool operator==(const RunLook&, const RunLook&) = default;
};

// Idle: "&Start", Reset off. Running: "&Stop", Reset off, the timer on. Paused: "&Start", both
// on. Ended: "&Start" off, Reset on.
RunLook LookOf(RunState state);

// "Idle", "Running", "Paused" or "Ended".
const char* RunStateName(RunState state);

}  // namespace korvane::control
