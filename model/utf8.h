// UTF-8, the encoding of every text the model and the run control see: one character's bytes
// (the decimal separator's, as a number text writes it), and a text's characters, read as a
// browser reads it (for the rules that look at letters rather than bytes).
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

static_assert(std::endian::native == std::endian::little, "the bytes are packed first byte first");

class Utf8Char {
 public:
  // The one-byte characters, the usual separators, inline: a number text is written without a
  // call for them.
  explicit Utf8Char(char32_t c) {
    if (c < 0x80) {
      word_ = c;
      size_ = 1;
    } else {
      Encode(c);
    }
  }
  std::string_view View() const { return {reinterpret_cast<const char*>(&word_), size_}; }
  // The character's bytes in a word, the first in the lowest byte, padded with zeros: copied in
  // one store of four bytes straight from a register.
  std::uint32_t Word() const { return word_; }

 private:
  void Encode(char32_t c);  // two bytes or more
  std::uint32_t word_ = 0;
  std::size_t size_ = 0;
};

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each well-formed sequence gives its character; each maximal ill-formed subsequence (a byte
// that starts no sequence, or the start of a sequence cut short) gives one U+FFFD, as a
// browser's decoder does. No surrogate, nothing above U+10FFFF and no overlong form is taken;
// nothing past the text is read, and a NUL is a character like any other.
std::u32string DecodeUtf8(std::string_view text);

// The same text as well-formed UTF-8: each ill-formed subsequence replaced by U+FFFD's bytes.
std::string WellFormedUtf8(std::string_view text);

}  // namespace korvane
