#include "before_after.h"

#include <functional>

#include "decimal_separator.h"
#include "number_text.h"
#include "run_record.h"

namespace korvane::control {

namespace {

using Quantity = std::function<Extended(const TBouleState&)>;

std::string Text(Extended value) {
  return FloatToStr(value, DecimalSeparator());
}

BeforeAfterRow Row(std::string header, const Quantity& of, const TBouleState* before,
                   const TBouleState* after) {
  BeforeAfterRow row{std::move(header), {kNoNumber, kNoNumber, kNoNumber}};
  if (before)
    row.cells[0] = Text(of(*before));
  if (after)
    row.cells[1] = Text(of(*after));
  if (before && after)
    row.cells[2] = Text(Sub(of(*after), of(*before)));
  return row;
}

BeforeAfterGroup Ball(int ball, const TBouleState* before, const TBouleState* after) {
  const bool first = ball == 1;
  const auto m = [first](const TBouleState& s) { return first ? s.M1 : s.M2; };
  const auto v = [first](const TBouleState& s) { return first ? s.V1 : s.V2; };
  const std::string n = first ? "1" : "2";
  BeforeAfterGroup group{"Boule " + n, {}};
  group.rows.push_back(Row(
      "Masse M" + n + " (kg)", [&](const TBouleState& s) { return ExtFromDouble(m(s)); }, before,
      after));
  group.rows.push_back(Row(
      "Vitesse V" + n + " (m/s)", [&](const TBouleState& s) { return ExtFromDouble(v(s)); }, before,
      after));
  group.rows.push_back(Row(
      "Quantit\u00e9 de mouvement p" + n + " = M" + n + " \u00d7 V" + n + " (kg\u00b7m/s)",
      [&](const TBouleState& s) { return MomentumOf(m(s), v(s)); }, before, after));
  group.rows.push_back(Row(
      "\u00c9nergie cin\u00e9tique Ec" + n + " = M" + n + " \u00d7 V" + n + "\u00b2 / 2 (J)",
      [&](const TBouleState& s) { return KineticEnergyOf(m(s), v(s)); }, before, after));
  return group;
}

BeforeAfterGroup Total(const TBouleState* before, const TBouleState* after) {
  BeforeAfterGroup group{"Total", {}};
  group.rows.push_back(Row(
      "Masse M1 + M2 (kg)",
      [](const TBouleState& s) { return Add(ExtFromDouble(s.M1), ExtFromDouble(s.M2)); }, before,
      after));
  group.rows.push_back(Row(
      "Quantit\u00e9 de mouvement p = p1 + p2 (kg\u00b7m/s)",
      [](const TBouleState& s) { return MomentumOf(s); }, before, after));
  group.rows.push_back(Row(
      "\u00c9nergie cin\u00e9tique Ec = Ec1 + Ec2 (J)",
      [](const TBouleState& s) { return KineticEnergyOf(s); }, before, after));
  return group;
}

}  // namespace

BeforeAfterTable BeforeAfter(const TBouleState* before, const TBouleState* after) {
  return {
      "Avant et apr\u00e8s le choc",
      "Chaque op\u00e9ration est arrondie \u00e0 la mantisse de 64 bits du mod\u00e8le, la "
      "variation aussi : l\u00e0 o\u00f9 celle du total n'est pas exactement 0, elle est le "
      "r\u00e9sidu de ces arrondis, et non une perte de quantit\u00e9 de mouvement ou "
      "d'\u00e9nergie.",
      {"Grandeur", "Avant le choc", "Apr\u00e8s le choc", "Variation (apr\u00e8s - avant)"},
      {Ball(1, before, after), Ball(2, before, after), Total(before, after)},
  };
}

}  // namespace korvane::control
