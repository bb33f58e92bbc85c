// The six edit fields in tab order, by name, for the monkey's events and their descriptions.
#pragma once

#include "UMain.h"

namespace korvane::testing {

struct MonkeyField {
  const char* name;
  QLineEdit* TfrmMain::*edit;
  char kind;  // 'X' position, 'M' mass, 'V' velocity: what a sensible value looks like
};

inline constexpr MonkeyField kMonkeyFields[] = {
    {"edtX1", &TfrmMain::edtX1, 'X'}, {"edtM1", &TfrmMain::edtM1, 'M'},
    {"edtV1", &TfrmMain::edtV1, 'V'}, {"edtX2", &TfrmMain::edtX2, 'X'},
    {"edtM2", &TfrmMain::edtM2, 'M'}, {"edtV2", &TfrmMain::edtV2, 'V'},
};

}  // namespace korvane::testing
