#include "run_recorder.h"

#include <utility>

namespace korvane::control {

RunRecorder::RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state)
    : RunRecorder(control, fields, state, nullptr) {}

RunRecorder::RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state,
                         std::function<void(const RunRow&)> each)
    : control_(control),
      x1_(fields.edtX1),
      m1_(fields.edtM1),
      v1_(fields.edtV1),
      x2_(fields.edtX2),
      m2_(fields.edtM2),
      v2_(fields.edtV2),
      state_(state),
      each_(std::move(each)) {
  control_.AddObserver(*this);
}

RunRecorder::~RunRecorder() {
  control_.RemoveObserver(*this);
}

void RunRecorder::ReadRow(RunRow& row, bool impact) const {
  row.tick = tick_;
  x1_.CopyTextTo(row.x1);
  x2_.CopyTextTo(row.x2);
  v1_.CopyTextTo(row.v1);
  v2_.CopyTextTo(row.v2);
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
  tick_ = 0;
  rows_.clear();
  cutShort_ = false;
  startTexts_ = {x1_.Text(), m1_.Text(), v1_.Text(), x2_.Text(), m2_.Text(), v2_.Text()};
  Take(false);
}

void RunRecorder::TickCompleted(bool impact) {
  ++tick_;
  Take(impact);
}

}  // namespace korvane::control
