// Each ready-made run of the lab, typed into the window's fields and started, plays to its end by
// itself, with at least one impact and no error box, in the page's window and the desktop's.
#include <gtest/gtest.h>

#include <string>

#include "boule_state.h"
#include "control_fakes.h"
#include "decimal_separator.h"
#include "number_text.h"
#include "ready_made_runs.h"
#include "run_link.h"
#include "shared_run.h"
#include "window_design.h"

namespace korvane::testing {
namespace {

struct Played {
  RunState run = RunState::kIdle;
  int ticks = 0;
  int impacts = 0;
  std::vector<std::string> boxes;
};

// The run's texts pasted field by field, Start, then the timer until it stops (at most a long
// minute of ticks).
Played Play(const control::ReadyMadeRun& made, int clientWidth, int clientHeight) {
  ControlRig rig;
  rig.client.Resize(clientWidth, clientHeight);
  for (const control::SharedText& t : control::TextsOf(made)) {
    rig.ForEachField([&](std::string_view name, const FakeField& field) {
      if (name == t.field)
        const_cast<FakeField&>(field).Paste(t.text);
    });
  }
  rig.btnStart.Click();
  Played played;
  std::string v1 = rig.edtV1.Text();
  while (rig.tmBoule.Active() && played.ticks < 100000) {
    rig.tmBoule.Elapse();
    ++played.ticks;
    // An impact writes the velocities anew.
    if (rig.edtV1.Text() != v1)
      ++played.impacts;
    v1 = rig.edtV1.Text();
  }
  played.run = rig.Run();
  played.boxes = rig.box.texts;
  return played;
}

class ReadyMadeRuns : public ::testing::TestWithParam<int> {};

TEST_P(ReadyMadeRuns, PlayToTheirEndWithAnImpact) {
  const control::ReadyMadeRun& made = control::ReadyMadeRuns()[GetParam()];
  SetDecimalSeparator(U",");
  // Ball 1 starts left of ball 2.
  EXPECT_LE(StoreDouble(StrToFloat(made.texts[0])) + 1, StoreDouble(StrToFloat(made.texts[3])))
      << made.name;
  for (const auto& [width, height] :
       {std::pair{control::kWindow.outerWidth, control::kWindow.outerHeight},
        std::pair{711, 234}}) {
    const Played played = Play(made, width, height);
    EXPECT_EQ(played.run, RunState::kEnded) << made.name << " at " << width << " columns";
    EXPECT_GE(played.impacts, 1) << made.name;
    EXPECT_EQ(played.boxes, std::vector<std::string>()) << made.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Lab, ReadyMadeRuns,
                         ::testing::Range(0, static_cast<int>(control::ReadyMadeRuns().size())));

TEST(ReadyMadeRunsTable, HasTheClassicSetUpsAsLinks) {
  ASSERT_GE(control::ReadyMadeRuns().size(), 5u);
  for (const control::ReadyMadeRun& made : control::ReadyMadeRuns()) {
    // The link fills every field with the run's text.
    std::vector<std::string> back;
    for (const control::SharedText& t : control::SharedTexts(control::QueryOf(made)))
      back.push_back(t.text);
    EXPECT_EQ(back, std::vector<std::string>(made.texts.begin(), made.texts.end())) << made.name;
  }
  EXPECT_EQ(control::QueryOf(control::ReadyMadeRuns().back()),
            "?x1=1&m1=5&v1=0,1&x2=5&m2=8&v2=-0,03");
}

}  // namespace
}  // namespace korvane::testing
