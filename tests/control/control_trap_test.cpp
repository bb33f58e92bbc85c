// The error trap's decisions, through fake front-end parts: one box at a time, no tick while it
// is open, a change handler's error shown inside the write that fired it, and a failed start
// that leaves everything as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "control_fakes.h"
#include "decimal_separator.h"
#include "window_design.h"

namespace korvane::testing {
namespace {

const TBouleState kZero{};

class ControlTrap : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(U","); }
  ControlRig rig;
};

TEST_F(ControlTrap, TicksThatFallDueWhileABoxIsOpenAreDropped) {
  rig.btnStart.Click();
  rig.tmBoule.Elapse();
  std::string during;
  rig.box.whileOpen = [&] {
    for (int i = 0; i < 5; ++i)
      rig.tmBoule.Elapse();  // the box's own loop keeps delivering ticks
    during = rig.edtX1.Text();
  };
  rig.edtX2.Paste("abc");
  EXPECT_EQ(during, "1,1");
  EXPECT_EQ(rig.box.mostOpenAtOnce, 1);
  EXPECT_EQ(rig.Run(), RunState::kRunning);  // the timer stays on
  rig.box.whileOpen = nullptr;
  rig.edtX2.Paste("4,97");
  rig.tmBoule.Elapse();
  EXPECT_EQ(rig.edtX1.Text(), "1,2");  // ticks come again once it is closed
}

TEST_F(ControlTrap, ChangeErrorIsShownInsideTheWriteAndTheWriterGoesOn) {
  rig.btnStart.Click();
  rig.tmBoule.Elapse(4);
  rig.btnStart.Click();
  rig.edtX2.Paste("abc");
  rig.box.texts.clear();
  // While the box raised by the write into X1 is open, X1 holds its new text and X2 its old one.
  std::string x1, x2;
  rig.box.whileOpen = [&] {
    x1 = rig.edtX1.Text();
    x2 = rig.edtX2.Text();
  };
  rig.btnReset.Click();
  EXPECT_EQ(rig.box.texts, std::vector<std::string>{"'abc' is not a valid floating point value."});
  EXPECT_EQ(x1, "1");
  EXPECT_EQ(x2, "abc");
  EXPECT_EQ(rig.edtX2.Text(), "5");  // and Reset carried on
  EXPECT_TRUE(rig.btnStart.Enabled());
}

TEST_F(ControlTrap, FailedStartRestoresTheStateTheButtonsAndTheTimer) {
  for (const control::ControlDesign& field : control::kControls) {
    if (field.kind != control::ControlKind::kEdit)
      continue;
    SCOPED_TRACE(field.name);
    ControlRig r;
    r.btnStart.Click();
    r.tmBoule.Elapse(3);
    r.btnStart.Click();  // paused: a snapshot and working values to keep
    const TBouleState before = r.state;
    r.Field(field.name).Paste("1E400");  // reads, but does not fit a double
    r.btnStart.Click();
    EXPECT_EQ(r.box.texts.back(), "Floating point overflow.");
    EXPECT_EQ(r.Run(), RunState::kPaused);
    EXPECT_EQ(std::memcmp(&before, &r.state, sizeof before), 0);
  }
}

TEST_F(ControlTrap, FailedFirstStartStaysIdleWithTheStateAllZero) {
  rig.edtM1.Paste("");
  rig.btnStart.Click();
  EXPECT_EQ(rig.box.texts, std::vector<std::string>{"'' is not a valid floating point value."});
  EXPECT_EQ(rig.Run(), RunState::kIdle);
  EXPECT_EQ(std::memcmp(&rig.state, &kZero, sizeof kZero), 0);
}

TEST_F(ControlTrap, StartReadsAllSixFieldsAndTakesTheSnapshot) {
  rig.edtX1.Paste("2");
  rig.edtV2.Paste("-0,5");
  rig.btnStart.Click();
  EXPECT_EQ(rig.state.X1, 2.0);
  EXPECT_EQ(rig.state.X2, 5.0);
  EXPECT_EQ(rig.state.M1, 5.0);
  EXPECT_EQ(rig.state.M2, 8.0);
  EXPECT_EQ(rig.state.V1, 0.1);
  EXPECT_EQ(rig.state.V2, -0.5);
  EXPECT_EQ(rig.state.X1Init, 2.0);
  EXPECT_EQ(rig.state.V2Init, -0.5);
}

TEST_F(ControlTrap, ResizeSetsBothTopsFromTheClientHeight) {
  rig.client.Resize(300, 90);
  EXPECT_EQ(rig.imgB1.Top(), -10);
  EXPECT_EQ(rig.imgB2.Top(), -10);
}

}  // namespace
}  // namespace korvane::testing
