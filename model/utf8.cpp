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

std::u32string DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned lead = byte(i++);
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    }
    // How many bytes continue the sequence, and the range the first of them may take: the
    // narrower ranges after E0, ED, F0 and F4 keep out overlong forms, surrogates and what lies
    // above U+10FFFF.
    std::size_t more = 0;
    char32_t c = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      c = lead & 0x0F;
      low = lead == 0xE0 ? 0xA0 : low;
      high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      c = lead & 0x07;
      low = lead == 0xF0 ? 0x90 : low;
      high = lead == 0xF4 ? 0x8F : high;
    } else {
      out.push_back(kReplacementCharacter);  // a continuation byte, C0, C1 or F5 to FF
      continue;
    }
    // A byte that does not fit ends the ill-formed part and is read again as a start.
    for (; more > 0 && i < text.size() && byte(i) >= low && byte(i) <= high; --more) {
      c = (c << 6) | (byte(i++) & 0x3F);
      low = 0x80;
      high = 0xBF;
    }
    out.push_back(more == 0 ? c : kReplacementCharacter);
  }
  return out;
}

std::string WellFormedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : DecodeUtf8(text))
    out += Utf8Char(c).View();
  return out;
}

}  // namespace korvane
