#include "address_query.h"

#include <algorithm>

#include "utf8.h"

namespace korvane::control {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The bytes the escapes give, then read as UTF-8 as the browser reads them.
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
  return WellFormedUtf8(out);
}

}  // namespace

std::vector<QueryPair> QueryPairs(std::string_view query) {
  if (!query.empty() && query.front() == '?')
    query.remove_prefix(1);
  std::vector<QueryPair> pairs;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (pair.empty())
      continue;  // "a=1&&b=2": nothing between the two "&"
    const std::size_t equals = pair.find('=');
    pairs.push_back({Decoded(pair.substr(0, equals)), equals == std::string_view::npos
                                                          ? std::string()
                                                          : Decoded(pair.substr(equals + 1))});
  }
  return pairs;
}

std::string NumberLanguage(std::string_view query) {
  for (const QueryPair& pair : QueryPairs(query)) {
    if (pair.name == "lang" && !pair.value.empty())
      return pair.value;
  }
  return kDesignLanguage;
}

}  // namespace korvane::control
