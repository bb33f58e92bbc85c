#include "utf8.h"

#include <cstdint>

namespace korvane {

void Utf8Char::Encode(char32_t c) {
  std::uint32_t bytes = 0;
  auto put = [this, &bytes](unsigned v) { bytes |= (v & 0xFF) << (8 * size_++); };
  if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  word_ = bytes;
}

}  // namespace korvane
