#include "locale_separator.h"

#include <QLocale>
#include <QString>

#include "decimal_separator.h"

namespace ui {

namespace {

// The locale that decides numbers, by the POSIX precedence. Qt's system locale is read once per
// process, so a change announced later would not be seen through it.
QLocale NumericLocale() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
      continue;
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (value == QLatin1String("C") || value == QLatin1String("POSIX"))
      return QLocale::c();
    return QLocale(value);
  }
  return QLocale::system();
}

}  // namespace

void ReadDecimalSeparator() {
  korvane::SetDecimalSeparator(NumericLocale().decimalPoint().toStdU32String());
}

}  // namespace ui
