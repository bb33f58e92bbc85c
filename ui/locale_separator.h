// Takes the decimal separator from the user's locale into the number texts.
#pragma once

#include <QString>

namespace korvane::ui {

// The name of the locale that decides numbers: the first of LC_ALL and LC_NUMERIC that is set
// and not empty, by the POSIX precedence, and otherwise the French locale, whose comma the
// window's own texts are written with; without its ".codeset" and "@modifier"
// ("de_DE.UTF-8@euro" -> "de_DE").
QString NumericLocaleName();

// Reads the user's current locale afresh (as the environment names it) and sets the separator:
// the C library's, as every other program on the system uses it, when the C library has that
// locale installed; otherwise Qt's own data for the locale.
void ReadDecimalSeparator();

}  // namespace korvane::ui
