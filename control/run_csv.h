// A run's record as CSV, the same bytes for the command line and the page's download:
//   tick;t;X1;X2;V1;V2;choc;p;Ec
//   0;0;1;5;0,1;-0,03;;0,26;0,0286
// The field separator is ';' where the decimal separator is ',' and ',' elsewhere; lines end in
// "\n"; choc is "1" on a tick that applied the impact and empty otherwise; t, p and Ec are
// FloatToStr's with the decimal separator in use, the positions and velocities the fields' texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless_run.h"
#include "run_record.h"

namespace korvane::control {

char CsvFieldSeparator(char32_t decimalSeparator);

// "tick;t;X1;X2;V1;V2;choc;p;Ec\n" with fieldSeparator.
std::string CsvHeader(char fieldSeparator);

// The row's line, "\n" included, appended to out.
void AppendCsvLine(std::string& out, const RunRow& row, char fieldSeparator,
                   char32_t decimalSeparator);

// The whole file of PlayRun(texts, maxRows) with the current decimal separator: the header and
// a line per row. result, if given, gets the run's outcome.
std::string RunCsv(const RunTexts& texts, std::int64_t maxRows, HeadlessResult* result);

// The header and a line per row, with the current decimal separator: a record as a recorder kept
// it (run_recorder.h). A velocity text that the user typed while the run went on stays in the
// rows as typed, whatever it holds; RunCsv of the record's StartTexts() gives what the command
// line writes.
std::string RowsCsv(const std::vector<RunRow>& rows);

}  // namespace korvane::control
