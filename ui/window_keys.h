// The window's keys that Qt's own widgets would otherwise decide: Tab and Shift+Tab, Enter and
// Space. Qt moves the focus on Tab with Meta and a push button clicks on Enter or Space with any
// modifier; here the key rule (control/keyboard.h) says, as it does for the page.
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "front_end_parts.h"
#include "keyboard.h"

namespace ui {

// The key as the rule reads it: a letter by its key (either case), Tab (Backtab is Shift+Tab),
// Enter (the main one and the keypad's), Space, Esc; the modifiers held.
korvane::control::KeyPress KeyPressOf(const QKeyEvent& event);

// The control of the window that has the focus, by its name; empty for the window itself.
std::string FocusedControl(const QWidget& window);

// Asks the rule for those keys on the window and on each of its fields and buttons, and does
// what it answers; the buttons are the front end's, for their captions and enabled flags. The
// filter is the window's child.
void InstallWindowKeys(QWidget& window, const korvane::control::Button& btnStart,
                       const korvane::control::Button& btnReset);

}  // namespace ui
