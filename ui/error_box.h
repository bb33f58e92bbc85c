// The application's error handler: every event runs inside Trap(), and an error that reaches it
// is shown in a modal stop box while the program carries on.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

// The message as the box shows it: a "." is added when the last character sorts after ".".
QString BoxText(const QString& message);

// Runs handler; an exception that leaves it is shown in an error box and goes no further.
// Returns false when the handler stopped on an error.
bool Trap(QWidget* owner, const std::function<void()>& handler);

// Shows one error box and waits until it is closed.
void ShowErrorBox(QWidget* owner, const QString& message);

// True while an error box is open; ticks that fall due then are dropped.
bool ErrorBoxOpen();

}  // namespace ui
