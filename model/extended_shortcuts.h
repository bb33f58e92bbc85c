// The number texts' one way to a back-end's shortcuts: extended.cpp, float_to_str.cpp and
// str_to_float.cpp ask here, and take their general path wherever the answer is false, "not
// here" (what each question means: extended/shortcut_contract.h). The integer back-end answers
// from a value's parts, inline (extended/integer_shortcuts.h); the references, whose Shortcuts
// come with their own headers (extended.h), answer "not here" to every question
// (extended/no_shortcuts.h), so the comparison tests hold the shortcuts against the general path.
#pragma once

#include "extended.h"
#include "extended/shortcut_contract.h"

// Only the chosen back-end's: a reference build compiles none of the integer back-end's tables.
#if !defined(KORVANE_EXTENDED_MPFR) && !defined(KORVANE_EXTENDED_X87)
#include "extended/integer_shortcuts.h"
#endif

namespace korvane {

using Shortcuts = backend::Shortcuts;
static_assert(NumberTextShortcuts<Shortcuts, Extended>);

// ScaleByPowerOfTen without asking Shortcuts::Scaled, for a caller that has asked already.
Extended ScaleByFactors(Extended value, int n);

}  // namespace korvane
