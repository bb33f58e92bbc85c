// The model's entry points in plain types, once per back-end, so one program can call the model
// built on the integer back-end, on the x87 unit and on MPFR side by side. Each reference copy is
// the model's sources compiled once more with the namespace korvane renamed (see CMakeLists.txt
// here); nothing here names a korvane type, so every copy declares the same functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backend_probe {

enum class Backend { kInt, kX87, kMpfr };

// An extended value in the x87 memory layout.
struct Bits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  friend bool operator==(const Bits&, const Bits&) = default;
};

// Each result is the value, or the message of the exception thrown instead.
struct Read {
  Bits value;
  std::string error;
  friend bool operator==(const Read&, const Read&) = default;
};

struct Column {
  std::int32_t column = 0;
  std::string error;
  friend bool operator==(const Column&, const Column&) = default;
};

struct Balls {
  double x1 = 0, x2 = 0, v1 = 0, v2 = 0, m1 = 0, m2 = 0;
};

// X1, X2, V1, V2 after one Step, as double bit patterns.
struct Tick {
  std::array<std::uint64_t, 4> bits{};
  bool impact = false;
  std::string error;
  friend bool operator==(const Tick&, const Tick&) = default;
};

template <Backend B>
struct Probe {
  static std::string FloatToStr(Bits value, char32_t separator);
  static std::string FloatToStr(double value, char32_t separator);
  static Read StrToFloat(std::string_view text, char32_t separator);
  static Column ToPixels(Bits metres);
  static Tick Step(const Balls& balls, std::int32_t width1);
  // Steps one state n times, as the animation does; returns the impacts. For timing.
  static int RunSteps(const Balls& balls, std::int32_t width1, int n);
};

extern template struct Probe<Backend::kInt>;
extern template struct Probe<Backend::kX87>;
extern template struct Probe<Backend::kMpfr>;

}  // namespace backend_probe
