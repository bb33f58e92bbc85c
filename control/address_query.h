// The query of the page's address ("?x1=2&lang=en-US"), read as a browser reads a form: pairs
// split at "&" (an empty one skipped), name and value at the first "=", each decoded ("+" a
// space, "%" and two hex digits in either case a byte, any other "%" itself), and the bytes then
// read as UTF-8 with U+FFFD for each ill-formed part (utf8.h). A name without "=" has an
// empty value. Names and values are well-formed UTF-8 and may hold a NUL ("%00").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::control {

struct QueryPair {
  std::string name, value;
};

// query: with or without its leading "?".
std::vector<QueryPair> QueryPairs(std::string_view query);

// The language whose decimal separator the page reads and writes numbers with: the first "lang"
// value that is not empty, else French, the language of the window's texts ("0,1", "-0,03").
// A value that the browser finds to be no language tag is the page's to ignore, for French.
inline constexpr const char* kDesignLanguage = "fr";
std::string NumberLanguage(std::string_view query);

}  // namespace korvane::control
