// The one character of a decimal separator as UTF-8, the encoding of every text the model sees.
#pragma once

#include <bit>
#include <cstdint>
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

}  // namespace korvane
