// What the run control tells its observers (a Start that read every field, each completed tick,
// Reset), and a paused run's single step, which is the timer's next tick and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "announcements.h"
#include "case_name.h"
#include "control_fakes.h"
#include "decimal_separator.h"
#include "run_observer.h"

namespace korvane::testing {
namespace {

// Each event as a word, with the run's state as the observer saw it.
class EventLog : public control::RunObserver {
 public:
  explicit EventLog(ControlRig& rig) : rig_(rig) { rig_.control.AddObserver(*this); }
  ~EventLog() { rig_.control.RemoveObserver(*this); }
  std::vector<std::string> events;

 private:
  void RunStarted(bool resumed) override { Log(resumed ? "resumed" : "started"); }
  void TickCompleted(bool impact) override { Log(impact ? "impact" : "tick"); }
  void RunReset() override { Log("reset"); }
  // With the fields' texts, which every event has written by the time it is told.
  void Log(const std::string& what) {
    events.push_back(what + " " + rig_.edtX1.Text() + " " + rig_.edtV1.Text() + " " +
                     control::RunStateName(rig_.control.Run()));
  }
  ControlRig& rig_;
};

class OneTick : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
};

TEST_F(OneTick, ObserversHearStartsTicksAndResets) {
  ControlRig rig;
  EventLog log(rig);
  rig.edtM2.Paste("x");
  rig.btnStart.Click();  // cannot read M2: no start
  rig.edtM2.Paste("8");
  rig.btnStart.Click();
  rig.tmBoule.Elapse();
  rig.btnStart.Click();  // pause
  rig.btnStart.Click();  // resume
  rig.tmBoule.Elapse();
  rig.btnStart.Click();
  rig.btnReset.Click();  // back to the last resume's values
  rig.btnStart.Click();  // after a Reset: a new run
  rig.tmBoule.Elapse(23);
  const std::vector<std::string> expected = {"started 1 0,1 Idle",     "tick 1,1 0,1 Running",
                                             "resumed 1,1 0,1 Paused", "tick 1,2 0,1 Running",
                                             "reset 1,1 0,1 Paused",   "started 1,1 0,1 Paused"};
  ASSERT_EQ(log.events.size(), expected.size() + 23);
  EXPECT_EQ(std::vector<std::string>(log.events.begin(), log.events.begin() + 6), expected);
  EXPECT_EQ(log.events[6 + 22], "impact 3,4 -0,06 Running");
  EXPECT_EQ(rig.box.texts, std::vector<std::string>{"'x' is not a valid floating point value."});
}

TEST_F(OneTick, ATickThatFailsIsNotTold) {
  ControlRig rig;
  EventLog log(rig);
  rig.edtM2.Paste("0");
  rig.btnStart.Click();
  rig.tmBoule.Elapse(30);  // the impact on tick 24 divides by zero: the run pauses there
  EXPECT_EQ(log.events.size(), 1u + 23u);
  EXPECT_EQ(log.events.back(), "tick 3,3 0,1 Running");
  EXPECT_EQ(rig.control.Run(), control::RunState::kPaused);
}

TEST_F(OneTick, TheEndingTickIsToldBeforeTheRunEnds) {
  ControlRig rig;
  EventLog log(rig);
  rig.btnStart.Click();
  rig.tmBoule.Elapse(150);
  ASSERT_EQ(log.events.size(), 1u + 98u);
  EXPECT_EQ(log.events.back(), "tick -1,04 -0,06 Running");
  EXPECT_EQ(rig.control.Run(), control::RunState::kEnded);
}

// What a rig shows, its announcements and boxes included.
struct Seen {
  std::string x1, x2, v1, v2;
  TBouleState state;
  RunState run;
  std::vector<std::string> announced, boxes;
  friend bool operator==(const Seen&, const Seen&) = default;
};
Seen SeenIn(const ControlRig& rig) {
  return {rig.edtX1.Text(), rig.edtX2.Text(), rig.edtV1.Text(),    rig.edtV2.Text(),
          rig.state,        rig.Run(),        rig.announcer.texts, rig.box.texts};
}
void PrintTo(const Seen& s, std::ostream* os) {
  *os << s.x1 << " " << s.x2 << " " << s.v1 << " " << s.v2 << " " << RunStateName(s.run) << " ["
      << s.announced.size() << " announced, " << s.boxes.size() << " boxes]";
  if (!s.announced.empty())
    *os << " last: " << s.announced.back();
}

// Plays the texts, Start and `ticks` timer ticks, then pauses: the rig a single step starts from.
void PausedAfter(ControlRig& rig, int ticks, const char* m2 = "8") {
  rig.edtM2.Paste(m2);
  rig.btnStart.Click();
  rig.tmBoule.Elapse(ticks);
  rig.btnStart.Click();
}

// The timer's tick n + 1: a run paused after n ticks and stepped once shows what a run that the
// timer gave n + 1 ticks shows (then paused unless it ended), texts, state, run, boxes and
// announcements, less the announcement of the pause before the step.
struct StepCase {
  const char* name;
  int pausedAfter;
  const char* m2;
  RunState run;  // after the single step
  int boxes;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};
class OneTickAsTheTimer : public OneTick, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OneTickAsTheTimer, GivesTheTimersNextTick) {
  const StepCase& c = GetParam();
  ControlRig stepped, timed;
  PausedAfter(stepped, c.pausedAfter, c.m2);
  const std::size_t toldBeforeTheStep = stepped.announcer.texts.size();
  EventLog log(stepped);
  stepped.control.OneTick();
  timed.edtM2.Paste(c.m2);
  timed.btnStart.Click();
  timed.tmBoule.Elapse(c.pausedAfter + 1);
  const bool pausedByClick = timed.control.Run() == control::RunState::kRunning;
  if (pausedByClick)
    timed.btnStart.Click();

  Seen expected = SeenIn(timed);
  if (pausedByClick)
    expected.announced.pop_back();
  Seen seen = SeenIn(stepped);
  ASSERT_EQ(seen.announced.at(toldBeforeTheStep - 1), control::kRunPaused);
  seen.announced.erase(seen.announced.begin() + static_cast<long>(toldBeforeTheStep) - 1);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(seen.run, c.run);
  EXPECT_EQ(static_cast<int>(seen.boxes.size()), c.boxes);
  EXPECT_EQ(log.events.size(), c.boxes == 0 ? 1u : 0u);
  EXPECT_FALSE(stepped.tmBoule.Active());
}

const StepCase kStepCases[] = {
    {"AnOrdinaryTick", 10, "8", RunState::kPaused, 0},
    {"TheImpact", 23, "8", RunState::kPaused, 0},
    {"TheEnd", 97, "8", RunState::kEnded, 0},
    {"ADivisionByZero", 23, "0", RunState::kPaused, 1},
};
INSTANTIATE_TEST_SUITE_P(RunControl, OneTickAsTheTimer, ::testing::ValuesIn(kStepCases),
                         CaseName());

TEST_F(OneTick, EndsTheRunAsTheTimerDoes) {
  ControlRig rig;
  PausedAfter(rig, 97);
  rig.control.OneTick();
  EXPECT_EQ(rig.Run(), RunState::kEnded);
  EXPECT_FALSE(rig.btnStart.Enabled());
  EXPECT_TRUE(rig.btnReset.Enabled());
  EXPECT_EQ(rig.announcer.texts.back(),
            "Simulation terminée : X1 = -1,04 m, X2 = 9,46000000000002 m.");
  EXPECT_FALSE(rig.control.CanTickOnce());
}

// Running, idle, ended, and paused after a Reset (the fields show the start's texts, the state
// is where the run stopped): a single step does nothing at all.
TEST_F(OneTick, DoesNothingUnlessThePausedRunCanGoOn) {
  const char* const scripts[] = {"idle", "running", "ended", "reset after the end",
                                 "reset while paused"};
  for (const std::string script : scripts) {
    ControlRig rig;
    if (script != "idle")
      rig.btnStart.Click();
    if (script == "ended" || script == "reset after the end")
      rig.tmBoule.Elapse(98);
    if (script == "running")
      rig.tmBoule.Elapse(3);
    if (script == "reset while paused") {
      rig.tmBoule.Elapse(3);
      rig.btnStart.Click();
    }
    if (script.starts_with("reset"))
      rig.btnReset.Click();
    EventLog log(rig);
    const Seen before = SeenIn(rig);
    EXPECT_FALSE(rig.control.CanTickOnce()) << script;
    rig.control.OneTick();
    EXPECT_EQ(SeenIn(rig), before) << script;
    EXPECT_TRUE(log.events.empty()) << script;
  }
}

// A box on a single step: shown once, the run stays paused, and a later step tries again.
TEST_F(OneTick, ABoxPausesNoFurther) {
  ControlRig rig;
  PausedAfter(rig, 23, "0");
  rig.control.OneTick();
  rig.control.OneTick();
  EXPECT_EQ(rig.box.texts, std::vector<std::string>(2, "Floating point division by zero."));
  EXPECT_EQ(rig.Run(), RunState::kPaused);
  EXPECT_TRUE(rig.control.CanTickOnce());
  rig.edtM2.Paste("8");  // mended: a Start reads it, a single step does not
  rig.control.OneTick();
  EXPECT_EQ(rig.box.texts.size(), 3u);
  rig.btnStart.Click();
  rig.tmBoule.Elapse();
  EXPECT_EQ(rig.edtV1.Text(), "-0,06");
}

}  // namespace
}  // namespace korvane::testing
