// Takes the decimal separator from the user's locale into the number texts.
#pragma once

namespace ui {

// Reads the user's current locale afresh (as the environment names it) and sets the separator.
void ReadDecimalSeparator();

}  // namespace ui
