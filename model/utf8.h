// The one character of a decimal separator as UTF-8, the encoding of every text the model sees.
#pragma once

#include <string_view>

namespace korvane {

class Utf8Char {
 public:
  explicit Utf8Char(char32_t c);
  std::string_view View() const { return {bytes_, size_}; }
  // The character's bytes padded with zeros to four, for copies of one fixed size.
  const char (&Padded() const)[4] { return bytes_; }

 private:
  char bytes_[4] = {};
  std::size_t size_ = 0;
};

}  // namespace korvane
