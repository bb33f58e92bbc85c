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

namespace ui {

// The widgets the run control drives, by their names in the window.
struct QtControls {
  QLineEdit *edtX1, *edtM1, *edtV1, *edtV2, *edtX2, *edtM2;
  QPushButton *btnStart, *btnReset;
  TImage *imgB1, *imgB2;
  QTimer* tmBoule;
  QWidget* window;
};

struct QtFrontEnd {
  // state is the window's; it outlives this.
  QtFrontEnd(const QtControls& controls, korvane::TBouleState& state);

  QtTextField edtX1, edtM1, edtV1, edtV2, edtX2, edtM2;
  QtButton btnStart, btnReset;
  QtPicture imgB1, imgB2;
  QtTimer tmBoule;
  QtClient client;
  QtErrorBox box;
  QtAnnouncer announcer;
  korvane::control::ErrorTrap trap;
  korvane::control::RunControl control;  // last: it connects to all of the above
};

}  // namespace ui
