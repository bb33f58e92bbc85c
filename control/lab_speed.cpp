#include "lab_speed.h"

#include <iterator>

#include "window_design.h"

namespace korvane::control {

namespace {

const Speed& SpeedAt(int speed) {
  return speed >= 0 && speed < static_cast<int>(std::size(kSpeeds)) ? kSpeeds[speed] : kSpeeds[0];
}

}  // namespace

std::span<const Speed> Speeds() {
  return kSpeeds;
}

int TimerPeriod(int speed) {
  return kWindow.timerInterval * SpeedAt(speed).slowdown;
}

std::string SpeedAnnouncement(int speed) {
  return std::string("Vitesse : ") + SpeedAt(speed).label + ".";
}

}  // namespace korvane::control
