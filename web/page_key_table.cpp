// Writes the codes of the page's keys and actions (page_key_codes.h) as the script's table, run
// under Node.js at build time, so that the script and the C++ never write the numbers twice.
//   node korvane_page_key_table.js > korvane-keys.js
#include <cstdio>
#include <iterator>
#include <string>

#include "page_key_codes.h"

namespace {

std::string Quoted(const char* text) {
  std::string out = "'";
  for (const char* c = text; *c; ++c) {
    if (*c == '\'' || *c == '\\')
      out += '\\';
    out += *c;
  }
  return out + "'";
}

}  // namespace

int main() {
  using korvane::control::Key;
  std::string keys;
  for (int i = 0; i < static_cast<int>(std::size(korvane::web::kKeyCodes)); ++i) {
    if (*korvane::web::kKeyNames[i])
      keys += (keys.empty() ? "" : ", ") + Quoted(korvane::web::kKeyNames[i]) + ": " +
              std::to_string(i);
  }
  std::string actions;
  for (const korvane::web::ActionCode& c : korvane::web::kActionCodes)
    actions += (actions.empty() ? "" : ", ") + std::string(c.name) + ": " + std::to_string(c.code);
  for (const korvane::web::LabActionCode& c : korvane::web::kLabActionCodes)
    actions += ", " + std::string(c.name) + ": " + std::to_string(c.code);
  std::printf(
      "// The codes by which korvane_key reads a key and answers with an action (kind times\n"
      "// stride plus the control's index, -1 for none), written from the C++ at build time.\n"
      "const korvaneKeyCodes = Object.freeze({\n"
      "  keys: Object.freeze({ %s }),\n"
      "  letter: %d,\n"
      "  other: %d,\n"
      "  stride: %d,\n"
      "  actions: Object.freeze({ %s }),\n"
      "});\n",
      keys.c_str(), korvane::web::KeyCode(Key::kLetter), korvane::web::KeyCode(Key::kOther),
      korvane::web::kActionStride, actions.c_str());
  return 0;
}
