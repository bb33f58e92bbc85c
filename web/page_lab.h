// The lab around the page's window: the run's record, kept by a recorder that follows the
// window's run control, and what the lab's exports (lab_exports.cpp) read from it and from the
// window's fields. The lab's scripts (web/page/lab/) ask it at most once per animation frame.
#pragma once

#include <cstdint>
#include <optional>

#include "run_control.h"
#include "run_observer.h"
#include "run_recorder.h"

namespace korvane::web {

class PageLab final : private korvane::control::RunObserver {
 public:
  // Follows control, with the window's fields and state; all three outlive this. The lab the
  // exports read is the one made last.
  PageLab(korvane::control::RunControl& control, const korvane::control::RunControls& fields,
          const korvane::TBouleState& state);
  ~PageLab();
  PageLab(const PageLab&) = delete;
  PageLab& operator=(const PageLab&) = delete;
  // The window's lab; nothing before the window is open.
  static PageLab* Current();

  const korvane::control::RunRecorder& Recorder() const { return recorder_; }
  korvane::control::RunState Run() const { return control_.Run(); }
  // Changes with each new record (a Start that is no resume).
  int Record() const { return record_; }
  // Changes whenever the table's numbers may: at each Start, impact and Reset.
  int Changes() const { return changes_; }
  // Reset since the record's last Start: the fields show a start's texts again.
  bool ResetSinceStart() const { return control_.ResetSinceStart(); }
  // The state after the last impact applied in this record, if any.
  const std::optional<korvane::TBouleState>& AfterImpact() const { return afterImpact_; }
  // The six texts the fields show now.
  korvane::control::RunTexts FieldTexts() const;

 private:
  void RunStarted(bool resumed) override;
  void TickCompleted(bool impact) override;
  void RunReset() override;

  korvane::control::RunControl& control_;
  const korvane::control::RunControls fields_;
  const korvane::TBouleState& state_;
  korvane::control::RunRecorder recorder_;  // told of each event before this
  int record_ = 0;
  int changes_ = 0;
  std::optional<korvane::TBouleState> afterImpact_;
};

}  // namespace korvane::web
