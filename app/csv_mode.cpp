#include "csv_mode.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "block_output.h"
#include "decimal_separator.h"
#include "headless_run.h"
#include "locale_separator.h"
#include "run_csv.h"

namespace korvane::app {

namespace {

// Thrown out of the run from a row that could not be written, so that a closed pipe ends the
// run at once. On purpose no std::exception: the run's error trap lets it through untouched.
struct OutputClosed {};

void SayOnStandardError(const std::string& what) {
  const std::string line = "korvane: " + what + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int WriteRunRecord(const CsvRequest& request) {
  // The window's rule (LC_ALL, LC_NUMERIC, else French), which needs Qt's locale data only.
  ui::ReadDecimalSeparator();
  const char32_t decimalSeparator = DecimalSeparator();
  const char fieldSeparator = control::CsvFieldSeparator(decimalSeparator);

  control::RunTexts texts = control::DesignTexts();
  std::string* const fields[] = {&texts.x1, &texts.m1, &texts.v1, &texts.x2, &texts.m2, &texts.v2};
  for (std::size_t i = 0; i < request.fields.size(); ++i) {
    if (request.fields[i])
      *fields[i] = *request.fields[i];
  }

  BlockOutput out;
  control::HeadlessResult result;
  try {
    result = control::PlayRun(texts, request.maxRows, [&](const control::RunRow& row) {
      // The header with the first row: a run that cannot start writes nothing at all.
      if (row.tick == 0)
        out.Buffer() += control::CsvHeader(fieldSeparator);
      control::AppendCsvLine(out.Buffer(), row, fieldSeparator, decimalSeparator);
      if (!out.Written())
        throw OutputClosed{};
    });
  } catch (const OutputClosed&) {
  }
  if (!out.Flush()) {
    // A reader that has gone (`korvane --csv | head -1`) needs no word; anything else does.
    if (out.Error() != EPIPE)
      SayOnStandardError(std::string("cannot write the record: ") + std::strerror(out.Error()));
    return 1;
  }
  switch (result.outcome) {
    case control::RunOutcome::kEnded:
      return 0;
    case control::RunOutcome::kCutShort:
      SayOnStandardError("the run has not ended by itself after " +
                         std::to_string(request.maxRows) + " rows: the record stops there " +
                         "(--ticks sets how many)");
      return 0;
    case control::RunOutcome::kFailed:
      SayOnStandardError(result.message);
      return 1;
  }
  return 1;
}

}  // namespace korvane::app
