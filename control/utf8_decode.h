// UTF-8 text as characters, for the rules that look at letters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace korvane::control {

// Each well-formed sequence gives its character; a byte that starts no complete sequence stands
// for itself ("\xff" gives U+00FF).
std::u32string DecodeUtf8(std::string_view text);

}  // namespace korvane::control
