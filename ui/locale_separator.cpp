#include "locale_separator.h"

#include <QLocale>
#include <QString>

#include "decimal_separator.h"

namespace ui {

std::optional<QString> NumericLocaleName() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty())
      return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  }
  return std::nullopt;
}

namespace {

// Read from the environment each time: Qt's system locale is read once per process, so a change
// announced later would not be seen through it.
QLocale NumericLocale() {
  const std::optional<QString> name = NumericLocaleName();
  if (!name)
    return QLocale::system();
  if (*name == QLatin1String("C") || *name == QLatin1String("POSIX"))
    return QLocale::c();
  return QLocale(*name);
}

}  // namespace

void ReadDecimalSeparator() {
  korvane::SetDecimalSeparator(NumericLocale().decimalPoint().toStdU32String());
}

}  // namespace ui
