// Turns a window system that cannot be reached into one line and exit status 1. When no
// platform plugin of Qt starts (no DISPLAY or WAYLAND_DISPLAY, a display that does not answer,
// a plugin that is not installed), QApplication's constructor ends with qFatal, which aborts
// with a core dump. Qt alone knows which plugins it tries (QT_QPA_PLATFORM, -platform, the
// session type, its fallbacks), so the guard asks no question of its own: it watches what Qt
// says while the application object is built.
#pragma once

#include <optional>

namespace korvane::app {

// Constructed just before QApplication, destroyed (or Release()d) just after. Meanwhile Qt's
// messages are held back: a fatal one prints "korvane: cannot open a display: <each warning Qt
// gave, in order, joined by "; "> (<the variables that choose the window system>)" on standard
// error and ends the process with status 1. Afterwards the held messages are printed as Qt would
// have printed them.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

  void Release();

 private:
  bool active_ = true;
};

// Qt 6.4 draws nothing on an X screen of 8 bits per pixel or fewer (its backing store has no
// image format for one) and crashes at the first paint of a field's cursor. Called once the
// application object is built and before the window is shown: on such a screen it prints
// "korvane: cannot draw on the display: <why> (<the variables that choose the window system>)"
// on standard error and returns the status to exit with, 1; otherwise nothing.
std::optional<int> RefuseScreenItCannotDrawOn();

}  // namespace korvane::app
