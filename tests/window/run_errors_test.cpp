// What only the real window shows of its errors: the box's look, typed keys, and the real timer
// while a box is open. The errors themselves, and the state a failed start keeps, are the
// scenario table's.
#include "window_fixture.h"

namespace korvane::testing {
namespace {

using RunErrors = WindowTest;

TEST_F(RunErrors, ClearingX1ReportsTheEmptyTextAndLeavesThePictures) {
  w->edtX1->setFocus();
  w->edtX1->selectAll();
  QTest::keyClick(w->edtX1, Qt::Key_Delete);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const auto& box = boxes.boxes[0];
  EXPECT_EQ(box.text.toStdString(), "'' is not a valid floating point value.");
  EXPECT_EQ(box.title.toStdString(), "window_tests");  // this program's file name
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(w->imgB1->x(), 100);
  EXPECT_EQ(w->imgB2->x(), 500);
  EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));  // active again once the box is closed
}

TEST_F(RunErrors, TypingLetterByLetterReportsEachText) {
  w->edtX2->setFocus();
  w->edtX2->selectAll();
  QTest::keyClicks(w->edtX2, "ab");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"'a' is not a valid floating point value.",
                                                     "'ab' is not a valid floating point value."}));
}

TEST_F(RunErrors, NoTickRunsWhileABoxIsOpen) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(2);
  std::string during;
  boxes.whileOpen = [&] {
    QTest::qWait(60);  // several periods of the real timer
    during = Text(w->edtX1);
  };
  Paste(w->edtX2, "abc");
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(during, "1,2");
  EXPECT_EQ(boxes.mostOpenAtOnce, 1);
  EXPECT_EQ(State(), RunState::kRunning);  // the timer stays on
  EXPECT_TRUE(QTest::qWaitFor([&] { return Text(w->edtX1) != "1,2"; }, 5000));  // ticks resume
}

TEST_F(RunErrors, ErrorOnEveryTouchingTickGivesOneBoxThenAPause) {
  // Overlapping balls at rest with a zero mass would fail on every tick of the real timer.
  Paste(w->edtX2, "1,5");
  Paste(w->edtV1, "0");
  Paste(w->edtV2, "0");
  Paste(w->edtM2, "0");
  boxes.whileOpen = [] { QTest::qWait(40); };  // a slow user: several periods pass
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return State() == RunState::kPaused; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(boxes.mostOpenAtOnce, 1);
}

}  // namespace
}  // namespace korvane::testing
