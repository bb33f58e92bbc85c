/*
 * Turns a run control's events into rows: a new run clears the record and takes row 0, a completed
 * tick advances tick_ and takes the next row, and Take sends it to the callback if there is one,
 * else to rows_.
 */
#include "run_recorder.h"

#include <utility>

namespace korvane::control {

RunTexts ShownTexts(const RunControls& fields) {
  return {fields.edtX1.Text(), fields.edtM1.Text(), fields.edtV1.Text(),
          fields.edtX2.Text(), fields.edtM2.Text(), fields.edtV2.Text()};
}

RunRecorder::RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state)
    : RunRecorder(control, fields, state, nullptr) {}

RunRecorder::RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state,
                         std::function<void(const RunRow&)> each)
    : control_(control), fields_(fields), state_(state), each_(std::move(each)) {
  control_.AddObserver(*this);
}

RunRecorder::~RunRecorder() {
  control_.RemoveObserver(*this);
}

void RunRecorder::ReadRow(RunRow& row, bool impact) const {
  row.tick = tick_;
  fields_.edtX1.CopyTextTo(row.x1);
  fields_.edtX2.CopyTextTo(row.x2);
  fields_.edtV1.CopyTextTo(row.v1);
  fields_.edtV2.CopyTextTo(row.v2);
  row.impact = impact;
  row.state = state_;
}

// The row of tick_, given to each_ in the row it reuses, or kept while there is room.
void RunRecorder::Take(bool impact) {
  if (each_) {
    ReadRow(current_, impact);
    each_(current_);
  } else if (rows_.size() < kMostRecordedRows) {
    ReadRow(rows_.emplace_back(), impact);
  } else {
    cutShort_ = true;
  }
}

void RunRecorder::RunStarted(bool resumed) {
  if (resumed)
    return;  // the next tick steps from the values read again
  // Before Take, since ReadRow copies tick_ into row 0. startTexts_ also keeps the masses' texts,
  // which a row has no place for.
  tick_ = 0;
  rows_.clear();
  cutShort_ = false;
  startTexts_ = ShownTexts(fields_);
  Take(false);
}

void RunRecorder::TickCompleted(bool impact) {
  // Counted even when no row is kept: without a callback, tick 99999 fills the last place and tick
  // 100000 only sets cutShort_.
  ++tick_;
  Take(impact);
}

}  // namespace korvane::control
