// The run's record against the real window, offscreen: after every tick the window's fields show
// the texts of the record's row for that tick, and its state the row's values, to the run's end.
// The rows come from a run without a window (PlayRun) and from a recorder following the fake
// parts through the scenario table beside the window.
#include <string>
#include <vector>

#include "case_name.h"
#include "decimal_separator.h"
#include "fake_scenario_window.h"
#include "headless_run.h"
#include "qt_scenario_window.h"
#include "run_recorder.h"
#include "window_design.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

using control::RunRow;

std::string TextsOf(const TfrmMain& w) {
  return w.edtX1->text().toStdString() + " " + w.edtX2->text().toStdString() + " " +
         w.edtV1->text().toStdString() + " " + w.edtV2->text().toStdString();
}
std::string TextsOf(const RunRow& row) {
  return row.x1 + " " + row.x2 + " " + row.v1 + " " + row.v2;
}

class WindowRunRecord : public WindowTest {
 protected:
  void TearDown() override {
    qputenv("LC_NUMERIC", "fr_FR.UTF-8");
    WindowTest::TearDown();
    SetDecimalSeparator(U",");
  }
  // The window shows the row: its texts, and the values behind them bit for bit.
  void ExpectShowsRow(const RunRow& row) {
    EXPECT_EQ(TextsOf(*w), TextsOf(row)) << "tick " << row.tick;
    EXPECT_TRUE(std::memcmp(&w->State, &row.state, sizeof row.state) == 0) << "tick " << row.tick;
  }
};

struct HeadlessCase {
  const char* name;
  control::RunTexts texts;
  friend void PrintTo(const HeadlessCase& c, std::ostream* os) { *os << c.name; }
};

const HeadlessCase kHeadlessCases[] = {
    {"TheDesignRun", control::DesignTexts()},
    {"VelocitiesAsTyped", {" 1", "5", "0,10", "5,0", "8", "-3E-2"}},
    {"AnotherImpact", {"0,5", "2", "0,07", "6", "3", "-0,02"}},
    {"AnImpactOnTheFirstTick", {"6", "1", "0,5", "7,1", "1", "0,1"}},
    {"ZeroMassFailsAtTheImpact", {"1", "5", "0,1", "5", "0", "-0,03"}},
    {"NoColumnOnTheFirstTick", {"1", "5", "1E17", "5", "8", "-0,03"}},
    {"UnreadableAtStart", {"1", "5", "abc", "5", "8", "-0,03"}},
};

class WindowHeadlessRuns : public WindowRunRecord,
                           public ::testing::WithParamInterface<HeadlessCase> {};

// The window at the client size a run without a window has (the page's, which has no frame),
// the same texts pasted in the tab order, Start, then the timer's ticks to the end.
TEST_P(WindowHeadlessRuns, ShowEachRowTickForTick) {
  const control::RunTexts& texts = GetParam().texts;
  std::vector<RunRow> rows;
  const control::HeadlessResult result =
      control::PlayRun(texts, 100000, [&](const RunRow& row) { rows.push_back(row); });
  ASSERT_EQ(static_cast<std::int64_t>(rows.size()), result.rows);

  QtWindow window(*w, boxes);
  window.Resize(control::kWindow.outerWidth, control::kWindow.outerHeight);
  window.Paste("X1", texts.x1);
  window.Paste("M1", texts.m1);
  window.Paste("V1", texts.v1);
  window.Paste("X2", texts.x2);
  window.Paste("M2", texts.m2);
  window.Paste("V2", texts.v2);
  window.ClickStart();
  for (const RunRow& row : rows) {
    if (row.tick > 0)
      window.Tick(1);
    ExpectShowsRow(row);
  }
  switch (result.outcome) {
    case control::RunOutcome::kEnded:
      EXPECT_EQ(State(), RunState::kEnded);
      EXPECT_TRUE(boxes.boxes.empty());
      break;
    case control::RunOutcome::kFailed:
      if (!rows.empty())
        window.Tick(1);  // the tick that shows the box
      ASSERT_FALSE(boxes.boxes.empty());
      EXPECT_EQ(boxes.Texts().front(), result.message);
      EXPECT_NE(State(), RunState::kRunning);
      break;
    case control::RunOutcome::kCutShort:
      ADD_FAILURE() << "none of these runs goes on for ever";
  }
}

INSTANTIATE_TEST_SUITE_P(RunRecord, WindowHeadlessRuns, ::testing::ValuesIn(kHeadlessCases),
                         CaseName());

// The scenarios that start a run, each played on the window and on the fake parts in step, a
// recorder following the fake parts; then the timer's ticks while the run goes on (at most
// 1500). Each row the recorder takes, the window shows at that moment.
std::vector<Scenario> ScenariosWithAStart() {
  std::vector<Scenario> started;
  for (const Scenario& s : Scenarios()) {
    if (std::string(s.script).find("start") != std::string::npos)
      started.push_back(s);
  }
  return started;
}

class WindowRecordedScenarios : public WindowRunRecord,
                                public ::testing::WithParamInterface<Scenario> {
 protected:
  // A row taken since the last look: the window shows it.
  void ExpectShowsNewRow(const control::RunRecorder& recorder) {
    if (recorder.Rows().size() == rowsSeen_ && recorder.Tick() == tickSeen_)
      return;
    rowsSeen_ = recorder.Rows().size();
    tickSeen_ = recorder.Tick();
    ++rowsShown;
    ExpectShowsRow(recorder.Rows().back());
  }
  int rowsShown = 0;

 private:
  std::size_t rowsSeen_ = 0;
  std::int64_t tickSeen_ = 0;
};

TEST_P(WindowRecordedScenarios, ShowEachRowTheRecorderTakes) {
  QtWindow window(*w, boxes);
  FakeWindow fake;
  ControlRig& rig = fake.Rig();
  const control::RunRecorder recorder(rig.control, rig.AllParts(), rig.state);
  for (const Step& step : ParseScript(GetParam().script)) {
    if (step.verb == Step::Verb::kTick && !step.whileBoxOpen) {
      for (int i = 0; i < step.count; ++i) {
        window.Tick(1);
        fake.Tick(1);
        ExpectShowsNewRow(recorder);
      }
      continue;
    }
    Take(window, step);
    Take(fake, step);
    ExpectShowsNewRow(recorder);
  }
  for (int i = 0; i < 1500 && State() == RunState::kRunning; ++i) {
    window.Tick(1);
    fake.Tick(1);
    ExpectShowsNewRow(recorder);
  }
  EXPECT_EQ(TextsOf(*w),
            fake.Show().x1 + " " + fake.Show().x2 + " " + fake.Show().v1 + " " + fake.Show().v2);
  if (GetParam().boxes.empty() && GetParam().run != RunState::kIdle) {
    EXPECT_GT(rowsShown, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(RunRecord, WindowRecordedScenarios,
                         ::testing::ValuesIn(ScenariosWithAStart()), CaseName());

}  // namespace
}  // namespace korvane::testing
