// Takes the decimal separator from the user's locale into the number texts.
#pragma once

namespace ui {

// Reads the user's current locale afresh (as the environment names it) and sets the separator:
// the C library's, as every other program on the system uses it, when the C library has that
// locale installed; otherwise Qt's own data for the locale.
void ReadDecimalSeparator();

}  // namespace ui
