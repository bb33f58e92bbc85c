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

// The keys that click or move, with every modifier, from a field, from each button and from the
// window itself, in a paused run (both buttons enabled). A Ctrl or Meta (Cmd) combination is the
// system's or the desktop's: it clicks nothing and moves nothing, as in the key rule; Alt with
// Enter, Space or Tab neither.
TEST_F(WindowKeyboard, EveryModifierWithTheKeysThatClickOrMove) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  ASSERT_EQ(State(), RunState::Paused);
  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  const std::vector<QWidget*> order = {w->edtX1, w->edtM1, w->edtV1,    w->edtX2,
                                       w->edtM2, w->edtV2, w->btnStart, w->btnReset};
  const auto place = [&](QWidget* control) {
    return std::find(order.begin(), order.end(), control) - order.begin();
  };
  const Qt::KeyboardModifier bits[] = {Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier,
                                       Qt::MetaModifier};
  std::vector<std::string> wrong;
  for (QWidget* focus : {static_cast<QWidget*>(w->edtM2), static_cast<QWidget*>(w->btnStart),
                         static_cast<QWidget*>(w->btnReset), static_cast<QWidget*>(w.get())}) {
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_R, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                              Qt::Key_Enter, Qt::Key_Space}) {
      for (int m = 0; m < 16; ++m) {
        Qt::KeyboardModifiers modifiers;
        for (int b = 0; b < 4; ++b) {
          if (m & (1 << b))
            modifiers |= bits[b];
        }
        if (key == Qt::Key_Backtab && !(modifiers & Qt::ShiftModifier))
          continue;  // Backtab is what Shift+Tab gives
        const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
        const bool alt = modifiers & Qt::AltModifier;
        const bool inField = qobject_cast<QLineEdit*>(focus) != nullptr;
        const bool onButton = qobject_cast<QPushButton*>(focus) != nullptr;
        QWidget* wantFocus = focus;
        const char* wantClick = "";
        if ((key == Qt::Key_S || key == Qt::Key_R) && !command && (alt || !inField))
          wantClick = key == Qt::Key_S ? "btnStart" : "btnReset";
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && onButton &&
            !alt && !command)
          wantClick = focus == w->btnStart ? "btnStart" : "btnReset";
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !alt && !command) {
          const bool back = modifiers & Qt::ShiftModifier;
          const auto at = place(focus);
          const std::size_t n = order.size();
          // From the window itself Tab enters at X1, Shift+Tab at Reset.
          wantFocus = at == static_cast<std::ptrdiff_t>(n) ? order[back ? n - 1 : 0]
                                                           : order[(at + (back ? n - 1 : 1)) % n];
        }

        focus->setFocus();
        if (QLineEdit* edit = qobject_cast<QLineEdit*>(focus))
          edit->deselect();
        start.clear();
        reset.clear();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        const std::string clicked = start.count() == 1 && reset.isEmpty()   ? "btnStart"
                                    : reset.count() == 1 && start.isEmpty() ? "btnReset"
                                    : start.isEmpty() && reset.isEmpty()    ? ""
                                                                            : "several";
        QWidget* const focusNow = QApplication::focusWidget();
        if (clicked != wantClick || (!*wantClick && focusNow != wantFocus))
          wrong.push_back(QKeySequence(key | modifiers).toString().toStdString() + " from " +
                          focus->objectName().toStdString() + ": clicked '" + clicked +
                          "', focus on " +
                          (focusNow ? focusNow->objectName().toStdString() : "nothing"));
        // Back to the paused run with the field's text as it was.
        if (State() == RunState::Running)
          w->btnStart->click();
        Paste(w->edtM2, "8");
        ASSERT_EQ(State(), RunState::Paused);
      }
    }
  }
  std::string all;
  for (const std::string& line : wrong)
    all += line + "\n";
  EXPECT_EQ(all, "");
}

// A run that ends while Start has the focus leaves it on the window itself: from there Tab enters
// at X1 and Shift+Tab at Reset, the one button still enabled.
class WindowKeysAfterTheEnd : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Paste(w->edtX1, "-5");
    Paste(w->edtX2, "20");
    QTest::mouseClick(w->btnStart, Qt::LeftButton);
    Tick();
    ASSERT_EQ(State(), RunState::Ended);
    ASSERT_EQ(QApplication::focusWidget(), w.get());
  }
};

TEST_F(WindowKeysAfterTheEnd, TabFromTheWindowItselfEntersAtX1) {
  QTest::keyClick(w.get(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->edtX1);
  EXPECT_EQ(w->edtX1->selectedText(), w->edtX1->text());  // entered by the keyboard
}

TEST_F(WindowKeysAfterTheEnd, ShiftTabFromTheWindowItselfEntersAtReset) {
  QTest::keyClick(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), w->btnReset);
}

}  // namespace
}  // namespace korvane::testing
