// What only the real window shows of a run: the state behind Reset, typed keys, minimising,
// the focus at the end, and the real timer. The runs themselves are the scenario table's, the
// keys the key table's.
#include "window_fixture.h"

namespace korvane::testing {
namespace {

using RunControl = WindowTest;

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

TEST_F(RunControl, MinimisingDoesNotPauseTheRun) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  const QSize before = w->size();
  w->showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(w->isMinimized());
  // The real timer goes on ticking while the window is minimised (a busy machine may deliver
  // several ticks between two looks, so any change counts).
  EXPECT_TRUE(QTest::qWaitFor([&] { return Text(w->edtX1) != "1"; }, 10000));
  EXPECT_EQ(State(), RunState::kRunning);
  w->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(w->size(), before);
  EXPECT_EQ(State(), RunState::kRunning);
}

TEST_F(RunControl, EndWithTheFocusOnStartLeavesItOnTheWindowWhereRResets) {
  Paste(w->edtX1, "-5");
  Paste(w->edtX2, "20");
  w->btnStart->setFocus();
  QTest::keyClick(w->btnStart, Qt::Key_Space);
  ASSERT_EQ(State(), RunState::kRunning);
  Tick();
  ASSERT_EQ(State(), RunState::kEnded);
  EXPECT_EQ(QApplication::focusWidget(), w.get());
  QTest::keyClick(w.get(), Qt::Key_R);
  EXPECT_EQ(State(), RunState::kPaused);
  EXPECT_EQ(Text(w->edtX1), "-5");
}

TEST_F(RunControl, TheRealTimerDrivesTheRun) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  // Five ticks or more: a busy machine may deliver two between looks, so no exact text is awaited.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->State.X1 >= 1.45; }, 10000));
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(State(), RunState::kPaused);
  const std::string paused = Text(w->edtX1);
  QTest::qWait(50);
  EXPECT_EQ(Text(w->edtX1), paused);  // no tick after the pause
}

}  // namespace
}  // namespace korvane::testing
