// The application's window icon: every picture built into the program under ":/icons" (the
// program's own sizes of the packaged icon; none in a program that has none built in).
#pragma once

namespace ui {

void SetWindowIcon();

}  // namespace ui
