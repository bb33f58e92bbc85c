// What a back-end's Shortcuts answer the number texts (extended_shortcuts.h), checked where each
// back-end defines them. Each answer is true with the result, or false, "not here", for the
// general path to take the case; a back-end with no shortcuts answers false to every question
// (no_shortcuts.h).
#pragma once

#include <concepts>
#include <cstdint>

namespace korvane {

template <class S, class E>
concept NumberTextShortcuts = requires(E value, int n, std::uint64_t integer, E& result,
                                       std::uint64_t& significand, int& exponent2) {
  // result = ScaleByPowerOfTen(value, n).
  { S::Scaled(value, n, result) } -> std::same_as<bool>;
  // result = ScaledIntegerByPowerOfTen(integer, n).
  { S::ScaledInteger(integer, n, result) } -> std::same_as<bool>;
  // For a normal value: value = significand x 2^(exponent2 - 63), the significand's top bit set.
  { S::NormalParts(value, significand, exponent2) } -> std::same_as<bool>;
};

}  // namespace korvane
