// The window's one key path: every key pressed in the window (on the window itself, its fields
// and buttons) and in its error box is asked of the key rule (control/keyboard.h) before Qt's
// widgets or shortcuts see it, and what the rule answers is done here, as the page does. So the
// rule, not Qt's defaults, decides Tab and Shift+Tab, Alt+letter, the letter alone and Esc.
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "front_end_parts.h"
#include "keyboard.h"

namespace korvane::ui {

// The key as the rule reads it: a letter by its key (either case), Tab (Backtab is Shift+Tab),
// Enter (the main one and the keypad's), Space, Esc; the modifiers held.
korvane::control::KeyPress KeyPressOf(const QKeyEvent& event);

// The control of the window that has the focus, by its name; empty for the window itself.
std::string FocusedControl(const QWidget& window);

// Puts the key path on the window and on each of its fields and buttons; the buttons are the
// front end's, for their captions and enabled flags. The path is the window's child.
void InstallWindowKeys(QWidget& window, const korvane::control::KeyButtons& buttons);

// The window's key path, once put there. Before each click it makes, it signals
// clickAsked(QString) with the button's name: a click that the rule asked of a disabled button,
// which Qt's click() refuses without a trace, is seen there.
QObject* WindowKeysOf(const QWidget& window);

// Puts the window's key path on its modal error box (a dialog with one button, OK) and the
// box's controls, for as long as the box lives.
void InstallBoxKeys(QWidget& window, QWidget& box);

}  // namespace korvane::ui
