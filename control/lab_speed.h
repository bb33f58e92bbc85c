// The lab's slow motion: the run's timer fires less often, and nothing else changes, so a run
// at any speed goes through the same ticks with the same texts. Speed 1/n gives the timer n
// times the design's period (10 ms): 1, 1/2, 1/4 and 1/10 give 10, 20, 40 and 100 ms.
#pragma once

#include <span>
#include <string>

namespace korvane::control {

struct Speed {
  const char* label;  // as the lab shows it: "1/4"
  int slowdown;       // the design's period times this
};

inline constexpr Speed kSpeeds[] = {{"1", 1}, {"1/2", 2}, {"1/4", 4}, {"1/10", 10}};

// The speeds in the order the lab offers them, the design's own first.
std::span<const Speed> Speeds();

// The timer's period at the speed of that index in kSpeeds, in ms; an index of no speed gives
// the design's own.
int TimerPeriod(int speed);

// What a reader is told of a new speed: "Vitesse : 1/4."
std::string SpeedAnnouncement(int speed);

}  // namespace korvane::control
