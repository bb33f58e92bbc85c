// Any query's language for numbers: the first "lang" value that is not empty, exactly as the
// browser decodes it (form_reference.h), a NUL and U+FFFD kept in it; French without one.
#include <string>

#include "address_query.h"
#include "form_reference.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  std::string expected = "fr";
  for (const korvane::fuzz::ReferencePair& pair : korvane::fuzz::ReferenceFormPairs(query)) {
    if (pair.name == "lang" && !pair.value.empty()) {
      expected = pair.value;
      break;
    }
  }
  const std::string language = korvane::control::NumberLanguage(query);
  korvane::fuzz::Check(language == expected,
                       "language \"" + korvane::fuzz::Printable(language) +
                           "\" where the browser's reading gives \"" +
                           korvane::fuzz::Printable(expected) + "\"",
                       query);
  return 0;
}
