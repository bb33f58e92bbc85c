// Writes the key table as JSON for the page's tests, which play every row in a browser with real
// keys.
//   korvane_keys_json > keys.json
#include <cstdio>
#include <string>
#include <utility>

#include "json_string.h"
#include "key_table.h"

namespace {

// Each value in the array is already finished JSON text, quoted by JsonString or a bare true or
// false from flag, so the loop quotes only the names.
std::string RowJson(const korvane::testing::KeyCase& c) {
  using korvane::testing::JsonString;
  const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
  // The key goes out as the table spells it, not through ParseKey, which would merge KeypadEnter
  // into Enter.
  const std::pair<const char*, std::string> fields[] = {{"name", JsonString(c.name)},
                                                        {"run", JsonString(c.run)},
                                                        {"boxOpen", flag(c.boxOpen)},
                                                        {"focused", JsonString(c.focused)},
                                                        {"key", JsonString(c.key)},
                                                        {"clicked", JsonString(c.clicked)},
                                                        {"focusAfter", JsonString(c.focusAfter)},
                                                        {"typed", flag(c.typed)},
                                                        {"answered", flag(c.answered)}};
  std::string json = "{";
  for (const auto& [name, value] : fields) {
    // The size is 1 while json holds just the brace, so no comma precedes the first field.
    if (json.size() > 1)
      json += ",";
    json += "\"";
    json += name;
    json += "\":";
    json += value;
  }
  return json + "}";
}

}  // namespace

int main() {
  std::string json = "[\n";
  for (const korvane::testing::KeyCase& c : korvane::testing::KeyCases()) {
    // The opening "[\n" is two characters, so the first row gets no comma; an empty table would
    // still give a valid empty array.
    if (json.size() > 2)
      json += ",\n";
    json += "  ";
    json += RowJson(c);
  }
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
