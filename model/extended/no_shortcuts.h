// A reference back-end's answer to the number texts' shortcuts (shortcut_contract.h): not here,
// to every question, so that its texts take the general path.
#pragma once

#include <cstdint>

namespace korvane {

template <class E>
struct NoShortcuts {
  static bool Scaled(E, int, E&) { return false; }
  static bool ScaledInteger(std::uint64_t, int, E&) { return false; }
  static bool NormalParts(E, std::uint64_t&, int&) { return false; }
};

}  // namespace korvane
