// A failing comparison of two states prints every field by name, with all its digits.
#pragma once

#include <ostream>

#include "boule_state.h"

namespace korvane {

void PrintTo(const TBouleState& s, std::ostream* os);

}  // namespace korvane
