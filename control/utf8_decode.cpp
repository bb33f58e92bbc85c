#include "utf8_decode.h"

namespace korvane::control {

std::u32string DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned lead = byte(i);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    bool complete = length > 1 && i + length <= text.size();
    for (std::size_t k = 1; complete && k < length; ++k)
      complete = (byte(i + k) & 0xC0) == 0x80;
    if (!complete) {
      out.push_back(lead);
      ++i;
      continue;
    }
    char32_t c = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k)
      c = (c << 6) | (byte(i + k) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

}  // namespace korvane::control
