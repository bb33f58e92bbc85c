// The lab's clock: the run's time and its tick, "t = 0,37 s — pas 37", the time as the record
// gives it (run_record.h: tick / 100) and FloatToStr writes it with the separator in use.
#pragma once

#include <cstdint>
#include <string>

namespace korvane::control {

std::string ClockText(std::int64_t tick);

}  // namespace korvane::control
