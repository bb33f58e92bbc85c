// `korvane --csv`: the run of the given texts, as the window would play it, written as its record
// to standard output, with no display and no application object.
#pragma once

#include "csv_options.h"

namespace korvane::app {

// Reads the decimal separator as the window does, plays the run and writes its record. Returns
// the exit status: 0 once the run has ended, or was cut short at request.maxRows rows (one line
// on standard error says so); 1 when a text could not be read (nothing written) or the run's
// arithmetic failed (the rows before that tick written), the window's message on standard error,
// or when standard output could not be written (quietly for a closed pipe).
int WriteRunRecord(const CsvRequest& request);

}  // namespace korvane::app
