// Focus, tab order, mnemonics and the keys that click buttons.
#include <QSignalSpy>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

using WindowKeyboard = WindowTest;

TEST_F(WindowKeyboard, OpensWithTheFocusInX1AndItsTextSelected) {
  EXPECT_EQ(QApplication::focusWidget(), w->edtX1);
  EXPECT_EQ(w->edtX1->selectedText().toStdString(), "1");
}

TEST_F(WindowKeyboard, TabRunsColumnByColumnAndWrapsBothWays) {
  w->btnReset->setEnabled(true);
  const std::vector<QWidget*> order = {w->edtX1, w->edtM1, w->edtV1,    w->edtX2,
                                       w->edtM2, w->edtV2, w->btnStart, w->btnReset};
  for (std::size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
  }
  for (std::size_t i = order.size(); i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << i;
  }
}

TEST_F(WindowKeyboard, TabSkipsADisabledButton) {
  w->edtV2->setFocus();
  QTest::keyClick(w->edtV2, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->btnStart);
  QTest::keyClick(w->btnStart, Qt::Key_Tab);  // Reset is disabled at start
  EXPECT_EQ(QApplication::focusWidget(), w->edtX1);
  QTest::keyClick(w->edtX1, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), w->btnStart);
}

TEST_F(WindowKeyboard, EnteringAFieldByKeyboardSelectsItsTextAClickDoesNot) {
  QTest::keyClick(w->edtX1, Qt::Key_Tab);
  EXPECT_EQ(w->edtM1->selectedText().toStdString(), "5");
  w->edtV1->deselect();
  QTest::mouseClick(w->edtV1, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_EQ(QApplication::focusWidget(), w->edtV1);
  EXPECT_TRUE(w->edtV1->selectedText().isEmpty());
}

TEST_F(WindowKeyboard, AltLetterClicksAnEnabledButtonFromAnywhere) {
  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  w->edtM1->setFocus();
  w->edtM1->deselect();
  QTest::keyClick(w->edtM1, Qt::Key_R, Qt::AltModifier);  // Reset is disabled: nothing
  QTest::qWait(200);
  EXPECT_EQ(reset.count(), 0);
  // Each click happens at once: a Stop that waited would let the run go on for more ticks.
  QTest::keyClick(w->edtM1, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(start.count(), 1);
  EXPECT_EQ(w->btnStart->text().toStdString(), "&Stop");
  QTest::keyClick(w->edtM1, Qt::Key_S, Qt::AltModifier);  // "&Stop" answers Alt+S too
  EXPECT_EQ(start.count(), 2);
  QTest::keyClick(w->edtM1, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(Text(w->edtM1), "5");                    // no letter typed
  EXPECT_EQ(QApplication::focusWidget(), w->edtM1);  // and the focus stays in the field
}

TEST_F(WindowKeyboard, LetterAloneClicksOnAButtonButIsTypedInAField) {
  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  w->edtM2->setFocus();
  w->edtM2->deselect();
  QTest::keyClick(w->edtM2, Qt::Key_S);
  EXPECT_EQ(start.count(), 0);
  EXPECT_EQ(Text(w->edtM2), "8s");
  Paste(w->edtM2, "8");

  w->btnStart->setFocus();
  QTest::keyClick(w->btnStart, Qt::Key_S, Qt::ShiftModifier);  // either case
  EXPECT_EQ(start.count(), 1);
  QTest::keyClick(w->btnStart, Qt::Key_S);
  EXPECT_EQ(start.count(), 2);
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  QTest::keyClick(w->btnStart, Qt::Key_R);
  EXPECT_EQ(reset.count(), 1);
}

TEST_F(WindowKeyboard, EnterAndSpaceClickTheFocusedButton) {
  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  w->btnStart->setFocus();
  QTest::keyClick(w->btnStart, Qt::Key_Return);
  EXPECT_EQ(start.count(), 1);
  QTest::keyClick(w->btnStart, Qt::Key_Space);
  EXPECT_EQ(start.count(), 2);
}

TEST_F(WindowKeyboard, EnterInAFieldAndEscapeClickNothing) {
  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  w->btnReset->setEnabled(true);
  for (QLineEdit* edit : {w->edtX1, w->edtV2}) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QTest::keyClick(edit, Qt::Key_Escape);
  }
  EXPECT_EQ(start.count() + reset.count(), 0);
  EXPECT_FALSE(w->btnStart->isDefault());
}

}  // namespace
}  // namespace korvane::testing
