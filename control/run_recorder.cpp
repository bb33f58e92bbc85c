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
  row.x1 = x1_.Text();
  row.x2 = x2_.Text();
  row.v1 = v1_.Text();
  row.v2 = v2_.Text();
  row.impact = impact;
  row.state = state_;
}

void RunRecorder::Give(RunRow& row) {
  if (each_) {
    each_(row);
  } else if (rows_.size() < kMostRecordedRows) {
    rows_.push_back(std::move(row));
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
  if (each_) {
    ReadRow(current_, false);
    Give(current_);
  } else {
    RunRow row;
    ReadRow(row, false);
    Give(row);
  }
}

void RunRecorder::TickCompleted(bool impact) {
  ++tick_;
  if (each_) {
    ReadRow(current_, impact);
    Give(current_);
  } else if (rows_.size() < kMostRecordedRows) {
    RunRow row;
    ReadRow(row, impact);
    Give(row);
  } else {
    cutShort_ = true;
  }
}

}  // namespace korvane::control
