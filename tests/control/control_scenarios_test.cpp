// The run control driven through fake front-end parts, no toolkit: each row is a script of user
// actions and timer periods, and what the controls show at its end.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "case_name.h"
#include "control_fakes.h"
#include "decimal_separator.h"

namespace korvane::testing {
namespace {

const char* const kAbc = "'abc' is not a valid floating point value.";
const char* const kEmpty = "'' is not a valid floating point value.";

struct Scenario {
  const char* name;
  // Steps separated by ";": start | reset | tick [n] | paste <field> [text] | resize <w> <h> |
  // notimer. "start" clicks the Start/Stop button whatever its caption.
  const char* script;
  const char *x1, *x2, *v1, *v2;
  int column1, column2;
  RunState run;
  std::vector<std::string> boxes;
};

void PrintTo(const Scenario& s, std::ostream* os) {
  *os << s.name;
}

FakeField& Field(ControlRig& rig, const std::string& name) {
  FakeField* const fields[] = {&rig.edtX1, &rig.edtM1, &rig.edtV1,
                               &rig.edtX2, &rig.edtM2, &rig.edtV2};
  const char* const names[] = {"X1", "M1", "V1", "X2", "M2", "V2"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (name == names[i])
      return *fields[i];
  }
  throw std::invalid_argument("no field " + name);
}

void Play(ControlRig& rig, const std::string& script) {
  std::istringstream steps(script);
  std::string step;
  while (std::getline(steps, step, ';')) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    if (verb == "start") {
      rig.btnStart.Click();
    } else if (verb == "reset") {
      rig.btnReset.Click();
    } else if (verb == "tick") {
      int n = 1;
      words >> n;
      rig.tmBoule.Elapse(n);
    } else if (verb == "paste") {
      std::string field, text;
      words >> field;
      words >> text;  // may stay empty
      Field(rig, field).Paste(text);
    } else if (verb == "resize") {
      int w = 0, h = 0;
      words >> w >> h;
      rig.client.Resize(w, h);
    } else if (verb == "notimer") {
      rig.tmBoule.available = false;
    } else {
      throw std::invalid_argument("no step " + verb);
    }
  }
}

// One row per case; the columns line up better than the formatter would place them.
// clang-format off
const Scenario kScenarios[] = {
    {"DesignTexts", "", "1", "5", "0,1", "-0,03", 100, 500, RunState::Idle, {}},
    {"Tick1", "start; tick", "1,1", "4,97", "0,1", "-0,03", 110, 497, RunState::Running, {}},
    {"Tick2", "start; tick 2", "1,2", "4,94", "0,1", "-0,03", 120, 494, RunState::Running, {}},
    {"Tick23", "start; tick 23", "3,3", "4,30999999999999", "0,1", "-0,03", 330, 431,
     RunState::Running, {}},
    {"Tick24Impact", "start; tick 24", "3,4", "4,27999999999999", "-0,06", "0,07", 340, 428,
     RunState::Running, {}},
    {"Tick98Ends", "start; tick 98", "-1,04", "9,46000000000002", "-0,06", "0,07", -104, 946,
     RunState::Ended, {}},
    {"NoTickAfterTheEnd", "start; tick 150", "-1,04", "9,46000000000002", "-0,06", "0,07", -104,
     946, RunState::Ended, {}},
    {"ResetAfterTheEnd", "start; tick 98; reset", "1", "5", "0,1", "-0,03", 100, 500,
     RunState::Paused, {}},
    {"StopAfterTick10", "start; tick 10; start", "2", "4,7", "0,1", "-0,03", 200, 470,
     RunState::Paused, {}},
    {"ResetReturnsToTheLastResume", "start; tick 10; start; start; tick 3; start; reset", "2",
     "4,7", "0,1", "-0,03", 200, 470, RunState::Paused, {}},
    {"TypingAPositionMovesItsBall", "paste X1 3; paste V1 9; paste M2 2", "3", "5", "9", "-0,03",
     300, 500, RunState::Idle, {}},
    {"ClearingX1LeavesThePictures", "paste X1", "", "5", "0,1", "-0,03", 100, 500,
     RunState::Idle, {kEmpty}},
    {"AbcInX2AfterBallOneIsPlaced", "paste X1 2; paste X2 abc", "2", "abc", "0,1", "-0,03", 200,
     500, RunState::Idle, {kAbc}},
    {"ResetWithAbcInX2StillCompletes", "start; tick 4; start; paste X2 abc; reset", "1", "5",
     "0,1", "-0,03", 100, 500, RunState::Paused, {kAbc, kAbc}},
    {"UnreadableX2IsReplacedByTheNextTick", "start; tick 2; paste X2 abc; tick", "1,3", "4,91",
     "0,1", "-0,03", 130, 491, RunState::Running, {kAbc, kAbc}},
    {"ZeroMassPausesOnTheImpact", "paste M2 0; start; tick 30", "3,3", "4,30999999999999", "0,1",
     "-0,03", 330, 431, RunState::Paused, {"Floating point division by zero."}},
    {"CorrectedMassGoesOn", "paste M2 0; start; tick 24; paste M2 8; start; tick", "3,4",
     "4,27999999999999", "-0,06", "0,07", 340, 428, RunState::Running,
     {"Floating point division by zero."}},
    {"BothMassesZero", "paste M1 0; paste M2 0; start; tick 24", "3,3", "4,30999999999999", "0,1",
     "-0,03", 330, 431, RunState::Paused, {"Invalid floating point operation."}},
    // The impact on tick 1 writes the velocities; then the writes into X1 and X2 and the final
    // placing each fail: three boxes, then the run pauses.
    {"PositionBeyondAnyColumnPauses", "paste V1 1E17; start; tick", "1E17", "4,97",
     "-2,30769230769231E16", "7,69230769230769E16", 100, 500, RunState::Paused,
     {"Invalid floating point operation.", "Invalid floating point operation.",
      "Invalid floating point operation."}},
    {"UnreadableMassDoesNotStart", "paste M2 x; start", "1", "5", "0,1", "-0,03", 100, 500,
     RunState::Idle, {"'x' is not a valid floating point value."}},
    {"PointInAVelocity", "start; tick 3; start; paste V2 -0.03; start", "1,3", "4,91", "0,1",
     "-0.03", 130, 491, RunState::Paused, {"'-0.03' is not a valid floating point value."}},
    {"BeyondADouble", "paste V1 1E400; start", "1", "5", "1E400", "-0,03", 100, 500,
     RunState::Idle, {"Floating point overflow."}},
    {"NoTimerToGive", "notimer; start", "1", "5", "0,1", "-0,03", 100, 500, RunState::Idle,
     {"Not enough timers available."}},
    {"BothOutOfViewEndOnTheFirstTick", "paste X1 -5; paste X2 20; start; tick", "-4,9", "19,97",
     "0,1", "-0,03", -490, 1997, RunState::Ended, {}},
    {"NarrowingEndsSooner", "start; tick 30; resize 250 300; tick", "2,98", "4,77", "-0,06",
     "0,07", 298, 477, RunState::Ended, {}},
    {"RestInViewKeepsGoing", "paste V1 0; paste V2 0; start; tick 500", "1", "5", "0", "0", 100,
     500, RunState::Running, {}},
    {"ExactHalfGoesToTheEvenColumn", "paste X1 0,125; paste X2 0,375", "0,125", "0,375", "0,1",
     "-0,03", 12, 38, RunState::Idle, {}},
    {"InexactTextGoesWhereItsNumberLies", "paste X2 0,295", "1", "0,295", "0,1", "-0,03", 100, 29,
     RunState::Idle, {}},
};
// clang-format on

class Scenarios : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
};

TEST_P(Scenarios, ShowWhatTheDesktopShows) {
  const Scenario& s = GetParam();
  ControlRig rig;
  Play(rig, s.script);
  EXPECT_EQ(rig.edtX1.Text(), s.x1);
  EXPECT_EQ(rig.edtX2.Text(), s.x2);
  EXPECT_EQ(rig.edtV1.Text(), s.v1);
  EXPECT_EQ(rig.edtV2.Text(), s.v2);
  EXPECT_EQ(rig.imgB1.Left(), s.column1);
  EXPECT_EQ(rig.imgB2.Left(), s.column2);
  EXPECT_EQ(rig.Run(), s.run);
  EXPECT_EQ(rig.box.texts, s.boxes);
  EXPECT_EQ(rig.imgB1.Top(), rig.client.Height() - 100);
  EXPECT_EQ(rig.imgB2.Top(), rig.client.Height() - 100);
  EXPECT_LE(rig.box.mostOpenAtOnce, 1);
  for (const std::string& caption : rig.box.captions)
    EXPECT_EQ(caption, "korvane");
}

INSTANTIATE_TEST_SUITE_P(RunControl, Scenarios, ::testing::ValuesIn(kScenarios), CaseName());

}  // namespace
}  // namespace korvane::testing
