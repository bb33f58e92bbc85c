// A run without a window: the real run control over plain parts at the design's client size,
// its texts typed in as a user pastes them, Start clicked, and the timer fired until the run
// ends. The rows are the run recorder's, so the same as the window's for the same texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "run_record.h"

namespace korvane::control {

// The design table's opening texts of the six fields.
RunTexts DesignTexts();

enum class RunOutcome {
  kEnded,     // both pictures left the view: the run ended by itself
  kFailed,    // an error box opened: its text is the message
  kCutShort,  // maxRows rows were given before the run ended
};

struct HeadlessResult {
  RunOutcome outcome = RunOutcome::kEnded;
  std::string message;    // kFailed: the box's text ("'abc' is not a valid floating point value.")
  std::int64_t rows = 0;  // how many rows were given
};

// Types texts (with the current decimal separator), clicks Start and fires the timer; row is
// called for each row from row 0 (the Start), with a row reused for the next call. A box while
// typing or at Start gives no row at all; a box on a tick gives the rows before that tick.
HeadlessResult PlayRun(const RunTexts& texts, std::int64_t maxRows,
                       const std::function<void(const RunRow&)>& row);

}  // namespace korvane::control
