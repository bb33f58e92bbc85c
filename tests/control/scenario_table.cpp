// The scenarios every front end plays, and how a script is read and played.
#include "scenario_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "boule_state_printing.h"

namespace korvane::testing {

namespace {

const char* const kAbc = "'abc' is not a valid floating point value.";
const char* const kEmpty = "'' is not a valid floating point value.";

// One row per case; the columns line up better than the formatter would place them.
// clang-format off
const Scenario kScenarios[] = {
    {"DesignTexts", "", "1", "5", "0,1", "-0,03", 100, 500, RunState::kIdle, {}},
    {"Tick1", "start; tick", "1,1", "4,97", "0,1", "-0,03", 110, 497, RunState::kRunning, {}},
    {"Tick2", "start; tick 2", "1,2", "4,94", "0,1", "-0,03", 120, 494, RunState::kRunning, {}},
    {"Tick23", "start; tick 23", "3,3", "4,30999999999999", "0,1", "-0,03", 330, 431,
     RunState::kRunning, {}},
    {"Tick24Impact", "start; tick 24", "3,4", "4,27999999999999", "-0,06", "0,07", 340, 428,
     RunState::kRunning, {}},
    // Ball 2 leaves the design's client area (711 wide) to the right first, on tick 65.
    {"Tick64BallTwoStillInView", "start; tick 64", "1", "7,08000000000001", "-0,06", "0,07", 100,
     708, RunState::kRunning, {}},
    {"Tick65BallTwoHasLeft", "start; tick 65", "0,94", "7,15000000000001", "-0,06", "0,07", 94,
     715, RunState::kRunning, {}},
    // Other values than the design's: the run a shared address gives the page (web/test).
    {"SharedRunValues",
     "paste X1 0,5; paste M1 2; paste V1 0,07; paste X2 6; paste M2 3; paste V2 -0,02; start; tick 60",
     "3,728", "5,44800000000002", "-0,038", "0,052", 373, 545, RunState::kRunning, {}, "2", "3"},
    // A link's texts come as typed into the opened window, in the tab order: the box of an
    // unreadable X1 stops each placing before ball 2, whatever X2 reads, and ball 1 is placed
    // before X2 is read. Behind each box both balls stand on the floor.
    {"LinkWithUnreadableX1", "link x2=6&x1=abc", "abc", "6", "0,1", "-0,03", 100, 500,
     RunState::kIdle, {kAbc, kAbc}},
    {"LinkWithUnreadableX2", "link x2=abc&x1=2&v1=0,2", "2", "abc", "0,2", "-0,03", 200, 500,
     RunState::kIdle, {kAbc}},
    {"LinkWithBothUnreadableUntilX1IsMended", "link x1=abc&x2=xyz; paste X1 2", "2", "xyz", "0,1",
     "-0,03", 200, 500, RunState::kIdle, {kAbc, kAbc, "'xyz' is not a valid floating point value."}},
    {"Tick98Ends", "start; tick 98", "-1,04", "9,46000000000002", "-0,06", "0,07", -104, 946,
     RunState::kEnded, {}},
    {"NoTickAfterTheEnd", "start; tick 150", "-1,04", "9,46000000000002", "-0,06", "0,07", -104,
     946, RunState::kEnded, {}},
    {"ResetAfterTheEnd", "start; tick 98; reset", "1", "5", "0,1", "-0,03", 100, 500,
     RunState::kPaused, {}},
    {"StopAfterTick10", "start; tick 10; start", "2", "4,7", "0,1", "-0,03", 200, 470,
     RunState::kPaused, {}},
    {"ResetReturnsToTheLastResume", "start; tick 10; start; start; tick 3; start; reset", "2",
     "4,7", "0,1", "-0,03", 200, 470, RunState::kPaused, {}},
    {"TypingAPositionMovesItsBall", "paste X1 3; paste V1 9; paste M2 2", "3", "5", "9", "-0,03",
     300, 500, RunState::kIdle, {}, "5", "2"},
    {"ClearingX1LeavesThePictures", "paste X1", "", "5", "0,1", "-0,03", 100, 500,
     RunState::kIdle, {kEmpty}},
    {"AbcInX2AfterBallOneIsPlaced", "paste X1 2; paste X2 abc", "2", "abc", "0,1", "-0,03", 200,
     500, RunState::kIdle, {kAbc}},
    {"ResetWithAbcInX2StillCompletes", "start; tick 4; start; paste X2 abc; reset", "1", "5",
     "0,1", "-0,03", 100, 500, RunState::kPaused, {kAbc, kAbc}},
    {"UnreadableX2IsReplacedByTheNextTick", "start; tick 2; paste X2 abc; tick", "1,3", "4,91",
     "0,1", "-0,03", 130, 491, RunState::kRunning, {kAbc, kAbc}},
    {"ZeroMassPausesOnTheImpact", "paste M2 0; start; tick 30", "3,3", "4,30999999999999", "0,1",
     "-0,03", 330, 431, RunState::kPaused, {"Floating point division by zero."}, "5", "0"},
    {"CorrectedMassGoesOn", "paste M2 0; start; tick 24; paste M2 8; start; tick", "3,4",
     "4,27999999999999", "-0,06", "0,07", 340, 428, RunState::kRunning,
     {"Floating point division by zero."}},
    {"BothMassesZero", "paste M1 0; paste M2 0; start; tick 24", "3,3", "4,30999999999999", "0,1",
     "-0,03", 330, 431, RunState::kPaused, {"Invalid floating point operation."}, "0", "0"},
    // The impact on tick 1 writes the velocities; then the writes into X1 and X2 and the final
    // placing each fail: three boxes, then the run pauses.
    {"PositionBeyondAnyColumnPauses", "paste V1 1E17; start; tick", "1E17", "4,97",
     "-2,30769230769231E16", "7,69230769230769E16", 100, 500, RunState::kPaused,
     {"Invalid floating point operation.", "Invalid floating point operation.",
      "Invalid floating point operation."}},
    {"UnreadableMassDoesNotStart", "paste M2 x; start", "1", "5", "0,1", "-0,03", 100, 500,
     RunState::kIdle, {"'x' is not a valid floating point value."}, "5", "x"},
    {"PointInAVelocity", "start; tick 3; start; paste V2 -0.03; start", "1,3", "4,91", "0,1",
     "-0.03", 130, 491, RunState::kPaused, {"'-0.03' is not a valid floating point value."}},
    // A resume that cannot read a field keeps the last start's snapshot for Reset.
    {"FailedResumeKeepsTheLastSnapshot", "start; tick 3; start; paste M2 x; start; paste M2 8; reset",
     "1", "5", "0,1", "-0,03", 100, 500, RunState::kPaused,
     {"'x' is not a valid floating point value."}},
    {"BeyondADouble", "paste V1 1E400; start", "1", "5", "1E400", "-0,03", 100, 500,
     RunState::kIdle, {"Floating point overflow."}},
    {"NoTimerToGive", "notimer; start", "1", "5", "0,1", "-0,03", 100, 500, RunState::kIdle,
     {"Not enough timers available."}, "5", "8", true},
    {"BothOutOfViewEndOnTheFirstTick", "paste X1 -5; paste X2 20; start; tick", "-4,9", "19,97",
     "0,1", "-0,03", -490, 1997, RunState::kEnded, {}},
    {"NarrowingEndsSooner", "start; tick 30; resize 250 300; tick", "2,98", "4,77", "-0,06",
     "0,07", 298, 477, RunState::kEnded, {}},
    {"RestInViewKeepsGoing", "paste V1 0; paste V2 0; start; tick 500", "1", "5", "0", "0", 100,
     500, RunState::kRunning, {}},
    {"ExactHalfGoesToTheEvenColumn", "paste X1 0,125; paste X2 0,375", "0,125", "0,375", "0,1",
     "-0,03", 12, 38, RunState::kIdle, {}},
    {"InexactTextGoesWhereItsNumberLies", "paste X2 0,295", "1", "0,295", "0,1", "-0,03", 100, 29,
     RunState::kIdle, {}},
    // Each field is stored right after it is read, the masses first: of two unreadable fields
    // the box names the mass.
    {"MassesAreReadBeforeThePositions", "paste V1 v; paste M2 m; start", "1", "5", "v", "-0,03",
     100, 500, RunState::kIdle, {"'m' is not a valid floating point value."}, "5", "m"},
    // Reset leaves the masses as the user typed them, and the next start reads them.
    {"ResetLeavesTheMassesAsTyped", "start; tick 5; start; paste M1 7; reset; start; tick 24",
     "3,4", "4,27999999999999", "-0,0386666666666667", "0,0913333333333333", 340, 428,
     RunState::kRunning, {}, "7", "8"},
    // A position written again after a change of separator is written with the new one, even
    // when its number did not change: a ball at rest reads on without a box.
    {"SeparatorChangeRewritesABallAtRest",
     "paste X1 1,5; paste V1 0; paste V2 0; start; tick; separator .; tick 3", "1.5", "5", "0", "0",
     150, 500, RunState::kRunning, {}},
    // What comes while a box is open is not lost: a resize (the tops are checked against the
    // client's height) and a change of separator.
    {"ResizeWhileABoxIsOpenIsNotLost", "whileopen resize 500 300; paste X1 abc", "abc", "5", "0,1",
     "-0,03", 100, 500, RunState::kIdle, {kAbc}},
    {"SeparatorChangeWhileABoxIsOpenIsNotLost", "whileopen separator .; paste X1 abc; paste X1 1.5",
     "1.5", "5", "0,1", "-0,03", 150, 500, RunState::kIdle, {kAbc}},
    // Esc answers a box as OK does: the handler goes on and the window answers again.
    {"EscapeAnswersTheBoxAndTheWindowGoesOn", "escape; paste X1 abc; paste X1 3", "3", "5", "0,1",
     "-0,03", 300, 500, RunState::kIdle, {kAbc}},
    {"EscapeAnswersATicksBox", "escape; paste M2 0; start; tick 30; paste M2 8; start; tick",
     "3,4", "4,27999999999999", "-0,06", "0,07", 340, 428, RunState::kRunning,
     {"Floating point division by zero."}},
};
// clang-format on

// Each verb's name in a script, the one list of them: the page's tests read the names from the
// JSON (scenarios_json.cpp) and map each to its action.
struct VerbSpelling {
  Step::Verb verb;
  const char* name;
};
const VerbSpelling kVerbNames[] = {
    {Step::Verb::kStart, "start"},         {Step::Verb::kReset, "reset"},
    {Step::Verb::kTick, "tick"},           {Step::Verb::kPaste, "paste"},
    {Step::Verb::kResize, "resize"},       {Step::Verb::kNoTimer, "notimer"},
    {Step::Verb::kSeparator, "separator"}, {Step::Verb::kEscape, "escape"},
    {Step::Verb::kLink, "link"},
};

Step ParseStep(std::istringstream& words) {
  std::string name;
  words >> name;
  if (name == "whileopen") {
    Step step = ParseStep(words);
    step.whileBoxOpen = true;
    return step;
  }
  const auto spelling = std::find_if(std::begin(kVerbNames), std::end(kVerbNames),
                                     [&](const VerbSpelling& v) { return name == v.name; });
  if (spelling == std::end(kVerbNames))
    throw std::invalid_argument("no step " + name);
  Step step;
  step.verb = spelling->verb;
  switch (step.verb) {  // the verb's words after it
    case Step::Verb::kLink:
      words >> step.text;
      break;
    case Step::Verb::kTick:
      words >> step.count;
      break;
    case Step::Verb::kPaste:
      words >> step.field;
      words >> step.text;  // may stay empty
      break;
    case Step::Verb::kResize:
      words >> step.width >> step.height;
      break;
    case Step::Verb::kSeparator:
      words >> step.separator;
      break;
    case Step::Verb::kStart:
    case Step::Verb::kReset:
    case Step::Verb::kNoTimer:
    case Step::Verb::kEscape:
      break;
  }
  return step;
}

}  // namespace

const char* VerbName(Step::Verb verb) {
  const auto spelling = std::find_if(std::begin(kVerbNames), std::end(kVerbNames),
                                     [&](const VerbSpelling& v) { return verb == v.verb; });
  if (spelling == std::end(kVerbNames))
    throw std::logic_error("a verb without a name");
  return spelling->name;
}

std::vector<Step> ParseScript(const std::string& script) {
  std::vector<Step> steps;
  std::istringstream all(script);
  std::string text;
  while (std::getline(all, text, ';')) {
    std::istringstream words(text);
    steps.push_back(ParseStep(words));
  }
  return steps;
}

std::span<const Scenario> Scenarios() {
  return kScenarios;
}

void Take(ScenarioWindow& window, const Step& step) {
  if (step.whileBoxOpen) {
    window.WhileNextBoxOpen(step);
    return;
  }
  switch (step.verb) {
    case Step::Verb::kStart:
      window.ClickStart();
      break;
    case Step::Verb::kReset:
      window.ClickReset();
      break;
    case Step::Verb::kTick:
      window.Tick(step.count);
      break;
    case Step::Verb::kPaste:
      window.Paste(step.field, step.text);
      break;
    case Step::Verb::kResize:
      window.Resize(step.width, step.height);
      break;
    case Step::Verb::kNoTimer:
      window.RefuseTimers();
      break;
    case Step::Verb::kSeparator:
      window.SetSeparator(step.separator);
      break;
    case Step::Verb::kEscape:
      window.AnswerBoxesWithEscape();
      break;
    case Step::Verb::kLink:
      window.OpenLink(step.text);
      break;
  }
}

void Play(ScenarioWindow& window, const Scenario& scenario) {
  for (const Step& step : ParseScript(scenario.script)) {
    const TBouleState before = window.Balls();
    Take(window, step);
    if (step.verb != Step::Verb::kStart || step.whileBoxOpen ||
        window.Show().run == RunState::kRunning)
      continue;
    const TBouleState after = window.Balls();
    EXPECT_TRUE(std::memcmp(&before, &after, sizeof before) == 0)
        << "a click on Start that did not run changed the state from "
        << ::testing::PrintToString(before) << " to " << ::testing::PrintToString(after);
  }
}

void ExpectShows(const Scenario& s, const Shown& shown, const std::string& boxCaption) {
  EXPECT_EQ(shown.x1, s.x1);
  EXPECT_EQ(shown.x2, s.x2);
  EXPECT_EQ(shown.v1, s.v1);
  EXPECT_EQ(shown.v2, s.v2);
  EXPECT_EQ(shown.m1, s.m1);
  EXPECT_EQ(shown.m2, s.m2);
  EXPECT_EQ(shown.column1, s.column1);
  EXPECT_EQ(shown.column2, s.column2);
  EXPECT_EQ(RunStateName(shown.run), std::string(RunStateName(s.run)));
  EXPECT_EQ(shown.boxes, s.boxes);
  EXPECT_EQ(shown.top1, shown.clientHeight - 100);
  EXPECT_EQ(shown.top2, shown.clientHeight - 100);
  EXPECT_LE(shown.mostOpenAtOnce, 1);
  for (const std::string& caption : shown.captions)
    EXPECT_EQ(caption, boxCaption);
}

}  // namespace korvane::testing
