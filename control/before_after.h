// The table of a run's numbers before and after the impact: for ball 1, ball 2 and the whole
// system, the mass, the velocity, the momentum p and the kinetic energy Ec before the impact (the
// values read at Start, the record's row 0), after the last impact applied so far, and the change,
// after - before. Every number is the model's: computed in its extended arithmetic, each operation
// rounded once (run_record.h), and the change too, so that it is 0 where it is exactly 0 and shows
// the rounding's residue where there is one. Texts from FloatToStr with the separator in use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "boule_state.h"

namespace korvane::control {

// What a cell shows where there is no number yet: no Start, or no impact so far.
inline constexpr char kNoNumber[] = "\u2014";

struct BeforeAfterRow {
  std::string header;                // the quantity, with its unit
  std::array<std::string, 3> cells;  // before, after, change
};

struct BeforeAfterGroup {
  std::string name;  // "Boule 1", "Boule 2", "Total"
  std::vector<BeforeAfterRow> rows;
};

struct BeforeAfterTable {
  std::string caption;
  std::string residue;                 // one sentence: what a change that is not exactly 0 is
  std::array<std::string, 4> headers;  // the row headers' column, before, after, change
  std::vector<BeforeAfterGroup> groups;
};

// before: the state read at Start (nothing before a Start); after: the state after the last
// impact applied (nothing before one).
BeforeAfterTable BeforeAfter(const TBouleState* before, const TBouleState* after);

}  // namespace korvane::control
