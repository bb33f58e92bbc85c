// A run's record as CSV on standard output, for counting what a row costs (bench/record_rows.sh):
//   korvane_record_rows ROWS
// Ball 1 creeps right and ball 2 stands far off, so the run neither touches nor ends and every
// row writes a new position text: the longest-lived rows a run can give.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "decimal_separator.h"
#include "run_csv.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane_record_rows ROWS\n");
    return 2;
  }
  korvane::SetDecimalSeparator(U",");
  korvane::control::HeadlessResult result;
  const std::string csv =
      korvane::control::RunCsv({"1", "5", "0,0001", "8", "8", "0"}, std::atoll(argv[1]), &result);
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return result.outcome == korvane::control::RunOutcome::kCutShort ? 0 : 1;
}
