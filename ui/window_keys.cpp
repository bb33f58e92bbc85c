#include "window_keys.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui {

namespace {

using korvane::control::Key;
using korvane::control::KeyAction;

class WindowKeys : public QObject {
 public:
  WindowKeys(QWidget& window, const korvane::control::Button& btnStart,
             const korvane::control::Button& btnReset)
      : QObject(&window), window_(window), buttons_{btnStart, btnReset} {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const korvane::control::KeyPress key = KeyPressOf(*static_cast<QKeyEvent*>(event));
    if (key.key != Key::kTab && key.key != Key::kEnter && key.key != Key::kSpace)
      return false;  // letters: Qt's mnemonics and the window's keyPressEvent
    // An open box is modal: no key comes here meanwhile.
    const KeyAction action =
        korvane::control::ActionForKey(key, FocusedControl(window_), false, buttons_);
    if (action.kind == KeyAction::Kind::kFocus) {
      auto* control = window_.findChild<QWidget*>(QString::fromStdString(action.control),
                                                  Qt::FindDirectChildrenOnly);
      // The Tab reasons make a field select its whole text, as entering it by keyboard must.
      control->setFocus(key.shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
    // Tab is the rule's alone: what it does not move, Qt's focus chain must not either.
    return action.kind == KeyAction::Kind::kIgnore || key.key == Key::kTab;
  }

 private:
  QWidget& window_;
  korvane::control::KeyButtons buttons_;
};

}  // namespace

korvane::control::KeyPress KeyPressOf(const QKeyEvent& event) {
  korvane::control::KeyPress key;
  const int code = event.key();
  if (code >= Qt::Key_A && code <= Qt::Key_Z) {
    key.key = Key::kLetter;
    key.letter = static_cast<char32_t>(U'A' + (code - Qt::Key_A));
  } else if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
    key.key = Key::kTab;
  } else if (code == Qt::Key_Return || code == Qt::Key_Enter) {
    key.key = Key::kEnter;
  } else if (code == Qt::Key_Space) {
    key.key = Key::kSpace;
  } else if (code == Qt::Key_Escape) {
    key.key = Key::kEscape;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  key.alt = mods & Qt::AltModifier;
  key.ctrl = mods & Qt::ControlModifier;
  key.meta = mods & Qt::MetaModifier;
  key.shift = (mods & Qt::ShiftModifier) || code == Qt::Key_Backtab;
  return key;
}

std::string FocusedControl(const QWidget& window) {
  const QWidget* focused = window.focusWidget();
  return focused && focused != &window ? focused->objectName().toStdString() : std::string();
}

void InstallWindowKeys(QWidget& window, const korvane::control::Button& btnStart,
                       const korvane::control::Button& btnReset) {
  auto* keys = new WindowKeys(window, btnStart, btnReset);
  window.installEventFilter(keys);
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control))
      control->installEventFilter(keys);
  }
}

}  // namespace ui
