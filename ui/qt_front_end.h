// The window's controls wrapped as front-end parts, with the error trap and the run control that
// drive them. Built once the window has created its controls.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "announcer.h"
#include "boule_state.h"
#include "error_box.h"
#include "error_trap.h"
#include "picture.h"
#include "qt_parts.h"
#include "run_control.h"
#include "window_parts.h"

namespace korvane::ui {

// The widgets the run control drives, by their names in the window, and the same wrapped as
// front-end parts.
using QtWidgets = korvane::control::WindowControls<QLineEdit*, QPushButton*, TImage*, QTimer*>;
using QtControls = korvane::control::WindowControls<QtTextField, QtButton, QtPicture, QtTimer>;

struct QtFrontEnd : QtControls {
  // The widgets are window's; state is the window's too; both outlive this.
  QtFrontEnd(QtWidgets& widgets, QWidget* window, korvane::TBouleState& state);

  QtClient client;
  QtErrorBox box;
  QtAnnouncer announcer;
  korvane::control::ErrorTrap trap;
  korvane::control::RunControl control;  // last: it connects to all of the above
};

}  // namespace korvane::ui
