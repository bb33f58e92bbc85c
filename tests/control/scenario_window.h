// One scenario table, played through every front end: the fake parts, the real Qt window
// offscreen, and the page in a browser (which reads the table as JSON). A scenario is a script
// of user actions and timer periods, and what the window shows at its end.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "boule_state.h"
#include "read_run_state.h"

namespace korvane::testing {

// One step of a script. Steps are separated by ";":
//   link <query> | start | reset | tick [n] | paste <field> [text] | resize <width> <height> |
//   notimer | separator <c> | escape | whileopen <step>
// "link", first if at all: the window is opened from a shared run's address with that query
// ("x1=abc&x2=6"); the desktop, which takes no address, has its texts typed into it instead.
// "start" clicks the Start/Stop button whatever its caption; "paste" replaces a field's whole
// text in one step (an empty text clears it); "notimer": the system has no timer left to give;
// "separator" is a change of the locale's decimal separator; "escape": every box from now on is
// answered with Esc instead of OK; "whileopen <step>": that step is taken while the next box is
// open, before it is answered.
struct Step {
  enum class Verb { kStart, kReset, kTick, kPaste, kResize, kNoTimer, kSeparator, kEscape, kLink };
  Verb verb = Verb::kStart;
  int count = 1;              // tick
  std::string field, text;    // paste: X1, M1, V1, X2, M2 or V2; link: the query in text
  int width = 0, height = 0;  // resize
  std::string separator;      // separator, as UTF-8
  bool whileBoxOpen = false;
};

std::vector<Step> ParseScript(const std::string& script);

// A verb's name, as a script spells it and the JSON of the table carries it.
const char* VerbName(Step::Verb verb);

struct Scenario {
  const char* name;
  const char* script;
  const char *x1, *x2, *v1, *v2;
  int column1, column2;
  RunState run;
  std::vector<std::string> boxes;
  const char* m1 = "5";
  const char* m2 = "8";
  bool needsTimerFailure = false;  // a front end whose timer cannot fail skips it

  friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

std::span<const Scenario> Scenarios();

// What a front end shows at the end of a scenario.
struct Shown {
  std::string x1, x2, v1, v2, m1, m2;
  int column1 = 0, column2 = 0, top1 = 0, top2 = 0, clientHeight = 0;
  RunState run = RunState::kOther;
  std::vector<std::string> boxes, captions;
  int mostOpenAtOnce = 0;
};

// A front end as a scenario drives it. Each starts as the window opens, its client area sized
// to the design's under a Windows frame (711 x 234).
class ScenarioWindow {
 public:
  virtual ~ScenarioWindow() = default;
  // The opened window takes a shared run's texts (control/shared_run_typing.h).
  virtual void OpenLink(const std::string& query) = 0;
  virtual void ClickStart() = 0;
  virtual void ClickReset() = 0;
  virtual void Tick(int periods) = 0;  // timer periods: a tick each while the timer is on
  virtual void Paste(const std::string& field, const std::string& text) = 0;
  virtual void Resize(int width, int height) = 0;
  virtual void RefuseTimers() = 0;
  virtual void SetSeparator(const std::string& separator) = 0;
  virtual void AnswerBoxesWithEscape() = 0;
  // step runs while the next box is open, then the box is answered.
  virtual void WhileNextBoxOpen(const Step& step) = 0;
  virtual Shown Show() = 0;
  virtual TBouleState Balls() = 0;  // the two-ball state behind the controls
};

// Takes one step; whileopen steps are handed to the window for its next box.
void Take(ScenarioWindow& window, const Step& step);
// Takes every step. A click on Start that leaves the run not running (a start that cannot read
// a field or has no timer, or a pause) must leave the two-ball state as it was, bit for bit.
void Play(ScenarioWindow& window, const Scenario& scenario);

// The checks every front end passes at the end of a scenario.
void ExpectShows(const Scenario& scenario, const Shown& shown, const std::string& boxCaption);

}  // namespace korvane::testing
