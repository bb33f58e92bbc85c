#include "run_record.h"

namespace korvane::control {

// No finite double input can raise here: a double's magnitude lies within 2^-1074 and 2^1024, so
// a product of three of them stays within 2^-3222 and 2^3072, and the sum of two such products
// below 2^3073, all inside the extended range (2^-16445 to 2^16384); nothing is divided by zero
// and no operation meets an infinity. The state never holds an infinity or a NaN: every value it
// takes is stored through StoreDouble or the impact's own overflow checks. So these never touch
// the sticky flags, and never need RaiseFpErrors.

Extended TimeOf(std::int64_t tick) {
  return Div(ExtFromInt(tick), ExtFromInt(100));
}

Extended MomentumOf(double m, double v) {
  return Mul(ExtFromDouble(m), ExtFromDouble(v));
}

Extended KineticEnergyOf(double m, double v) {
  const Extended mv = Mul(ExtFromDouble(m), ExtFromDouble(v));
  return Div(Mul(mv, ExtFromDouble(v)), ExtFromInt(2));
}

Extended MomentumOf(const TBouleState& state) {
  return Add(MomentumOf(state.M1, state.V1), MomentumOf(state.M2, state.V2));
}

Extended KineticEnergyOf(const TBouleState& state) {
  const Extended m1v1v1 =
      Mul(Mul(ExtFromDouble(state.M1), ExtFromDouble(state.V1)), ExtFromDouble(state.V1));
  const Extended m2v2v2 =
      Mul(Mul(ExtFromDouble(state.M2), ExtFromDouble(state.V2)), ExtFromDouble(state.V2));
  return Div(Add(m1v1v1, m2v2v2), ExtFromInt(2));
}

}  // namespace korvane::control
