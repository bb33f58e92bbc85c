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
  }
  return "";
}

std::string StepJson(const Step& s) {
  return std::string("{\"verb\":") + Quoted(VerbName(s.verb)) +
         ",\"count\":" + std::to_string(s.count) + ",\"field\":" + Quoted(s.field) +
         ",\"text\":" + Quoted(s.text) + ",\"width\":" + std::to_string(s.width) +
         ",\"height\":" + std::to_string(s.height) + ",\"separator\":" + Quoted(s.separator) +
         ",\"whileBoxOpen\":" + (s.whileBoxOpen ? "true" : "false") + "}";
}

}  // namespace

int main() {
  std::string json = "[\n";
  bool first = true;
  for (const korvane::testing::Scenario& s : korvane::testing::Scenarios()) {
    json += first ? "  {" : ",\n  {";
    first = false;
    json += "\"name\":" + Quoted(s.name) + ",\"steps\":[";
    bool firstStep = true;
    for (const Step& step : korvane::testing::ParseScript(s.script)) {
      json += (firstStep ? "" : ",") + StepJson(step);
      firstStep = false;
    }
    json += "],\"x1\":" + Quoted(s.x1) + ",\"x2\":" + Quoted(s.x2) + ",\"v1\":" + Quoted(s.v1) +
            ",\"v2\":" + Quoted(s.v2) + ",\"m1\":" + Quoted(s.m1) + ",\"m2\":" + Quoted(s.m2) +
            ",\"column1\":" + std::to_string(s.column1) +
            ",\"column2\":" + std::to_string(s.column2) +
            ",\"run\":" + Quoted(korvane::testing::RunStateName(s.run)) + ",\"boxes\":[";
    for (std::size_t i = 0; i < s.boxes.size(); ++i)
      json += (i ? "," : "") + Quoted(s.boxes[i]);
    json +=
        std::string("],\"needsTimerFailure\":") + (s.needsTimerFailure ? "true" : "false") + "}";
  }
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
