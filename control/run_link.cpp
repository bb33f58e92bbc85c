/*
 * Builds the query in two passes: first the texts, in the order of kSharedParameters whatever
 * their order in the span, then the first non-empty lang of the page's own address. Both go
 * through Append, which encodes the value but writes the name as it is.
 */
#include "run_link.h"

#include "address_query.h"

namespace korvane::control {

namespace {

bool KeptAsItIs(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == ',';
}

void Append(std::string& query, const char* name, std::string_view value) {
  query += query.empty() ? "?" : "&";
  query += name;
  query += '=';
  query += EncodedQueryValue(value);
}

}  // namespace

std::string EncodedQueryValue(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : utf8) {
    // Unsigned, so that a byte above 127 gives table indexes from 0 to 15 where a signed char
    // could shift to a negative one: 0xC3 gives 12 and 3, "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsItIs(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string RunQuery(std::span<const SharedText> texts, std::string_view address) {
  std::string query;
  for (const SharedParameter& p : kSharedParameters) {
    for (const SharedText& t : texts) {
      if (t.field == p.field) {
        Append(query, p.name, t.text);
        break;
      }
    }
  }
  for (const QueryPair& pair : QueryPairs(address)) {
    if (pair.name == "lang" && !pair.value.empty()) {
      Append(query, "lang", pair.value);
      break;
    }
  }
  return query;
}

}  // namespace korvane::control
