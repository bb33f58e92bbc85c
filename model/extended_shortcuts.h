// The number texts' one way to a back-end's shortcuts: extended.cpp, float_to_str.cpp and
// str_to_float.cpp ask here, and take their general path wherever the answer is false, "not
// here". The integer back-end answers from a value's parts, inline (extended/integer_shortcuts.h);
// the references answer "not here" to every question (extended/no_shortcuts.h), so the
// comparison tests hold the shortcuts against the general path.
#pragma once

#include <cstdint>

#include "extended.h"
#include "extended/integer_shortcuts.h"

namespace korvane {

// static bool Scaled(Extended value, int n, Extended& result): ScaleByPowerOfTen(value, n).
// static bool ScaledInteger(std::uint64_t n, int k, Extended& result):
//   ScaledIntegerByPowerOfTen(n, k).
// static bool NormalParts(Extended x, std::uint64_t& significand, int& exponent2): for a normal
//   x, x = significand x 2^(exponent2 - 63) with the significand's top bit set.
using Shortcuts = backend::Shortcuts;

// ScaleByPowerOfTen without asking Shortcuts::Scaled, for a caller that has asked already.
Extended ScaleByFactors(Extended value, int n);

}  // namespace korvane
