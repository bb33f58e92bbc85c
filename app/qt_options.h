// Qt's own command-line options, as the documentation of the Qt 6.4 that the program is built
// with lists them (QGuiApplication, QApplication and the X11 platform), each with whether it
// takes a value. QApplication reads them only once it opens the display, and leaves in argv the
// ones that the chosen platform does not use (-display under offscreen); the program recognises
// them itself first, so that an argument nobody takes is refused with or without a display.
#pragma once

#include <string_view>

namespace korvane::app {

// How many arguments from argv[at] on are one Qt option with its value: 1 or 2; 0 when
// argv[at] is no Qt option; -1 when it is one whose value is missing. Qt reads "--name" as
// "-name", and takes the value of -style, -stylesheet and -qmljsdebugger after "=" too.
int QtOptionLength(int argc, const char* const argv[], int at);

}  // namespace korvane::app
