// An address's query read the way a browser's URLSearchParams reads it, written plainly and
// apart from the program's own code so that the harnesses can judge that code: the query split
// at "&" (empty parts dropped), each part at its first "=", "+" made a space, every "%" and two
// hex digits made a byte, and the bytes decoded as UTF-8 with one U+FFFD for each maximal
// ill-formed part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::fuzz {

// The characters of UTF-8 bytes: found by trying each length of sequence in turn, and for an
// ill-formed part by asking which of its prefixes some well-formed sequence begins with.
std::u32string ReferenceUtf8Characters(std::string_view bytes);
std::string ReferenceUtf8Bytes(const std::u32string& characters);

struct ReferencePair {
  std::string name, value;  // UTF-8
};
// query: with or without one leading "?".
std::vector<ReferencePair> ReferenceFormPairs(std::string_view query);

}  // namespace korvane::fuzz
