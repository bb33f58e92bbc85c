// Runs through the real window: start, ticks, impact, end, pause, resume and reset.
#include "window_fixture.h"

namespace korvane::testing {
namespace {

class RunControl : public WindowTest {
 protected:
  // The design's client area under a Windows frame: 711 wide.
  void DesignClient() {
    w->resize(711, 234);
    QApplication::processEvents();
  }
};

TEST_F(RunControl, DefaultRunTickByTickUntilItEndsAndReset) {
  DesignClient();
  ASSERT_EQ(State(), RunState::Idle);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::Running);
  EXPECT_EQ(w->btnStart->text().toStdString(), "&Stop");

  Tick();
  EXPECT_EQ(Text(w->edtX1), "1,1");
  EXPECT_EQ(Text(w->edtX2), "4,97");
  EXPECT_EQ(w->imgB1->x(), 110);
  EXPECT_EQ(w->imgB2->x(), 497);
  Tick();
  EXPECT_EQ(Text(w->edtX1), "1,2");
  EXPECT_EQ(Text(w->edtX2), "4,94");
  Tick(21);
  EXPECT_EQ(Text(w->edtX2), "4,30999999999999");
  EXPECT_EQ(w->imgB2->x(), 431);
  EXPECT_EQ(Text(w->edtV1), "0,1");

  Tick();  // 24: the impact
  EXPECT_EQ(Text(w->edtV1), "-0,06");
  EXPECT_EQ(Text(w->edtV2), "0,07");
  EXPECT_EQ(Text(w->edtX1), "3,4");
  EXPECT_EQ(Text(w->edtX2), "4,27999999999999");

  int tick = 24;
  int ball2Out = 0;
  while (State() == RunState::Running && tick < 200) {
    Tick();
    ++tick;
    if (!ball2Out && w->imgB2->x() > w->width())
      ball2Out = tick;
    EXPECT_EQ(w->imgB1->y(), BottomRow());
  }
  EXPECT_EQ(ball2Out, 65);
  EXPECT_EQ(tick, 98);
  EXPECT_EQ(Text(w->edtX1), "-1,04");
  EXPECT_EQ(Text(w->edtX2), "9,46000000000002");
  EXPECT_EQ(w->imgB1->x(), -104);
  EXPECT_EQ(State(), RunState::Ended);
  EXPECT_EQ(w->btnStart->text().toStdString(), "&Start");

  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  EXPECT_EQ(Text(w->edtV1), "0,1");
  EXPECT_EQ(Text(w->edtV2), "-0,03");
  EXPECT_EQ(Text(w->edtX1), "1");
  EXPECT_EQ(Text(w->edtX2), "5");
  EXPECT_EQ(w->imgB1->x(), 100);
  EXPECT_EQ(w->imgB2->x(), 500);
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RunControl, StopResumeAndResetReturnToTheLastStart) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(10);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_EQ(Text(w->edtX1), "2");
  EXPECT_EQ(Text(w->edtX2), "4,7");

  QTest::mouseClick(w->btnStart, Qt::LeftButton);  // resume: reads the 15-digit texts
  EXPECT_EQ(State(), RunState::Running);
  EXPECT_EQ(w->State.X1, 2.0);
  EXPECT_EQ(w->State.X2, 4.7);
  Tick(3);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  EXPECT_EQ(Text(w->edtX1), "2");
  EXPECT_EQ(Text(w->edtX2), "4,7");
  EXPECT_EQ(w->imgB1->x(), 200);
}

TEST_F(RunControl, ResetLeavesMassesAndWorkingValuesAlone) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(5);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Paste(w->edtM1, "7");
  const double x1 = w->State.X1;
  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  EXPECT_EQ(Text(w->edtM1), "7");
  EXPECT_EQ(w->State.X1, x1);
  EXPECT_TRUE(w->btnReset->isEnabled());
}

TEST_F(RunControl, TypingAPositionMovesItsBallAtOnceOthersWaitForStart) {
  QTest::keyClick(w->edtX1, Qt::Key_3);  // its text is selected at open: replaced
  EXPECT_EQ(Text(w->edtX1), "3");
  EXPECT_EQ(w->imgB1->x(), 300);
  QTest::keyClick(w->edtV1, Qt::Key_9);
  Paste(w->edtM2, "2");
  EXPECT_EQ(w->imgB1->x(), 300);
  EXPECT_EQ(w->imgB2->x(), 500);
  EXPECT_EQ(w->State.V1, 0.0);
}

TEST_F(RunControl, PicturesLandOnTheEvenColumnAtAnExactHalf) {
  const std::pair<const char*, int> cases[] = {{"0,125", 12}, {"0,375", 38}, {"0,295", 29}};
  for (auto [text, column] : cases) {
    Paste(w->edtX2, text);
    EXPECT_EQ(w->imgB2->x(), column) << text;
  }
}

TEST_F(RunControl, ResizingKeepsBallsOnTheBottomEdgeAndNarrowingEndsSooner) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(30);
  w->resize(600, 300);
  QApplication::processEvents();
  EXPECT_EQ(w->imgB1->y(), 200);
  EXPECT_EQ(w->imgB2->y(), 200);
  Tick(1);
  EXPECT_EQ(State(), RunState::Running);
  // Ball 1 is at about column 300: a window narrower than that makes both out of view.
  w->resize(250, 300);
  Tick(1);
  EXPECT_EQ(State(), RunState::Ended);
}

TEST_F(RunControl, EndsOnTheFirstTickWhenBothStartOutOfView) {
  Paste(w->edtX1, "-5");
  Paste(w->edtX2, "20");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(State(), RunState::Ended);
}

TEST_F(RunControl, BallAtRestInViewKeepsTheRunGoing) {
  Paste(w->edtV1, "0");
  Paste(w->edtV2, "0");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(500);
  EXPECT_EQ(State(), RunState::Running);
}

TEST_F(RunControl, MinimisingDoesNotPauseTheRun) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  const QSize before = w->size();
  w->showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(w->isMinimized());
  // The real timer goes on ticking while the window is minimised (a busy machine may deliver
  // several ticks between two looks, so any change counts).
  EXPECT_TRUE(QTest::qWaitFor([&] { return Text(w->edtX1) != "1"; }, 10000));
  EXPECT_EQ(State(), RunState::Running);
  w->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(w->size(), before);
  EXPECT_EQ(State(), RunState::Running);
}

TEST_F(RunControl, EndWithTheFocusOnStartLeavesItOnTheWindowWhereRResets) {
  Paste(w->edtX1, "-5");
  Paste(w->edtX2, "20");
  w->btnStart->setFocus();
  QTest::keyClick(w->btnStart, Qt::Key_Space);
  ASSERT_EQ(State(), RunState::Running);
  Tick();
  ASSERT_EQ(State(), RunState::Ended);
  EXPECT_EQ(QApplication::focusWidget(), w.get());
  QTest::keyClick(w.get(), Qt::Key_R);
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_EQ(Text(w->edtX1), "-5");
}

TEST_F(RunControl, AltREndsAnEndedRunFromTheWindowToo) {
  Paste(w->edtX1, "-5");
  Paste(w->edtX2, "20");
  w->btnStart->setFocus();
  QTest::keyClick(w->btnStart, Qt::Key_Return);
  Tick();
  ASSERT_EQ(State(), RunState::Ended);
  QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(State(), RunState::Paused);
}

TEST_F(RunControl, TheRealTimerDrivesTheRun) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  // Five ticks or more: a busy machine may deliver two between looks, so no exact text is awaited.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->State.X1 >= 1.45; }, 10000));
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::Paused);
  const std::string paused = Text(w->edtX1);
  QTest::qWait(50);
  EXPECT_EQ(Text(w->edtX1), paused);  // no tick after the pause
}

}  // namespace
}  // namespace korvane::testing
