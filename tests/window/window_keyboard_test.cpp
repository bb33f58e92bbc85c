// What the window does with keys beyond the key table (tests/window/window_keys_test.cpp): the
// opening focus, a click into a field, no late click, no default button, every modifier.
#include <QSignalSpy>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

using WindowKeyboard = WindowTest;

TEST_F(WindowKeyboard, OpensWithTheFocusInX1AndItsTextSelected) {
  EXPECT_EQ(QApplication::focusWidget(), w->edtX1);
  EXPECT_EQ(w->edtX1->selectedText().toStdString(), "1");
}

// Entering a field by the keyboard selects its text (the key table); a click does not.
TEST_F(WindowKeyboard, AClickIntoAFieldSelectsNothing) {
  w->edtV1->deselect();
  QTest::mouseClick(w->edtV1, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_EQ(QApplication::focusWidget(), w->edtV1);
  EXPECT_TRUE(w->edtV1->selectedText().isEmpty());
}

// Alt+R while Reset is disabled clicks nothing, not even a moment later (a shortcut's click
// would come late), and types nothing.
TEST_F(WindowKeyboard, AltRWhileResetIsDisabledClicksNothingLaterEither) {
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  w->edtM1->setFocus();
  w->edtM1->deselect();
  QTest::keyClick(w->edtM1, Qt::Key_R, Qt::AltModifier);
  QTest::qWait(200);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(Text(w->edtM1), "5");
}

// Enter in a field clicks nothing (the key table): no button is the default one.
TEST_F(WindowKeyboard, NoButtonIsTheDefault) {
  w->edtV2->setFocus();
  EXPECT_FALSE(w->btnStart->isDefault());
  EXPECT_FALSE(w->btnReset->isDefault());
}

// The keys that click or move, with every modifier, from a field, from each button and from the
// window itself, in a paused run (both buttons enabled). A Ctrl or Meta (Cmd) combination is the
// system's or the desktop's: it clicks nothing and moves nothing, as in the key rule; Alt with
// Enter, Space or Tab neither.
TEST_F(WindowKeyboard, EveryModifierWithTheKeysThatClickOrMove) {
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  QTest::mouseClick(w->btnStart, Qt::LeftButton);
  ASSERT_EQ(State(), RunState::kPaused);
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
        if (State() == RunState::kRunning)
          w->btnStart->click();
        Paste(w->edtM2, "8");
        ASSERT_EQ(State(), RunState::kPaused);
      }
    }
  }
  std::string all;
  for (const std::string& line : wrong)
    all += line + "\n";
  EXPECT_EQ(all, "");
}

}  // namespace
}  // namespace korvane::testing
