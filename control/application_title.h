// The application's title, shown as the caption of error boxes: the program file's name without
// its folder, cut at its first dot, every letter after the first in lower case and the first as
// it is: "/usr/bin/korvane" gives "korvane", "KORVANE.bin" gives "Korvane", "ÉLAN" gives "Élan".
// Paths are UTF-8; both "/" and "\" end a folder.
#pragma once

#include <string>
#include <string_view>

namespace korvane::control {

std::string TitleFromProgramPath(std::string_view path);

}  // namespace korvane::control
