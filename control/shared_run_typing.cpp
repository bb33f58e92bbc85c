#include "shared_run_typing.h"

#include <algorithm>

#include "window_design.h"

namespace korvane::control {

std::vector<SharedText> SharedTextsAsTyped(std::string_view query) {
  const std::vector<SharedText> given = SharedTexts(query);
  std::vector<SharedText> typed;
  for (const char* name : kTabOrder) {
    const auto text = std::find_if(given.begin(), given.end(),
                                   [&](const SharedText& t) { return t.field == name; });
    if (text != given.end())
      typed.push_back(*text);
  }
  return typed;
}

void TypeSharedTexts(std::string_view query, const Parts& parts, RunControl& control) {
  for (const SharedText& shared : SharedTextsAsTyped(query)) {
    parts.ForEachField([&](std::string_view name, TextField& field) {
      if (shared.field != name)
        return;
      if (field.Text() != shared.text)
        field.SetText(shared.text);  // fires the change event, if the field has one
      else if (&field == &parts.edtX1 || &field == &parts.edtX2)
        control.edtX1Change();  // the same text pasted again is still an edit of a position
    });
  }
}

}  // namespace korvane::control
