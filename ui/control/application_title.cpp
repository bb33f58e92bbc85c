#include "application_title.h"

#include "utf8.h"

namespace korvane::control {

namespace {

// The lower case of the letters of the alphabets a program's name is likely to use: Latin
// (ASCII, Latin-1, Extended-A), Greek and Cyrillic. Anything else stays as it is.
char32_t Lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return c + 32;
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178) {
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || c >= 0x179;  // pairs start on odd codes
    if (oddPairs ? (c % 2 == 1) : (c % 2 == 0))
      return c + 1;
    return c;
  }
  if (c == 0x178)
    return 0xFF;
  if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return c + 32;
  if (c >= 0x400 && c <= 0x40F)
    return c + 80;
  return c;
}

// Decodes one UTF-8 sequence at text[i]; a malformed byte stands for itself.
char32_t Next(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(i);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || i + length > text.size()) {
    ++i;
    return lead;
  }
  char32_t c = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k)
    c = (c << 6) | (byte(i + k) & 0x3F);
  i += length;
  return c;
}

}  // namespace

std::string TitleFromProgramPath(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  std::string title;
  std::size_t i = 0;
  if (!name.empty()) {
    const std::size_t first = i;
    Next(name, i);
    title.append(name.substr(first, i - first));  // the first letter exactly as it is
  }
  while (i < name.size())
    title.append(Utf8Char(Lower(Next(name, i))).View());
  return title;
}

}  // namespace korvane::control
