// The lab's notes that teach: before a run starts, where the fields' texts say that ball 1 does
// not start left of ball 2 (X1 + 1 > X2: each picture is 1 m wide) or that a mass is 0 or
// negative, a short note says what the Start will do with them. What it says comes from playing
// the run without a window (headless_run.h), so it is what the window will do.
#pragma once

#include <cstdint>
#include <string>

#include "run_record.h"
#include "run_state.h"

namespace korvane::control {

// The ticks a note's run plays at most: a note is asked on each keystroke.
inline constexpr std::int64_t kNoteTicks = 10000;

// Notes are given before a new run starts: at the opening (Idle), and paused after a Reset,
// where the fields show a start's texts again. A pause by Stop is not: Start resumes there.
bool GivesNotes(RunState run, bool resetSinceStart);

// The note for these texts, read with the separator in use; empty where none of its conditions
// holds. A text that cannot be read gives no condition: the window's own box says it.
std::string LabNote(const RunTexts& texts);

}  // namespace korvane::control
