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

}  // namespace

std::string TitleFromProgramPath(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  const std::u32string letters = DecodeUtf8(name);
  std::string title;
  for (std::size_t i = 0; i < letters.size(); ++i)
    title.append(Utf8Char(i == 0 ? letters[i] : Lower(letters[i])).View());  // the first as it is
  return title;
}

}  // namespace korvane::control
