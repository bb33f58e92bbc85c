// A run to share: an address whose query gives the fields' opening texts, as a teacher sends it
// ("?x1=1&m1=5&v1=0,1&x2=5&m2=8&v2=-0,03", any subset). Each of x1, m1, v1, x2, m2 and v2 names
// its field; its value is decoded as a browser's form does (address_query.h). A value
// of more than 64 characters, a parameter of another name, and a second value for the same
// field are ignored. The opened window takes the texts as typed (shared_run_typing.h): an
// unreadable position shows its box at once, an unreadable mass or velocity at Start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::control {

// Counted in the characters that decoding gives: "%C3%A9" is one, and so is "%80" (a U+FFFD).
inline constexpr std::size_t kMostSharedCharacters = 64;

// The parameter that names each field, in the order a run's link gives them.
struct SharedParameter {
  const char* name;   // "x1"
  const char* field;  // "edtX1"
};
inline constexpr SharedParameter kSharedParameters[] = {{"x1", "edtX1"}, {"m1", "edtM1"},
                                                        {"v1", "edtV1"}, {"x2", "edtX2"},
                                                        {"m2", "edtM2"}, {"v2", "edtV2"}};

struct SharedText {
  std::string field;  // the field's name in the window ("edtX1")
  std::string text;   // well-formed UTF-8, which may hold a NUL
};

// query: the address's query, with or without its leading "?".
std::vector<SharedText> SharedTexts(std::string_view query);

}  // namespace korvane::control
