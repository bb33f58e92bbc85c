#include "run_csv.h"

#include <array>

#include "decimal_separator.h"
#include "number_text.h"

namespace korvane::control {

// No quoting is needed: every text of a headless run's row was either read by StrToFloat at Start
// or written by FloatToStr from a finite value, so it holds digits, a sign, "E" or "e", spaces
// and the decimal separator only (number_text.h), and a decimal separator is never a digit, a
// sign, "E", "e" or a space (CanSeparateDecimals). So ';' can only stand in a text whose decimal
// separator is ';', and ',' in one whose separator is ','; the field separator is the other one.
// An unreadable text never reaches a row: the run stops at its box first.
char CsvFieldSeparator(char32_t decimalSeparator) {
  return decimalSeparator == U',' ? ';' : ',';
}

std::string CsvHeader(char fieldSeparator) {
  std::string header = "tick;t;X1;X2;V1;V2;choc;p;Ec\n";
  for (char& c : header) {
    if (c == ';')
      c = fieldSeparator;
  }
  return header;
}

namespace {

void AppendNumber(std::string& out, Extended value, char32_t decimalSeparator) {
  std::array<char, kFloatTextCapacity> text;
  out.append(text.data(), FloatToStr(value, decimalSeparator, text));
}

}  // namespace

void AppendCsvLine(std::string& out, const RunRow& row, char fieldSeparator,
                   char32_t decimalSeparator) {
  out += std::to_string(row.tick);
  out += fieldSeparator;
  AppendNumber(out, TimeOf(row.tick), decimalSeparator);
  out += fieldSeparator;
  out += row.x1;
  out += fieldSeparator;
  out += row.x2;
  out += fieldSeparator;
  out += row.v1;
  out += fieldSeparator;
  out += row.v2;
  out += fieldSeparator;
  if (row.impact)
    out += '1';
  out += fieldSeparator;
  AppendNumber(out, MomentumOf(row.state), decimalSeparator);
  out += fieldSeparator;
  AppendNumber(out, KineticEnergyOf(row.state), decimalSeparator);
  out += '\n';
}

std::string RunCsv(const RunTexts& texts, std::int64_t maxRows, HeadlessResult* result) {
  const char32_t decimalSeparator = DecimalSeparator();
  const char fieldSeparator = CsvFieldSeparator(decimalSeparator);
  std::string csv = CsvHeader(fieldSeparator);
  const HeadlessResult played = PlayRun(texts, maxRows, [&](const RunRow& row) {
    AppendCsvLine(csv, row, fieldSeparator, decimalSeparator);
  });
  if (result)
    *result = played;
  return csv;
}

std::string RowsCsv(const std::vector<RunRow>& rows) {
  const char32_t decimalSeparator = DecimalSeparator();
  const char fieldSeparator = CsvFieldSeparator(decimalSeparator);
  std::string csv = CsvHeader(fieldSeparator);
  for (const RunRow& row : rows)
    AppendCsvLine(csv, row, fieldSeparator, decimalSeparator);
  return csv;
}

}  // namespace korvane::control
