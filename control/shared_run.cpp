#include "shared_run.h"

#include <algorithm>

#include "address_query.h"
#include "utf8.h"

namespace korvane::control {

namespace {

// Characters, not bytes: those that decoding the value gave ("%80" is one U+FFFD).
std::size_t Characters(const std::string& utf8) {
  return DecodeUtf8(utf8).size();
}

}  // namespace

std::vector<SharedText> SharedTexts(std::string_view query) {
  std::vector<SharedText> texts;
  for (const QueryPair& pair : QueryPairs(query)) {
    for (const SharedParameter& p : kSharedParameters) {
      const bool given = std::any_of(texts.begin(), texts.end(),
                                     [&](const SharedText& t) { return t.field == p.field; });
      if (pair.name == p.name && !given && Characters(pair.value) <= kMostSharedCharacters)
        texts.push_back({p.field, pair.value});
    }
  }
  return texts;
}

}  // namespace korvane::control
