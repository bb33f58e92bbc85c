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

namespace ui {

namespace {

// The locale that decides numbers, by the POSIX precedence, as the environment names it now.
// The C library's and Qt's own notion of the process's locale are both fixed at start, so a
// change announced later would not be seen through them.
QByteArray NumericLocaleName() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray value = qgetenv(name);
    if (!value.isEmpty())
      return value;
  }
  return QByteArrayLiteral("C");
}

// The separator the C library gives every other program on the system, when it has the locale
// installed; its bytes are in the locale's own character set.
std::optional<std::u32string> CLibrarySeparator(const QByteArray& name) {
#if defined(_WIN32)
  (void)name;
  return std::nullopt;
#else
  const locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.constData(), nullptr);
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

// Qt carries its own locale data, for a locale the C library does not have.
std::u32string QtSeparator(const QByteArray& name) {
  const QString locale =
      QString::fromLocal8Bit(name).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
    return U".";
  return QLocale(locale).decimalPoint().toStdU32String();
}

}  // namespace

void ReadDecimalSeparator() {
  const QByteArray name = NumericLocaleName();
  const std::optional<std::u32string> separator = CLibrarySeparator(name);
  korvane::SetDecimalSeparator(separator ? *separator : QtSeparator(name));
}

}  // namespace ui
