#include "shared_run.h"

#include <algorithm>

namespace korvane::control {

namespace {

struct Parameter {
  const char* name;
  const char* field;
};
constexpr Parameter kParameters[] = {{"x1", "edtX1"}, {"m1", "edtM1"}, {"v1", "edtV1"},
                                     {"x2", "edtX2"}, {"m2", "edtM2"}, {"v2", "edtV2"}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// As a browser decodes a form's value: "+" is a space, "%" and two hex digits a byte, any other
// "%" itself.
std::string Decoded(std::string_view encoded) {
  std::string out;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < encoded.size() && HexDigit(encoded[i + 1]) >= 0 &&
               HexDigit(encoded[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(encoded[i + 1]) * 16 + HexDigit(encoded[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
std::size_t Characters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::vector<SharedText> SharedTexts(std::string_view query) {
  if (!query.empty() && query.front() == '?')
    query.remove_prefix(1);
  std::vector<SharedText> texts;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    const std::size_t equals = pair.find('=');
    const std::string name = Decoded(pair.substr(0, equals));
    const std::string value =
        equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1));
    for (const Parameter& p : kParameters) {
      const bool given = std::any_of(texts.begin(), texts.end(),
                                     [&](const SharedText& t) { return t.field == p.field; });
      if (name == p.name && !given && Characters(value) <= kMostSharedCharacters)
        texts.push_back({p.field, value});
    }
  }
  return texts;
}

}  // namespace korvane::control
