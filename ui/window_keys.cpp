#include "window_keys.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace korvane::ui {

namespace {

using korvane::control::Key;
using korvane::control::KeyAction;

class WindowKeys : public QObject {
  Q_OBJECT

 public:
  WindowKeys(QWidget& window, const korvane::control::KeyButtons& buttons)
      : QObject(&window), window_(window), buttons_(buttons) {
    setObjectName(QLatin1String(kName));
  }

  static constexpr const char* kName = "windowKeys";

 signals:
  void clickAsked(const QString& button);

 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!shortcut && event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const korvane::control::KeyPress key = KeyPressOf(*keyEvent);
    auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(watched)->window());
    const KeyAction action = korvane::control::ActionForKey(
        key, box ? std::string() : FocusedControl(window_), box != nullptr, buttons_);
    // What the rule leaves to the controls with no use of its own: Tab, whose focus chain is
    // the rule's alone (Qt's would move on Meta+Tab), Esc, which only the rule lets answer the
    // box (a dialog would close itself on it), and Alt with a character, which Qt's line edit
    // would type where a browser's field types nothing.
    const bool kept = key.key == Key::kTab || key.key == Key::kEscape ||
                      (key.alt && !key.ctrl && !keyEvent->text().isEmpty() && !box);
    if (action.kind == KeyAction::Kind::kNone && !kept)
      return false;  // typed, a button's own Enter and Space, the platform's own shortcuts
    if (shortcut) {
      // Taken as a key press, so that no shortcut of Qt's (a caption's mnemonic among them)
      // acts on it first: the press comes back here.
      keyEvent->accept();
      return true;
    }
    Do(action, key, box);
    return true;
  }

 private:
  void Do(const KeyAction& action, const korvane::control::KeyPress& key, QMessageBox* box) {
    switch (action.kind) {
      case KeyAction::Kind::kClick:
        emit clickAsked(QString::fromStdString(action.control));
        // At once, not shown pressed for a moment first: a run goes on no tick longer. Qt's
        // click() also refuses a disabled button, which the rule never asks to click.
        qobject_cast<QAbstractButton*>(Control(action.control))->click();
        break;
      case KeyAction::Kind::kFocus:
        // The Tab reasons make a field select its whole text, as entering it by keyboard must.
        Control(action.control)->setFocus(key.shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        break;
      case KeyAction::Kind::kAnswerBox:
        box->buttons().front()->click();  // as OK
        break;
      case KeyAction::Kind::kFocusBoxButton:
        box->buttons().front()->setFocus(Qt::TabFocusReason);
        break;
      case KeyAction::Kind::kNone:
      case KeyAction::Kind::kIgnore:
        break;
    }
  }

  QWidget* Control(const std::string& name) const {
    return window_.findChild<QWidget*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
  }

  QWidget& window_;
  korvane::control::KeyButtons buttons_;
};

// On the widget and the controls in it that can take the focus, where keys go.
void InstallOn(QWidget& widget, QObject* keys, Qt::FindChildOptions depth) {
  widget.installEventFilter(keys);
  for (QWidget* control : widget.findChildren<QWidget*>(QString(), depth)) {
    if (control->focusPolicy() != Qt::NoFocus)
      control->installEventFilter(keys);
  }
}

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

void InstallWindowKeys(QWidget& window, const korvane::control::KeyButtons& buttons) {
  InstallOn(window, new WindowKeys(window, buttons), Qt::FindDirectChildrenOnly);
}

QObject* WindowKeysOf(const QWidget& window) {
  return window.findChild<QObject*>(QLatin1String(WindowKeys::kName), Qt::FindDirectChildrenOnly);
}

void InstallBoxKeys(QWidget& window, QWidget& box) {
  // The box's OK sits in a button row of its own: every control inside it.
  if (QObject* keys = WindowKeysOf(window))
    InstallOn(box, keys, Qt::FindChildrenRecursively);
}

}  // namespace korvane::ui

#include "window_keys.moc"
