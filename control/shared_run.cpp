#include "shared_run.h"

#include <algorithm>

#include "address_query.h"
#include "utf8.h"

namespace korvane::control {

namespace {

struct Parameter {
  const char* name;
  const char* field;
};
constexpr Parameter kParameters[] = {{"x1", "edtX1"}, {"m1", "edtM1"}, {"v1", "edtV1"},
                                     {"x2", "edtX2"}, {"m2", "edtM2"}, {"v2", "edtV2"}};

// Characters, not bytes: those that decoding the value gave ("%80" is one U+FFFD).
std::size_t Characters(const std::string& utf8) {
  return DecodeUtf8(utf8).size();
}

}  // namespace

std::vector<SharedText> SharedTexts(std::string_view query) {
  std::vector<SharedText> texts;
  for (const QueryPair& pair : QueryPairs(query)) {
    for (const Parameter& p : kParameters) {
      const bool given = std::any_of(texts.begin(), texts.end(),
                                     [&](const SharedText& t) { return t.field == p.field; });
      if (pair.name == p.name && !given && Characters(pair.value) <= kMostSharedCharacters)
        texts.push_back({p.field, pair.value});
    }
  }
  return texts;
}

}  // namespace korvane::control
