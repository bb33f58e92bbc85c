#include "shared_run_typing.h"

#include <algorithm>

#include "window_design.h"

namespace korvane::control {

namespace {

struct NamedField {
  const char* name;
  TextField& field;
  bool position;
};

}  // namespace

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
  const NamedField fields[] = {{"edtX1", parts.edtX1, true},  {"edtM1", parts.edtM1, false},
                               {"edtV1", parts.edtV1, false}, {"edtX2", parts.edtX2, true},
                               {"edtM2", parts.edtM2, false}, {"edtV2", parts.edtV2, false}};
  for (const SharedText& shared : SharedTextsAsTyped(query)) {
    for (const NamedField& f : fields) {
      if (shared.field != f.name)
        continue;
      if (f.field.Text() != shared.text)
        f.field.SetText(shared.text);  // fires the change event, if the field has one
      else if (f.position)
        control.edtX1Change();
    }
  }
}

}  // namespace korvane::control
