// Unreadable fields and failing arithmetic: one error box at a time, and never a state the
// user cannot leave.
#include <ostream>

#include "boule_state_printing.h"
#include "case_name.h"
#include "window_fixture.h"

namespace korvane::testing {
namespace {

using RunErrors = WindowTest;

const char* const kAbc = "'abc' is not a valid floating point value.";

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

TEST_F(RunErrors, PastingAbcIntoX2ReportsItAfterBallOneIsPlaced) {
  Paste(w->edtX1, "2");
  Paste(w->edtX2, "abc");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kAbc});
  EXPECT_EQ(w->imgB1->x(), 200);
  EXPECT_EQ(w->imgB2->x(), 500);
}

TEST_F(RunErrors, TypingLetterByLetterReportsEachText) {
  w->edtX2->setFocus();
  w->edtX2->selectAll();
  QTest::keyClicks(w->edtX2, "ab");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"'a' is not a valid floating point value.",
                                                     "'ab' is not a valid floating point value."}));
}

TEST_F(RunErrors, ResetWithAbcInX2ShowsOneBoxAndStillCompletes) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(4);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);  // paused, X1 "1,4"
  Paste(w->edtX2, "abc");
  boxes.boxes.clear();
  QTest::mouseClick(w->btnReset, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kAbc});
  EXPECT_EQ(Text(w->edtX1), "1");
  EXPECT_EQ(Text(w->edtX2), "5");
  EXPECT_EQ(Text(w->edtV1), "0,1");
  EXPECT_EQ(w->imgB1->x(), 100);
  EXPECT_EQ(w->imgB2->x(), 500);
  EXPECT_TRUE(w->btnStart->isEnabled());
}

TEST_F(RunErrors, UnreadableX2DuringARunIsReplacedByTheNextTick) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(2);
  Paste(w->edtX2, "abc");
  boxes.boxes.clear();
  Tick();  // writing X1 meets X2's text; the tick's own write then replaces it
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kAbc});
  EXPECT_EQ(Text(w->edtX2), "4,91");
  EXPECT_EQ(State(), RunState::Running);
}

struct StartFailure {
  const char* name;
  QLineEdit* TfrmMain::*field;
  const char* text;
  const char* message;

  friend void PrintTo(const StartFailure& f, std::ostream* os) { *os << f.name; }
};

const StartFailure kStartFailures[] = {
    {"UnreadableMass", &TfrmMain::edtM2, "x", "'x' is not a valid floating point value."},
    {"UnreadableVelocity", &TfrmMain::edtV2, "-0.03",
     "'-0.03' is not a valid floating point value."},
    {"BeyondADouble", &TfrmMain::edtV1, "1E400", "Floating point overflow."},
};

class StartFailures : public WindowTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailures, LeaveEverythingAsBeforeTheClick) {
  // A first run, paused, so there is a snapshot and working values to keep.
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(3);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  const TBouleState before = w->State;
  Paste(w.get()->*GetParam().field, GetParam().text);

  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{GetParam().message});
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_EQ(w->State, before);
}

INSTANTIATE_TEST_SUITE_P(RunErrors, StartFailures, ::testing::ValuesIn(kStartFailures), CaseName());

TEST_F(RunErrors, FailedFirstStartStaysIdle) {
  Paste(w->edtM1, "");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(State(), RunState::Idle);
  EXPECT_EQ(w->State.M1, 0.0);
}

TEST_F(RunErrors, UnusableMassesPauseTheRunAfterOneBox) {
  Paste(w->edtM2, "0");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(23);
  EXPECT_TRUE(boxes.boxes.empty());
  const std::string x1 = Text(w->edtX1), x2 = Text(w->edtX2);
  const int column1 = w->imgB1->x();
  Tick();  // 24: the balls touch, and the division fails
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_EQ(Text(w->edtX1), x1);  // the fields and pictures of the last complete tick
  EXPECT_EQ(Text(w->edtX2), x2);
  EXPECT_EQ(w->imgB1->x(), column1);
  EXPECT_EQ(Text(w->edtV1), "0,1");

  Paste(w->edtM2, "8");  // correct the mass and go on
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_EQ(Text(w->edtV1), "-0,06");
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(RunErrors, BothMassesZeroIsAnInvalidOperation) {
  Paste(w->edtM1, "0");
  Paste(w->edtM2, "0");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick(24);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid floating point operation."});
  EXPECT_EQ(State(), RunState::Paused);
}

TEST_F(RunErrors, PositionBeyondAnyColumnPausesInsteadOfFailingEveryTick) {
  Paste(w->edtV1, "1E17");
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  Tick();
  EXPECT_FALSE(boxes.boxes.empty());
  for (const std::string& text : boxes.Texts())
    EXPECT_EQ(text, "Invalid floating point operation.");
  EXPECT_EQ(State(), RunState::Paused);
  EXPECT_EQ(boxes.mostOpenAtOnce, 1);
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
  EXPECT_EQ(State(), RunState::Running);  // the timer stays on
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
  EXPECT_TRUE(QTest::qWaitFor([&] { return State() == RunState::Paused; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(boxes.mostOpenAtOnce, 1);
}

TEST_F(RunErrors, TimerThatCannotStartReportsBeforeTheCaptionChanges) {
  w->tmBoule->setInterval(-1);  // the system refuses such a timer, as it would with none left
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Not enough timers available."});
  EXPECT_EQ(State(), RunState::Idle);
}

}  // namespace
}  // namespace korvane::testing
