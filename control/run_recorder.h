// A run's record as the window's fields and the model show it, one row per completed tick: it
// follows a run control as an observer (run_observer.h).
//
// A Start that begins a run (from Idle, or after a Reset) begins a new record, its row 0 the
// texts and values read at Start; a Start that resumes a paused run goes on with its record, the
// next row showing the tick from the values read again. Each completed tick, the timer's or a
// single step's, appends a row. After a Reset the record stays for reading until the next Start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "run_control.h"
#include "run_record.h"

namespace korvane::control {

// The rows a record keeps at most, row 0 included: about 20 MB. The run goes on beyond them.
inline constexpr std::size_t kMostRecordedRows = 100000;

// The six texts the fields show now, in the order x1, m1, v1, x2, m2, v2.
RunTexts ShownTexts(const RunControls& fields);

class RunRecorder : private RunObserver {
 public:
  // Follows control, reading fields (the window's controls) and state (the run control's) as
  // each event leaves them; all three outlive this.
  RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state);
  // Gives each row to each as it is made, and keeps none (Rows() stays empty, nothing is cut
  // short). The row passed is reused for the next one.
  RunRecorder(RunControl& control, const RunControls& fields, const TBouleState& state,
              std::function<void(const RunRow&)> each);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  const std::vector<RunRow>& Rows() const { return rows_; }
  // The record's last tick: 0 at its Start, and on counting beyond the rows kept.
  std::int64_t Tick() const { return tick_; }
  // The six texts the record's first Start read; all empty before any Start.
  RunTexts StartTexts() const { return startTexts_; }
  // True once a tick found kMostRecordedRows rows kept and was not appended.
  bool CutShort() const { return cutShort_; }

 private:
  void RunStarted(bool resumed) override;
  void TickCompleted(bool impact) override;
  void RunReset() override {}
  // The row of tick_ as the fields and the state show it now.
  void ReadRow(RunRow& row, bool impact) const;
  void Take(bool impact);

  RunControl& control_;
  const RunControls fields_;
  const TBouleState& state_;
  std::function<void(const RunRow&)> each_;
  RunRow current_;  // the row given to each_
  std::vector<RunRow> rows_;
  std::int64_t tick_ = 0;
  RunTexts startTexts_;
  bool cutShort_ = false;
};

}  // namespace korvane::control
