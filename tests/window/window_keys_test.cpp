// The key table (tests/control/key_table.h) through the real window, with real key events sent
// where the focus is.
#include <QAbstractButton>
#include <QSignalSpy>
#include <algorithm>

#include "case_name.h"
#include "key_table.h"
#include "scenario_window.h"
#include "window_fixture.h"
#include "window_keys.h"

namespace korvane::testing {
namespace {

// The key as the platform gives it: Shift+Tab as Backtab, the keypad's Enter with its flag.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(const char* key) {
  const control::KeyPress press = ParseKey(key);
  Qt::KeyboardModifiers modifiers;
  if (press.shift)
    modifiers |= Qt::ShiftModifier;
  if (press.alt)
    modifiers |= Qt::AltModifier;
  if (press.ctrl)
    modifiers |= Qt::ControlModifier;
  if (press.meta)
    modifiers |= Qt::MetaModifier;
  const std::string_view name = KeyName(key);
  switch (press.key) {
    case control::Key::kLetter:
      return {static_cast<Qt::Key>(Qt::Key_A + (press.letter - U'A')), modifiers};
    case control::Key::kTab:
      return {press.shift ? Qt::Key_Backtab : Qt::Key_Tab, modifiers};
    case control::Key::kEscape:
      return {Qt::Key_Escape, modifiers};
    case control::Key::kEnter:
      if (name == "KeypadEnter")
        return {Qt::Key_Enter, modifiers | Qt::KeypadModifier};
      return {Qt::Key_Return, modifiers};
    case control::Key::kSpace:
      return {Qt::Key_Space, modifiers};
    case control::Key::kOther:
      break;
  }
  return {Qt::Key_unknown, modifiers};
}

std::string FocusName(const QWidget* window) {
  const QWidget* focused = QApplication::focusWidget();
  if (!focused)
    return "nothing";
  if (focused == window)
    return "";
  if (qobject_cast<const QMessageBox*>(focused->window()) &&
      qobject_cast<const QAbstractButton*>(focused))
    return "OK";
  return focused->objectName().toStdString();
}

class WindowKeyTable : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKeyTable, DoesWhatTheRowSays) {
  const KeyCase& row = GetParam();
  const std::string run = row.run;
  if (run == "Ended") {
    Paste(w->edtX1, "-5");
    Paste(w->edtX2, "20");
  }
  if (run != "Idle")
    QTest::mouseClick(w->btnStart, Qt::LeftButton);
  if (run == "Paused" || run == "Ended")
    Tick();
  if (run == "Paused")
    QTest::mouseClick(w->btnStart, Qt::LeftButton);
  ASSERT_EQ(RunStateName(State()), run);

  QSignalSpy start(w->btnStart, &QPushButton::clicked);
  QSignalSpy reset(w->btnReset, &QPushButton::clicked);
  // The clicks the key path makes, which a disabled button refuses without a signal of its own.
  QSignalSpy asked(ui::WindowKeysOf(*w), SIGNAL(clickAsked(QString)));
  const auto clicks = [&](const QSignalSpy& spy, const char* name) {
    const auto askedOf = std::count_if(asked.begin(), asked.end(), [&](const QList<QVariant>& a) {
      return a.at(0).toString() == QLatin1String(name);
    });
    return std::max<qsizetype>(spy.count(), askedOf);
  };
  const std::pair<Qt::Key, Qt::KeyboardModifiers> key = QtKey(row.key);
  std::string focusAfter, clicked;
  bool answered = false;
  QLineEdit* field = nullptr;
  QString before;
  const auto press = [&] {
    QTest::keyClick(QApplication::focusWidget(), key.first, key.second);
    // Looked at at once: a click that waited would let a run go on for more ticks.
    const qsizetype starts = clicks(start, "btnStart"), resets = clicks(reset, "btnReset");
    clicked = starts == 1 && resets == 0   ? "btnStart"
              : resets == 1 && starts == 0 ? "btnReset"
              : starts == 0 && resets == 0 ? ""
                                           : "several";
  };
  if (row.boxOpen) {
    boxes.whileOpen = [&] {
      const QWidget* box = QApplication::activeModalWidget();
      press();
      answered = !box->isVisible();
      focusAfter = FocusName(w.get());
    };
    w->edtX1->setFocus();
    Paste(w->edtX1, "abc");
    ASSERT_EQ(boxes.boxes.size(), 1U);
    if (answered) {
      // The window is active again once the window system says so.
      EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
      focusAfter = FocusName(w.get());
    }
  } else {
    QWidget* focus = *row.focused ? w->findChild<QWidget*>(QLatin1String(row.focused))
                                  : static_cast<QWidget*>(w.get());
    focus->setFocus();
    field = qobject_cast<QLineEdit*>(focus);
    if (field) {
      field->deselect();
      field->end(false);
      before = field->text();
    }
    press();
    focusAfter = FocusName(w.get());
  }
  EXPECT_EQ(clicked, row.clicked);
  EXPECT_EQ(focusAfter, row.focusAfter);
  EXPECT_EQ(answered, row.answered);
  if (field) {
    EXPECT_EQ(field->text() != before, row.typed) << field->text().toStdString();
  }
  // A field entered by the keyboard has all of its text selected.
  if (!row.boxOpen && focusAfter != row.focused &&
      std::string_view(row.focusAfter).starts_with("edt")) {
    const auto* entered = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->selectedText(), entered->text());
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeyTable, ::testing::ValuesIn(KeyCases()), CaseName());

}  // namespace
}  // namespace korvane::testing
