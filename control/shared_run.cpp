#include "shared_run.h"

#include <algorithm>

#include "address_query.h"

namespace korvane::control {

namespace {

struct Parameter {
  const char* name;
  const char* field;
};
constexpr Parameter kParameters[] = {{"x1", "edtX1"}, {"m1", "edtM1"}, {"v1", "edtV1"},
                                     {"x2", "edtX2"}, {"m2", "edtM2"}, {"v2", "edtV2"}};

// Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
std::size_t Characters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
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
