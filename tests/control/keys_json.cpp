// Writes the key table as JSON for the page's tests, which play every row in a browser with real
// keys.
//   korvane_keys_json > keys.json
#include <cstdio>
#include <string>

#include "json_string.h"
#include "key_table.h"

int main() {
  using korvane::testing::JsonString;
  std::string json = "[\n";
  bool first = true;
  for (const korvane::testing::KeyCase& c : korvane::testing::KeyCases()) {
    json += first ? "  {\"name\":" : ",\n  {\"name\":";
    first = false;
    json += JsonString(c.name);
    json += ",\"run\":";
    json += JsonString(c.run);
    json += ",\"boxOpen\":";
    json += c.boxOpen ? "true" : "false";
    json += ",\"focused\":";
    json += JsonString(c.focused);
    json += ",\"key\":";
    json += JsonString(c.key);
    json += ",\"clicked\":";
    json += JsonString(c.clicked);
    json += ",\"focusAfter\":";
    json += JsonString(c.focusAfter);
    json += ",\"typed\":";
    json += c.typed ? "true" : "false";
    json += ",\"answered\":";
    json += c.answered ? "true}" : "false}";
  }
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
