#include "boule_state_printing.h"

#include <iomanip>

namespace korvane {

void PrintTo(const TBouleState& s, std::ostream* os) {
  *os << std::setprecision(17) << "{X1 " << s.X1 << ", X2 " << s.X2 << ", V1 " << s.V1 << ", V2 "
      << s.V2 << ", M1 " << s.M1 << ", M2 " << s.M2 << ", X1Init " << s.X1Init << ", X2Init "
      << s.X2Init << ", V1Init " << s.V1Init << ", V2Init " << s.V2Init << "}";
}

}  // namespace korvane
