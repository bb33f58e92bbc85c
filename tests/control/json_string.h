// A text as a JSON string, for the programs that hand the run control's tables to the page's
// tests. The texts are UTF-8 and pass as they are; quotes, backslashes and control characters
// (a field may hold a NUL) are escaped, so the page's JSON.parse reads back the same text.
#pragma once

#include <cstdio>
#include <string>

namespace korvane::testing {

inline std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace korvane::testing
