#include "harness.h"

#include <cstdio>
#include <cstdlib>

namespace korvane::fuzz {

std::string Printable(std::string_view text) {
  constexpr std::size_t kShown = 160;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (text.size() > kShown)
    out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

void Fail(std::string_view what, std::string_view input) {
  std::fprintf(stderr, "FUZZ FINDING: %.*s\n  input: \"%s\"\n", static_cast<int>(what.size()),
               what.data(), Printable(input).c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace korvane::fuzz
