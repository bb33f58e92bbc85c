#include "locale_separator.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

#include "decimal_separator.h"

#if !defined(_WIN32)
#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#if __has_include(<xlocale.h>)
#include <xlocale.h>
#endif
#endif

namespace korvane::ui {

namespace {

// The window's texts are written with a decimal comma ("0,1", "-0,03"): a user who did not choose
// a locale for numbers gets the comma, so the first Start reads them. LANG says which language
// the desktop speaks, not that the user wants its numbers.
const char* const kDesignNumericLocale = "fr_FR.UTF-8";

// The setting that decides numbers as the environment holds it now, codeset and all. Read each
// time: the C library's and Qt's notion of the process's locale are both fixed at start, so a
// change announced later would not be seen through them.
QByteArray NumericLocaleSetting() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC"}) {
    QByteArray value = qgetenv(name);
    if (!value.isEmpty())
      return value;
  }
  return kDesignNumericLocale;
}

// The separator the C library gives every other program on the system, when it has the locale
// installed; its bytes are in the locale's own character set.
std::optional<std::u32string> CLibrarySeparator(const QByteArray& setting) {
#if defined(_WIN32)
  (void)setting;
  return std::nullopt;
#else
  const locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, setting.constData(), nullptr);
  if (numeric == nullptr)
    return std::nullopt;
  const char* bytes = nl_langinfo_l(RADIXCHAR, numeric);
  const locale_t previous = uselocale(numeric);  // mbrtowc decodes in the thread's locale
  std::u32string separator;
  std::mbstate_t shift{};
  for (std::size_t left = std::strlen(bytes); left > 0;) {
    wchar_t c = 0;
    const std::size_t used = std::mbrtowc(&c, bytes, left, &shift);
    if (used == 0 || used > left)
      break;  // the end, or bytes that are no character: what was read so far
    separator += static_cast<char32_t>(c);
    bytes += used;
    left -= used;
  }
  uselocale(previous);
  freelocale(numeric);
  return separator;
#endif
}

// Qt carries its own locale data, for a locale the C library does not have; with no setting at
// all, the system's own (the regional settings on Windows and macOS).
QLocale QtNumericLocale() {
  const QString name = NumericLocaleName();
  if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
    return QLocale::c();
  return QLocale(name);
}

}  // namespace

QString NumericLocaleName() {
  return QString::fromLocal8Bit(NumericLocaleSetting())
      .section(QLatin1Char('.'), 0, 0)
      .section(QLatin1Char('@'), 0, 0);
}

void ReadDecimalSeparator() {
  const std::optional<std::u32string> separator = CLibrarySeparator(NumericLocaleSetting());
  korvane::SetDecimalSeparator(separator ? *separator
                                         : QtNumericLocale().decimalPoint().toStdU32String());
}

}  // namespace korvane::ui
