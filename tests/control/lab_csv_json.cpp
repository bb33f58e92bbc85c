// Writes RunCsv's bytes for a few runs as JSON, for the page's test of its download
// (web/test/lab-numbers.test.js), which must give the same bytes: each case's address (the
// fields' texts the page opens with, the others the design's, and its language) and its file.
//   korvane_lab_csv_json > lab-csv.json
#include <cstdio>
#include <string>

#include "decimal_separator.h"
#include "headless_run.h"
#include "json_string.h"
#include "run_csv.h"

namespace {

using korvane::control::RunTexts;
using korvane::testing::JsonString;

struct Case {
  const char* query;
  void (*change)(RunTexts&);
  const char32_t* separator = U",";
};

const Case kCases[] = {
    {"", [](RunTexts&) {}},
    // A box on tick 24: the rows before it.
    {"?m2=0", [](RunTexts& t) { t.m2 = "0"; }},
    // An impact on every tick.
    {"?x1=6&x2=2",
     [](RunTexts& t) {
       t.x1 = "6";
       t.x2 = "2";
     }},
    // The point as the decimal separator, and so the comma between the fields.
    {"?lang=en&v1=0.1&v2=-0.03",
     [](RunTexts& t) {
       t.v1 = "0.1";
       t.v2 = "-0.03";
     },
     U"."},
};

}  // namespace

int main() {
  std::string out = "[";
  for (const Case& c : kCases) {
    korvane::SetDecimalSeparator(c.separator);
    RunTexts texts = korvane::control::DesignTexts();
    c.change(texts);
    const std::string csv = korvane::control::RunCsv(texts, 100000, nullptr);
    out += std::string(out.size() > 1 ? "," : "") + "\n{\"query\":" + JsonString(c.query) +
           ",\"csv\":" + JsonString(csv) + "}";
  }
  std::printf("%s\n]\n", out.c_str());
}
