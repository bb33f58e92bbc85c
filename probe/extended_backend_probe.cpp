// Built once per back-end: against the model as configured (integer), and inside each reference
// copy of the model, where the namespace korvane stands for that copy's own names (see
// CMakeLists.txt).
#include "extended_backend_probe.h"

#include <bit>

#include "boule_state.h"
#include "errors.h"
#include "extended.h"
#include "number_text.h"

namespace backend_probe {

namespace {

korvane::Extended FromBits(Bits b) {
  return korvane::ExtFromBits({b.significand, b.signExponent});
}

Bits ToBits(korvane::Extended e) {
  const korvane::ExtBits b = korvane::ExtToBits(e);
  return {b.significand, b.signExponent};
}

korvane::TBouleState StateOf(const Balls& b) {
  korvane::TBouleState s;
  s.X1 = b.x1;
  s.X2 = b.x2;
  s.V1 = b.v1;
  s.V2 = b.v2;
  s.M1 = b.m1;
  s.M2 = b.m2;
  return s;
}

}  // namespace

template <Backend B>
std::string Probe<B>::FloatToStr(Bits value, char32_t separator) {
  return korvane::FloatToStr(FromBits(value), separator);
}

template <Backend B>
std::string Probe<B>::FloatToStr(double value, char32_t separator) {
  return korvane::FloatToStr(value, separator);
}

template <Backend B>
Read Probe<B>::StrToFloat(std::string_view text, char32_t separator) {
  try {
    return {ToBits(korvane::StrToFloat(text, separator)), ""};
  } catch (const korvane::Exception& e) {
    return {{}, e.Message()};
  }
}

template <Backend B>
Column Probe<B>::ToPixels(Bits metres) {
  try {
    return {korvane::ToPixels(FromBits(metres)), ""};
  } catch (const korvane::Exception& e) {
    return {0, e.Message()};
  }
}

template <Backend B>
Tick Probe<B>::Step(const Balls& balls, std::int32_t width1) {
  korvane::TBouleState s = StateOf(balls);
  Tick t;
  try {
    t.impact = korvane::Step(s, width1);
  } catch (const korvane::Exception& e) {
    t.error = e.Message();
  }
  t.bits = {std::bit_cast<std::uint64_t>(s.X1), std::bit_cast<std::uint64_t>(s.X2),
            std::bit_cast<std::uint64_t>(s.V1), std::bit_cast<std::uint64_t>(s.V2)};
  return t;
}

template <Backend B>
int Probe<B>::RunSteps(const Balls& balls, std::int32_t width1, int n) {
  korvane::TBouleState s = StateOf(balls);
  int impacts = 0;
  for (int i = 0; i < n; ++i)
    impacts += korvane::Step(s, width1) ? 1 : 0;
  return impacts;
}

template struct Probe<Backend::KORVANE_PROBE_BACKEND>;

}  // namespace backend_probe
