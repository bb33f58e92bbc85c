// Any query read into pairs: the same names and values, in the same order, as the browser's
// reading of a form gives (form_reference.h). Under AddressSanitizer a read past the input's
// last byte stops the run too.
#include <string>
#include <vector>

#include "address_query.h"
#include "form_reference.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvane::fuzz::Check;
  using korvane::fuzz::Printable;
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  const std::vector<korvane::control::QueryPair> pairs = korvane::control::QueryPairs(query);
  const std::vector<korvane::fuzz::ReferencePair> expected =
      korvane::fuzz::ReferenceFormPairs(query);
  Check(pairs.size() == expected.size(),
        std::to_string(pairs.size()) + " pairs where the browser reads " +
            std::to_string(expected.size()),
        query);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    Check(pairs[i].name == expected[i].name,
          "name \"" + Printable(pairs[i].name) + "\" where the browser reads \"" +
              Printable(expected[i].name) + "\"",
          query);
    Check(pairs[i].value == expected[i].value,
          "value \"" + Printable(pairs[i].value) + "\" where the browser reads \"" +
              Printable(expected[i].value) + "\"",
          query);
  }
  return 0;
}
