// Writes the scenario table as JSON, each script already read into its steps, for the page's
// tests, which play every row in a browser with real clicks and keys.
//   korvane_scenarios_json > scenarios.json
#include <cstdio>
#include <string>

#include "json_string.h"
#include "scenario_window.h"

namespace {

using korvane::testing::JsonString;
using korvane::testing::Step;
using korvane::testing::VerbName;

// Appended piece by piece: GCC 12 at -O3 sees a false overlap in long chains of "+".
std::string StepJson(const Step& s) {
  std::string json = "{\"verb\":";
  json += JsonString(VerbName(s.verb));
  json += ",\"count\":";
  json += std::to_string(s.count);
  json += ",\"field\":";
  json += JsonString(s.field);
  json += ",\"text\":";
  json += JsonString(s.text);
  json += ",\"width\":";
  json += std::to_string(s.width);
  json += ",\"height\":";
  json += std::to_string(s.height);
  json += ",\"separator\":";
  json += JsonString(s.separator);
  json += ",\"whileBoxOpen\":";
  json += s.whileBoxOpen ? "true}" : "false}";
  return json;
}

void Append(std::string& json, const char* key, const std::string& value) {
  json += ",\"";
  json += key;
  json += "\":";
  json += value;
}

}  // namespace

int main() {
  std::string json = "[\n";
  bool first = true;
  for (const korvane::testing::Scenario& s : korvane::testing::Scenarios()) {
    json += first ? "  {\"name\":" : ",\n  {\"name\":";
    first = false;
    json += JsonString(s.name);
    std::string steps = "[";
    for (const Step& step : korvane::testing::ParseScript(s.script)) {
      if (steps.size() > 1)
        steps += ",";
      steps += StepJson(step);
    }
    Append(json, "steps", steps + "]");
    Append(json, "x1", JsonString(s.x1));
    Append(json, "x2", JsonString(s.x2));
    Append(json, "v1", JsonString(s.v1));
    Append(json, "v2", JsonString(s.v2));
    Append(json, "m1", JsonString(s.m1));
    Append(json, "m2", JsonString(s.m2));
    Append(json, "column1", std::to_string(s.column1));
    Append(json, "column2", std::to_string(s.column2));
    Append(json, "run", JsonString(korvane::testing::RunStateName(s.run)));
    std::string boxes = "[";
    for (const std::string& box : s.boxes) {
      if (boxes.size() > 1)
        boxes += ",";
      boxes += JsonString(box);
    }
    Append(json, "boxes", boxes + "]");
    Append(json, "needsTimerFailure", s.needsTimerFailure ? "true" : "false");
    json += "}";
  }
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
