// UTF-8 text as characters, for the rules that look at letters rather than bytes, read as a
// browser reads it.
#pragma once

#include <string>
#include <string_view>

namespace korvane::control {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each well-formed sequence gives its character; each maximal ill-formed subsequence (a byte
// that starts no sequence, or the start of a sequence cut short) gives one U+FFFD, as a
// browser's decoder does. No surrogate, nothing above U+10FFFF and no overlong form is taken;
// nothing past the text is read, and a NUL is a character like any other.
std::u32string DecodeUtf8(std::string_view text);

// The same text as well-formed UTF-8: each ill-formed subsequence replaced by U+FFFD's bytes.
std::string WellFormedUtf8(std::string_view text);

}  // namespace korvane::control
