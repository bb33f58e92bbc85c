// Any query's shared run: for each of x1, m1, v1, x2, m2 and v2, in the order the query first
// names them, the first value whose decoded characters number 64 at most, exactly as the browser
// decodes it (form_reference.h); every other pair ignored.
#include <string>
#include <utility>
#include <vector>

#include "form_reference.h"
#include "harness.h"
#include "shared_run.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

Texts Expected(std::string_view query) {
  const std::pair<const char*, const char*> fields[] = {{"x1", "edtX1"}, {"m1", "edtM1"},
                                                        {"v1", "edtV1"}, {"x2", "edtX2"},
                                                        {"m2", "edtM2"}, {"v2", "edtV2"}};
  Texts texts;
  for (const korvane::fuzz::ReferencePair& pair : korvane::fuzz::ReferenceFormPairs(query)) {
    for (const auto& [name, field] : fields) {
      bool given = false;
      for (const auto& text : texts)
        given = given || text.first == field;
      if (pair.name == name && !given &&
          korvane::fuzz::ReferenceUtf8Characters(pair.value).size() <= 64)
        texts.emplace_back(field, pair.value);
    }
  }
  return texts;
}

std::string Described(const Texts& texts) {
  std::string out;
  for (const auto& [field, text] : texts)
    out += " " + field + "=\"" + korvane::fuzz::Printable(text) + "\"";
  return out.empty() ? " nothing" : out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  Texts texts;
  for (const korvane::control::SharedText& shared : korvane::control::SharedTexts(query))
    texts.emplace_back(shared.field, shared.text);
  const Texts expected = Expected(query);
  korvane::fuzz::Check(
      texts == expected,
      "fills" + Described(texts) + " where the browser's reading gives" + Described(expected),
      query);
  return 0;
}
