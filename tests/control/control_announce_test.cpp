// What a screen reader is told of a run: its start, pause and reset, each contact as it begins
// and, when the velocities changed meanwhile, as it ends, the end with both positions; never a
// tick, and never a box, which is heard from the box itself.
#include <gtest/gtest.h>

#include "case_name.h"
#include "control_fakes.h"
#include "decimal_separator.h"

namespace korvane::testing {
namespace {

using Texts = std::vector<std::string>;

class Announcements : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
  ControlRig rig;
};

TEST_F(Announcements, DesignRunIsToldAtItsStartItsImpactAndItsEnd) {
  rig.btnStart.Click();
  rig.tmBoule.Elapse(23);
  EXPECT_EQ(rig.announcer.texts, Texts{"Simulation lancée."});  // no tick told
  rig.tmBoule.Elapse(1);
  rig.tmBoule.Elapse(98 - 24);
  EXPECT_EQ(rig.announcer.texts,
            (Texts{"Simulation lancée.", "Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.",
                   "Simulation terminée : X1 = -1,04 m, X2 = 9,46000000000002 m."}));
}

TEST_F(Announcements, StopResumeAndResetAreToldEachTime) {
  rig.btnStart.Click();
  rig.tmBoule.Elapse(3);
  rig.btnStart.Click();
  rig.btnStart.Click();
  rig.btnStart.Click();
  rig.btnReset.Click();
  EXPECT_EQ(rig.announcer.texts,
            (Texts{"Simulation lancée.", "Simulation en pause.", "Simulation lancée.",
                   "Simulation en pause.", "Simulation réinitialisée."}));
}

// Ball 1 right of ball 2: the balls touch on every tick, and the impact, applied on each, swaps
// the velocities back and forth until both balls leave the view together.
TEST_F(Announcements, BallsTouchingForTheWholeRunAreToldOneImpact) {
  rig.edtX1.Paste("6");
  rig.edtX2.Paste("2");
  rig.btnStart.Click();
  rig.tmBoule.Elapse(1000);
  ASSERT_EQ(rig.Run(), RunState::kEnded);
  EXPECT_EQ(rig.announcer.texts,
            (Texts{"Simulation lancée.", "Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.",
                   "Simulation terminée : X1 = 11,1199999999999 m, X2 = 7,12 m."}));
}

// The balls touching, paused after some ticks (the velocities told on the first, swapped back on
// every second one), then maybe Reset, ball 2 maybe moved clear, and one tick after Start.
struct ContactRow {
  const char* name;
  int ticks;
  bool reset;
  const char* x2;  // ball 2's position before Start; "" leaves it
  Texts toldAfterThePause;
};

const ContactRow kContacts[] = {
    {"PartingWithOtherVelocitiesTellsThem",
     2,
     false,
     "7,5",
     {"Simulation lancée.", "Fin du contact : V1 = 0,1 m/s, V2 = -0,03 m/s."}},
    {"PartingWithTheToldVelocitiesTellsNothing", 3, false, "7,5", {"Simulation lancée."}},
    {"ResumingInContactTellsTheImpactAgain",
     3,
     false,
     "",
     {"Simulation lancée.", "Choc : V1 = 0,1 m/s, V2 = -0,03 m/s."}},
    {"ResetForgetsTheContact", 2, true, "7,5", {"Simulation réinitialisée.", "Simulation lancée."}},
};

class Contacts : public ::testing::TestWithParam<ContactRow> {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
  ControlRig rig;
};

TEST_P(Contacts, AreToldAsTheyBeginAndAsTheyEndIfTheVelocitiesChanged) {
  const ContactRow& row = GetParam();
  rig.edtX1.Paste("6");
  rig.edtX2.Paste("2");
  rig.btnStart.Click();
  rig.tmBoule.Elapse(row.ticks);
  rig.btnStart.Click();
  if (row.reset)
    rig.btnReset.Click();
  if (*row.x2 != '\0')
    rig.edtX2.Paste(row.x2);
  rig.btnStart.Click();
  rig.tmBoule.Elapse(1);
  Texts expected{"Simulation lancée.", "Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.",
                 "Simulation en pause."};
  expected.insert(expected.end(), row.toldAfterThePause.begin(), row.toldAfterThePause.end());
  EXPECT_EQ(rig.announcer.texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Announcements, Contacts, ::testing::ValuesIn(kContacts), CaseName());

TEST_F(Announcements, BoxesAreShownAndNotToldAgainAndAFailedStartIsNoStart) {
  rig.edtM2.Paste("x");
  rig.edtX1.Paste("abc");
  rig.btnStart.Click();
  EXPECT_EQ(rig.box.texts, (Texts{"'abc' is not a valid floating point value.",
                                  "'x' is not a valid floating point value."}));
  EXPECT_EQ(rig.announcer.texts, Texts{});
}

}  // namespace
}  // namespace korvane::testing
