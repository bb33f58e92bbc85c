#include "before_after.h"

#include "decimal_separator.h"
#include "number_text.h"
#include "run_record.h"

namespace korvane::control {

namespace {

enum class Quantity { kMass, kVelocity, kMomentum, kKineticEnergy };

// A ball's quantity (ball 1 or 2), or the whole system's (ball 0), as the record computes it.
Extended ValueOf(Quantity quantity, int ball, const TBouleState& s) {
  const double m = ball == 1 ? s.M1 : s.M2;
  const double v = ball == 1 ? s.V1 : s.V2;
  switch (quantity) {
    case Quantity::kMass:
      return ball == 0 ? Add(ExtFromDouble(s.M1), ExtFromDouble(s.M2)) : ExtFromDouble(m);
    case Quantity::kVelocity:
      return ExtFromDouble(v);
    case Quantity::kMomentum:
      return ball == 0 ? MomentumOf(s) : MomentumOf(m, v);
    case Quantity::kKineticEnergy:
      return ball == 0 ? KineticEnergyOf(s) : KineticEnergyOf(m, v);
  }
  return Extended();
}

struct RowDesign {
  int group;  // 0, 1: ball 1, ball 2; 2: the total
  Quantity quantity;
  const char* header;
};

// Plain literals, each row's header whole: the page downloads less code than it would to put them
// together.
constexpr RowDesign kRows[] = {
    {0, Quantity::kMass, "Masse M1 (kg)"},
    {0, Quantity::kVelocity, "Vitesse V1 (m/s)"},
    {0, Quantity::kMomentum, "Quantit\u00e9 de mouvement p1 = M1 \u00d7 V1 (kg\u00b7m/s)"},
    {0, Quantity::kKineticEnergy, "\u00c9nergie cin\u00e9tique Ec1 = M1 \u00d7 V1\u00b2 / 2 (J)"},
    {1, Quantity::kMass, "Masse M2 (kg)"},
    {1, Quantity::kVelocity, "Vitesse V2 (m/s)"},
    {1, Quantity::kMomentum, "Quantit\u00e9 de mouvement p2 = M2 \u00d7 V2 (kg\u00b7m/s)"},
    {1, Quantity::kKineticEnergy, "\u00c9nergie cin\u00e9tique Ec2 = M2 \u00d7 V2\u00b2 / 2 (J)"},
    {2, Quantity::kMass, "Masse M1 + M2 (kg)"},
    {2, Quantity::kMomentum, "Quantit\u00e9 de mouvement p = p1 + p2 (kg\u00b7m/s)"},
    {2, Quantity::kKineticEnergy, "\u00c9nergie cin\u00e9tique Ec = Ec1 + Ec2 (J)"},
};
constexpr const char* kGroups[] = {"Boule 1", "Boule 2", "Total"};

std::string Text(Extended value) {
  return FloatToStr(value, DecimalSeparator());
}

}  // namespace

BeforeAfterTable BeforeAfter(const TBouleState* before, const TBouleState* after) {
  BeforeAfterTable table{
      "Avant et apr\u00e8s le choc",
      "Chaque op\u00e9ration est arrondie \u00e0 la mantisse de 64 bits du mod\u00e8le, la "
      "variation aussi : l\u00e0 o\u00f9 celle du total n'est pas exactement 0, elle est le "
      "r\u00e9sidu de ces arrondis, et non une perte de quantit\u00e9 de mouvement ou "
      "d'\u00e9nergie.",
      {"Grandeur", "Avant le choc", "Apr\u00e8s le choc", "Variation (apr\u00e8s - avant)"},
      {}};
  for (const char* name : kGroups)
    table.groups.push_back({name, {}});
  for (const RowDesign& design : kRows) {
    const int ball = design.group == 2 ? 0 : design.group + 1;
    BeforeAfterRow row{design.header, {kNoNumber, kNoNumber, kNoNumber}};
    if (before)
      row.cells[0] = Text(ValueOf(design.quantity, ball, *before));
    if (after)
      row.cells[1] = Text(ValueOf(design.quantity, ball, *after));
    if (before && after)
      row.cells[2] = Text(
          Sub(ValueOf(design.quantity, ball, *after), ValueOf(design.quantity, ball, *before)));
    table.groups[static_cast<std::size_t>(design.group)].rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace korvane::control
