// One row of a run's record, and the numbers a row gives: its time, the momentum and the kinetic
// energy, in the model's extended arithmetic, each operation rounded once as the model rounds,
// left to right as written. A front end writes them with FloatToStr and the separator in use.
#pragma once

#include <cstdint>
#include <string>

#include "boule_state.h"
#include "extended.h"

namespace korvane::control {

// The six texts a run starts from, in the fields' tab order.
struct RunTexts {
  std::string x1, m1, v1, x2, m2, v2;

  friend bool operator==(const RunTexts&, const RunTexts&) = default;
};

struct RunRow {
  std::int64_t tick = 0;  // 0: the Start that began the record
  // As the fields X1, X2, V1 and V2 show them after that tick; at tick 0 as typed at Start. A tick
  // writes both positions; the velocities only when it applies the impact (a velocity typed while
  // the run goes on is shown as typed until then).
  std::string x1, x2, v1, v2;
  bool impact = false;  // the impact was applied on this tick
  TBouleState state;    // the model's values after it, masses included
};

// tick / 100: the tick's time in seconds (37 -> the value FloatToStr writes "0,37").
Extended TimeOf(std::int64_t tick);

// m x v, and m x v x v / 2.
Extended MomentumOf(double m, double v);
Extended KineticEnergyOf(double m, double v);

// The whole system's: M1 x V1 + M2 x V2, and (M1 x V1 x V1 + M2 x V2 x V2) / 2.
Extended MomentumOf(const TBouleState& state);
Extended KineticEnergyOf(const TBouleState& state);

}  // namespace korvane::control
