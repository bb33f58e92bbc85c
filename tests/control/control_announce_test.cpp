// What a screen reader is told of a run: its start and pause, the impact with the new
// velocities, the end with both positions, and each box's text; never a tick.
#include <gtest/gtest.h>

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

TEST_F(Announcements, StopAndResumeAreToldEachTime) {
  rig.btnStart.Click();
  rig.tmBoule.Elapse(3);
  rig.btnStart.Click();
  rig.btnStart.Click();
  rig.btnReset.Click();  // Reset only restores texts: nothing to tell
  EXPECT_EQ(rig.announcer.texts,
            (Texts{"Simulation lancée.", "Simulation en pause.", "Simulation lancée."}));
}

TEST_F(Announcements, EachBoxIsToldAsItOpensAndAFailedStartIsNoStart) {
  rig.edtM2.Paste("x");
  rig.edtX1.Paste("abc");
  rig.btnStart.Click();
  EXPECT_EQ(rig.announcer.texts, (Texts{"'abc' is not a valid floating point value.",
                                        "'x' is not a valid floating point value."}));
  EXPECT_EQ(rig.announcer.texts, rig.box.texts);
}

}  // namespace
}  // namespace korvane::testing
