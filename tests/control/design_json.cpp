// Writes the window's design table as JSON, for the page's tests, which hold the page's markup
// against it and take the fields from it, with the tab order and what its controls show in each
// state of a run, against which they hold the state the page's C++ writes.
//   korvane_design_json > design.json
#include <cstdio>
#include <string>

#include "json_string.h"
#include "run_state.h"
#include "window_design.h"

namespace {

using korvane::control::ControlKind;
using korvane::testing::JsonString;

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kEdit:
      return "edit";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kPicture:
      return "picture";
    case ControlKind::kTimer:
      return "timer";
  }
  return "";
}

std::string Number(const char* key, int value) {
  return std::string(",\"") + key + "\":" + std::to_string(value);
}

}  // namespace

int main() {
  const auto& w = korvane::control::kWindow;
  std::string json = "{\"window\":{\"caption\":" + JsonString(w.caption);
  json += Number("outerWidth", w.outerWidth);
  json += Number("outerHeight", w.outerHeight);
  json += Number("fontHeight", w.fontHeight);
  json += "},\n\"controls\":[";
  bool first = true;
  for (const auto& c : korvane::control::kControls) {
    json += first ? "\n  {\"name\":" : ",\n  {\"name\":";
    first = false;
    json += JsonString(c.name);
    json += ",\"kind\":";
    json += JsonString(KindName(c.kind));
    json += Number("left", c.left);
    json += Number("top", c.top);
    json += Number("width", c.width);
    json += Number("height", c.height);
    json += ",\"text\":";
    json += JsonString(c.text);
    json += Number("fontHeight", c.fontHeight);
    json += c.bold ? ",\"bold\":true" : ",\"bold\":false";
    json += c.enabled ? ",\"enabled\":true}" : ",\"enabled\":false}";
  }
  json += "\n],\n\"tabOrder\":[";
  first = true;
  for (const char* name : korvane::control::kTabOrder) {
    json += first ? "" : ",";
    first = false;
    json += JsonString(name);
  }
  json += "],\n\"runStates\":[";
  using korvane::control::RunState;
  first = true;
  for (const RunState run :
       {RunState::kIdle, RunState::kRunning, RunState::kPaused, RunState::kEnded}) {
    const korvane::control::RunLook look = korvane::control::LookOf(run);
    json += first ? "\n  {\"name\":" : ",\n  {\"name\":";
    first = false;
    json += JsonString(korvane::control::RunStateName(run));
    json += ",\"caption\":";
    json += JsonString(std::string(look.caption));
    json += look.startEnabled ? ",\"startEnabled\":true" : ",\"startEnabled\":false";
    json += look.resetEnabled ? ",\"resetEnabled\":true" : ",\"resetEnabled\":false";
    json += look.timerOn ? ",\"timerOn\":true}" : ",\"timerOn\":false}";
  }
  json += "\n]}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
