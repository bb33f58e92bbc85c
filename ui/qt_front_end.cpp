#include "qt_front_end.h"

#include <QCoreApplication>

#include "application_title.h"

namespace korvane::ui {

QtFrontEnd::QtFrontEnd(QtWidgets& widgets, QWidget* window, korvane::TBouleState& state)
    : QtControls(widgets),
      client(window),
      box(window),
      announcer(window),
      trap(box, korvane::control::TitleFromProgramPath(
                    QCoreApplication::applicationFilePath().toStdString())),
      control({{*this}, client, announcer}, state, trap) {}

}  // namespace korvane::ui
