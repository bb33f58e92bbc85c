// The six edit fields in tab order, by name, for the monkey's events and their descriptions:
// taken from the design table, each field's widget from the window's parts by that name.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "UMain.h"
#include "window_design.h"

namespace korvane::testing {

struct MonkeyField {
  const char* name;
  // 'X' position, 'M' mass, 'V' velocity, the letter after "edt": what a sensible value looks like
  char kind;
};

constexpr bool IsEditField(std::string_view name) {
  return std::any_of(std::begin(control::kControls), std::end(control::kControls),
                     [&](const control::ControlDesign& c) {
                       return c.name == name && c.kind == control::ControlKind::kEdit;
                     });
}

inline constexpr std::size_t kMonkeyFieldCount =
    std::count_if(std::begin(control::kTabOrder), std::end(control::kTabOrder), IsEditField);

inline constexpr std::array<MonkeyField, kMonkeyFieldCount> kMonkeyFields = [] {
  std::array<MonkeyField, kMonkeyFieldCount> fields{};
  std::size_t n = 0;
  for (const char* name : control::kTabOrder) {
    if (IsEditField(name))
      fields[n++] = {name, name[3]};
  }
  return fields;
}();

// The window's field of that name.
inline QLineEdit* MonkeyFieldOf(TfrmMain& w, const MonkeyField& field) {
  QLineEdit* found = nullptr;
  w.ForEachField([&](std::string_view name, QLineEdit* edit) {
    if (name == field.name)
      found = edit;
  });
  return found;
}

}  // namespace korvane::testing
