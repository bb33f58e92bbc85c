// Writes the scenario table as JSON, each script already read into its steps, for the page's
// tests, which play every row in a browser with real clicks and keys.
//   korvane_scenarios_json > scenarios.json
#include <cstdio>
#include <string>

#include "scenario_window.h"

namespace {

using korvane::testing::Step;

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + "\"";
}

const char* VerbName(Step::Verb verb) {
  switch (verb) {
    case Step::Verb::kStart:
      return "start";
    case Step::Verb::kReset:
      return "reset";
    case Step::Verb::kTick:
      return "tick";
    case Step::Verb::kPaste:
      return "paste";
    case Step::Verb::kResize:
      return "resize";
    case Step::Verb::kNoTimer:
      return "notimer";
    case Step::Verb::kSeparator:
      return "separator";
    case Step::Verb::kEscape:
      return "escape";
    case Step::Verb::kLink:
      return "link";
  }
  return "";
}

// Appended piece by piece: GCC 12 at -O3 sees a false overlap in long chains of "+".
std::string StepJson(const Step& s) {
  std::string json = "{\"verb\":";
  json += Quoted(VerbName(s.verb));
  json += ",\"count\":";
  json += std::to_string(s.count);
  json += ",\"field\":";
  json += Quoted(s.field);
  json += ",\"text\":";
  json += Quoted(s.text);
  json += ",\"width\":";
  json += std::to_string(s.width);
  json += ",\"height\":";
  json += std::to_string(s.height);
  json += ",\"separator\":";
  json += Quoted(s.separator);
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
    json += Quoted(s.name);
    std::string steps = "[";
    for (const Step& step : korvane::testing::ParseScript(s.script)) {
      if (steps.size() > 1)
        steps += ",";
      steps += StepJson(step);
    }
    Append(json, "steps", steps + "]");
    Append(json, "x1", Quoted(s.x1));
    Append(json, "x2", Quoted(s.x2));
    Append(json, "v1", Quoted(s.v1));
    Append(json, "v2", Quoted(s.v2));
    Append(json, "m1", Quoted(s.m1));
    Append(json, "m2", Quoted(s.m2));
    Append(json, "column1", std::to_string(s.column1));
    Append(json, "column2", std::to_string(s.column2));
    Append(json, "run", Quoted(korvane::testing::RunStateName(s.run)));
    std::string boxes = "[";
    for (const std::string& box : s.boxes) {
      if (boxes.size() > 1)
        boxes += ",";
      boxes += Quoted(box);
    }
    Append(json, "boxes", boxes + "]");
    Append(json, "needsTimerFailure", s.needsTimerFailure ? "true" : "false");
    json += "}";
  }
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
